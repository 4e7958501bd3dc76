#pragma once

#include <array>

#include "casino/coin_drums.hpp"
#include "engine/scene/component.hpp"
#include "port/types.hpp"

namespace kx {

/// The slot machine's bet display: eight digit drums made from one stored drum, which roll whenever the bet changes.
/// The machine tells it every change and waits for it to stand still.
class CoinCounter : public engine::Component {
public:
    static constexpr int MAX_NUMBER_NUM = CoinDrums::MAX_NUMBER_NUM;

    static void Describe(engine::Class<CoinCounter>& c);

    /// Changes the number shown by `_Add` over `_Cnt` frames, each digit rolling on its own (`_Type` 0) or the whole
    /// number counting (`_Type` 1). The bet changes at once.
    void AddCasinoBetCoin(int _Add, int _Cnt, int _Type) { m_drums.AddCasinoBetCoin(_Add, _Cnt, _Type); }
    bool IsAllStop() const { return m_drums.IsAllStop(); }
    /// The coins bet, as the drums show them once they stand.
    int slot_bet_coin() const { return m_drums.slot_bet_coin; }
    const CoinDrums& drums() const { return m_drums; }
    Link<engine::Object> counter(int digit) const;

    Link<engine::Object> coin_number_prefab;

private:
    void OnStart() override;
    void OnUpdate() override;

    CoinDrums m_drums;
    std::array<Link<engine::Object>, MAX_NUMBER_NUM> counters;
};

}  // namespace kx
