/*
 * Carries a field spell from the target choice through its messages to its effect, and runs the
 * separate message state of the shief nose. The decide state's key init builds the play data and,
 * if needed, starts loading a new controlled character. Its ALWAYS handler then waits for
 * messages, key and load before FinishSpell either closes the command with a menu event or lets
 * the spell list return. DecideState carries the pending character swap and the nose's progress
 * between calls, while the spell's action and result come from normal_cmd.
 */
#include "app/field/kx_main_save.hpp"
#include "app/field/main_ctrl_info.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/present/btl_message.hpp"
#include "event/kx_evboot.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "menu/legacy/fieldcmd/fieldcmd_util.hpp"
#include "menu/legacy/fieldcmd/normal_cmd_state.hpp"
#include "menu/legacy/fldcmd_tactics.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menu_mes.hpp"
#include "menu/legacy/menu_parts.hpp"
#include "menu/legacy/menuutil.hpp"
#include "menu/legacy/normal_cmd.hpp"
#include "save/kx_save_data.hpp"
#include "sound/se/snd_mngr.hpp"

namespace kx::fldcmd_tactics {
namespace {

constexpr int kWhistle = 257, kRecall = 258, kEgress = 266, kRepel = 503, kRecallFailure = 688;
constexpr int kDecideMode = 1;  // the play data of one action chosen in the field
constexpr int kFaceCursorX = -14, kFaceCursorY = 18;
constexpr float kGlide = 0.6f;

constexpr int kNoseOpening = 9010, kNoseFailed = 9013;
// Progress 0 means the opening message is being read; 10 means the failure text has been added and
// its end closes the state.
constexpr int kNoseRunning = 0, kNoseFailureShown = 10;
constexpr int kNoseMessageSound = 2;

struct DecideState {
    // The spell changed who leads the party: the controlled character is rebuilt before the command ends.
    bool FIELD_CMD_SPELL_NeedCharaBuild = false;
    std::int16_t shief_nose_progress = kNoseRunning;
};

DecideState& state() { return engine::Immortal<DecideState>(); }

// A handler may be given no group; the menu's own manager stands in, and callers still test the
// result for null.
CMenuPartsGroupManager* Parts(CMenuPartsGroupManager* group) { return group ? group : menu_base::GetMenuPartsMan(); }
kxCScene* Scene() { return kx_menu::GetCmdEnvInfo().GetScene(); }

int PartyCount() {
    int count = 0;
    for (int order = 0; order < kCharaCount; ++order)
        if (kx_main::SaveData().UserData.GetPartyOrder(order) >= 0) ++count;
    return count;
}

// The cursor and the member marker go to the face frame of the cursor row.
void FollowTargetRow(CMenuPartsGroupManager* group, int row) {
    if (!group) return;
    // The face frames have consecutive ids, so row 2 is MUID_FRM_FLD_PARTYFACE_0 + 2.
    const int face = MUID_FRM_FLD_PARTYFACE_0 + row;
    group->SyncPositionNext(face, MUID_CURSOR_FOLDER_TAB, kFaceCursorX, kFaceCursorY, kGlide, 0);
    group->SyncPosition(face, MUID_FLD_CHRSEL_SUBWIN, 0, 0);
    group->SetVisibilityEx(MUID_FLD_CHRSEL_SUBWIN, true, -1);
}

// Closes the command with an end action handed to the field loop.
void CloseWith(KX_CMDENDACT action, int map) {
    KX_CMDARG& arg = kx_menu::GetCmdArgInfo();
    // The arguments are filled before the event is driven, so whatever the event runs already
    // finds the action and its map.
    arg.endvol[0] = map;
    arg.endact = action;
    kx_menu::GetMenuDriver()->Drive(MENUEVID_NMLCMD_RECOVER_WAIT, true);
}

// What the spell does once its messages are read; false when the spell choice comes back.
bool FinishSpell() {
    kxCScene* const scene = Scene();
    switch (normal_cmd::spell_action_id()) {
        case kWhistle:
            // Cleared before the check, so a whistle that brings nothing does not keep the success
            // of an earlier one.
            successACTION_WHITLE() = false;
            if (scene && kx_evboot::CheckWhitleBoot(*scene) >= 1) {
                successACTION_WHITLE() = true;
                kx_menu::GetMenuDriver()->Drive(MENUEVID_NMLCMD_RECOVER_WAIT, true);
                return true;
            }
            return false;
        case kRecall: CloseWith(KX_CMDENDACT_RECALL, RecallJumpNo()); return true;
        case kEgress: CloseWith(KX_CMDENDACT_EGRESS, kx_mapjump::GetNowMapNo()); return true;
        case kRepel:
            // Repel hands over no end action: it sets the field action and leaves through the NOUI
            // event.
            MAIN_CTRL_INFO::SetFieldAction(F_ACTCNT_REPEL);
            kx_menu::GetMenuDriver()->Drive(MENUEVID_NMLCMD_RECOVER_NOUI_WAIT, true);
            return true;
        case kRecallFailure:
            // When the event side takes the failed recall over, the result is false and the caller
            // reopens the spell list.
            if (scene && kx_evboot::RecallFailCommandEnd(*scene)) return false;
            // CloseWith overwrites endvol[0], so the present value is passed back in to keep it.
            CloseWith(KX_CMDENDACT_NONE, kx_menu::GetCmdArgInfo().endvol[0]);
            return true;
        default: return false;
    }
}

// Lays message `number` into the talk frame's message: afresh, or after what it shows with `append`.
void NoseMessage(int number, bool okuri, bool append) {
    CFIELD_CMN_TALKMES_INFO info;
    info.Init(number);
    info.SetOkuriFlag(okuri);
    info.UpdateMess(normal_cmd::TalkMessage(), append);
}

}  // namespace

// Both the opening message and the branch after it ask this, so the okuri flag and the outcome
// rest on the same test.
bool IsSuccessSheifNose() { return !kx_fieldmap::IsFieldLoadBG(); }

int _KEY_FIELD_SHIEF_NOSE_KEYINIT(MKEY_FUNC_ARG&, CMenuPartsGroupManager* group) {
    state().shief_nose_progress = kNoseRunning;
    if (CMenuPartsGroupManager* parts = Parts(group)) {
        parts->SetVisibilityEx(MUID_CURSOR_FOLDER_TAB, false, -1);
        parts->SetVisibilityEx(MUID_FRM_TALKFRM, true, -1);
    }
    // The okuri flag is set when the nose fails, because the failure text is then appended to this
    // message; on success nothing follows it.
    NoseMessage(kNoseOpening, !IsSuccessSheifNose(), false);
    return 1;
}

// On failure this handler acts twice. The first end of message appends kNoseFailed and sets
// progress to 10; the second hides the talk frame and returns to the spell list. On success the
// first end already closes the command. Until a message has ended it returns 0 and changes
// nothing.
int _KEY_FIELD_SHIEF_NOSE_MES_NEXT(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    if (kx_menu::CheckFieldAnaState(false, kNoseMessageSound) != static_cast<int>(menu_mes::MES_CHKSTATE::END))
        return 0;
    DecideState& s = state();
    if (s.shief_nose_progress == kNoseFailureShown) {
        if (CMenuPartsGroupManager* parts = Parts(group)) {
            parts->SetVisibilityEx(MUID_CURSOR_FOLDER_TAB, true, -1);
            parts->SetVisibilityEx(MUID_FRM_TALKFRM, false, -1);
        }
        if (arg.pCtrlIF) arg.pCtrlIF->SetActiveKey("k_fld_spell_sel", false);
    } else if (IsSuccessSheifNose()) {
        // The return wait shows the count of what is left on the map.
        normal_cmd::SetDrawCommandAfterActionMessage(normal_cmd::CMDAFTER_ACTIONMES_SHIEFNOSE);
        kx_menu::GetMenuDriver()->Drive(MENUEVID_NMLCMD_RECOVER_NOUI_WAIT, true);
        snd_mngr::sndSeAllStop(SND_PORT::SYS);
    } else {
        menuutil::MenuSePlay(menuutil::MENU_SE_OK);
        NoseMessage(kNoseFailed, false, true);
        s.shief_nose_progress = kNoseFailureShown;
    }
    return 1;
}

int _KEY_FIELD_CMD_SPELL_SEL_CANCEL_2(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) {
    normal_cmd::ReturnFieldMainKey();
    return 1;
}

int _KEY_FIELD_CMD_SPELL_TARGET_KEYINIT(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    // The limit is the last row, not the count: three members give 2, for rows 0 to 2. The max
    // keeps an empty party at 0 instead of -1.
    arg.ChangeGridLimit(MKEY_SELDIF_Y, std::max(PartyCount() - 1, 0));
    FollowTargetRow(Parts(group), arg.GetCrdY());
    return 1;
}

int _KEY_FIELD_CMD_SPELL_TARGET_SELKEY(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    if (arg.pCtrlIF && arg.p_now) arg.pCtrlIF->CheckOverFlowStatus(arg.p_now->grid_wh.s1, 0);
    if (arg.CheckSelectDif(MKEY_SELDIF_Y) != 0) FollowTargetRow(Parts(group), arg.GetCrdY());
    return 1;
}

int _KEY_FIELD_CMD_SPELL_TARGET_CANCEL_2(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    // FollowTargetRow only ever shows the marker, so leaving the target choice has to hide it.
    if (CMenuPartsGroupManager* parts = Parts(group)) parts->SetVisibilityEx(MUID_FLD_CHRSEL_SUBWIN, false, -1);
    if (arg.pCtrlIF) arg.pCtrlIF->SetActiveKey("k_fld_spell_sel", false);
    return 1;
}

int _KEY_FIELD_CMD_SPELL_DECIDE_KEYINIT(MKEY_FUNC_ARG&, CMenuPartsGroupManager* group) {
    menu_parts_utl::InitSaveStatusUpdateInfo();
    if (CMenuPartsGroupManager* parts = Parts(group)) parts->SetVisibilityEx(MUID_CURSOR_FOLDER_TAB, false, -1);
    normal_cmd::msg_exists() =
        normal_cmd::begin_playdata_make(kDecideMode, static_cast<int>(normal_cmd::state().spell_action_result));
    DecideState& s = state();
    // Cleared for each decision; a flag left from an earlier cast would make the ALWAYS handler
    // swap characters again.
    s.FIELD_CMD_SPELL_NeedCharaBuild = false;
    if (kxCScene* scene = Scene(); scene && kx_menu::IsNeedLoad_change_control_chara(scene)) {
        kx_menu::Load_change_control_chara(*scene);
        s.FIELD_CMD_SPELL_NeedCharaBuild = true;
    }
    return 1;
}

// Each call advances the messages by at most one step and returns, and the spell takes effect in
// the call that finds everything finished.
int _KEY_FIELD_CMD_SPELL_DECIDE_ALWAYS(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    CBtlMessage& mes = kx_battle::BtlMess();
    // Without messages both stay true, so the character load is the one thing left to wait for.
    bool keyed = true, all_ended = true;
    if (normal_cmd::msg_exists()) {
        mes.KeyInput();
        keyed = mes.IsKeyInput();
        all_ended = mes.CheckAllEnd();
    }
    DecideState& s = state();
    const bool loaded = !s.FIELD_CMD_SPELL_NeedCharaBuild || !kx_menu::IsLoading_change_control_chara();
    if (!all_ended) {
        // The status figures are completed while the last message is showing, before the end of
        // the messages is seen.
        if (mes.IsLastMessage()) menu_parts_utl::CompStatusUpdateInfo(0);
        if (mes.CheckEnd() != BTLMES_END::LOOP) mes.StepNext(1);
        return 1;
    }
    // The messages may be over while the key or the load is still outstanding; the next call tests
    // again.
    if (!loaded || !keyed) return 1;
    mes.RoundEnd(true);
    if (s.FIELD_CMD_SPELL_NeedCharaBuild) {
        kx_menu::change_control_chara(Scene(), kx_menu::state().change_control_charaPtr);
        // Dropped after the swap, so the loaded character is not handed over a second time.
        kx_menu::state().change_control_charaPtr = {};
    }
    fieldcmd_util::UpdateDrawPersonSts();
    if (FinishSpell()) return 1;
    // Reached when FinishSpell returns false: the target marker goes, and the cursor hidden by the
    // key init comes back for the spell list.
    mes.SetDrawFlag(false);
    if (CMenuPartsGroupManager* parts = Parts(group)) {
        parts->SetVisibilityEx(MUID_FLD_CHRSEL_SUBWIN, false, -1);
        parts->SetVisibilityEx(MUID_CURSOR_FOLDER_TAB, true, -1);
    }
    if (arg.pCtrlIF) arg.pCtrlIF->SetActiveKey("k_fld_spell_sel", false);
    return 1;
}

int _KEY_FIELD_CMD_JUMPTO_CANCEL_2(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    if (CMenuPartsGroupManager* parts = Parts(group)) {
        parts->SetVisibilityEx(MUID_FRM_FLD_CMN_WINDOW, false, -1);
        parts->SetVisibilityEx(MUID_FRM_FLD_PAGEMARK, false, -1);
    }
    // The destination list serves both spells and items, so the ability noted by
    // check_recall_ability decides where cancel leads: kRecallAbility to the spell list, anything
    // else to the item list.
    if (arg.pCtrlIF)
        arg.pCtrlIF->SetActiveKey(JumptoAbility() == kRecallAbility ? "k_fld_spell_sel" : "k_fld_itemsel", false);
    return 1;
}

}  // namespace kx::fldcmd_tactics
