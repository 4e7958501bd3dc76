// The death of a combatant and the flight of a monster, frame by frame.

#include "app/game_delta_frame.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/playseq/bps_run_common.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "battle/playseq/btl_playseq_func.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_motion.hpp"
#include "battle/present/btl_motion_param.hpp"
#include "battle/present/btl_script2.hpp"
#include "battle/present/kx_btleffect.hpp"
#include "battle/present/kx_status_effect_manager.hpp"
#include "chara/character2.hpp"
#include "event/sequence/scene_cmr_seq.hpp"
#include "port/mg_calc.hpp"
#include "sound/se/snd_mngr.hpp"

namespace kx::btl_playseqfunc {

using namespace bps_run;

namespace {

// The scene slot of a monster's own death model.
constexpr int kDeathModelScene = 189;
// Units whose death is shown by their own presentation.
constexpr std::array<int, 3> kSpecialDeath = {416, 427, 454};
constexpr int kBossNoDissolve = 267;
// The death of this unit runs the shared camera script even without a death camera of its own, and
// raises `pre_win_camera` once its motion is over.
constexpr int kPreWinCameraUnit = 423;
constexpr int kDeadCameraScript = 1;
// The guests 548 to 551 dissolve with the other kind of effect.
constexpr int kGuestFirst = 548, kGuestLast = 551;
// Counted in game frames through FrameStep: 22 calls at 30 frames a second, 11 at 15.
constexpr int kDissolveFrames = 22;
constexpr float kBossMusicVolume = 0.6f;
constexpr int kBossMusicFade = 6;
// The first scene slot and the last that a death deletes.
constexpr int kDeletableFirst = 5, kDeletableLast = 159;

constexpr int kSeEscape = 22;
constexpr float kEscapeTurn = mg_calc::PI / 6.0f;
constexpr float kEscapeSpeed = 6.0f;
// Goes with the divisor 9 of the fade step in BPS_ESCAPE_E_RUN: this sets how long the flight
// waits for the fade, the divisor how fast the model fades. Change them together.
constexpr int kEscapeFadeFrames = 9;

bool IsSpecial(int unit) { return std::ranges::find(kSpecialDeath, unit) != kSpecialDeath.end(); }
bool IsGuest(int unit) { return unit >= kGuestFirst && unit <= kGuestLast; }

// Units from 1000 up share the action parameters of the unit 1000 below, so 1416 reads those of
// 416. The tests on `unit_id` itself take the full number, so 1416 does not count as special.
int MotionUnit(int unit) { return unit >= 1000 ? unit - 1000 : unit; }

bool SideEmpty(const BTL_CHARA_INFO& chr) { return btl_ext_func::GetAliveNum(chr.IsSide()) <= 0; }

// Whether a monster's death shows the dissolve: not for the special units or 267, unless others of its side live on.
bool ShowsDissolve(const BTL_CHARA_INFO& chr) {
    // Unit 416 as the last of its side is special and its side is empty, so this gives false; with
    // a companion alive the second half makes it true.
    return (!IsSpecial(chr.unit_id) && chr.unit_id != kBossNoDissolve) || !SideEmpty(chr);
}

// BPS_DEAD_RUN asks this twice: in step 0 to fade the boss music and at its very end to stop it.
bool LastOfBossBattle(const BTL_CHARA_INFO& chr) {
    return SideEmpty(chr) && chr.IsSide() == 1 && kx_battle::btlMainInfo().boss_flag;
}

}  // namespace

// Steps 0, 1 and 2 follow each other within one call. Step 2 then holds the sequence until the
// dead motion is over, and step 3 counts the dissolve. The return value stays BPS_RET_true to the
// last; the finish is told by `seq.End()`.
int BPS_DEAD_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq) {
    CBtlPlaySeq& player = btl_playseq::BtlPlaySeq();
    auto& info = kx_battle::btlMainInfo();
    const int scene_id = seq.iprm[0];
    const Ref<CCharacter2> chara = scene.GetCharacter(scene_id);
    BTL_CHARA_INFO* chr = kx_battle::btlChrMan().GetCharaInfoPtrScene(scene_id);
    const BTL_MOTION_PARAM* param =
        chr ? kx_battle_data::btlActParam().GetBattleActionParam(MotionUnit(chr->unit_id)) : nullptr;
    if (!chara || !chr || !param) {
        seq.End();
        return BPS_RET_false;
    }
    const bool monster_side = chr->IsSide() == 1;
    if (seq.step == 0) {
        // A motion sequence still running for this character could replace the dead motion, so
        // those are ended first. Sequences of other characters go on.
        std::array<BTL_PLAY_SEQ*, btl_playseq::BTL_PLAY_SEQ_NUM> motions{};
        const int n = player.SearchSeq(BPS_CHARA_MOTION, motions);
        for (int i = 0; i < n; ++i)
            if (motions[i]->iprm[0] == scene_id) motions[i]->End();
        // NO_LOOP gives the motion an end, which step 2 waits for before the body may dissolve.
        btl_ext_func::BattleChangeMotion(scene, scene_id, btl_ext_func::BTL_MOT_NAME::DEAD, MTN::NO_LOOP | MTN::NO_INT);
        chr->SetNowBaseMotType(BTLBASE_MOT_DEAD);
        if (monster_side)
            if (const Ref<CCharacter2> model = scene.GetCharacter(kDeathModelScene)) {
                model->ResetMotion();
                model->SetMotion("死に", MTN::NO_LOOP | MTN::NO_INT);
                scene.SetActive(SCNID::CHARA, kDeathModelScene);
                model->SetPosition(chara->GetPosition());
                model->SetRotation(chara->GetRotation());
            }
        chr->ResetSeq(scene);
        // Has to come before the boss test and ShowsDissolve below, since both ask how many of the
        // side are still alive.
        chr->alive = false;
        if (LastOfBossBattle(*chr)) {
            scene.GetActiveBgmInfo().NowFadeBgmVol = kBossMusicVolume;
            scene.FadeOutBGM(kBossMusicFade);
        }
        // Units with a death camera of their own pass through script 1 as well; step 1 then starts
        // their own script over it.
        if (chr->unit_id == kPreWinCameraUnit || param->dead_cam_id > 0) {
            btl_script2::ResetCameraScript();
            btl_script2::BtlScript2().RunScript(scene, kDeadCameraScript, 0);
        }
        if (monster_side && param->use_dead_effect > 0 && ShowsDissolve(*chr))
            kx_btleffect::SetCharaFlushSeqType(scene_id, CHRFLUSH_MODE::DEAD_2);
        seq.step = 1;
    }
    if (seq.step == 1) {
        const VIS_COMMAND_OBJ* vis = info.vis_com_obj.get();
        // The unit's own camera needs a visual command with at least one target. Without one the
        // view stays with what step 0 started.
        if (param->dead_cam_id > 0 && vis && vis->target_idnum > 0) {
            btl_script2::BtlScript2().RunScript(scene, param->dead_cam_id, 0);
            info.dead_camera_enable = true;
        }
        seq.step = 2;
    }
    if (seq.step == 2) {
        // `iprm[1]` marks the quake as dealt with. It is set even when another quake is still
        // running and this one is passed over, so it is not tried again later in the motion.
        if (param->dead_quake_timing > 0.0f && seq.iprm[1] == 0 &&
            chara->GetNowFrameWait() >= param->dead_quake_timing) {
            if (btl_script2::btlCameraSeq().CheckEndQuake())
                ShakeBattleCamera(param->dead_quake_amp, param->dead_quake_frame);
            seq.iprm[1] = 1;
        }
        // The dead motion asked for in this frame plays from the character's next step: until then it is neither
        // playing nor ended, and the body must not dissolve before it has fallen. A character that plays no motion
        // (its pack lacks the dead motion) asks for none, and would hold the battle for ever.
        if (chara->GetRequestedMotionName() || (chara->GetNowMotionName() && !chara->CheckMotionEnd()))
            return BPS_RET_true;
        // Slots 0 to 3 just lose their flush: they neither dissolve here nor fall in the range
        // that is deleted below.
        if (scene_id >= 0 && scene_id <= 3) {
            kx_btleffect::DeleteCharaFlushSeq(scene_id);
        } else if (param->use_dead_effect != 0 && (IsGuest(chr->unit_id) || ShowsDissolve(*chr))) {
            kx_btleffect::BtlDeadEffectOn(scene, scene_id, !IsGuest(chr->unit_id), false);
            scene.SetStatus(SCNID::CHARA, scene_id, SCN_ST::SHADOW_OFF);
        }
        if (chr->unit_id == kPreWinCameraUnit) info.pre_win_camera = true;
        btl_ext_func::SetActiveAura(*chara, false);
        seq.step = 3;
        seq.cnt = 0;
        return BPS_RET_true;
    }
    seq.cnt += FrameStep();
    if (seq.cnt < kDissolveFrames) return BPS_RET_true;
    // The body is deleted on the same terms as it dissolved, within the slot range. A special unit
    // that fell last therefore keeps its model in the scene.
    if (scene_id >= kDeletableFirst && scene_id <= kDeletableLast && param->use_dead_effect != 0 && ShowsDissolve(*chr))
        btl_ext_func::BattleDeleteMonster(scene, scene_id);
    if (LastOfBossBattle(*chr)) scene.StopBGM();
    kx_btleffect::DeleteCharaFlushSeq(scene_id);
    seq.End();
    return BPS_RET_true;
}

