#pragma once

#include <algorithm>
#include <cstdint>

#include "save/savedata.hpp"

namespace kx {

/// The player's coins, as kept in the saved game.
class CASINO_SAVE_DATA {
public:
    void Initialize() { coin = 0; }
    void CopyTo(CASINO_SAVE_DATA& other) const { other.set_Coin(coin); }

    int Coin() const { return coin; }
    void set_Coin(int value) { coin = std::clamp(value, 0, savedata::CASINO_COIN_MAX); }

    static void Stored(auto& c) {
        c.Name("CASINO_SAVE_DATA");
        c.Field("coin", &CASINO_SAVE_DATA::coin);
    }

private:
    int32_t coin = 0;
};

}  // namespace kx
