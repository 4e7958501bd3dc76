// A second instruction list beside the current one, sound effects from the basic bank or a loaded bank, a party
// member's extra weapon, what is drawn by keyword, and the battle's outline and shadow switches.

#include <algorithm>

#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/battle_info.hpp"
#include "battle/core/btl_pcinfo.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/playseq/bps_func_common.hpp"
#include "battle/playseq/bps_run_common.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "battle/playseq/btl_playseq_func.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_motion_info.hpp"
#include "battle/present/btl_pc_extras.hpp"
#include "event/scene_status.hpp"
#include "sound/se/snd_mngr.hpp"

namespace kx::btl_playseqfunc {

namespace {

using btl_playseq::BtlPlaySeq;

// Scene ids 0 to 3 are the party members and double as indices into btlPCInfo.
constexpr int kPartyScenes = 4;

/// The sound bank a temporary object of that name was loaded as; the error id when none has it.
SND_ID TmpObjBank(std::string_view name) { return SND_ID(static_cast<int32_t>(BtlPlaySeq().SearchTmpObjID(name))); }

/// Plays a sound of a loaded bank; a name that no object has gives the error id, whose port plays nothing.
void PlayBank(std::string_view name, int number) {
    // The name is looked up on each play, so the object must be loaded by the time the sound is
    // wanted.
    const SND_ID bank = TmpObjBank(name);
    snd_mngr::sndSePlay(bank, number);
    // The play call is made either way, but only a sound with a real bank enters the log, so the
    // log does not list sounds that never played.
    if (bank != snd_def::SND_ERROR) PresentLog().Sound(number);
}

/// The bank name and sound number of a play or stop: one argument is the name with sound 0, two the name and number.
std::pair<std::string, int> BankSound(const ST_ARG& st_arg) {
    // The choice goes by the total argument count, strings and numbers together: a name alone
    // gives {name, 0}, a name and 7 give {name, 7}.
    if (st_arg.arg_num == 1) return {st_arg.sprm[0], 0};
    if (st_arg.arg_num == 2) return {st_arg.sprm[0], st_arg.iprm[0]};
    return {"", 0};
}

/// The first target's scene id; -1 without targets.
int FirstTarget(const BTL_PLAY_SEQ& ctrl_seq) {
    const VIS_COMMAND_OBJ& command = ctrl_seq.vis_com_obj;
    // Three separate conditions have to hold: the declared count may be 0, the list itself may be
    // empty, and its first record may be null.
    if (command.target_idnum < 1 || command.target_info.empty() || !command.target_info.front()) return -1;
    return command.target_info.front()->target_scene_id;
}

}  // namespace

// Starts the list of act_id for chara_id in a new step that runs beside the caller's. Returns 0
// when started and 1 when the motion info, the list or a free step is missing. Both lookups come
// before GetSeq, so a failed search uses up no step.
int BPS_EXT_CTRL_START(kxCScene& /*scene*/, const VIS_COMMAND_OBJ& vis, int chara_id, int act_id, int act_scene_id) {
    const CBattleMotionInfoManager& manager = btl_motinfo::btlMotInfoMan();
    const BTL_MOTION_INFO* info = manager.Search(chara_id, true);
    const BIC_COMMAND* list = info ? manager.SearchActID(chara_id, act_id) : nullptr;
    if (!info || !list) return 1;
    BTL_PLAY_SEQ* seq = BtlPlaySeq().GetSeq();
    if (!seq) return 1;
    // Steps are reused, so Init has to come before the assignments; run later it would wipe them.
    seq->Init();
    seq->seq_id = BPS_CTRL;
    seq->mot_info = info;
    // The step gets its own BIC_COMMAND and, below, its own command object, so the two lists are
    // read independently. Only mot_info stays a pointer into the motion info manager.
    seq->bic_com = *list;
    seq->vis_com_obj.Copy(vis);
    seq->act_scene_id = act_scene_id;
    // Puts the new list at its first instruction, and code_step starts at 0 with it.
    seq->Rewind();
    seq->code_step = 0;
    PlaySeqFuncLog(fmt::format("BPS_EXT_CTRL_START() : 拡張制御シーケンスを起動します。 {0}: ID {1} / {2}\n",
                               seq->number, chara_id, act_id));
    return 0;
}

// Reads its numbers from the instruction itself and keeps the present actor for the new list. An
// unknown pair of ids starts nothing but still returns true, so the calling list carries on.
int BPS_EXT_CTRL_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    BIC_CODE code;
    if (!GetBicCode(ctrl_seq, code)) return BPS_RET_false;
    bps::ArgReader args(code);
    // Each Int() takes the next argument, so these two reads must stay in this order: character
    // first, then action.
    const int chara_id = args.Int();
    const int act_id = args.Int();
    BPS_EXT_CTRL_START(scene, ctrl_seq.vis_com_obj, chara_id, act_id, ctrl_seq.act_scene_id);
    return BPS_RET_true;
}

