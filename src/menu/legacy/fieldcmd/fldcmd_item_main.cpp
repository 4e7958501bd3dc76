/*
 * Answers the key states of the field command's main row, its item list and the commands that sort
 * the bag or the members' items. A handler typically reads a cursor that the phone has already
 * written, updates the windows and names the next key state through SetActiveKey. Sorting takes
 * three stages: a choice handler, a KEYINIT that asks yes or no, and an ALWAYS that polls for the
 * answer and then sorts. Values that must last from one handler to the next, such as the chosen
 * member, are kept in state() or normal_cmd::state().
 */
#include "app/field/kx_main_save.hpp"
#include "app/input/pad_control.hpp"
#include "app/mloop.hpp"
#include "menu/field/field_tool.hpp"
#include "menu/legacy/fieldcmd/fieldcmd_util.hpp"
#include "menu/legacy/fieldcmd/fldcmd_item_state.hpp"
#include "menu/legacy/fieldcmd/normal_cmd_state.hpp"
#include "menu/legacy/kx_command_manager.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menu_parts.hpp"
#include "menu/legacy/menuutil.hpp"
#include "menu/legacy/normal_cmd.hpp"
#include "save/kx_save_data.hpp"
#include "save/user_param.hpp"
#include "text/lang/lang_func.hpp"

