#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "battle/ai/action_def.hpp"

namespace kx {

class CKXMes;
struct BTL_AI_PARAM;
struct BTL_CHARA_INFO;

/// One entry of the circular list of living monsters that a battle command can target.
struct BTL_SEL_INFO {
    BTL_CHARA_INFO* info = nullptr;  // the combatants live as long as the process
    BTL_SEL_INFO* prev = nullptr;
    BTL_SEL_INFO* next = nullptr;
};

/// The monster selection of the battle's command code.
struct SEL_MONSTER_INFO {
    int group = 0;  // among the listed groups
    int no = 0;     // within its group
    TARGET_RANGE range = TARGET_RANGE::NONE;
    int num = 0;
    int list_id = 0;  // the selected monster's sub id
    int group_list_id = 0;
    int tr_grp = 0;  // its group id minus 2
    BTL_CHARA_INFO* btl_info = nullptr;

    /// Leaves the range, the count, the group list id and the combatant.
    void Initi() { group = no = list_id = tr_grp = 0; }
};

enum CHK_CURSE : int { CHK_CURSE_ITEMONLY = 0, CHK_CURSE_PLAYER = 1 };

enum KX_FLDCMD_ITEMCOMMAND : int {
    ITEMCMD_NONE = -1,
    ITEMCMD_USE = 0,
    ITEMCMD_TRANSFER = 1,
    ITEMCMD_EQUIP = 2,
    ITEMCMD_REMOVE = 3,
    ITEMCMD_DISCARD = 4,
    ITEMCMD_NOTHING = 5,
    ITEMCMD_MAX = 6,
};

enum class MAGICLIST : int { DIRECT = 0, SORT = 1 };

/// Small operations of the legacy field and battle commands. The key-driven ones read the console pad, which on the
/// phone reports only its decide bit, so they stay quiet unless something else sets pad bits.
namespace kx_menu_sub {

inline constexpr int LISTNUM = 8;
inline constexpr int kTargetFlags = 16;  // for the monsters of scene slots 128 to 143
inline constexpr int kSelEntries = 32;
inline constexpr int kMonsterGroups = 4;

struct State {
    std::array<bool, kTargetFlags> KXBattle_TargetFlag{};
    std::array<BTL_SEL_INFO, kSelEntries> btl_sel_info{};
    int btl_grp_num = 0;
    std::array<BTL_SEL_INFO*, kMonsterGroups> btl_sel_grp{};
    std::array<int, kMonsterGroups> btl_sel_num{};
    SEL_MONSTER_INFO sel_monster_info;
    std::int16_t tactics_chng_progress = 0;  // 0 member list, 100 tactic list, 200 rebuild
    int config_progress = 0;                 // 0 top, 100 first setting, 200 sound setting
    std::array<std::u16string, kMonsterGroups> enemy_name, enemy_num;
    int sound_cof_mode = 0;
    int cof_bgm_vol = 0, cof_se_vol = 0, cof_stereo = 0, cof_voice = 0;
    int now_ctrl_tactics_id = 0;              // a unit id, or 4 for all
    std::array<int, 4> tactics_member_row{};  // the member of each row of the tactics list
};

inline State& state() { return engine::Immortal<State>(); }

/// Cursed items: `PLAYER` never binds the hero (unit 0).
int IsCheckItemCurse(CHK_CURSE kind, int unit_id, int item_no);
/// The item at that place of the member's list is cursed for the member and equipped there.
int check_curse_equip(int chara_id, int list_no);

void Init_KXBattle_TargetFlag();
void InitCmdTargetInfo();
/// Lists the living monsters, group by group.
void UpdateCmdTargetInfo();
/// Sets the target where there is nothing to choose: 1 when it did.
int CheckAutoBtlRange(BTL_AI_PARAM& ai);
/// Moves the selection by the pad, reports it and flags the targets that blink. Always 0; with no living monster
/// the outputs are left alone.
int GetNowSelectTarget(TARGET_RANGE range, int& grp, int& sel, int& list_id, int& group_list_id, int& true_grp);
void MakeMesEnemyList();
void MakeEnemyGroupList();
void MakeEnemyGroupList(CKXMes* mes);

/// A paged cursor moved by the pad. Bit 0 of the result: the row changed; bit 1: the page did. Nothing moves with
/// fewer than one row per page.
int _menu_page_select_2(int& gyou, int& page, int page_num, int total);
/// The name the message windows call it by.
inline int menu_page_select_2(int& line, int& page, int linesPerPage, int total) {
    return _menu_page_select_2(line, page, linesPerPage, total);
}
/// The same with given keys: 1 row back, 2 row forward, 4 page back, 8 page forward.
int _menu_page_select(int keys, int& gyou, int& page, int page_num, int total);
int check_move_hukuro_select(int total, int page_num, int& page_gyou, int& page, int& gyou);
void check_syojihin_cursor_init(CKXMes* mes, int unit_id, int mode);
void check_syojihin_cursor_2(CKXMes* mes, int unit_id, int total, int& page);
/// The first of the first `num` entries that holds `value`, or -1.
int search_list_sameid(int value, std::span<const std::int32_t> list, int num);
/// The message of the item command window, and its commands into `list` when one is given.
int check_equip_statusMesNo(int unit_id, int list_no, int mode, std::span<int> list);

/// Unit 0 to 3, or 4 for every member but the hero.
void ChangeBtlTactics(int unit_id, int tactics);
int menu_tactics_chng_key(bool rebuild);

int menu_cofig_key(bool init);
int sound_config_key(CKXMes* mes, CKXMes* parent, int cancel_mask);
void init_sound_config(int mode, CKXMes* mes, CKXMes* parent);
void make_sound_config_mes(CKXMes* mes, int bgm, int se, int voice, int stereo, CKXMes* parent, std::uint32_t bits);
int GetCof(int index);
void SetCof(int index, int value);

void cmdwin_prev(int level);
void cmdwin_ctrl(int open, int active);
void cmdwin_ctrl_2(int open, int active);
void cmdwin_prev_2(int level);
void cmdwin_prev_instant(int level);
void cmdwin_prev_instantP(int level);

}  // namespace kx_menu_sub
}  // namespace kx