// Here the selected combatant becomes the actor of the second list, and its unit id serves as the
// character id of the search. With scene 2 holding unit 30 and a number of 5, the list looked up
// is (30, 5), played with scene 2 acting.
int BPS_EXT_CTRL2_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    const int id = GetSceneID(st_arg.sprm[0], ctrl_seq);
    if (id < 0) return BPS_RET_false;
    const BTL_CHARA_INFO* chara = bps::Combatant(id);
    if (!chara) return BPS_RET_false;
    BPS_EXT_CTRL_START(scene, ctrl_seq.vis_com_obj, chara->unit_id, st_arg.iprm[0], id);
    return BPS_RET_true;
}

int BPS_BASIC_SE_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    BIC_CODE code;
    BIC_ARG arg;
    if (!GetBicCodeArg(ctrl_seq, code, arg)) return BPS_RET_false;
    bps_run::PlayBasicSe(ArgInt(arg));
    return BPS_RET_true;
}

int BPS_PLAY_EXT_SE_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& st_arg) {
    if (st_arg.arg_num < 1) return BPS_RET_false;
    const auto [bank, number] = BankSound(st_arg);
    PlayBank(bank, number);
    return BPS_RET_true;
}

// Reads its arguments exactly as the play instruction does, so the same name and number that
// started a sound also stop it.
int BTL_SP_STOP_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& st_arg) {
    if (st_arg.arg_num < 1) return BPS_RET_false;
    const auto [bank, number] = BankSound(st_arg);
    snd_mngr::sndSeStop(TmpObjBank(bank), number);
    return BPS_RET_true;
}

// Only prepares the step: the bank name, how many plays and the interval between them. Nothing
// sounds in this call. Both numbers pass through Param16. Returns 0 when queued and 1 without a
// free step.
int BPS_EACH_EXT_SE_START(std::string_view bank, int plays, int interval) {
    BTL_PLAY_SEQ* seq = BtlPlaySeq().GetSeq();
    if (!seq) return 1;
    seq->Init();
    seq->seq_id = BPS_EACH_EXT_SE;
    seq->str[0] = bank;
    seq->iprm[0] = bps::Param16(plays);
    seq->iprm[1] = bps::Param16(interval);
    seq->step = 0;
    seq->cnt = 0;
    return 0;
}

// Plays once per target of the current command: three targets give three plays. The instruction
// supplies only the bank and the interval, read in that order.
int BPS_EACH_EXT_SE_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    BIC_CODE code;
    if (!GetBicCode(ctrl_seq, code)) return BPS_RET_false;
    bps::ArgReader args(code);
    if (!args.HasFirst()) return BPS_RET_false;
    const std::string bank = args.Str();
    const int interval = args.Int();
    BPS_EACH_EXT_SE_START(bank, ctrl_seq.vis_com_obj.target_idnum, interval);
    return BPS_RET_true;
}

int BPS_CHANGE_WEAPON_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    int id = ctrl_seq.act_scene_id;
    // Only a selection of 1 or more replaces the actor: member 0 cannot be named here.
    if (st_arg.snum > 0) {
        const int named = GetSceneID(st_arg.sprm[0], ctrl_seq);
        if (named >= 1) id = named;
    }
    // The range check covers both ends: -1 would turn into a huge index through the cast, and ids
    // from 4 up are not party members. Such an id changes no weapon and still returns true.
    if (id >= 0 && id < kPartyScenes) btl_pcinfo::btlPCInfo()[static_cast<size_t>(id)].ChangeWeapon(st_arg.iprm[0]);
    return BPS_RET_true;
}

