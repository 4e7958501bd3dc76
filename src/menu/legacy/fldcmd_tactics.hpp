#pragma once

#include <cstdint>
#include <span>

#include "save/party_item_data.hpp"
#include "text/text_ops.hpp"

#include "menu/legacy/menu_event_driven.hpp"
#include "menu/legacy/menu_parts_ctrl_if.hpp"

namespace kx {
class CMenuPartsGroupManager;
}

/// The field commands behind spells, Recall, tactics, equipment and the refill.
namespace kx::fldcmd_tactics {

/// The ability number of the Recall spell.
inline constexpr int kRecallAbility = 258;

/// Fills the table of Recall destinations for an ability or an item, and returns how many there are.
std::int32_t check_recall_ability(int ability, int boot_item_no);
/// The whistle called a monster.
bool& successACTION_WHITLE();

// The key states of spells, destinations, the nose for treasure, tactics equipment and the refill.
#define KX_FLDCMD_TAC_HANDLER(name) int name(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group)
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_TAC_EQUIPCHARA_KEYINIT);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_TAC_EQUIPCHARA_SELKEY);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_TAC_EQUIPCHARA_OK_2);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_TAC_EQUIPCHARA_CANCEL_2);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_TAC_EQUIP_KEYINIT_RESET);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_TAC_EQUIP_KEYINIT);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_TAC_EQUIP_SELKEY);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_TAC_EQUIP_OK_2);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_TAC_EQUIP_CANCEL_2);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_TAC_EQUIP_DONT_KEYINIT_RESET);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_TAC_EQUIP_DONT_KEYINIT);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_TAC_EQUIP_DONT_SELKEY);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_TAC_EQUIP_DONT_OK_2);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_TAC_EQUIP_DONT_CANCEL_2);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_TAC_EQUIP_WAIT_INIT);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_TAC_EQUIP_WAIT_ALWAYS);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_SPELLMAINSEL_KEYINIT_RESET);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_SPELLMAINSEL_KEYINIT);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_SPELLMAINSEL_OK_2);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_SPELLMAINSEL_CANCEL_2);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_SPELLMAINSEL_SELKEY);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_SPELL_SEL_KEYINIT);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_SPELL_SEL_SELKEY);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_SPELL_SEL_OK_2);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_SPELL_SEL_CANCEL_2);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_SPELL_TARGET_KEYINIT);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_SPELL_TARGET_SELKEY);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_SPELL_TARGET_OK_2);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_SPELL_TARGET_CANCEL_2);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_SPELL_DECIDE_KEYINIT);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_SPELL_DECIDE_ALWAYS);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_SHIEF_NOSE_KEYINIT);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_SHIEF_NOSE_MES_NEXT);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_JUMPTO_KEYINIT);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_JUMPTO_SELKEY);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_JUMPTO_OK_2);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_JUMPTO_CANCEL_2);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_TAC_FULLFILL_KEYINIT);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_TAC_FULLFILL_ALWAYS);
// The console's tactics, order and party screens, which nothing binds: each handles nothing and returns 0, but the
// tactics choice's start, which fills its pop-up with the six tactics on the first member's row.
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_TAC_FULLFILL_OK_2);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_TAC_FULLFILL_CANCEL_2);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_TAC_CHNGORDER_CHRSEL_KEYINIT);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_TAC_CHNGORDER_CHRSEL_SELKEY);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_TAC_CHNGORDER_CHRSEL_OK_2);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_TAC_CHNGORDER_CHRSEL_CANCEL_2);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_TAC_CHNGORDER_TACSEL_KEYINIT);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_TAC_CHNGORDER_TACSEL_SELKEY);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_TAC_CHNGORDER_TACSEL_OK_2);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_TAC_CHNGORDER_TACSEL_CANCEL_2);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_TAC_PARTYCHANGE_KEYINIT);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_TAC_PARTYCHANGE_SELKEY);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_TAC_PARTYCHANGE_OK_2);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_TAC_PARTYCHANGE_CANCEL_2);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_TAC_SETTING_SEL_KEYINIT);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_TAC_SETTING_SEL_SELKEY);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_TAC_SETTING_SEL_OK_2);
KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_TAC_SETTING_SEL_CANCEL_2);
// The console's status view, misc menu, settings and help screens, whose work the phone's screens do now: nothing
// binds these, and each handles nothing and returns 0.
#define KX_FLDCMD_TAC_KEPT_SCREEN(word)                     \
    KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_##word##_KEYINIT); \
    KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_##word##_SELKEY);  \
    KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_##word##_OK_2);    \
    KX_FLDCMD_TAC_HANDLER(_KEY_FIELD_CMD_##word##_CANCEL_2)
KX_FLDCMD_TAC_KEPT_SCREEN(STSMAINSEL);
KX_FLDCMD_TAC_KEPT_SCREEN(VIEWSTS_STSSELECT);
KX_FLDCMD_TAC_KEPT_SCREEN(VIEWSTS_SPELLLIST);
KX_FLDCMD_TAC_KEPT_SCREEN(MISCMAINSEL);
KX_FLDCMD_TAC_KEPT_SCREEN(TAC_TVMODE);
KX_FLDCMD_TAC_KEPT_SCREEN(TAC_SCREEN_POSITION);
KX_FLDCMD_TAC_KEPT_SCREEN(TAC_SOUND_BGMVOL);
KX_FLDCMD_TAC_KEPT_SCREEN(TAC_CAMERA);
KX_FLDCMD_TAC_KEPT_SCREEN(TAC_HELP);
#undef KX_FLDCMD_TAC_KEPT_SCREEN
#undef KX_FLDCMD_TAC_HANDLER

// What else the console's status view, settings, help and spell list kept; nothing calls these. The questions answer
// 0 and the rest do nothing.
inline int now_viewsts_charaid() { return 0; }
inline int getpage_viewsts_spell_detailcheck() { return 0; }
inline int GetCharaSkillsMessageGyou() { return 0; }
inline int CheckMakeRecallNameLengthMax() { return 0; }
inline void UpdateDrawStsCharaNormal() {}
inline void UpdateDrawStsCharaSpell() {}
inline void UpdateDrawStsCharaTokugi() {}
inline void UpdateDrawStsCharaSkill() {}
inline void UpdateDrawStsCharaPersonal() {}
inline void viewsts_spelllist_update() {}
inline void viewsts_tokugilist_update() {}
inline void viewsts_skilllist_update() {}
inline void setpos_viewsts_cusorpos() {}
inline void set_tactics_help_underline() {}
inline void set_tactics_help_filter() {}
inline void UpdateDrawFieldCharaSpell() {}
inline void UpdateDrawFieldCharaSpellComment() {}
inline void AdjustRecallPageMark() {}

// The events of the party change, the tactics help and the tactics equipment view.
int _EVM_FIELD_CMD_TAC_PARTYCHANGE_WAIT(MEVENT_DRIVEN_ARG env, bool fast);
int _EVM_FIELD_CMD_TAC_HELPIMAGE(MEVENT_DRIVEN_ARG env, bool fast);
int _EVM_FIELD_CMD_TAC_HELPMES(MEVENT_DRIVEN_ARG env, bool fast);
int _EVM_FIELD_CMD_TAC_EQUIP_DISPLAY_ON(MEVENT_DRIVEN_ARG env, bool fast);
int _EVM_FIELD_CMD_TAC_EQUIP_DISPLAY_OFF(MEVENT_DRIVEN_ARG env, bool fast);

/// The two order indexes whose members the order change re-seats: (0, 0), and nothing changes them.
std::span<const char16_t, 2> TacticsPartyChangeCharaOrder();
/// Always 0.
int _get_tactics_orderchange_charaid();
/// These do nothing.
void _tac_chngorder_tacsel_onoff();
void tac_setting_cursor_position();

}  // namespace kx::fldcmd_tactics

