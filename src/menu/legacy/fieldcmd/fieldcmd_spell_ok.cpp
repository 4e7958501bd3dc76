// The phone's decisions in the spell commands: the spell, its target and the warp's destination, each read from the
// field menu's current command record.

#include "app/field/kx_main_save.hpp"
#include "app/mloop_sub.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/action/analyze/kx_dat_def.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/chara/btl_chrinfo.hpp"
#include "battle/core/kx_battle.hpp"
#include "event/kx_evboot.hpp"
#include "field/map/kx_mapjump.hpp"
#include "menu/field/field_menu_command.hpp"
#include "menu/legacy/fieldcmd/field_talk_mes.hpp"
#include "menu/legacy/fldcmd_tactics.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menu_parts.hpp"
#include "menu/legacy/menuutil.hpp"
#include "menu/legacy/normal_cmd.hpp"
#include "save/kx_save_data.hpp"

namespace kx::fldcmd_tactics {
namespace {

using kx_dat_def::RESERVED_RESULT_E;

constexpr int kWhistle = 257, kEgress = 266, kShiefNose = 267, kRepel = 503, kSinobiBasiri = 506;
// These are actions in their own right, cast in place of the spell when its warp is refused.
constexpr int kEgressFailure = 687, kRecallFailure = 688, kEgressFailure2 = 692, kRecallFailureDemo = 695;
constexpr int kRepelMessage = 697;
constexpr int kDemoRecallDestination = 10;
constexpr int kNoWarpHere = 3;  // the scene forbids warping
constexpr int kTooLittleMp = 1021;

// Passed on where this code settles no outcome itself, as for targeted spells and for the failure
// actions.
constexpr int kUnknown = static_cast<int>(RESERVED_RESULT_E::RESERVED_RESULT_UNKNOWN);
constexpr int kSuccess = static_cast<int>(RESERVED_RESULT_E::RESERVED_RESULT_SUCCESS);
constexpr int kFailure = static_cast<int>(RESERVED_RESULT_E::RESERVED_RESULT_FAILURE);

kxCScene* Scene() { return kx_menu::GetCmdEnvInfo().GetScene(); }

void Show(CMenuPartsGroupManager* group, int part, bool on) {
    if (!group) group = menu_base::GetMenuPartsMan();
    if (group) group->SetVisibilityEx(part, on, -1);
}

/// The phone's decision: the top of its command stack, or a cleared record when there is none.
MCParam CurrentCommand() {
    RecordMenuCommand record;
    if (FieldMenuCommand* menu = FieldMenuCommand::Get()) menu->GetCurrentCommand(record);
    return record.param;
}

// A negative unit, as returned when no caster is selected, gives null without asking the character
// manager.
BTL_CHARA_INFO* Combatant(int unit) { return unit >= 0 ? kx_battle::btlChrMan().GetCharaInfoPtrScene(unit) : nullptr; }

/// Gives the caster an action and its default aim.
void SetAction(BTL_CHARA_INFO& caster, int action) {
    caster.ai_params.action_id = action;
    // The id above is stored in either case, but without action data the caster keeps the aim it
    // had.
    if (const ACTION_DATA* data = kx_menu::getActionData(action))
        btl_chrinfo::set_action_default_info(caster.ai_params, data);
}

int Decide(MKEY_FUNC_ARG& arg, int action, int result) {
    // Stored before the state changes, because the decide state's key init builds its play data
    // from this result, and FinishSpell later branches on the action.
    normal_cmd::SetSpellActionResult(action, result);
    if (arg.pCtrlIF) arg.pCtrlIF->SetActiveKey("k_fld_spell_decide", true);
    return 1;
}

// A spell without a target to choose: what the field makes of it.
int CastUntargeted(MKEY_FUNC_ARG& arg, BTL_CHARA_INFO& caster, int spell, int unit) {
    kxCScene* const scene = Scene();
    // The cases below replace what they need; any other untargeted spell is decided as itself with
    // an unknown result.
    int action = spell, result = kUnknown;
    switch (spell) {
        case kWhistle: result = scene && kx_evboot::CheckWhitleBoot(*scene) != 0 ? kSuccess : kFailure; break;
        case kEgress: {
            int verdict = 0;
            if (kx_evboot::CheckEgressBoot(scene, 0, kx_mapjump::GetNowMapNo(), true, verdict)) {
                result = kSuccess;
            } else {
                // Verdict 3 selects action 692, any other refusal 687. Neither has a case of its
                // own in FinishSpell, so the spell list returns after the message.
                action = verdict == kNoWarpHere ? kEgressFailure2 : kEgressFailure;
                SetAction(caster, action);
            }
            break;
        }
        case kSinobiBasiri:
        case kRepel:
            normal_cmd::SetDrawCommandAfterMesUnitId(unit);
            normal_cmd::SetDrawCommandAfterActionID(spell);
            // The two spells part here. This one never reaches the decide state: it leaves its
            // message for after the action and closes the command at once.
            if (spell == kSinobiBasiri) {
                normal_cmd::SetDrawCommandAfterActionMessage(normal_cmd::CMDAFTER_ACTIONMES_SHINOBI);
                kx_menu::GetMenuDriver()->Drive(MENUEVID_NMLCMD_RECOVER_NOUI_WAIT, true);
                return 1;
            }
            // Replaces the id stored above: for repel the follow-up uses action 697 instead of
            // 503, while the decided action stays 503.
            normal_cmd::SetDrawCommandAfterActionID(kRepelMessage);
            normal_cmd::SetDrawCommandAfterActionMessage(normal_cmd::CMDAFTER_ACTIONMES_REPEL);
            result = kSuccess;
            break;
        default: break;
    }
    return Decide(arg, action, result);
}

}  // namespace

// Takes the chosen spell through its checks in order: caster and data, MP, the spells with a state
// of their own, then the aim. The aim decides between casting at once, asking for a target and
// doing nothing.
int _KEY_FIELD_CMD_SPELL_SEL_OK_2(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager*) {
    const int spell = CurrentCommand().objectIndex;
    const int unit = now_spellselected_charaid();
    // Has to come before the lookup below, which searches the battle character manager.
    normal_cmd::make_battle_manager();
    BTL_CHARA_INFO* const caster = Combatant(unit);
    const ACTION_DATA* const data = kx_menu::getActionData(spell);
    // Without the caster's record or the spell's data there is nothing to cast: refused, the choice stays open.
    if (!caster || !data) {
        menuutil::MenuSePlay(menuutil::MENU_SE_DISABLE);
        return 1;
    }
    // This id outlives the call: the target handler reads it back from the caster to know which
    // spell was aimed.
    caster->ai_params.action_id = spell;
    btl_chrinfo::set_action_default_info(caster->ai_params, data);
    // Too little MP ends the attempt here with a message naming the caster, and no decision is
    // stored.
    if (!caster->CheckUseActionMP(data)) {
        CFIELD_CMN_TALKMES_INFO info;
        info.SetMesNo(kTooLittleMp);
        info.SetCharaNameScene(0, unit);
        normal_cmd::SetTalkFunc(info, "k_fld_spell_sel", false, normal_cmd::_TALKMES_RETKEY_FLDMAIN, true);
        return 1;
    }

    if (spell == kRecallAbility) {
        // The battle test play skips the destination list: the jump number is written directly and
        // the failure action 695 is decided.
        if (mloop_sub::GetGameShowMode() == eTESTPLAY_MODE::TESTPLAY_BTL) {
            SetAction(*caster, kRecallFailureDemo);
            RecallJumpNo() = kDemoRecallDestination;
            return Decide(arg, kRecallFailureDemo, kUnknown);
        }
        // Item 0 goes with the ability, so the destination handlers can tell the spell from an
        // item. With no open destination the spell choice simply stays.
        if (check_recall_ability(kRecallAbility, 0) < 1) return 1;
        normal_cmd::make_battle_manager();
        if (arg.pCtrlIF) arg.pCtrlIF->SetActiveKey("k_field_jumpto", true);
        return 1;
    }
    // This spell bypasses the decide state, as its messages and its outcome are handled by
    // k_fld_shief_nose.
    if (spell == kShiefNose) {
        if (arg.pCtrlIF) arg.pCtrlIF->SetActiveKey("k_fld_shief_nose", false);
        return 1;
    }
    using D = TARGET_DIR;
    using R = TARGET_RANGE;
    // The aim read here is the default that set_action_default_info has just written.
    const BTL_AI_PARAM& aim = caster->ai_params;
    if (aim.direction == D::NONE) return CastUntargeted(arg, *caster, spell, unit);
    if (aim.direction != D::SIDE) return 1;  // a spell on enemies or on oneself does nothing here
    if (aim.range == R::ONE) {
        if (arg.pCtrlIF) arg.pCtrlIF->SetActiveKey("k_field_spell_target", true);
        return 1;
    }
    // Nobody has to be picked for a group, so the spell is decided straight away. The test relies
    // on the group ranges lying together in TARGET_RANGE.
    if (aim.range >= R::GROUP && aim.range <= R::ALL_OMIT_SELF) return Decide(arg, spell, kUnknown);
    return 1;
}

int _KEY_FIELD_CMD_SPELL_TARGET_OK_2(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager*) {
    const MCParam command = CurrentCommand();
    BTL_CHARA_INFO* const caster = Combatant(now_spellselected_charaid());
    // The phone names the target by its party position: one outside the party is no target.
    const bool member = command.toOrderIndex >= 0 && command.toOrderIndex < kCharaCount &&
                        kx_main::SaveData().UserData.GetPartyOrder(command.toOrderIndex) >= 0;
    // A refusal leaves the target state active, so another member can be chosen.
    if (!caster || !member) {
        menuutil::MenuSePlay(menuutil::MENU_SE_DISABLE);
        return 1;
    }
    menuutil::MenuSePlay(menuutil::MENU_SE_OK);
    caster->ai_params.target_group_id = GROUP_ID::HEROES;
    // The target is given as a position within the heroes' group, not as a unit id.
    caster->ai_params.target_group_list_id = command.toOrderIndex;
    return Decide(arg, caster->ai_params.action_id, kUnknown);
}

int _KEY_FIELD_CMD_JUMPTO_OK_2(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group) {
    // An index that names no destination is ignored and the list stays open. A valid one is stored
    // at once, even if the caster check below then refuses.
    if (!SelectRecallDestination(CurrentCommand().objectIndex)) return 1;
    // An item needs no caster here, so null counts as a refusal only for the recall spell.
    BTL_CHARA_INFO* const caster = JumptoAbility() == kRecallAbility ? Combatant(now_spellselected_charaid()) : nullptr;
    if (JumptoAbility() == kRecallAbility && !caster) {
        menuutil::MenuSePlay(menuutil::MENU_SE_DISABLE);
        return 1;
    }
    menuutil::MenuSePlay(menuutil::MENU_SE_OK);
    Show(group, MUID_FRM_FLD_CMN_WINDOW, false);
    Show(group, MUID_FRM_FLD_PAGEMARK, false);
    // Items carry on in their own use state, which can pick up the jump number stored above.
    if (JumptoAbility() != kRecallAbility) {
        if (arg.pCtrlIF) arg.pCtrlIF->SetActiveKey("k_fld_itemcmd_use", true);
        return 1;
    }
    int action = kRecallAbility, result = kSuccess;
    SetAction(*caster, kRecallAbility);
    int verdict = 0;
    // Recall starts out as a success. Verdict 3 exchanges it for a failure action, while any other
    // refusal keeps action 258 and marks the result as failed.
    if (!kx_evboot::CheckRecallBoot(Scene(), KX_CMDENDACT_RECALL, RecallJumpNo(), false, verdict)) {
        if (verdict == kNoWarpHere) {
            // Any test play mode takes 695 and normal play 688. FinishSpell has a case for 688,
            // whereas 695 falls to its default and brings the spell list back.
            action =
                mloop_sub::GetGameShowMode() != eTESTPLAY_MODE::TESTPLAY_NONE ? kRecallFailureDemo : kRecallFailure;
            SetAction(*caster, action);
            result = kUnknown;
        } else {
            result = kFailure;  // the field loop checks the warp again and has the last word
        }
    }
    Show(group, MUID_CURSOR_FOLDER_TAB, false);
    return Decide(arg, action, result);
}

}  // namespace kx::fldcmd_tactics