// Arguments are the state, what to draw, and an optional "SHADOW_OFF". While the dead camera is
// enabled the instruction is refused, so it cannot alter what is drawn then.
int BPS_SET_DRAW_FLAG_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    if (kx_battle::btlMainInfo().dead_camera_enable) return BPS_RET_false;
    BIC_CODE code;
    if (!GetBicCode(ctrl_seq, code)) return BPS_RET_false;
    bps::ArgReader args(code);
    if (!args.HasFirst() || args.Count() < 2) return BPS_RET_false;
    // Anything but "ON" hides. The reader moves on with each Str(), so the state, the keyword and
    // the option must be read in this order.
    const bool show = args.Str() == "ON";
    const std::string what = args.Str();
    const std::string option = args.Count() > 2 ? args.Str() : std::string();

    CBattleCharaMan& chars = kx_battle::btlChrMan();
    const int actor = ctrl_seq.act_scene_id;
    const int target = FirstTarget(ctrl_seq);
    /// Shows or hides a whole side: the combatant's own, or the other one.
    const auto side_of = [&](int scene_id, bool opposite) {
        const BTL_CHARA_INFO* chara = bps::Combatant(scene_id);
        if (!chara) return false;
        // Sides are 0 and 1, so 1 - side is the opposite one: side 0 gives 1 and side 1 gives 0.
        // Without a combatant the lambda returns false and no side is changed.
        const int side = chara->IsSide();
        chars.SetCharaDrawSide(scene, opposite ? 1 - side : side, show);
        return true;
    };

    // Stays -1 for keywords that concern no single character, such as "DRAW_SUN", "DRAW_ALL" and
    // "ALL"; the shadow option has no effect with those. For a side keyword only the actor or
    // first target loses its shadow, not the whole side.
    int shadow_id = -1;
    if (what == "ACTSIDE" || what == "DRAW_ACT_SIDE") {
        if (!side_of(actor, false)) return BPS_RET_false;
        shadow_id = actor;
    } else if (what == "TGTSIDE" || what == "DRAW_TGT_SIDE") {
        if (!side_of(target, false)) return BPS_RET_false;
        shadow_id = target;
    } else if (what == "DRAW_ACT_SIDE_R") {
        if (!side_of(actor, true)) return BPS_RET_false;
        shadow_id = actor;
    } else if (what == "DRAW_TGT_SIDE_R") {
        if (!side_of(target, true)) return BPS_RET_false;
        shadow_id = target;
    } else if (what == "DRAW_ACT_ONLY") {
        // Both sides are hidden first and the actor is set last; the other way round the actor
        // would be hidden again. "ON" leaves the actor alone on screen, any other state leaves
        // nobody.
        chars.SetCharaDrawSide(scene, 0, false);
        chars.SetCharaDrawSide(scene, 1, false);
        btl_ext_func::SetCharaDrawFlag(scene, actor, show, 0);
        shadow_id = actor;
    } else if (what == "DRAW_SUN") {
        if (show)
            scene.DrawSunReset();
        else
            scene.DrawSunCancel();
    } else if (what == "DRAW_ALL") {
        chars.SetCharaDrawSide(scene, 1, show);
        chars.SetCharaDrawSide(scene, 0, show);
    } else if (what == "ALL") {
        chars.SetCharaDrawAll(scene, show);
    } else {
        // Any other word is taken as a character selection. One that matches nobody changes
        // nothing and still returns true.
        const int id = GetSceneID(what, ctrl_seq);
        if (id >= 0 && bps::Character(scene, id)) {
            btl_ext_func::SetCharaDrawFlag(scene, id, show, 0);
            shadow_id = id;
        }
    }
    // Depends on the option alone, not on the state: the shadow is switched off for a shown
    // character as well as for a hidden one.
    if (shadow_id >= 0 && option == "SHADOW_OFF") scene.SetStatus(SCNID::CHARA, shadow_id, SCN_ST::SHADOW_OFF);
    return BPS_RET_true;
}

int BPS_DRAW_OUTLINE_FLAG_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& st_arg) {
    // Only "OFF" clears the flag and every other word sets it; the shadow switch below works the
    // same way.
    kx_battle::btlMainInfo().draw_outline_flag = st_arg.sprm[0] != "OFF";
    return BPS_RET_true;
}

int BPS_DRAW_SHADOW_FLAG_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& st_arg) {
    kx_battle::btlMainInfo().draw_shadow_flag = st_arg.sprm[0] != "OFF";
    return BPS_RET_true;
}

// Accepted without any effect, so a list that contains it continues.
int BPS_SKIP_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& /*st_arg*/) { return BPS_RET_true; }

int BPS_NEXT_CUT2_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& /*st_arg*/) {
    return BPS_RET_true;
}

}  // namespace kx::btl_playseqfunc
