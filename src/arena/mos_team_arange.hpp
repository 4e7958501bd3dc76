#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "battle/core/data/event_battle_info.hpp"

namespace kx {
class kxCScene;
class mgCMemory;
}  // namespace kx

/// The arena: its ranks and fees, the command mode that runs its reception, the choice that the arena's event script
/// reads back to start the bouts, and the monsters of the story that join once each.
namespace kx::mos_team_arange {

/// The ranks, as the rank list's rows from the top; rank r is won once story flag 175 + (7 - r) is set.
enum BL_RANK : int {
    BL_RANK_UNKNOWN = -1,
    BL_RANK_S = 0,
    BL_RANK_A,
    BL_RANK_B,
    BL_RANK_C,
    BL_RANK_D,
    BL_RANK_E,
    BL_RANK_F,
    BL_RANK_G,
    BL_RANK_NUM,
};
constexpr std::array<std::u16string_view, BL_RANK_NUM> kRankNames{u"S", u"A", u"B", u"C", u"D", u"E", u"F", u"G"};

/// The first number of the reception's messages, and once rank S is won.
constexpr int BTLLOAD_MES_NO = 17000;
constexpr int BTLLOAD_MES_NO_SCLEAR = 17500;
/// Entry fees in gold by rank, S first.
constexpr std::array<int16_t, BL_RANK_NUM> btl_money_tbl{1000, 1000, 700, 500, 400, 300, 200, 100};
constexpr int EV_BTL_BTLLOAD_FIRST = EV_BTL_BTLLOAD_G_1;  // the tiles of rank r: 9100 + 3 * (7 - r) + bout

/// Rank `rank` is won; a rank outside the list reads the flag of its distance from G.
bool IsVictory(int rank);
/// 0 outside the ranks.
int EntryFee(int rank);

void MonsTeamInitArg();
void MonsTeamRankInit(mgCMemory* stack);
/// The key functions of the monster join and arena modes. The arena's opens the reception and ends in the first
/// frame after it has gone, or two frames after the open when it never came.
int MonsTeamJoinKey(int skey, int pkey);
int MonsTeamRankKey(int skey, int pkey);
/// Asks (`type` 0) whether a monster is other than one of the story's first placed monsters not yet taken in, or
/// records (`type` 1) that it was taken in.
bool CheckInitPlaceMonster(int mons_id, int type);
/// Records the three bouts of `now_rank` for team `sel_myteam` in the command's end values, with their opponents,
/// which are fixed now.
void DecideBtlLoad(int now_rank, int sel_myteam);
/// Records the party's match against its own team `sel_myteam`, whose members become the special party of the own
/// team's tile in the loaded encounter tables.
void DecideMyTeamBtl(int sel_myteam);
/// The monster that offers to join after a battle, while the after-battle screen shows it.
void DrawTeamJoinMonster(kxCScene& scene);
std::optional<std::u16string> GetMonsTeamString(int id);

}  // namespace kx::mos_team_arange

/// The registration of a name in the command menu.
namespace kx::nameregi {

/// Starts registering `name`, at most `input_len` characters and `input_lenmaxb` bytes.
void KxNameRegistInit(mgCMemory* argstack, std::u16string name, int input_len, int input_lenmaxb);
/// 0 while it runs, 2 when a name was registered, 1 when it was closed without one (end value 0 is then 1).
int KxNameRegistKey(int skey, int pkey);

}  // namespace kx::nameregi