// Step 0 starts the motion, step 1 moves and fades the monster, step 2 takes it out of the scene.
// `vec[0]` is the direction of flight, and its length scales the distance moved.
int BPS_ESCAPE_E_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq) {
    const int scene_id = seq.iprm[0];
    BTL_CHARA_INFO* chr = kx_battle::btlChrMan().GetCharaInfoPtrScene(scene_id);
    if (!chr) {
        scene.ResetActive(SCNID::CHARA, scene_id);
        seq.End();
        return BPS_RET_false;
    }
    const Ref<CCharacter2> chara = scene.GetCharacter(scene_id);
    const BTL_MOTION_PARAM* param = kx_battle_data::btlActParam().GetBattleActionParam(MotionUnit(chr->unit_id));
    // Escape types beyond the four known are shown as a plain flight on the spot.
    const int type = param ? param->escape_type : 0;
    // With no model or parameters there is nothing to show, so the unit counts as escaped at once.
    if (!chara || !param) {
        scene.ResetActive(SCNID::CHARA, scene_id);
        chr->escape = true;
        seq.End();
        return BPS_RET_false;
    }
    const bool walks = type == kx_battle_data::KX_ACTION_ESC_TURN || type == kx_battle_data::KX_ACTION_ESC_NIGE_TURN;
    // `seq.cnt` goes up by one a call whatever the frame rate, so the limits are scaled instead:
    // `a` starts the movement, `b` the fade, and `c` is the fade's length.
    const float a = GameDeltaFrame::TSPEED_ADJUSTRATE_F(param->escape_frame[0]);
    const float b = GameDeltaFrame::TSPEED_ADJUSTRATE_F(param->escape_frame[1]);
    const int c = GameDeltaFrame::TIMESPEED_ADJUSTRATE(kEscapeFadeFrames);
    const Vec3 dir = seq.vec[0].xyz();
    // Runs on each call, so the turn goes on while the unit walks. A direction of (0, 0, 1) gives
    // yaw 0 and (1, 0, 0) gives a quarter turn.
    if (walks) {
        Vec3 rot = chara->GetRotation();
        rot.y = mg_calc::mgAngleInterpolate(rot.y, std::atan2(dir.x, dir.z), kEscapeTurn, 0);
        chara->SetRotation(rot);
    }
    if (seq.step == 0) {
        chara->SetSoundID(snd_def::SND_ERROR);
        snd_mngr::sndSePlay(kx_battle::btlMainInfo().BasicSndID, kSeEscape);
        PresentLog().Sound(kSeEscape);
        if (walks)
            chara->SetMotion("歩き", MTN::NO_INT);
        else
            btl_ext_func::BattleChangeMotion(
                scene, scene_id, btl_ext_func::BTL_MOT_NAME::ESCAPE,
                type == kx_battle_data::KX_ACTION_ESC_NIGE_LOOP ? MTN::NO_INT : MTN::NO_LOOP | MTN::NO_INT);
        seq.cnt = 0;
        seq.step = 1;
        return BPS_RET_true;
    }
    if (seq.step == 1) {
        const float cnt = static_cast<float>(seq.cnt);
        // The frames are not whole at every rate: a count that has reached a frame has passed it.
        if (walks && cnt >= a && cnt - 1.0f < a)
            btl_ext_func::BattleChangeMotion(scene, scene_id, btl_ext_func::BTL_MOT_NAME::ESCAPE, MTN::PLAY);
        // With `a` at 7.5 the motion above changes at count 8 alone (8 >= 7.5 and 7 < 7.5), and
        // the movement starts in the same call. With `a` at exactly 8 the movement starts one call
        // later, at 9.
        if (cnt > a) chara->SetPosition(chara->GetPosition() + dir * kEscapeSpeed);
        if (cnt >= b && cnt - 1.0f < b) {
            kx_battle::StatusInfoEffectMan().FadeOffScene(scene_id);
            chara->SetFadeFlag(true);
            chara->SetDrawOffFlag(1);
            chara->SetFadeOutStep(GameDeltaFrame::MOTSPEED_ADJUSTRATE() / 9.0f);
        }
        ++seq.cnt;
        // With `b` at 20 and `c` at 9 the fade starts at count 20 and this holds once the count is
        // 28. Alpha is then forced to 0, so a fade that falls short leaves nothing visible.
        if (static_cast<float>(seq.cnt) >= b + static_cast<float>(c) - 1.0f) {
            chara->SetCharaAlpha(0.0f);
            seq.step = 2;
        }
        return BPS_RET_true;
    }
    chara->SetCharaAlpha(0.0f);
    scene.ResetActive(SCNID::CHARA, scene_id);
    scene.SetStatus(SCNID::CHARA, scene_id, SCN_ST::SHADOW_OFF);
    btl_ext_func::BattleDeleteMonster(scene, scene_id);
    if (!walks) chr->escape = true;
    seq.End();
    return BPS_RET_true;
}

}  // namespace kx::btl_playseqfunc