namespace kx {
struct MKEY_CTRL_ENV;
}

namespace kx::fldcmd_tactics {

// Warp destinations. `check_recall_ability` also forgets the chosen one.

/// How many warp destinations are asked of the map tables.
inline constexpr int RECALL_MAPMAX = 160;

/// How many destinations the last `check_recall_ability` found.
int RecallMapNum();
/// The chosen destination's map number; -1 while none is chosen.
std::int32_t& RecallJumpNo();
/// What opened the destination choice: 258 the spell, 0 an item; and the item's number (0 for the spell).
int JumptoAbility();
int JumptoItemNo();
/// Chooses entry `index` of the destination table. An index outside the filled entries, or an empty entry, chooses
/// nothing and returns false.
bool SelectRecallDestination(int index);
/// The nose for treasure can tell what is left: the field is not streaming in.
bool IsSuccessSheifNose();
/// The unit whose spell the phone menu chose, or -1 when its order index is not 0 to 3.
std::int32_t now_spellselected_charaid();

// Tactics equipment. The list board has 4 columns of 3 rows; record i sits in column i div 3, row i mod 3.

/// Record n on the board: x = n div 3, y = n mod 3, and the cell number x + 4y.
int convert_to_equipboard(int n, int& x, int& y);
/// A cell number x + 4y back to its record: n div 4 + 3 (n mod 4).
int convert_to_equiplist(int n);
/// Sets the cursor limits for `count` records: `s0` the last column and `s1` the last row, for the cursor's row and
/// column.
void tac_equip_limmit_check(MKEY_CTRL_ENV& env, int count);
/// The same for the records of the equipment list, `fldcmd_item::g_PickUpListNum`.
void tac_equip_limmit_check(MKEY_CTRL_ENV& env);

// The walk through a member's five equipment places. The phone's equipment screen makes "k_tac_equip_charasel"
// active with the member's order index in its cursor row, writes the first place into `equipStartItem` and requests
// OK; then for each decision it writes the list cell into "k_tac_equip" (x the index on the page, y the page of six)
// and its action into the x of "k_tac_equip_wait" (3 equip, 4 remove, 6 pass), requests OK and waits until
// "k_tac_equip" is ready again, when `_tac_equip_progress` names the place now edited.

enum eTACEQUIP_WAIT_PROGRESS : int {
    TACEQWAIT_LOADWAIT = 0,
    TACEQWAIT_CURSE = 10,
    TACEQWAIT_NOTEQUIP = 100,
    TACEQWAIT_THROUGH = 200,
};
enum eTACEQ_CHANGE : int { TACEQ_FADEIN = 0, TACEQ_FADEOUT = 1, TACEQ_OFF = 2 };
/// The actions of "k_tac_equip_wait", as the phone's equipment screen writes them.
inline constexpr int kTacEquipActionEquip = 3, kTacEquipActionRemove = 4, kTacEquipActionThrough = 6;

/// The place the phone screen starts at (an `EQUIP_ITEM`); 0 until it writes one.
int& equipStartItem();
/// The place being edited; 5 once all places are done.
std::int8_t _tac_equip_progress();
inline std::int8_t tac_equip_progress() { return _tac_equip_progress(); }
/// The step of "k_tac_equip_wait".
eTACEQUIP_WAIT_PROGRESS tac_equip_wait_prog();
/// The place's present equipment was found cursed by the last decision, which then changed nothing.
bool IsAlreadyCursed();

/// The unit at the order index of the cursor row of "k_tac_equip_charasel"; -1 for a row outside the party.
std::int32_t tac_equipchara_nowchara_id();
/// The cursor to the face frame of order index `row`; the face highlight follows it.
void tac_equipchara_cursor_position(int row, bool direct);
/// x + 6y of "k_tac_equip": the list index that the phone's page and cell name.
std::int32_t _get_now_select_pickupList();
/// The list record at that index, or an empty record (no item, no slot) past the filled records.
PICKUP_ITEMINFO get_nowselect_PickUpList();
/// The first list record that shows bag slot `slot`, or -1.
std::int32_t get_nowselect_list_truepos(int slot);
/// Rebuilds the equipment list for the chosen member and `place`, and lays out its board.
void _tacequip_enable_equip_list(int place);
void setpos_tac_equip_cursor(int x, int y, bool direct);
void SetupTacEquipChange(eTACEQ_CHANGE mode);
/// Shows whether removing the place's item would change the parameter it is compared on.
void UpdateDrawRemoveEquipItem();
void UpdateDrawTacticsEquipSelChange();
void SetTacEquipMoveItem(int cell, int item_no, int place);
void SetTacRemoveMoveItem(int place, int item_no, int cell);
void InitTacEquipMoveItem();
void InitTacRemoveMoveItem();
/// Rebuilds the list once per wait, for a place 0 to 4.
void tacequip_update();
/// Kept from the console: nothing calls these, and they do nothing.
inline void ChangeTacticsEquipItem() {}
int _EVM_FIELD_CMD_TACEQUIP_MOVEDISPLAY(MEVENT_DRIVEN_ARG env, bool fast);

// Cursor offsets of the old settings page, for row `o`.
constexpr int CURSOR_OFS_CONFIG_TVWIDE(int o) { return 106 * o - 42; }
constexpr int CURSOR_OFS_CONFIG_BGMSE(int o) { return 24 * o + 22; }
constexpr int CURSOR_OFS_CONFIG_SOUNDMODE(int o) { return 70 * o + 2; }
constexpr int CURSOR_OFS_CONFIG_CAMERA(int o) { return 80 * o + 8; }

}  // namespace kx::fldcmd_tactics

namespace kx {
class CMessage;
struct LEARN_SKILL_INFO;
}  // namespace kx

namespace kx::fldcmd_tactics {

// The skill names that the strength screen shows on a member's skill page.

inline constexpr int FLD_SKILLINFO_MAX = 64;

struct SKILL_MESINFO {
    std::int16_t m_action_id = 0;
    MaybeText m_str;
    std::int16_t m_gyou = 0;  // lines the name takes in the reference window; 0 without one
    char16_t chara_id = 0;    // set by the caller
    char16_t sk_type = 0;
};

/// The scratch records shared with the strength screen, which clears and reads them.
std::span<SKILL_MESINFO, FLD_SKILLINFO_MAX> _tmp_skill_mesinfo();
/// Fills `meslist` with the names of the first `listNum` learned skills, skipping those without a name, and returns
/// how many records were written: never more than `meslist` holds. A missing entry of `list` is skipped too.
std::int32_t _tmp_skill_mesinfo_make(std::span<SKILL_MESINFO> meslist, std::span<const LEARN_SKILL_INFO* const> list,
                                     int listNum, CMessage* refMes);

}  // namespace kx::fldcmd_tactics
