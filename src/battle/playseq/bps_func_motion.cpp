// The steps every physical action is made of: the actor's motion, the walk to the target, the strike, the walk back
// and the end, with the spell marker and the end of a preload pass.

#include <cmath>

#include "app/game_delta_frame.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/playseq/bps_func_common.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "battle/playseq/btl_playseq_func.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_script2.hpp"
#include "chara/character2.hpp"
#include "engine/core/numbers.hpp"
#include "event/sequence/scene_obj_seq.hpp"

namespace kx::btl_playseqfunc {

namespace {

// Played once and not blended: how an action's motions start.
constexpr MTN kActionMotion = MTN::NO_LOOP | MTN::NO_INT;

/// The game frames between a ratio `a` of motion A and a ratio `b` of motion B; within one motion, the stretch
/// between the two ratios.
float WalkFrames(const MOTION_KEY& keyA, float a, const MOTION_KEY& keyB, float b, bool same) {
    const float fA = bps::MotionFrames(keyA), fB = bps::MotionFrames(keyB);
    return same ? b * fB - a * fA : (1.0f - a) * fA + b * fB;
}

/// The four walk arguments: motion A and the ratio where the walk starts, motion B and the ratio where it ends.
struct WalkArgs {
    std::string motionA;
    float a = 0.0f;
    std::string motionB;
    float b = 0.0f;
};

WalkArgs ReadWalk(const ST_ARG& arg) { return {arg.sprm[0], arg.fprm[0], arg.sprm[1], arg.fprm[1]}; }

/// The walk's length in game frames, or none when the actor lacks either motion.
std::optional<float> WalkLength(kxCScene& scene, int actor, const WalkArgs& walk) {
    const Ref<CCharacter2> chr = bps::Character(scene, actor);
    if (!chr) return std::nullopt;
    const std::optional<MOTION_KEY> keyA = btl_ext_func::GetMotionKey(*chr, walk.motionA);
    const std::optional<MOTION_KEY> keyB = btl_ext_func::GetMotionKey(*chr, walk.motionB);
    if (!keyA || !keyB) return std::nullopt;
    return WalkFrames(*keyA, walk.a, *keyB, walk.b, walk.motionA == walk.motionB);
}

}  // namespace

int BPS_MOTION_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    const int act = ctrl_seq.act_scene_id;
    BTL_CHARA_INFO* actor = bps::Combatant(act);
    if (!actor) return BPS_RET_false;
    const std::string& name = st_arg.sprm[0];
    const Ref<CCharacter2> chr = bps::Character(scene, act);
    if (!chr) return BPS_RET_false;

    if (ctrl_seq.first_mot) {
        if (actor->seq) actor->seq->SetMotion(name, static_cast<int>(kActionMotion), 1.0f);
        ctrl_seq.first_mot = false;
        btl_ext_func::BattleChangeMotion(scene, act, name, kActionMotion, -1.0f, false);
        chr->StepMotion(1.0f);
        chr->SetNowMotionRate(0.0f);
    } else {
        bps::Log("BPS_MOTION_FUNC : Not First Mot SetMotion {0} : {1}\n", name,
                 static_cast<int>(chr->GetNowMotionStatus()));
        // A later motion of the same action follows the one that plays.
        if (CSceneObjSeq* seq = actor->seq; seq && chr->CheckMotionNot())
            seq->SetMotion(name, static_cast<int>(kActionMotion), 1.0f);
        else if (seq)
            seq->NextMotion(name, static_cast<int>(kActionMotion), 1.0f);
    }
    bps::Log("BPS_MOTION_FUNC : SetMotion() {0} : {1} : {2}\n", name, act, 0);

    // A motion list started earlier for this combatant no longer drives it.
    bps::EndCharaMotion(act);
    return BPS_RET_true;
}

int BPS_MOVE_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    CBtlPlaySeq& player = btl_playseq::BtlPlaySeq();
    BTL_PLAY_SEQ* seq = player.GetSeq();
    if (!seq) return BPS_RET_false;
    ctrl_seq.Succee(seq);
    seq->seq_id = BPS_MOVE;

    const WalkArgs walk = ReadWalk(st_arg);
    const int act = ctrl_seq.act_scene_id;
    const BTL_ACTION_TARGETINFO* target = bps::CurrentTarget(ctrl_seq);
    BTL_CHARA_INFO* actor = bps::Combatant(act);
    BTL_CHARA_INFO* struck = target ? bps::Combatant(target->target_scene_id) : nullptr;
    const std::optional<float> frames = WalkLength(scene, act, walk);
    // Without a target at the current index, either combatant or either motion there is no walk.
    if (!actor || !struck || !frames) {
        seq->End();
        return BPS_RET_false;
    }

    Vec3 from, to;
    actor->GetBasePosAtk(from);
    struck->GetBasePosAtk(to);
    Vec3 d = to - from;
    d.y = 0.0f;
    const float len = glm::length(d);
    // An actor already on the target's base keeps its place.
    const Vec3 dir = len > 0.0f ? d / len : Vec3(0.0f);
    const float stop = len - btl_ext_func::GetBtlDistance(scene, *actor, *struck) - ctrl_seq.btl_dist;

    seq->vec[0] = from + dir * stop;
    seq->vec[1] = dir;
    seq->iprm[0] = bps::Param16(engine::ToInt(GameDeltaFrame::TSPEED_ADJUSTRATE_F(*frames)));
    player.impact_rot_flg = true;
    return BPS_RET_true;
}

