// Pacing an action: its camera script, cuts and messages, and waits for frames, for a motion to reach a point, or for
// a motion to play. None takes a slot; a waiting handler keeps its state in the control step's `wait_step` and `cnt`.

#include <cmath>

#include "app/game_delta_frame.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/playseq/bps_func_common.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "battle/playseq/btl_playseq_func.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_message.hpp"
#include "battle/present/btl_script2.hpp"
#include "chara/character2.hpp"
#include "engine/core/numbers.hpp"
#include "port/c_runtime.hpp"
#include "port/mglib.hpp"

namespace kx::btl_playseqfunc {

namespace {

constexpr int kComboCamera = 1000;      // the attack camera, which continues into a combo
constexpr int kComboNextCamera = 1090;  // the camera of an attack that a combo attack follows
constexpr int kMissingMotionWait = 30;  // game frames a wait for a motion the character lacks lasts
constexpr float kRatioNear = 0.01f;
constexpr std::string_view kBigBangCamera = "c002_bigbang_cam";

// The states of `wait_step` in the motion waits.
constexpr int kWaitBegin = 0, kWaitPosition = 1, kWaitCount = 2;

/// Game frames the big-bang camera's cut lasts; none for another cut.
std::optional<int> BigBangCutFrames(std::string_view cut) {
    if (cut == "cut1") return 38;
    if (cut == "cut2L") return 30;
    if (cut == "cut3") return 158;
    return std::nullopt;
}

void RunCamera(kxCScene& scene, int pno) { btl_script2::BtlScript2().RunScript(scene, pno, 1); }

int FrameStep() { return engine::ToInt(GameDeltaFrame::MOTSPEED_ADJUSTRATE()); }

void StartCountdown(BTL_PLAY_SEQ& ctrl_seq, int frames) {
    ctrl_seq.wait_step = kWaitCount;
    ctrl_seq.cnt = frames;
}

/// The timed state: the count loses a frame step per call and the wait ends once it falls below 0.
int Countdown(BTL_PLAY_SEQ& ctrl_seq) {
    ctrl_seq.cnt -= FrameStep();
    if (ctrl_seq.cnt >= 0) return BPS_RET_WAIT;
    ctrl_seq.wait_step = kWaitBegin;
    return BPS_RET_true;
}

/// The character whose motion is awaited. Without it the wait holds while a load may still bring it, then runs the
/// fallback count, so that a character that never comes does not hold the list for ever.
int MissingCharacter(BTL_PLAY_SEQ& ctrl_seq) {
    if (btl_playseq::BtlPlaySeq().IsLoadWait()) return BPS_RET_WAIT;
    if (ctrl_seq.wait_step != kWaitCount) StartCountdown(ctrl_seq, kMissingMotionWait);
    return Countdown(ctrl_seq);
}

/// The motion has passed the position, or no longer plays.
bool MotionReached(const CCharacter2& chr, const std::optional<std::string>& now, std::string_view name, float pos) {
    const float p = chr.GetNowFrameWait();
    return pos < p || std::fabs(pos - p) < kRatioNear || !now || now->empty() || *now != name;
}

/// Whose motion a wait watches: the third argument's selection when it names someone other than member 0.
int WaitSubject(BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    if (st_arg.arg_num == 3 && st_arg.snum == 2) {
        const int who = GetSceneID(st_arg.sprm[1], ctrl_seq);
        if (who >= 1) return who;
    }
    return ctrl_seq.act_scene_id;
}

}  // namespace

int BPS_INIT_CAMERA_MOTION_FUNC(kxCScene& scene, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& /*st_arg*/) {
    btl_script2::BtlScript2().InitCameraMotion(scene);
    return BPS_RET_true;
}

int BPS_CAMERA_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    CBtlPlaySeq& player = btl_playseq::BtlPlaySeq();
    if (!player.camera_flg) return BPS_RET_false;
    int pno = st_arg.iprm[0];
    if (player.cant_combo_flg) {
        player.combo_flag = false;
        RunCamera(scene, pno);
        return BPS_RET_true;
    }

    const int r = Conversion::rand();
    if (pno != kComboCamera) player.combo_flag = false;
    // While a combo runs, about half the follow-up attacks keep the camera when the attacker is in view.
    if (r % 2 == 0 && player.combo_flag && btl_ext_func::CheckComboAttackPrev()) {
        const Ref<CCharacter2> chr = bps::Character(scene, ctrl_seq.vis_com_obj.act_scene_id);
        Vec3 screen;
        if (chr && mglib::mgTransWorldScreen(screen, chr->GetPosition())) {
            PlaySeqFuncLog("BPS_CAMERA_FUNC() : ### カメラ変更なし\n");
            kx_battle::BtlMess().StepNext(1);
            btl_script2::BtlScript2().mess_step_flg = false;
            return BPS_RET_true;
        }
    }
    if (r % 2 != 0 || player.combo_flag) {
        player.combo_flag = false;
    } else if (pno == kComboCamera && btl_ext_func::CheckComboAttackNext()) {
        pno = kComboNextCamera;
        player.combo_flag = true;
    } else {
        player.combo_flag = false;
    }
    RunCamera(scene, pno);
    return BPS_RET_true;
}

int BPS_NEXT_CUT_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& /*st_arg*/) {
    btl_script2::BtlScript2().NextCut();
    return BPS_RET_true;
}

int BPS_NEXT_MESS_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& /*st_arg*/) {
    btl_playseq::BtlPlaySeq().MesNext();
    return BPS_RET_true;
}

