#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kx {

/// How far the player has come in the corridor. Three boxes lie in a row, "lft", "rst" and "rht"; crossing them from
/// one side to the other is one step.
struct MAP_ANKOKUMAJYO_INFO {
    enum POS_BIT : std::uint8_t { RESET = 1, LFET = 2, RIGHT = 4 };

    /// The bit of a position point, by the start of its name; 0 for any other point.
    static int BitOf(std::string_view pointName);

    /// Takes the boxes that the player is in now, and the name of the reset box among them. True when a crossing has
    /// just ended, either way.
    bool Step(int bits, std::string_view resetBox);
    void AddProgX05(int step);
    bool CheckLastProgX05() const;
    /// The two pieces that show at this progress.
    std::array<std::string_view, 2> check_x05_loading_map() const;

    /// From -6 to 6.
    int chara_prog = 0;
    /// The reset box has been entered, and the boxes not yet left.
    bool ResetInFlag = false;
    /// The side box that the player was last in alone, and the boxes of the last step.
    int ResetInBit = 0, BeforeFrameBit = 0;
    /// Entered from the far end, so that the pieces come in the other order.
    bool reversed = false;
};

}  // namespace kx
