/*
 * Works out what a spin pays from fixed tables of picture strips, pay lines and factors.
 * FindWinners reads three pictures for each line bet through Picture, adds up the payouts and
 * marks the lamps to light, then picks the fanfare from the best factor. The functions keep no
 * state between calls, so the same stops and bets give the same result.
 */
#include "casino/slot_rules.hpp"

#include <algorithm>
#include <string_view>

#include "engine/core/errors.hpp"

namespace kx::slot_rules {
namespace {

// Coins per line, then skin: types 0 to 11 cost 1 coin and alternate skins 0 and 1, while type 12
// costs 100 coins and has skin 4.
constexpr MachineType kTypes[kMachineTypes] = {{1, 0}, {1, 1}, {1, 0}, {1, 1}, {1, 0},   {1, 1},  {1, 0},  {1, 1},
                                               {1, 0}, {1, 1}, {1, 0}, {1, 1}, {100, 4}, {10, 2}, {10, 3}, {10, 2}};

// The pictures of faces 0 to 20 of reels 0, 1 and 2 ("Drum1" to "Drum3") of each machine type.
constexpr std::string_view pict_indices[kMachineTypes][DRUM_NUM] = {
    {"652143124231326221247", "625324143234532142317", "632512431231243121347"},  // type 0
    {"211154126324613412537", "231412324121523212617", "134213421361741253237"},  // type 1
    {"534212341521312314167", "524212321242324212367", "531431721326421351367"},  // type 2
    {"531245372137412123467", "123343212312532134267", "542312742316212341637"},  // type 3
    {"251262125324213412637", "236412364162613262567", "134213421351741263327"},  // type 4
    {"623123412621321512427", "524326124315234723127", "512432623542321321237"},  // type 5
    {"412346123412513123657", "612342341251324213457", "643217142632143124157"},  // type 6
    {"431213421321342152367", "132412354323414235267", "421226231324213412567"},  // type 7
    {"643212312421341321357", "612325642132121242357", "412324213221234216157"},  // type 8
    {"261252126324213412537", "235412354152513252657", "134213421361741253327"},  // type 9
    {"513212371326421231267", "523621542632132614267", "231246121325621321237"},  // type 10
    {"317152143123151236147", "312632121632352131247", "416324312413521423147"},  // type 11
    {"621231637251241252757", "612532523152753214257", "624137132125221232347"},  // type 12
    {"421226231324213412567", "232412354332413245267", "431213421321342152367"},  // type 13
    {"312374235124216234257", "321231232453262342157", "242151231262143213267"},  // type 14
    {"632512431231243121347", "625423142334532142327", "652143124231326221247"},  // type 15
};

constexpr int kPairOfOnes = 5;  // the factor of two 1s on reels 0 and 1

// Smaller numbers are bigger wins: factor 20 gives 3, 50 gives 2 and 500 gives 1.
int FanfareOf(int factor) { return factor < 50 ? 3 : factor < 500 ? 2 : 1; }

}  // namespace

// A bad type is reported on each call, and Picture calls this for each face it reads, so check the
// type once before a spin is evaluated.
int CheckedType(int type) {
    if (type >= 0 && type < kMachineTypes) return type;
    engine::ReportError("slot machine", "no machine type " + std::to_string(type) + "; type 0 is played");
    return 0;
}

MachineType TypeOf(int type) { return kTypes[CheckedType(type)]; }

int Picture(int type, int reel, int face) {
    // Line offsets can lead below face 0 or past face 20; face -1 becomes 20 and face 21 becomes
    // 0.
    const int wrapped = ((face % DRUM_FACE_NUM) + DRUM_FACE_NUM) % DRUM_FACE_NUM;
    return pict_indices[CheckedType(type)][std::clamp(reel, 0, DRUM_NUM - 1)][static_cast<std::size_t>(wrapped)] - '0';
}

Win FindWinners(int type, const std::array<int, DRUM_NUM>& stops, std::span<const int, LINE_NUM> lineBets, int betNum) {
    Win win;
    int largest = 0;
    bool paid = false;
    for (int line = 0; line < std::clamp(betNum, 0, LINE_NUM); ++line) {
        int p[DRUM_NUM];
        for (int reel = 0; reel < DRUM_NUM; ++reel)
            p[reel] = Picture(type, reel, stops[reel] + line_offsets[line][reel]);
        const int bet = lineBets[static_cast<std::size_t>(line)];
        // Three of a kind is tested before the pair, so 1 1 1 pays factor 10 and not 5.
        if (p[0] == p[1] && p[1] == p[2]) {
            win.payout += bet * odds[p[0]];
            largest = std::max(largest, odds[p[0]]);
            win.fruitLamps[static_cast<std::size_t>(p[0] == kSevens ? kSevens : p[0])] = true;
        } else if (p[0] == 1 && p[1] == 1) {
            win.payout += bet * kPairOfOnes;
            win.fruitLamps[0] = true;
        } else {
            continue;
        }
        paid = true;
        win.lineLamps[static_cast<std::size_t>(line)] = true;
    }
    // A win by pairs alone leaves largest at 0, which still gives fanfare 3; paid tells it from a
    // spin without a win.
    if (paid) win.fanfare = FanfareOf(largest);
    return win;
}

// With 5 lines before, 25 coins and 10 coins per line, 2 lines are repeated. The early return also
// prevents a division by zero.
int RepeatLines(int linesBefore, int coins, int coinsPerLine) {
    if (coinsPerLine <= 0) return 0;
    return std::clamp(coins / coinsPerLine, 0, std::clamp(linesBefore, 0, MAX_BET_NUM));
}

}  // namespace kx::slot_rules