namespace kx::fldcmd_item {
namespace {

constexpr int kFolderCursorX = -6, kFolderCursorY = -24;
constexpr int kKeyEnvFieldPage = 5;
constexpr int kPageLeftKey = 4, kPageRightKey = 8;  // the console pad's left and right, as the key states read them
constexpr int kCategorySound = 8;
constexpr int kLastCategory = 3;
constexpr int kBagCommandText = 130;
constexpr int kSortChoiceMessage = 149, kBagSortQuestion = 1090, kItemSortQuestion = 1040, kItemSortDone = 1041;
constexpr int kPopupX = 114, kBagCommandY = 310, kSortPopupY = 234;

CMenuPartsCtrlIF& Keys() { return *kx_menu::GetMenuCtrlIF(); }
CUserData& User() { return kx_main::SaveData().UserData; }

// A null group is skipped, so handlers can pass on the group they were given without testing it.
void Show(CMenuPartsGroupManager* group, int id, bool on) {
    if (group) group->SetVisibilityEx(id, on);
}

// Reads the live cursor row of the named key state. A state without an environment gives 0, the
// same as its first row.
int CursorY(std::string_view state) {
    const MKEY_CTRL_ENV* env = Keys().GetEnvOrder(state);
    return env ? env->GetCrdY() : 0;
}

// A pop-up window with its text, at a place, with the cursor on a row.
void OpenPopup(CMenuPartsGroupManager* group, int popup, int x, int y, int row) {
    if (!group) return;
    group->SetPos(popup, x, y);
    group->SetVisibilityEx(popup, true);
    fieldcmd_util::UpdateDrawPopupWindowCursor(popup, MUID_CURSOR_FOLDER_TAB, row, true);
}

// Opens the question with its cursor on No, so that a hasty confirm sorts nothing. The answer is
// not known here: the ALWAYS handlers poll for it later.
void AskYesNo(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group, int message) {
    CFIELD_CMN_TALKMES_INFO info;
    info.SetMesNo(message);
    normal_cmd::SetYesNoInitPosition(normal_cmd::FLD_YESNO_NO, info, nullptr);
    normal_cmd::_KEY_FIELD_CMD_YESNO_KEYINIT(arg, group, false, MUID_CURSOR_FOLDER_TAB);
}

}  // namespace

State& state() { return engine::Immortal<State>(); }

// The span covers all 13 entries, filled or not. Read it together with g_PickUpListNum, which
// tells how many count.
std::span<PICKUP_ITEMINFO> g_PickUpList() { return state().g_PickUpList; }
int g_PickUpListNum() { return state().g_PickUpListNum; }

int ItemAt(int holder, int slot) { return User().PartyItemData.GetItemListNo(holder, slot); }

// Returns 1 so that a handler can end with "return Refuse(arg)". Without a control interface only
// the sound is played.
int Refuse(MKEY_FUNC_ARG& arg) {
    menuutil::MenuSePlay(menuutil::MENU_SE_DISABLE);
    if (arg.pCtrlIF) arg.pCtrlIF->SetActiveKey("k_fld_itemsel", false);
    return 1;
}

// Cells are numbered row by row, four to a row: column 2 of row 1 is 2 + 4 * 1 = 6.
int now_selected_itemsel_listposition() {
    const MKEY_CTRL_ENV* env = Keys().GetEnvOrder("k_fld_itemsel");
    return env ? env->GetCrdX() + ITEMBRD_YOKONUM * env->GetCrdY() : 0;
}

// A missing key state gives 0, which is a real slot, while a cell that holds nothing gives -1.
// Callers must expect both.
int now_selected_itemsel_position() {
    if (!Keys().GetEnvOrder("k_fld_itemsel")) return 0;
    const int list = now_selected_itemsel_listposition();
    // A bag cell is only a place on the shown page, not a slot number, so page and cell are
    // translated together. A member's cell is the slot itself.
    if (normal_cmd::now_selected_charaid_itemmode() == kBag)
        return convert_Hukuro_position(normal_cmd::state().item_page_no, list);
    // The phone writes the cursor: a cell outside the member's board holds nothing.
    return list >= 0 && list < kMemberSlots ? list : -1;
}

int convert_Hukuro_position(int page, int index) {
    const FieldTool* tool = FieldTool::Get();
    return tool ? tool->GetCommonItemHukuroIndex(page, index) : -1;
}

// A position of -1 goes straight to ItemAt, which answers 0 for a slot that is not there. Callers
// therefore need only test for a number above 0.
int now_selected_itemsel_itemno() {
    return ItemAt(normal_cmd::now_selected_charaid_itemmode(), now_selected_itemsel_position());
}

// Read from the live cursor at each call and stored nowhere. The question's text and the sort
// itself both depend on this row.
int hukuroseiri_type() { return CursorY("k_fld_item_hukuroseiri_select"); }

void hukurocommand_onoff(bool flag) { Show(menu_base::GetMenuPartsMan(), MUID_FRM_FLD_CMN_WINDOW, flag); }

void NameItem(CFIELD_CMN_TALKMES_INFO& message, int slot, int item_no) {
    message.SetGameItemNo(slot, item_no);
    message.SetGameItemString(slot, item_no);
}

// The slot argument is ignored and string 0 is what gets written. Call this after setting string 0
// yourself, or the German word is overwritten.
void GermanItemWordTranslation(CFIELD_CMN_TALKMES_INFO& message, int /*slot*/, int item_no) {
    if (lang_func::GetLanguageCode() != LANG_GER) return;
    message.SetStrPtr(0, lang_func::GetSystemWordItem(item_no, {lang_func::WordForm::kDefinite, 1, 3}));
}

void SetDriveWorldMapInfo(int overlay) { state().drive_world_map_info = overlay; }

// The main command: its cursor's column is the category that the phone chose.

int _KEY_FIELD_CMD_MAIN_INIT_RESET(MKEY_FUNC_ARG&, CMenuPartsGroupManager* group) {
    if (group)
        group->SyncPosition(MUID_FLD_FOLDER_CURSOR, MUID_FLD_BASEWIN_FOLDER_BEGIN, kFolderCursorX, kFolderCursorY);
    return 1;
}

// Draws the row for the column the cursor is on, whereas the RESET handler puts the folder cursor
// on the first tab.
int _KEY_FIELD_CMD_MAIN_INIT(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    // Holds while the main row is active; the OK handler sets it back to 0 before it hands over to
    // the category's state.
    menuutil::KxSetMenuKeyCtrlEnv(kKeyEnvFieldPage);
    Show(group, MUID_FRM_ITEMBORAD_ACTIVEWAKU, false);
    Show(group, MUID_FLD_GYOUSEL_TACMENU_WAKU, false);
    Show(group, MUID_FLD_CONFIG_BIGINDEX_WAKU, false);
    fieldcmd_util::UpdateDrawPartyFaceActive(-1);
    fieldcmd_util::UpdateDrawPartyFaceWindowAnime(false);
    const int x = arg.GetCrdX();
    // The column is added to a part id, so the tab ids must be consecutive and in category order.
    if (group)
        group->SyncPosition(MUID_FLD_FOLDER_CURSOR, MUID_FLD_BASEWIN_FOLDER_BEGIN + x, kFolderCursorX, kFolderCursorY);
    UpdateDrawFieldCmd(x, true);
    return 1;
}

int _KEY_FIELD_CMD_MAIN_OK_2(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager*) {
    menuutil::KxSetMenuKeyCtrlEnv(0);
    const int x = arg.GetCrdX();
    const auto& jump = normal_cmd::field_main_jump_table;
    // The column comes from outside, so it is checked against the table before it is used as an
    // index.
    arg.pCtrlIF->SetActiveKey(engine::HasIndex(jump, x) ? jump[static_cast<std::size_t>(x)] : "", true);
    return 1;
}

int _KEY_FIELD_CMD_MAIN_CANCEL_2(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) {
    kx_menu::GetMenuDriver()->Drive(MENUEVID_NMLCMD_RECOVER_WAIT, true);
    return 1;
}

// Moves the category by one with the pad and wraps at both ends. Returns 1 only if the column
// changed. From column 3 a press to the right gives 4, which is past kLastCategory and becomes 0.
// If both keys are down, left wins.
int _KEY_FIELD_CMD_MAIN_LRPUSH_DIFMODE(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager*) {
    MKEY_CTRL_ENV* const main = Keys().GetEnvOrder("k_fld_main");
    if (!main) return 0;
    const CPadControl& pad = mloop::GetMainPadCtrl();
    const int step = pad.Btn(kPageLeftKey) ? -1 : pad.Btn(kPageRightKey) ? 1 : 0;
    if (step == 0) return 0;
    const int x = main->GetCrdX();
    // A stop reported here drops the press before an overflow status is set or the column wraps.
    if (menuutil::check_keyinput_loop_stop(step < 0 ? kPageLeftKey : kPageRightKey, x, step, 0, kLastCategory))
        return 0;
    int next = x + step;
    if (next < 0) {
        arg.pCtrlIF->SetOverFlowStatus(MKEY_OVER_LEFT);
        next = main->grid_wh.s0;
    } else if (next > kLastCategory) {
        arg.pCtrlIF->SetOverFlowStatus(MKEY_OVER_RIGHT);
        next = 0;
    }
    // A wrap can end on the column it began on, for instance when x and grid_wh.s0 are both 0.
    // Then there is no sound and no re-entry.
    if (next == x) return 0;
    // pos.x is kept relative to wpos.x: with wpos.x at 1, column 3 is stored as 2.
    main->pos.x = static_cast<std::int16_t>(next - main->wpos.x);
    menuutil::MenuSePlay(kCategorySound);
    // Only the column is written in this handler. Placing the tab cursor and drawing the category
    // is the work of the main state's INIT.
    arg.pCtrlIF->SetActiveKey("k_fld_main", false);
    return 1;
}

// The member tab of the tool screen: its row is the holder; the phone moves it, nothing here does.

int _KEY_FIELD_CMD_ITEMMAINSEL_KEYINIT_RESET(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; }
int _KEY_FIELD_CMD_ITEMMAINSEL_KEYINIT(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; }
int _KEY_FIELD_CMD_ITEMMAINSEL_OK_2(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; }
int _KEY_FIELD_CMD_ITEMMAINSEL_CANCEL_2(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; }
int _KEY_FIELD_CMD_ITEMMAINSEL_SELKEY(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; }

// Item selection: the phone writes the bag page and the list index.

int _KEY_FIELD_CMD_ITEMSEL_KEYINIT_RESET(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) {
    // Cleared on reset and again on cancel, so that a limit does not carry over from one visit to
    // the list to the next.
    normal_cmd::state().item_page_limit = 0;
    return 1;
}
int _KEY_FIELD_CMD_ITEMSEL_KEYINIT(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; }
int _KEY_FIELD_CMD_ITEMSEL_LRPUSH(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; }
int _KEY_FIELD_CMD_ITEMSEL_SELKEY(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; }

int _KEY_FIELD_CMD_ITEMSEL_OK_2(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager*) {
    // On an empty cell the press is still reported as handled, but the state does not change and
    // no sound is played.
    if (now_selected_itemsel_itemno() > 0) {
        menuutil::KxSetMenuKeyCtrlEnv(0);
        arg.pCtrlIF->SetActiveKey("k_fld_itemcmd", false);
    }
    return 1;
}

int _KEY_FIELD_CMD_ITEMSEL_CANCEL_2(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    normal_cmd::state().item_page_limit = 0;
    menuutil::KxSetMenuKeyCtrlEnv(0);
    Show(group, MUID_FRM_ITEMBORAD_ACTIVEWAKU, false);
    arg.pCtrlIF->SetActiveKey("k_fld_main", false);
    return 1;
}

// The bag command: a one-frame refresh of the item selection when the phone changes the bag's view.

int _KEY_FIELD_CMD_HUKUROCMD_KEYINIT(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    fieldcmd_util::UpdateDrawPartyFaceActive(kBag);
    // The text is optional. Without it the window's text is left as it was, and the window still
    // opens.
    if (const MaybeText text = kx_menu::GetFieldCommandString(kBagCommandText))
        fieldcmd_util::UpdateDrawPopupWindowMesMake(MUID_FRM_FLD_CMN_WINDOW, *text);
    OpenPopup(group, MUID_FRM_FLD_CMN_WINDOW, kPopupX, kBagCommandY, arg.GetCrdY());
    return 1;
}

int _KEY_FIELD_CMD_HUKUROCMD_OK_2(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager*) {
    hukurocommand_onoff(false);
    arg.pCtrlIF->SetActiveKey("k_fld_itemsel", true);
    return 1;
}

// Sorting the bag, in the order the phone chose.

int _KEY_FIELD_CMD_HUKURO_SEIRI_SEL_KEYINIT(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    fieldcmd_util::UpdateDrawPopupWindowMesMake(MUID_FRM_FLD_CMN2_WINDOW, kSortChoiceMessage);
    OpenPopup(group, MUID_FRM_FLD_CMN2_WINDOW, kPopupX, kSortPopupY, arg.GetCrdY());
    return 1;
}

int _KEY_FIELD_CMD_HUKURO_SEIRI_SEL_OK_2(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager*) {
    // The chosen order is not passed on. It stays in the cursor of k_fld_item_hukuroseiri_select,
    // where hukuroseiri_type() finds it.
    arg.pCtrlIF->SetActiveKey("k_fld_item_hukuroseiri_exe", false);
    return 1;
}

int _KEY_FIELD_CMD_HUKURO_SEIRI_EXE_KEYINIT(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    state()._hukuro_seiri_progress = 0;
    // The row picks the question: row 0 asks message 1090 and row 1 asks 1091.
    AskYesNo(arg, group, kBagSortQuestion + hukuroseiri_type());
    return 1;
}

int _KEY_FIELD_CMD_HUKURO_SEIRI_EXE_ALWAYS(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    // 0 means that the question is still open, so nothing below runs until a later call finds it
    // answered.
    if (normal_cmd::_KEY_FIELD_CMD_YESNO_ALWAYS(arg, group) == 0) return 1;
    for (const int part :
         {MUID_FRM_FLD_YESNO_WINDOW, MUID_FRM_FLD_CMN2_WINDOW, MUID_FRM_FLD_CMN_WINDOW, MUID_FRM_TALKFRM})
        Show(group, part, false);
    const int order = hukuroseiri_type();
    // Only the bag's two orders sort; the phone writes the row, so another one sorts nothing.
    if (normal_cmd::GetYesNoAnswer() == normal_cmd::FLD_YESNO_YES &&
        (order == HUKURO_SEIRI_CATEGORY || order == HUKURO_SEIRI_NAME))
        User().SeiriHukuro(order);
    // Yes and No both lead back to the item list, whether or not anything was sorted.
    arg.pCtrlIF->SetActiveKey("k_fld_itemsel", false);
    return 1;
}

// Sorting one member's items, or every member's.

int _KEY_FIELD_CMD_DOUGU_SEIRI_CHARASEL_KEYINIT(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    hukurocommand_onoff(false);
    // -1 means every member. The OK handler replaces it when the row names one.
    state()._dougu_seiri_chara_id = -1;
    Show(group, MUID_CURSOR_FOLDER_TAB, true);
    fieldcmd_util::UpdateDrawPartyFaceWindowAnime(true);
    arg.ChangeGridLimit(MKEY_SELDIF_Y, user_param::CheckNowPartyExistNum());
    return 1;
}

int _KEY_FIELD_CMD_DOUGU_SEIRI_CHARASEL_OK_2(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager*) {
    const int members = user_param::CheckNowPartyExistNum();
    const int y = arg.GetCrdY();
    // With three members, rows 0 to 2 are turned into character ids through the party order, and
    // row 3 gives -1, which the EXE handler takes as everyone.
    state()._dougu_seiri_chara_id = static_cast<std::int8_t>(y >= 0 && y < members ? User().GetPartyOrder(y) : -1);
    fieldcmd_util::UpdateDrawPartyFaceWindowAnime(false);
    arg.pCtrlIF->SetActiveKey("k_fld_item_douguseiri_exe", false);
    return 1;
}

int _KEY_FIELD_CMD_DOUGU_SEIRI_EXE_KEYINIT(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    state()._dougu_seiri_progress = 0;
    AskYesNo(arg, group, kItemSortQuestion);
    return 1;
}

int _KEY_FIELD_CMD_DOUGU_SEIRI_EXE_ALWAYS(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    if (normal_cmd::_KEY_FIELD_CMD_YESNO_ALWAYS(arg, group) == 0) return 1;
    for (const int part : {MUID_FRM_FLD_YESNO_WINDOW, MUID_FRM_FLD_CMN_WINDOW, MUID_FRM_FLD_CMN2_WINDOW,
                           MUID_CURSOR_FOLDER_TAB, MUID_FRM_TALKFRM})
        Show(group, part, false);
    if (normal_cmd::GetYesNoAnswer() != normal_cmd::FLD_YESNO_YES) {
        // No goes back to the list at once, without the closing message that follows a sort.
        arg.pCtrlIF->SetActiveKey("k_fld_itemsel", false);
        return 1;
    }
    const int chara = state()._dougu_seiri_chara_id;  // signed: -1 is every member
    if (chara < 0) {
        // The loop runs over character ids 0 to 3, not party rows, so those who are not in the
        // party now have to be skipped.
        for (int member = 0; member < kBag; ++member)
            if (user_param::CheckCharaNowParty(member)) User().SeiriCharaItem(member);
        // Counts through part ids, so the ids of the four boards must be consecutive.
        for (int board = MUID_FLD_CHRBAG_0_BASE; board <= MUID_FLD_CHRBAG_3_BASE; ++board) Show(group, board, false);
    } else {
        User().SeiriCharaItem(chara);
    }
    CFIELD_CMN_TALKMES_INFO info;
    info.SetMesNo(kItemSortDone, true);
    // The next state is handed to the talk, so SetActiveKey is not called on this path.
    normal_cmd::SetTalkFunc(info, "k_fld_itemsel", false, nullptr, true);
    return 1;
}

}  // namespace kx::fldcmd_item
