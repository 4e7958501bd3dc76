/*
 * Carries out the field menu's tactics commands through the battle message object and the menu
 * parts manager. The refill has two handlers: the KEYINIT one dims the screen and starts the
 * battle messages, and the ALWAYS one feeds them input until they end, then undoes that setup. The
 * order change is one handler called repeatedly: its `fast` call may start a model load, and later
 * calls return early until loading is over, then re-seat the faces and drive the next event. The
 * pending load lives in the shared state between those calls. Handlers with only a return take no
 * action.
 */
#include <array>

#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/action/analyze/kx_dat_def.hpp"
#include "battle/core/battle_cmd.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/present/btl_message.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/chara/ship_ctrl2.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/field/field_gui_menu.hpp"
#include "menu/legacy/fieldcmd/fieldcmd_util.hpp"
#include "menu/legacy/fldcmd_tactics.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menu_mes.hpp"
#include "menu/legacy/menu_parts.hpp"
#include "menu/legacy/normal_cmd.hpp"
#include "port/file_request.hpp"
#include "save/kx_save_data.hpp"
#include "save/user_param.hpp"

namespace kx::fldcmd_tactics {
namespace {

constexpr int kRefillMessageMode = 2;  // the play-data maker chooses the members' healing actions
// Id of the pop-up itself. The fieldcmd_util helpers add 4 for the text and 5 for the cursor
// frame, so those parts are 10039 and 10040.
constexpr int kTacticsPopup = 10035;
constexpr int kTacticsCount = 6;
constexpr int kTacticsPopupX = 80, kTacticsPopupY = 100;

// Kept outside the handlers because the order change spans several calls: a load begun in one is
// used in a later one.
struct TacticsState {
    // The two order indexes whose members the order change re-seats; nothing changes them.
    std::array<char16_t, 2> tactics_party_change_chara_order{0, 0};
    FileBytePtr _EVM_FIELD_CMD_TAC_PARTYCHANGE_WAIT_chrmot_adr;
};

TacticsState& state() { return engine::Immortal<TacticsState>(); }

CMenuPartsGroupManager* Parts() { return menu_base::GetMenuPartsMan(); }
kxCScene* Scene() { return kx_menu::GetCmdEnvInfo().GetScene(); }

// The phone's field menu dims behind the battle messages; without a control interface nothing changes.
void PhoneBrightness(bool dim) {
    const Link<FieldGUIMenu> menu = FieldGUIManager::GUIMenu();
    if (!menu) return;
    if (const Link<IControlTouchObject> control = menu->GetControlInterface()) control->ChangeScreenBrightness(dim);
}

void Show(CMenuPartsGroupManager* group, int part, bool on) {
    if (group) group->SetVisibilityEx(part, on, -1);
}

}  // namespace

// A read-only view of the live array in the shared state, not a copy.
std::span<const char16_t, 2> TacticsPartyChangeCharaOrder() { return state().tactics_party_change_chara_order; }

// The refill: the party heals itself as far as its spells allow, told by the battle messages.

int _KEY_FIELD_CMD_TAC_FULLFILL_KEYINIT(MKEY_FUNC_ARG&, CMenuPartsGroupManager* group) {
    // The dimmed screen and the hidden cursor stay that way until FULLFILL_ALWAYS sees the
    // messages end, so a change to one side needs its counterpart there.
    PhoneBrightness(true);
    Show(group ? group : Parts(), MUID_CURSOR_FOLDER_TAB, false);
    menu_parts_utl::InitSaveStatusUpdateInfo();
    // The battle manager has to exist before the play data is made with it.
    normal_cmd::make_battle_manager();
    normal_cmd::msg_exists() = normal_cmd::begin_playdata_make(
        kRefillMessageMode, static_cast<int>(kx_dat_def::RESERVED_RESULT_E::RESERVED_RESULT_UNKNOWN));
    return 1;
}

// Meant to be called again and again while the messages run: each call handles input, then either
// finishes the refill or moves the messages on by at most one step. It returns 1 in both cases, so
// the return value doesn't tell that the refill is over.
int _KEY_FIELD_CMD_TAC_FULLFILL_ALWAYS(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    CBtlMessage& mes = kx_battle::BtlMess();
    // Only the last message waits for the player; the earlier ones run on by themselves.
    if (mes.IsLastMessage()) {
        mes.KeyInput();
    } else {
        mes.KeyInput(true);
    }
    // Tested after the input, so a key press that closes the last message is dealt with in the
    // same call. The return inside keeps the stepping below from touching a round that has ended.
    if (mes.CheckAllEnd()) {
        mes.RoundEnd(true);
        fieldcmd_util::UpdateDrawPersonSts();
        Show(group ? group : Parts(), MUID_CURSOR_FOLDER_TAB, true);
        // The control interface may be null, and so may the environment found by name; the reset
        // is skipped then, but the return to the main keys still happens.
        if (MKEY_CTRL_ENV* main = arg.pCtrlIF ? arg.pCtrlIF->GetEnvOrder("k_fld_main") : nullptr) main->pos.x = 0;
        normal_cmd::ReturnFieldMainKey();
        PhoneBrightness(false);
        return 1;
    }
    if (mes.IsLastMessage()) menu_parts_utl::CompStatusUpdateInfo(0);
    // LOOP means the current message isn't done yet, so the messages advance only on another
    // result.
    if (mes.CheckEnd() != BTLMES_END::LOOP) mes.StepNext(1);
    return 1;
}

// The order change: the phone has written the new order; the controlled character and the faces follow it.

int _EVM_FIELD_CMD_TAC_PARTYCHANGE_WAIT(MEVENT_DRIVEN_ARG, bool fast) {
    // The first call must come with `fast` set, as only that branch clears and fills the pack.
    // Every path returns 0; completion is signalled by the event driven at the end.
    TacticsState& s = state();
    std::array<int, kCharaCount> line{};
    kx_main::SaveData().UserData.GetNowPartyLine(line);
    // Gives -1 for an index outside the line, the same as an empty seat, so the checks for `>= 0`
    // below cover both. With both indexes 0 and character 2 in seat 0, unitA and unitB are both 2,
    // and the same face is put into frame 0 twice.
    const auto unitAt = [&](int index) { return engine::HasIndex(line, index) ? engine::At(line, index) : -1; };
    const int orderA = s.tactics_party_change_chara_order[0], orderB = s.tactics_party_change_chara_order[1];
    const int unitA = unitAt(orderA), unitB = unitAt(orderB);
    kxCScene* const scene = Scene();
    // A reference into the shared state, so assigning here keeps or drops the pack for the
    // following calls too.
    FileBytePtr& pack = s._EVM_FIELD_CMD_TAC_PARTYCHANGE_WAIT_chrmot_adr;
    if (fast) {
        // Drops what an earlier order change may have left, so the test further down can't build
        // from an old pack when no load is started now.
        pack = {};
        const int leader = user_param::GetPartyLiveTop();
        // A load is needed only when the leader isn't already the controlled character, and it is
        // skipped while the barrow or the ship is being controlled.
        if (scene && leader != scene->GetControlCharaID() && !kx_ctrl_ext::IsBarrowCtrl(*scene) &&
            !ship_ctrl2::IsShipCtrl_2())
            pack = kx_mainchara::LoadControlCharaPack2(*scene, leader, scene->GetControlCharaID(), true);
    }
    CMenuPartsGroupManager* const group = Parts();
    // These ids mean nothing when the unit is -1, so each use is guarded by the unit check.
    const int faceA = MUID_FLD_FACEDATA_0 + unitA, faceB = MUID_FLD_FACEDATA_0 + unitB;
    // Nothing plays a face's move, so a face still moving is placed below instead of waited for.
    if (group) {
        if (unitA >= 0) group->ReleaseMoveInfo(faceA);
        if (unitB >= 0) group->ReleaseMoveInfo(faceB);
    }
    // Nothing below may run before background reading is over, because the pack is used there. The
    // steps above simply repeat on each waiting call.
    if (file::ReadBGSync()) return 0;
    // A new leader without extra field motions in the data still takes over, with his common ones.
    if (!pack.isNull() || kx_menu::IsNeedLoad_change_control_chara(scene)) {
        kx_menu::change_control_chara_build(scene, pack);
        // Releases the pack once the character is built, so it isn't held until the next order
        // change.
        pack = {};
    }
    if (group) {
        if (unitB >= 0) {
            // The frame follows the seat and the face follows the character. Position 0, 0 is
            // local, so the face lands on its new frame's origin.
            group->ChangeParent(faceB, MUID_FRM_FLD_PARTYFACE_0 + orderB, true);
            group->SetPos(faceB, 0, 0);
        }
        if (unitA >= 0) {
            group->ChangeParent(faceA, MUID_FRM_FLD_PARTYFACE_0 + orderA, true);
            group->SetPos(faceA, 0, 0);
        }
    }
    // Takes the seat in the party, not the character id.
    fieldcmd_util::UpdateDrawPartyFaceActive(orderB);
    fieldcmd_util::UpdateDrawPartyFaceWindowAnime(true);
    kx_menu::GetMenuDriver()->Drive(MENUEVID_NMLCMD_RECOVER_WAIT, true);
    return 0;
}

// The console's own tactics, order and party screens: the phone's strategy screens do their work now, and nothing
// binds these.

int _KEY_FIELD_CMD_TAC_FULLFILL_OK_2(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; }
int _KEY_FIELD_CMD_TAC_FULLFILL_CANCEL_2(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; }
int _KEY_FIELD_CMD_TAC_CHNGORDER_CHRSEL_KEYINIT(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; }
int _KEY_FIELD_CMD_TAC_CHNGORDER_CHRSEL_SELKEY(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; }
int _KEY_FIELD_CMD_TAC_CHNGORDER_CHRSEL_OK_2(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; }
int _KEY_FIELD_CMD_TAC_CHNGORDER_CHRSEL_CANCEL_2(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; }
int _KEY_FIELD_CMD_TAC_CHNGORDER_TACSEL_SELKEY(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; }
int _KEY_FIELD_CMD_TAC_CHNGORDER_TACSEL_OK_2(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; }
int _KEY_FIELD_CMD_TAC_CHNGORDER_TACSEL_CANCEL_2(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; }
int _KEY_FIELD_CMD_TAC_PARTYCHANGE_KEYINIT(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; }
int _KEY_FIELD_CMD_TAC_PARTYCHANGE_SELKEY(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; }
int _KEY_FIELD_CMD_TAC_PARTYCHANGE_OK_2(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; }
int _KEY_FIELD_CMD_TAC_PARTYCHANGE_CANCEL_2(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; }
int _KEY_FIELD_CMD_TAC_SETTING_SEL_KEYINIT(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; }
int _KEY_FIELD_CMD_TAC_SETTING_SEL_SELKEY(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; }
int _KEY_FIELD_CMD_TAC_SETTING_SEL_OK_2(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; }
int _KEY_FIELD_CMD_TAC_SETTING_SEL_CANCEL_2(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; }
int _get_tactics_orderchange_charaid() { return 0; }
void _tac_chngorder_tacsel_onoff() {}
void tac_setting_cursor_position() {}

int _KEY_FIELD_CMD_TAC_CHNGORDER_TACSEL_KEYINIT(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    std::u16string list;
    // The separator is added even if a name is missing, leaving a blank line, so row numbers still
    // match tactic numbers.
    for (int tactic = 0; tactic < kTacticsCount; ++tactic) {
        if (tactic > 0) list += u'\n';
        if (const MaybeText name = menu_mes::GetTacticsString(tactic)) list += *name;
    }
    if (!group) group = Parts();
    Show(group, kTacticsPopup, true);
    std::array<int, kCharaCount> line{};
    kx_main::SaveData().UserData.GetNowPartyLine(line);
    // The list opens on the first member's tactics; -1 stands for an empty first seat.
    const int tactics = line[0] >= 0 ? kx_main::SaveData().UserData.GetTactics(line[0]) : -1;
    // Row 5, the last one, stays selected when no row matches.
    int row = kTacticsCount - 1;  // taking orders
    // The conversion goes from row to tactics only, so the row is found by trying each in turn;
    // the first match wins.
    for (int r = 0; r < kTacticsCount; ++r)
        if (static_cast<int>(battle_cmd::_convert_tactics_from_id(r)) == tactics) {
            row = r;
            break;
        }
    // The key position and the drawn cursor below must hold the same row. Rows run from 0 to 5, so
    // the narrowing cast loses nothing.
    if (arg.p_now) arg.p_now->pos.y = static_cast<std::int16_t>(row);
    // The text comes before the cursor, which is lined up with a row of it.
    fieldcmd_util::UpdateDrawPopupWindowMesMake(kTacticsPopup, list);
    if (group) group->SetPos(kTacticsPopup, kTacticsPopupX, kTacticsPopupY);
    fieldcmd_util::UpdateDrawPopupWindowCursor(kTacticsPopup, MUID_CURSOR_FOLDER_TAB, row, true);
    return 1;
}

}  // namespace kx::fldcmd_tactics