int BPS_DISTANCE_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    BIC_CODE code;
    BIC_ARG arg;
    if (!GetBicCodeArg(ctrl_seq, code, arg)) return BPS_RET_false;
    // Later walks stop twice the given distance earlier.
    ctrl_seq.btl_dist = 2.0f * ArgFloat(arg);
    return BPS_RET_true;
}

int BPS_WAIT_FRAME_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    BIC_CODE code;
    BIC_ARG arg;
    if (!GetBicCodeArg(ctrl_seq, code, arg)) return BPS_RET_false;
    const int frames = GameDeltaFrame::TIMESPEED_ADJUSTRATE(ArgInt(arg));
    if (ctrl_seq.wait_step < frames) {
        ++ctrl_seq.wait_step;
        return BPS_RET_WAIT;
    }
    ctrl_seq.wait_step = 0;
    return BPS_RET_true;
}

int BPS_WAIT_MOTION_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    BIC_CODE code;
    if (!GetBicCode(ctrl_seq, code)) return BPS_RET_false;
    // Without the motion to wait for there is nothing that could end the wait.
    if (!bps::ArgReader(code).HasFirst()) return BPS_RET_false;
    const std::string& name = st_arg.sprm[0];
    const float pos = st_arg.fprm[0];

    if (st_arg.arg_num == 3 && st_arg.snum == 2 && st_arg.sprm[1] == kBigBangCamera) {
        // That camera's cuts are timed by their names.
        if (ctrl_seq.wait_step == kWaitBegin) {
            ctrl_seq.wait_step = kWaitCount;
            if (const std::optional<int> frames = BigBangCutFrames(name)) ctrl_seq.cnt = *frames;
        }
        return Countdown(ctrl_seq);
    }
    const int who = WaitSubject(ctrl_seq, st_arg);
    const Ref<CCharacter2> chr = bps::Character(scene, who);
    if (!chr) return MissingCharacter(ctrl_seq);

    if (ctrl_seq.wait_step == kWaitBegin) {
        const std::optional<std::string> now = chr->GetNowMotionName();
        bps::Log("WAIT_MOTION 0 {0} {1}:{2}\n", who, now.value_or(""), name);
        if (now == name) ctrl_seq.wait_step = kWaitPosition;
        if (!btl_ext_func::GetMotionKey(*chr, name)) StartCountdown(ctrl_seq, kMissingMotionWait);
    }
    if (ctrl_seq.wait_step == kWaitPosition) {
        const std::optional<std::string> now = chr->GetNowMotionName();
        const float p = chr->GetNowFrameWait();
        bps::Log("WAIT_MOTION 1 {0} {1}:{2} / {3}:{4} / {5} / {6}:{7}:{8}:{9}\n", who, now.value_or(""), name, p, pos,
                 std::fabs(pos - p), pos < p, std::fabs(pos - p) < kRatioNear, now.value_or("").empty(), now != name);
        if (MotionReached(*chr, now, name, pos)) {
            ctrl_seq.wait_step = kWaitBegin;
            return BPS_RET_true;
        }
    }
    if (ctrl_seq.wait_step == kWaitCount) return Countdown(ctrl_seq);
    return BPS_RET_WAIT;
}

int BPS_WAIT_MOTION_FUNC_2(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    BIC_CODE code;
    if (!GetBicCode(ctrl_seq, code)) return BPS_RET_false;
    if (!bps::ArgReader(code).HasFirst()) return BPS_RET_false;
    const std::string& name = st_arg.sprm[0];
    const float pos = st_arg.fprm[0];
    const int who = WaitSubject(ctrl_seq, st_arg);
    const Ref<CCharacter2> chr = bps::Character(scene, who);
    if (!chr) return MissingCharacter(ctrl_seq);

    // This form does not wait for the motion to begin: another motion playing ends it at once.
    const std::optional<std::string> now = chr->GetNowMotionName();
    if (ctrl_seq.wait_step == kWaitBegin) {
        const bool playing = now && !now->empty();
        if (playing && *now != name) return BPS_RET_true;
        if (playing) ctrl_seq.wait_step = kWaitPosition;
        if (!playing && !scene.IsActive(SCNID::CHARA, who)) return BPS_RET_true;
        if (!btl_ext_func::GetMotionKey(*chr, name)) StartCountdown(ctrl_seq, kMissingMotionWait);
    }
    if (ctrl_seq.wait_step == kWaitPosition && MotionReached(*chr, now, name, pos)) {
        ctrl_seq.wait_step = kWaitBegin;
        return BPS_RET_true;
    }
    if (ctrl_seq.wait_step == kWaitCount) return Countdown(ctrl_seq);
    return BPS_RET_WAIT;
}

int BPS_CHECK_PLAYMOTION_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    const int act = ctrl_seq.act_scene_id;
    const BTL_CHARA_INFO* actor = bps::Combatant(act);
    std::string name = st_arg.sprm[0];
    const Ref<CCharacter2> chr = bps::Character(scene, act);
    if (!chr) return BPS_RET_false;
    const std::optional<std::string> now = chr->GetNowMotionName();
    if (!now || now->empty() || name.empty()) {
        PlaySeqFuncLog("BPS_CHECK_PLAYMOTION_FUNC() : Not NowMotionName\n");
        return BPS_RET_true;
    }
    if (name == def_name[0]) {
        // The base motion is the combatant's: without its entry there is none to compare with.
        if (!actor) return BPS_RET_false;
        const std::optional<std::string> base = actor->GetNowBaseMotion();
        if (base && !base->empty())
            name = *base;
        else
            name = btl_ext_func::GetBtlMotNameSceneID(act, btl_ext_func::BTL_MOT_NAME::STAND).value_or("");
    }
    return *now == name ? BPS_RET_true : BPS_RET_WAIT;
}

}  // namespace kx::btl_playseqfunc
