/*
 * Shows the number kept by `CoinDrums` as a row of drum objects, the units at index 0. The start
 * creates the drums; each frame then steps the number and turns the drums to their digits.
 */
#include "casino/coin_counter.hpp"

#include "engine/core/numbers.hpp"
#include "engine/ui/ui_tools.hpp"

namespace kx {
namespace {

constexpr float kDrumSpacing = -240.0f;
// Ten digits make a full turn: digit 7 stands at 252 degrees, and 7.5, halfway to 8, at 270.
constexpr float kDegreesADigit = 36.0f;
constexpr Vec3 kPlace{265.0f, -340.0f, 44.0f};
constexpr float kScale = 0.074f;

}  // namespace

void CoinCounter::Describe(engine::Class<CoinCounter>& c) {
    c.Field("coin_number_prefab", &CoinCounter::coin_number_prefab);
}

Link<engine::Object> CoinCounter::counter(int digit) const {
    return engine::HasIndex(counters, digit) ? counters[static_cast<std::size_t>(digit)] : nullptr;
}

void CoinCounter::OnStart() {
    for (int i = 0; i < MAX_NUMBER_NUM; ++i) {
        if (!coin_number_prefab) break;
        const auto drum = engine::ui_tools::AddChild(&object(), coin_number_prefab.get(), true);
        // A drum that could not be made leaves its slot empty, so the others keep the index of
        // their digit.
        if (!drum) continue;
        drum->set_localPosition({kDrumSpacing * static_cast<float>(i), 0.0f, 0.0f});
        drum->set_localEuler({0.0f, 180.0f, 0.0f});
        counters[static_cast<std::size_t>(i)] = drum;
    }
    m_drums.casino_add.fill(0.0f);
    m_drums.casino_add_step.fill(0.0f);
    object().set_localPosition(kPlace);
    object().set_localScale({kScale, kScale, kScale});
}

void CoinCounter::OnUpdate() {
    // Stopping early loses nothing: the frame in which the count arrived has already turned the
    // drums to their final digits.
    const bool counting = m_drums.casino_coin_drum_roll_type == 1;
    // A count that has reached its number leaves the drums as they stand.
    if (counting && m_drums.casino_coin_old == static_cast<float>(engine::ToInt(m_drums.casino_coin_end))) return;
    m_drums.Step();
    for (std::size_t i = 0; i < counters.size(); ++i) {
        if (counters[i]) counters[i]->set_localEuler({m_drums.casino_coin_keta1[i] * kDegreesADigit, 180.0f, 0.0f});
    }
}

}  // namespace kx
