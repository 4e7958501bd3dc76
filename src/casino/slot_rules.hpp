#pragma once

#include <array>
#include <span>

namespace kx::slot_rules {

inline constexpr int DRUM_FACE_NUM = 21;
inline constexpr int DRUM_NUM = 3;
inline constexpr int LINE_NUM = 5;
inline constexpr int MAX_BET_NUM = 5;
inline constexpr int kMachineTypes = 16;
inline constexpr int kSevens = 7;  // the fruit lamp index that stands for the three seven lamps

/// The payout factors: two 1s on the first two reels, then three of a kind of pictures 1 to 7.
inline constexpr int odds[8] = {5, 10, 20, 50, 100, 200, 500, 1000};
/// Each pay line as the face offset of reels 0, 1 and 2 from their stop faces, in the order the lines are bet.
inline constexpr int line_offsets[LINE_NUM][DRUM_NUM] = {{0, 0, 0}, {1, 1, 1}, {-1, -1, -1}, {1, 0, -1}, {-1, 0, 1}};

struct MachineType {
    int coinsPerLine, skin;
};

/// The machine type that an event asked for, or type 0, with a report, for one outside 0 to 15.
int CheckedType(int type);
/// For a checked type.
MachineType TypeOf(int type);
/// The picture, 1 to 7, on a face of a reel of a checked type; the face is taken round the reel.
int Picture(int type, int reel, int face);

/// The result of a spin on the lines bet.
struct Win {
    int payout = 0;
    /// 1 big, 2 middle, 3 small; the fanfare's jingle is 61 less it. 0 when nothing paid.
    int fanfare = 0;
    std::array<bool, 8> fruitLamps{};  ///< index 7: the seven lamps
    std::array<bool, LINE_NUM> lineLamps{};
};

/// The lines bet are a prefix: lines 0 to `betNum` - 1, each with its coins in `lineBets`.
Win FindWinners(int type, const std::array<int, DRUM_NUM>& stops, std::span<const int, LINE_NUM> lineBets, int betNum);

/// How many of the lines bet before a new game the coins pay again, from line 0 on.
int RepeatLines(int linesBefore, int coins, int coinsPerLine);

}  // namespace kx::slot_rules