int BPS_BACK_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    BTL_PLAY_SEQ* seq = btl_playseq::BtlPlaySeq().GetSeq();
    if (!seq) return BPS_RET_false;
    ctrl_seq.Succee(seq);
    seq->seq_id = BPS_BACK;

    const WalkArgs walk = ReadWalk(st_arg);
    const int act = ctrl_seq.act_scene_id;
    BTL_CHARA_INFO* actor = bps::Combatant(act);
    const std::optional<float> frames = WalkLength(scene, act, walk);
    if (!actor || !frames) {
        seq->End();
        return BPS_RET_false;
    }
    Vec3 home;
    actor->GetBasePosAtk(home);
    // The walk back sets off half a game frame earlier than its motions say.
    const int count = engine::ToInt(GameDeltaFrame::TSPEED_ADJUSTRATE_F(*frames - 0.5f));
    seq->vec[0] = home;
    seq->iprm[0] = bps::Param16(count);
    ctrl_seq.end_base_mot = true;
    bps::Log(
        "BPS_BACK_FUNC() : 帰り移動シーケンスを起動しました。CHR {0} : {1} : {2:.2f} : {3} : "
        "{4:.2f} : 移動先 {5:.2f}, {6:.2f}, {7:.2f} : 移動フレーム数 {8}\n",
        act, walk.motionA, walk.a, walk.motionB, walk.b, home.x, home.y, home.z, count);
    return BPS_RET_true;
}

int BPS_IMPACT_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    BIC_CODE code;
    if (!GetBicCode(ctrl_seq, code)) return BPS_RET_false;
    bps::ArgReader args(code);
    const int interval = args.Int();
    const int type = args.Count() >= 2 ? args.Int() : 0;

    BTL_PLAY_SEQ* seq = btl_playseq::BtlPlaySeq().GetSeq();
    if (!seq) return BPS_RET_false;
    ctrl_seq.Succee(seq);
    seq->seq_id = BPS_IMPACT;
    seq->act_scene_id = ctrl_seq.act_scene_id;
    seq->iprm[0] = bps::Param16(interval);
    seq->iprm[1] = bps::Param16(type);
    seq->step = 0;
    seq->cnt = 0;
    btl_script2::BtlScript2().NextCut();
    bps::Log("BPS_IMPACT_FUNC() : interval = {0}, type = {1}, scene_id = {2}\n", interval, type, ctrl_seq.act_scene_id);
    return BPS_RET_true;
}

int BPS_MAGIC_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    // The slot is taken and handed the context, but stays free: the marker only makes the next motion a later one.
    BTL_PLAY_SEQ* seq = btl_playseq::BtlPlaySeq().GetSeq();
    if (!seq) return BPS_RET_false;
    ctrl_seq.Succee(seq);
    ctrl_seq.first_mot = false;
    return BPS_RET_true;
}

int BPS_END_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    const int act = ctrl_seq.act_scene_id;
    if (ctrl_seq.end_base_mot) btl_ext_func::SetBaseMotion(scene, act, MTN::NO_INT);
    BTL_CHARA_INFO* actor = bps::Combatant(act);
    if (!actor) return BPS_RET_false;
    actor->ResetSeq(scene);
    if (ctrl_seq.turn_end) return BPS_RET_false;
    btl_playseq::BtlPlaySeq().SetExitTurn(scene);
    return BPS_RET_true;
}

int BPS_PRELOAD_END_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    CBtlPlaySeq& player = btl_playseq::BtlPlaySeq();
    if (player.anyOtherSequenceIsWorking(ctrl_seq.number)) return BPS_RET_WAIT;
    BTL_CHARA_INFO* actor = bps::Combatant(ctrl_seq.act_scene_id);
    if (!actor) return BPS_RET_false;
    // With every slot busy the play pass waits for one rather than being lost.
    BTL_PLAY_SEQ* seq = player.GetSeq();
    if (!seq) return BPS_RET_WAIT;
    seq->Init();
    seq->seq_id = BPS_CTRL;
    if (const Ref<VIS_COMMAND_OBJ>& current = kx_battle::btlMainInfo().vis_com_obj) seq->vis_com_obj.Copy(*current);
    seq->bic_com.Copy(statics().play_bic_com);
    seq->act_scene_id = ctrl_seq.act_scene_id;
    seq->Rewind();
    actor->ResetSeq(scene);
    statics().bPreload = false;
    bps::Log("BPS_PRELOAD_END() : 先読みシーケンス終了：制御シーケンスを再起動 {0}\n>>>>>>>>>>>>>>\n", seq->number);
    return BPS_RET_true;
}

}  // namespace kx::btl_playseqfunc
