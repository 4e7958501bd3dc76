#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "menu/legacy/keystate/field_key_table.hpp"
#include "menu/legacy/menu_event_driven.hpp"
#include "menu/legacy/menu_parts_ctrl_if.hpp"

namespace kx {
class CMenuPartsGroupManager;
class CMessage;
}  // namespace kx

/// The field command mode of the command menu: its key function, the events that load it, step its key states and
/// return to the field, the messages shown after a field action, and the state that the item and spell commands share.
namespace kx::normal_cmd {

/// The message to show once the command mode has closed.
enum eCMDAFTER_ACTIONMES : int {
    CMDAFTER_ACTIONMES_NONE = 0,
    CMDAFTER_ACTIONMES_SHIEFNOSE = 1,
    CMDAFTER_ACTIONMES_REPEL = 2,
    CMDAFTER_ACTIONMES_SHINOBI = 3,
    CMDAFTER_ACTIONMES_SEISUI = 4,
    CMDAFTER_ACTIONMES_TOKAGE_EKISU = 5,
    CMDAFTER_ACTIONMES_ECHO_FLUTE = 6,
};

enum _FLDCURSOR_CTRLMODE : int {
    _FLDCURSOR_MAIN = 0,
    _FLDCURSOR_ITEMMAIN = 1,
    _FLDCURSOR_SPELLMAIN = 2,
    _FLDCURSOR_STSMAIN = 3,
    _FLDCURSOR_MISCMAIN = 4,
    _FLDCURSOR_SPELL_SELECT = 5,
};

enum eFLD_YESNO_ID : int { FLD_YESNO_YES = 0, FLD_YESNO_NO = 1 };

/// The phases of the console item command.
enum class FIELD_ITEMMODE : int {
    WHOSE = 0,
    ITEMSEL = 1,
    USETYPE = 2,
    USE_TARGET = 3,
    WATASU_TARGET = 4,
    USED = 5,
    WATASU_DOKONI = 6,
    WATASUEXE = 7,
    EQUIPEXE = 8,
    TRUSH_CONFIRM = 9,
    DOKOHE = 10,
    ITEM_SEIRI = 11,
    HUKURO_SEIRI = 12,
    ITEM_NARABIKAE = 13,
    NOT_HAVE = 14,
    NOW_DEAD = 15,
    NOW_CURSE = 16,
    NOT_RENKIN = 17,
    NOW_CURSE_2 = 18,
    NOW_YAMABIKO = 19,
    NOW_DEAD_HUKURO = 20,
};

/// The entries of the console tactics menu; `NUM` leaves the last one out, `NUM_true` counts it.
enum class KX_FLDCMD_TACTICS : int {
    MAIN = 0,
    FILL = 1,
    CHANGE_TACTICS = 2,
    SWAP = 3,
    EQUIP = 4,
    CONFIG = 5,
    BATTLE_SCORE = 6,
    BATTLE_NOTE_RENKIN = 7,
    MOSTEAM = 8,
    NUM = 8,
    DEBUG = 9,
    NUM_true = 9,
};

enum eFLDTAC_MENU_LIST : int {
    FLDTAC_FULL = 0,
    FLDTAC_CHNGTAC = 1,
    FLDTAC_CHNGORDER = 2,
    FLDTAC_EQUIP = 3,
    FLDTAC_SETTING = 4,
    FLDTAC_HELP = 5,
    FLDTAC_BATTLE_RECORD = 6,
    FLDTAC_ALCHEMIST = 7,
    FLDTAC_MONSTEAM = 8,
    FLDTAC_DEBUG = 9,
    FLDTAC_NUM = 10,
};

inline constexpr int KX_ITEMHUKURO_POS_NOSET = 0, KX_ITEMHUKURO_POS_SET = 1;

/// The state that each column of "k_fld_main" opens, and that `ReturnFieldMainKey` with a mode goes back to. Two of
/// the names are states the field table does not have.
inline constexpr std::array<std::string_view, 12> field_main_jump_table = {"",
                                                                           "k_fld_itemsel",
                                                                           "k_fld_spell_sel",
                                                                           "k_fld_sts_main",
                                                                           "k_fld_misc_main",
                                                                           "k_tac_fullfill_key",
                                                                           "",
                                                                           "",
                                                                           "",
                                                                           "",
                                                                           "",
                                                                           ""};

/// The action of the last spell that the field menu cast.
int& spell_action_id();
/// The map numbers of the warp destinations, which the command load sizes.
std::vector<int>& recall_map_no();

/// The key function of the field command mode: 1 ends the mode.
int KXCommandFieldKey(int skey, int pkey);
/// Whether the command mode may be left now: an event other than the busy ones runs, no equipment model loads, the
/// battle message is idle, the talk window is hidden and the curse jingle silent. False while no event runs.
bool check_field_allcmd_cancel();
/// The alchemy pot cannot be used now.
bool IsDisableRenkin();

/// "k_fld_main" becomes active without reset.
void ReturnFieldMainKey();
/// Back to the jump table's state for the mode, hiding the item board's frame.
void ReturnFieldMainKey(int return_mode);
/// The party member whose items are shown: the party order at the row of "k_fld_item_main"; 4, the bag, for
/// anything but a member.
int now_selected_charaid_itemmode();
/// The return function of the item and spell commands' talk messages. Returns 1.
int _TALKMES_RETKEY_FLDMAIN(CMenuPartsGroupManager* group);

void SetDrawCommandAfterActionMessage(eCMDAFTER_ACTIONMES type);
void SetDrawCommandAfterActionID(int id);
void SetDrawCommandAfterMesUnitId(int unit);
void SetSpellActionResult(int action_id, int result);

// What the console menu kept for its own command data. These do nothing; the three questions answer 0.
void RecoverHandItem();
void setpos_maincategory_cursor();
void UpdateDrawBaseFolderCursor();
void UpdateDrawBaseFolderCursorPman();
void InitItemPage();
void CheckItemPage();
void SetItemCtrl();
void SetCursorItem();
void EntryFieldCommandData();
void ReturnMiscMenu();
void MonsTeamArrangeDraw_E();
int make_tuyosa_action_sts_mes();
int Check_Range_Type();
int CheckTacticsMesInfo();
eCMDAFTER_ACTIONMES GetDrawCommandAfterActionMessage();

/// Closes the message's window, when there is one, and has the field hub bring the field's display back.
void EVM_MESCLOSE_RESTOREUI(CMessage* message);
/// The folder marks 10021 on: the one of `category` blinks while `flag` is set, the others are hidden.
void UpdateDrawFieldMainFolderActiveMarkPman(bool flag, int category, int num, CMenuPartsGroupManager* group);
void UpdateDrawFieldMainFolderActiveMark(bool flag, int category, int num);

/// The party's combatant records readied for an action outside battle: every present member without AI and action.
void make_battle_manager();
/// Runs one action through the battle machinery to make its messages; whether there are any.
bool begin_playdata_make(int mode, int result);
/// The last action made battle messages to show.
bool& msg_exists();

// The events of the field table that belong to the mode itself.
int _EVM_FIELD_CMD_MAIN_DRIVE(MEVENT_DRIVEN_ARG env, bool fast);
int _EVM_FIELD_RETURN_MAIN_WAIT(MEVENT_DRIVEN_ARG env, bool fast);
int _EVM_FIELD_CMD_MAIN_PREDRIVE(MEVENT_DRIVEN_ARG env, bool fast);
int _EVM_FIELD_CMD_MAIN_SENREKI(MEVENT_DRIVEN_ARG env, bool fast);
int _EVM_FIELD_CMD_MONSTEAM_HENSEI(MEVENT_DRIVEN_ARG env, bool fast);
int _EVM_FIELD_CMD_ALCHEMISTS_CAULDRON(MEVENT_DRIVEN_ARG env, bool fast);
int _EVM_FIELD_CMD_SHIEF_NOSE(MEVENT_DRIVEN_ARG env, bool fast);
int _EVM_FIELD_CMD_ACTION_AFTER_MES(MEVENT_DRIVEN_ARG env, bool fast);
int _EVM_FIELD_CMD_ACTION_AFTER_USEITEM_TOKAGE_EKISU(MEVENT_DRIVEN_ARG env, bool fast);
int _EVM_FIELD_CMD_ECHO_FLUTE(MEVENT_DRIVEN_ARG env, bool fast);
int _EVM_FIELD_RETURN_MAIN_NOUI_WAIT(MEVENT_DRIVEN_ARG env, bool fast);
int _EVM_FIELD_EXIT_FIELDMENU_IGNOREUI_WAIT(MEVENT_DRIVEN_ARG env, bool fast);

// The talk and curse message states.
int _KEY_FIELD_CMD_TALKMESS_KEYINIT(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group);
int _KEY_FIELD_CMD_TALKMESS_MES_NEXT(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group);
int _KEY_FIELD_CMD_CURSEME_INIT(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group);
int _KEY_FIELD_CMD_CURSEME_WAIT(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group);

}  // namespace kx::normal_cmd
