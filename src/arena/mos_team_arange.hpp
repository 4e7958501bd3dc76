#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/core/data/event_battle_info.hpp"

#include "port/types.hpp"

namespace kx {
class CCharacter2;
class CMessage;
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
/// Where each rank's letter stands in the alphabet, S first.
constexpr std::array<int32_t, BL_RANK_NUM> btlload_alphabet_table{18, 0, 1, 2, 3, 4, 5, 6};

/// The story's three monsters that join once each, by their ids in the battle monster tables.
enum MONSTER_E : int32_t {
    MONSTER_GELBO_ACE_GELBO = 500,
    MONSTER_GHOSTARMOUR_SOLITARY = 556,
    MONSTER_SQUIDLING_TIDDLER = 559,
};

// The console's menu for a joining monster and its arena table. The phone's screens do this work: these are kept as
// they were, and nothing reads them.
enum class MOS_STORY_JOIN : int32_t { SEND = 0, SKAUT = 1 };
enum class MOS_JOINCMD : int32_t { YES = 0, NO = 1, VIEW_STS = 2 };

struct MOSJOIN_STORY_INFO {
    int32_t sel_max = 0;  // the highest choice
    std::vector<MOS_JOINCMD> cmd_data = std::vector<MOS_JOINCMD>(3);
};

struct MOS_TEAM_JOININFO {
    int16_t mos_id = 0;
    int16_t progress = 0;
    int16_t story_flg = 0;
    int16_t join_in = 0;
    const MOSJOIN_STORY_INFO* p_story_info = nullptr;  // an entry of the static join table
    Ref<CCharacter2> m_MonsChara;
    int16_t mons_cnt = 0;
};

struct MOSTEAM_BTL_ENEMY {
    std::array<int16_t, 3> mos_id{};
    int16_t dmy_s = 0;
    std::array<int32_t, 2> dmy_i{};
};

struct MOSTEAM_BTL_ENEMY_HEAD {
    int32_t num = 0;
    std::array<int32_t, 3> dmy_i{};
    std::vector<MOSTEAM_BTL_ENEMY> data = std::vector<MOSTEAM_BTL_ENEMY>(1);
};

/// The join menu's choices, by MOS_STORY_JOIN: let it go (yes, no), or scout it (its values, yes, no).
const std::array<MOSJOIN_STORY_INFO, 2>& mos_join_data_table();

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

// The console's join menu and talk, which do nothing.
void MonsTeamJoinInit(mgCMemory* stack, int mons_id);
void mons_team_info_new(mgCMemory* stack);
void MakeTalkMes(CMessage* mes, int mons_id, int mes_no);
void make_partymonster_namelist(CMessage* mes);

}  // namespace kx::mos_team_arange

/// The registration of a name in the command menu.
namespace kx::nameregi {

/// Starts registering `p_str`, at most `input_len` characters and `input_lenmaxb` bytes; the screen itself keeps to its
/// own bounds, so none of these is read.
void KxNameRegistInit(mgCMemory* argstack, std::u16string p_str, int input_len, int input_lenmaxb);
/// 0 while it runs, 2 when a name was registered, 1 when it was closed without one (end value 0 is then 1).
int KxNameRegistKey(int skey, int pkey);

}  // namespace kx::nameregi
