/*
 * Turns the boxes the player stands in, frame by frame, into a progress count, and the count into
 * the two pieces to show. Entering the reset box alone arms a crossing, and leaving all boxes ends
 * it.
 */
#include "field/map/x05_progress.hpp"

#include "field/map/x05map.hpp"

namespace kx {
namespace {

using x05map::X05LAST_PROGRESS;
using Layout = std::array<std::string_view, x05map::X05MAP_NUM>;

constexpr Layout ankoku_map_name = {"x05i02", "x05i03", "x05i04", "x05i06", "x05i05", "x05i08", "x05i07", "x05i08"};
constexpr Layout ankoku_map_name_rev = {"x05i07", "x05i08", "x05i05", "x05i06", "x05i04", "x05i03", "x05i02", "x05i03"};

}  // namespace

int MAP_ANKOKUMAJYO_INFO::BitOf(std::string_view pointName) {
    if (pointName.starts_with("lft")) return LFET;
    if (pointName.starts_with("rht")) return RIGHT;
    return pointName.starts_with("rst") ? RESET : 0;
}

bool MAP_ANKOKUMAJYO_INFO::Step(int bits, std::string_view resetBox) {
    const int before = std::exchange(BeforeFrameBit, bits);
    if (!ResetInFlag) {
        const bool atAnEnd = (chara_prog == 0 && resetBox == "rst_0") || (CheckLastProgX05() && resetBox == "rst_1");
        ResetInFlag = bits == RESET && !atAnEnd;
        // The entry side is recorded only until the crossing is armed. With bits 2, 1, 4, 0 it
        // stays LFET, the last box is RIGHT, and progress rises by 1; leaving by the entry side
        // changes nothing but still returns true.
        if (bits == LFET || bits == RIGHT) ResetInBit = bits;
        return false;
    }
    if (bits != 0) return false;
    if (before & LFET) {
        if (ResetInBit & RIGHT) AddProgX05(-1);
    } else if ((before & RIGHT) && (ResetInBit & LFET)) {
        AddProgX05(1);
    }
    ResetInFlag = false;
    return true;
}

void MAP_ANKOKUMAJYO_INFO::AddProgX05(int step) {
    chara_prog = std::clamp(chara_prog + step, -X05LAST_PROGRESS, X05LAST_PROGRESS);
}

bool MAP_ANKOKUMAJYO_INFO::CheckLastProgX05() const { return std::abs(chara_prog) >= X05LAST_PROGRESS; }

// The sign is ignored: 2 and -2 both give "x05i04" and "x05i06". At 6 the second index is 7, the
// last entry, so progress must stay clamped.
std::array<std::string_view, 2> MAP_ANKOKUMAJYO_INFO::check_x05_loading_map() const {
    const Layout& layout = reversed ? ankoku_map_name_rev : ankoku_map_name;
    return {layout[std::abs(chara_prog)], layout[std::abs(chara_prog) + 1]};
}

}  // namespace kx
