#pragma once

#include <array>

namespace kx {

/// The slot machine's bet display as numbers: eight digit drums, units first, that roll from the number shown to a new
/// one, each digit on its own (type 0) or the whole number counting (type 1), one step a frame. A drum at position p
/// shows digit p at p × 36 degrees. Positions and steps are floats: a change over 0 steps divides by zero and so
/// reaches its digits in the next step.
class CoinDrums {
public:
    static constexpr int MAX_NUMBER_NUM = 8;

    /// Changes the number by `_Add` over `_Cnt` steps, rolling each digit (`_Type` 0) or counting the whole number
    /// (`_Type` 1); the bet it stands for changes at once.
    void AddCasinoBetCoin(int _Add, int _Cnt, int _Type);
    /// One frame of the roll.
    void Step();
    bool IsAllStop() const { return casino_coin_end == casino_coin_old; }

    int slot_bet_coin = 0;
    float casino_coin_add = 0.0f, casino_coin_old = 0.0f, casino_coin_end = 0.0f;
    int casino_coin_drum_roll_type = 0;
    std::array<float, MAX_NUMBER_NUM> casino_coin_add2{}, casino_coin_keta1{}, casino_coin_keta2{};
    std::array<bool, MAX_NUMBER_NUM> casino_coin_stop{};
    /// Kept for the stored layout of the display; cleared when the drums are made and read by nothing.
    std::array<float, MAX_NUMBER_NUM> casino_add{}, casino_add_step{};
};

}  // namespace kx
