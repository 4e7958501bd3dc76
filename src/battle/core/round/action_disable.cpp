// The commands and messages of actors whose action is refused or who cannot act.

#include "battle/ai/btl_ai_param.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/chara/vis_com.hpp"
#include "battle/core/round/action_check.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_message.hpp"

namespace kx::btl_playdata {

using namespace ai_param;

namespace {

// Fills a command for an actor whose turn ends without its action.
void FillStatusError(VIS_COMMAND_OBJ& command, BTL_CHARA_INFO& actor, int error_action, int64_t error_info) {
    // FillStatusError writes only the actor's identity and the status fields. The cause, the
    // result and the target counts are left to _disable_action_func.
    command.unit_id = static_cast<int16_t>(actor.unit_id);
    command.act_scene_id = actor.scene_id;
    command.action_tagid = command.action_tagid_org = static_cast<ACTION_LIST_E>(actor.ai_params.action_id);
    command.status_error_action = error_action;
    command.status_error_info = error_info;
    // The statuses are read at the time of the call, so anything that changes them must run first
    // if the command is to carry the change.
    command.status_error_info_result = actor.GetState();
    command.substatus = {actor.ai_params.substatus[0], actor.ai_params.substatus[1]};
}

}  // namespace

// The refusal code itself goes to the message maker. Results other than these four leave args as
// they were.
void _chk_actionchara_state_disable(VIS_COMMAND_OBJ& command, BTL_MESMAKE_ARGINFO& args) {
    switch (command.action_result) {
        case BTL_CHECK_ACTSTS::NGMP:
        case BTL_CHECK_ACTSTS::HUSH:
        case BTL_CHECK_ACTSTS::NOT_CALLTEAM:
        case BTL_CHECK_ACTSTS::ODORIHUJI:
            kx_battle::BtlMess().make_action_exeerr(args, static_cast<int>(command.action_result));
            break;
        default: break;
    }
}

void _disable_action_func(BTL_END_STAT end_status, VIS_COMMAND_OBJ& command, BTL_CHARA_INFO* actor,
                          BTL_MESMAKE_ARGINFO& args) {
    const int code = static_cast<int>(end_status);
    // For a code outside 1 to 27, or without an actor, the command and args stay untouched.
    if (code < 1 || code > 27 || !actor) return;
    BTL_AI_PARAM& ai = actor->ai_params;
    CBtlMessage& mess = kx_battle::BtlMess();
    // Either way the result becomes OK, which _chk_actionchara_state_disable answers with no
    // message, so the actor does not get a refusal text as well.
    auto settle = [&](bool keep_cause) {
        command.end_status = keep_cause ? ai.end_status : BTL_END_STAT::NONE;
        command.end_status_supplier = keep_cause ? ai.end_status_supplier : nullptr;
        command.action_result = BTL_CHECK_ACTSTS::OK;
    };
    switch (end_status) {
        // This case returns before the target counts are cleared and leaves the command as it is.
        // The actor itself goes to the message, where the later cases pass the supplier of the
        // status.
        case BTL_END_STAT::RUNAWAY_NG:
            mess.make_action_disable(args, static_cast<int>(BTL_END_STAT::RUNAWAY_NG), actor);
            return;
        case BTL_END_STAT::RECOVERY:
            FillStatusError(command, *actor, vis_com::KX_ACT_STERR_RECOVER, 0);
            settle(false);
            break;
        case BTL_END_STAT::PARALYSIS:
        case BTL_END_STAT::SLEEP:
            FillStatusError(command, *actor, vis_com::KX_ACT_STERR_STAY, 0);
            settle(true);
            mess.make_action_disable(args, static_cast<int>(ai.end_status), ai.end_status_supplier);
            break;
        case BTL_END_STAT::PARALYSIS_RECOVER:
        case BTL_END_STAT::SLEEP_RECOVER:
        case BTL_END_STAT::CONFUSE_RECOVER: {
            // The status comes from the actor's stored end_status, not from the case label. A
            // stored SLEEP_RECOVER gives BTL_STATUS_SLEEP, and a stored value outside the three
            // gives 0.
            const int64_t worn_off = ai.end_status == BTL_END_STAT::PARALYSIS_RECOVER ? BTL_STATUS_PARALYSIS
                                     : ai.end_status == BTL_END_STAT::SLEEP_RECOVER   ? BTL_STATUS_SLEEP
                                     : ai.end_status == BTL_END_STAT::CONFUSE_RECOVER ? BTL_STATUS_CONFUSE
                                                                                      : 0;
            FillStatusError(command, *actor, vis_com::KX_ACT_STERR_RECOVER, worn_off);
            // Only the command's cause is cleared. The actor keeps its own, which the message
            // below still reads.
            settle(false);
            mess.make_action_disable(args, static_cast<int>(ai.end_status), ai.end_status_supplier);
            break;
        }
        // The remaining codes keep their cause but leave the status_error fields unset here.
        default:
            command.unit_id = static_cast<int16_t>(actor->unit_id);
            command.act_scene_id = actor->scene_id;
            settle(true);
            mess.make_action_disable(args, static_cast<int>(ai.end_status), ai.end_status_supplier);
            break;
    }
    // Loops bounded by target_idnum, such as those in _chk_basemotion_2 and CheckDmgPerformance,
    // then pass over this command.
    command.target_idnum = 0;
    command.selfreaction_num = 0;
}

}  // namespace kx::btl_playdata
