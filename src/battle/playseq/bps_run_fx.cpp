// The runners of screen and body effects: blur, shakes, effects on each target, the darkened background, sound
// series, moves, turns, scales, fades, quakes, voices and the dummy wait.

#include "app/game_delta_frame.hpp"
#include "app/mloop.hpp"
#include "app/scene/active_camera.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/ai/action_list.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/playseq/bps_run_common.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "battle/playseq/btl_playseq_func.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_motion.hpp"
#include "battle/present/kx_btleffect.hpp"
#include "chara/character2.hpp"
#include "debug/debug_info.hpp"
#include "engine/render/camera.hpp"
#include "field/map/map_parts.hpp"
#include "field/map/map_piece.hpp"
#include "port/conversion.hpp"
#include "port/mg_calc.hpp"
#include "sound/se/snd_mngr.hpp"
#include "sound/stream/stream_codes.hpp"

namespace kx::btl_playseqfunc {

using namespace bps_run;

namespace {

constexpr int kShakeFrames = 6;
constexpr int kEachEffectTargets = 16;
// Layout of `iprm` for BPS_EACH_EFFECT_RUN: 0 to 15 hold the scene ids of the targets, and the
// slots from 16 on hold the controls. More targets would run into the controls.
constexpr int kEachEffectCount = 16, kEachEffectInterval = 17, kEachEffectCopy = 18, kEachEffectPosKind = 19;
constexpr int kDammyFrames = 30;
constexpr float kFadeShadowAlpha = 0.3f;

// True means the sequence has been ended and the caller must return without touching the
// character.
bool EndMissing(BTL_PLAY_SEQ& seq, const Ref<CCharacter2>& chara) {
    if (chara) return false;
    seq.End();
    return true;
}

// The bank is looked up by the name of a temporary object, whose scene id serves as the sound id.
// An unknown name is silent, and the callers count the sound as played all the same.
void PlayBankSound(const std::string& bank, int no) {
    const BTL_TMP_OBJ_INFO* obj = btl_playseq::BtlPlaySeq().SearchTmpObj(bank);
    if (!obj) return;
    snd_mngr::sndSePlay(SND_ID{static_cast<uint32_t>(obj->scene_id)}, no);
    PresentLog().Sound(no);
}

// The yaw that faces the active camera from a point.
float YawToCamera(const Vec3& from) {
    const Link<engine::Camera> camera = active_camera::StageCamera();
    // The camera's position is turned into game coordinates before the two are compared; with no
    // camera the origin stands in. From (0, 0, 0) to a camera at (10, 0, 0) the yaw is a quarter
    // turn.
    const Vec3 cam = camera ? Conversion::ToKX3Pos(camera->object().localPosition()) : Vec3(0.0f);
    return mg_calc::mgAngleLimit(std::atan2(cam.x - from.x, cam.z - from.z));
}

}  // namespace

// `step` counts down to 0, so the blur fades out. `iprm[2]` picks the curve: 1 linear, 2 sine,
// otherwise constant. At strength 100 with 5 of 10 frames left, linear gives 50, sine about 70 and
// constant 100.
int BPS_MOTION_BLUR_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq) {
    // The floor of 1 keeps a length of 0 from dividing by zero.
    const float frames = std::max<float>(seq.iprm[1], 1.0f);
    const float t = static_cast<float>(seq.step) / frames;
    float f = 1.0f;
    if (seq.iprm[2] == 2) f = std::sin(t * mg_calc::PI * 0.5f);
    if (seq.iprm[2] == 1) f = t;
    const int level = engine::ToInt(static_cast<float>(seq.iprm[0]) * f);
    scene.MotionBlur(level);
    PresentLog().Blur(level);
    --seq.step;
    // The call that handles step 0 also clears the blur, so no level is left behind when the
    // sequence ends.
    if (seq.step < 0) {
        scene.MotionBlur(0);
        PresentLog().Blur(0);
        seq.End();
    }
    return BPS_RET_true;
}

// Each offset is taken from the rest position in `vec[0]`, not from the last shaken one, so the
// character cannot drift and ends exactly where it stood. Height is left alone.
int BPS_CHARA_SHAKE_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq) {
    const Ref<CCharacter2> chara = scene.GetCharacter(seq.iprm[0]);
    if (EndMissing(seq, chara)) return BPS_RET_false;
    if (seq.step < kShakeFrames) {
        const float x = kx_btleffect::BattleRnd2();
        const float z = kx_btleffect::BattleRnd2();
        chara->SetPosition(seq.vec[0].xyz() + Vec3(x, 0.0f, z));
        seq.step += FrameStep();
        return BPS_RET_true;
    }
    chara->SetPosition(seq.vec[0].xyz());
    seq.End();
    return BPS_RET_true;
}

// Shows an effect on one target after another, taking the loaded copies in rotation: two copies
// over five targets go 0, 1, 0, 1, 0. `work[0]` is a delay in calls, `cnt` the game frames to the
// next target, and `step` the index of that target.
int BPS_EACH_EFFECT_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq) {
    CBtlPlaySeq& player = btl_playseq::BtlPlaySeq();
    if (seq.work[0] >= 1) {
        --seq.work[0];
        return BPS_RET_true;
    }
    seq.cnt -= FrameStep();
    if (seq.cnt >= 1) return BPS_RET_true;
    std::array<int, btl_playseq::BTL_TMP_OBJ_NUM> ids{};
    const int found = player.SearchTmpObjID(SeqString(seq, 0), ids);
    if (found <= 0) {
        seq.End();
        return BPS_RET_false;
    }
    const int count = std::clamp<int>(seq.iprm[kEachEffectCount], 0, kEachEffectTargets);
    // Catches a count of 0, which ends without showing anything. Otherwise the sequence ends at
    // the bottom, in the call that serves the last target.
    if (seq.step >= count) {
        seq.End();
        return BPS_RET_true;
    }
    // Copies that went since the start leave fewer to take in turn.
    const int copy = ((seq.iprm[kEachEffectCopy] % found) + found) % found;
    const Ref<CCharacter2> effect = scene.GetCharacter(ids[copy]);
    const int target_id = seq.iprm[seq.step];
    const Ref<CCharacter2> target = scene.GetCharacter(target_id);
    // One missing target ends the whole series; the targets after it are not served.
    if (!effect || !target) {
        seq.End();
        return BPS_RET_false;
    }
    Vec3 pos = target->GetPosition();
    // Kind 1 places the effect at the target's entry object 0, or failing that at its root frame,
    // or at the origin without either. Other kinds use the target's own position.
    if (seq.iprm[kEachEffectPosKind] == 1) {
        Vec3 at(0.0f);
        const Ref<mgCFrame> frame = target->GetFrame();
        if (target->GetEntryObjectPos(0, at))
            pos = at;
        else if (frame)
            pos = frame->GetWorldPosition0();
        else
            pos = Vec3(0.0f);
    }
    Vec3 rot = target->GetRotation();
    // For these actions the effect faces the camera, whichever way the target looks. The yaw is
    // taken from the target's position, not from the entry object.
    switch (seq.vis_com_obj.action_tagid) {
        case action_list::BREATHWARD:
        case action_list::GRAND_CROSS:
        case action_list::TREMBLE:
        case action_list::WARDWARD_CHEESE:
        case action_list::RADICALSTOME_BREATHWARD: rot.y = YawToCamera(target->GetPosition()); break;
        default: break;
    }
    effect->SetPosition(pos);
    effect->SetRotation(rot);
    // A copy may still hold the motion it played on an earlier target, so it is reset before the
    // motion is set again.
    effect->ResetMotion();
    effect->SetMotion(SeqString(seq, 1), MTN::NO_LOOP | MTN::NO_INT);
    scene.SetActive(SCNID::CHARA, ids[copy]);
    seq.iprm[kEachEffectCopy] = static_cast<int16_t>((copy + 1) % found);
    seq.cnt = seq.iprm[kEachEffectInterval];
    ++seq.step;
    if (seq.step >= count) seq.End();
    return BPS_RET_true;
}

int BPS_BG_FADE_RUN(kxCScene& /*scene*/, BTL_PLAY_SEQ& seq) {
    auto& info = kx_battle::btlMainInfo();
    const bool lights = mloop::DebugInfo().CheckAlwaysFlag(eDBG_VIEW_AL::BTL_LIGHTONOFF);
    // With the debug flag off the brightness stays as it is, but the count still runs, so the
    // sequence lasts equally long.
    if (lights) info.bl_alpha += seq.fprm[1];
    --seq.cnt;
    if (seq.cnt < 1) {
        // Sets the goal value outright, so rounding in the added steps leaves no remainder.
        if (lights) info.bl_alpha = seq.fprm[0];
        seq.End();
    }
    return BPS_RET_true;
}

// Plays sound 0 of the bank `iprm[0]` times, `iprm[1]` game frames apart; the starting `cnt`
// delays the first one.
int BPS_EACH_EXT_SE_RUN(kxCScene& /*scene*/, BTL_PLAY_SEQ& seq) {
    seq.cnt -= FrameStep();
    if (seq.cnt <= 0) {
        PlayBankSound(SeqString(seq, 0), 0);
        // The wait is set afresh and any overshoot dropped. At 15 frames a second an interval of 5
        // goes 3, 1, -1, so the sounds come three calls, or six game frames, apart.
        seq.cnt = seq.iprm[1];
        ++seq.step;
    }
    if (seq.step >= seq.iprm[0]) seq.End();
    return BPS_RET_true;
}

int BPS_MOVE_SCALE_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq) {
    const Ref<CCharacter2> chara = scene.GetCharacter(seq.iprm[0]);
    if (EndMissing(seq, chara)) return BPS_RET_false;
    seq.cnt -= FrameStep();
    // The call in which the count runs out adds nothing and sets no final scale: a count of 5 at
    // 30 frames a second gives four additions.
    if (seq.cnt <= 0) {
        seq.End();
        return BPS_RET_true;
    }
    chara->SetScale(chara->GetScale() + seq.vec[1].xyz());
    return BPS_RET_true;
}

int BPS_MOVE2_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq) {
    const int scene_id = seq.iprm[0];
    const Ref<CCharacter2> chara = scene.GetCharacter(scene_id);
    if (EndMissing(seq, chara)) return BPS_RET_false;
    seq.cnt -= FrameStep();
    // The last call sets the destination in `vec[0]` instead of adding a step, so the steps need
    // not sum up exactly.
    if (seq.cnt < 1) {
        chara->SetPosition(seq.vec[0].xyz());
        seq.End();
        return BPS_RET_true;
    }
    chara->SetPosition(chara->GetPosition() + seq.vec[1].xyz());
    // Slots above 3 are made active as they move; slots 0 to 3 keep the state they have.
    if (scene_id > 3) scene.SetActive(SCNID::CHARA, scene_id);
    return BPS_RET_true;
}

int BPS_ROTATION_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq) {
    const Ref<CCharacter2> chara = scene.GetCharacter(seq.iprm[0]);
    if (EndMissing(seq, chara)) return BPS_RET_false;
    Vec3 rot = chara->GetRotation();
    rot.y += seq.fprm[0];
    chara->SetRotation(rot);
    // The turn comes before the count, so a count of 5 turns five times and a count of 0 still
    // turns once. The count is in calls, not game frames.
    --seq.cnt;
    if (seq.cnt < 1) seq.End();
    return BPS_RET_true;
}

// `iprm[1]` of 1 hides just the shadow, another value the whole character. The hidden state is set
// again on each call until the count runs out, which then undoes it.
int BPS_DRAW_OFF_FRAME_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq) {
    const int scene_id = seq.iprm[0];
    seq.cnt -= FrameStep();
    const bool shadow = seq.iprm[1] == 1;
    if (seq.cnt < 1) {
        if (shadow)
            scene.ResetStatus(SCNID::CHARA, scene_id, SCN_ST::SHADOW_OFF);
        else
            btl_ext_func::SetCharaDrawFlag(scene, scene_id, true, 0);
        seq.End();
        return BPS_RET_true;
    }
    if (shadow)
        scene.SetStatus(SCNID::CHARA, scene_id, SCN_ST::SHADOW_OFF);
    else
        btl_ext_func::SetCharaDrawFlag(scene, scene_id, false, 0);
    return BPS_RET_true;
}

int BTL_QUILL_DAMAGE_RUN(kxCScene& /*scene*/, BTL_PLAY_SEQ& seq) {
    auto& info = kx_battle::btlMainInfo();
    if (seq.step == 0) {
        if (info.quill_piece) info.quill_piece->SetMotion("ダメージ", MTN::NO_LOOP | MTN::NO_INT);
        if (info.quill != KX_QUILL_MODE::NONE) info.quill = KX_QUILL_MODE::REF;
        seq.step = 1;
        return BPS_RET_true;
    }
    seq.cnt -= FrameStep();
    if (seq.cnt < 1) {
        if (info.quill_piece) info.quill_piece->SetMotion("滑空", MTN::NO_INT);
        // A quill that went to NONE during the damage motion stays NONE; it is not switched back
        // on.
        if (info.quill != KX_QUILL_MODE::NONE) info.quill = KX_QUILL_MODE::ON;
        seq.End();
    }
    return BPS_RET_true;
}

int BPS_CHARA_FADE_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq) {
    const int scene_id = seq.iprm[0];
    const Ref<CCharacter2> chara = scene.GetCharacter(scene_id);
    if (EndMissing(seq, chara)) return BPS_RET_false;
    const int step = FrameStep();
    // The step is multiplied by the game frames passed, so the fade takes equally long at both
    // rates. The clamp holds the alpha at its bound if the count outlasts the fade.
    seq.fprm[0] = std::clamp(seq.fprm[0] + seq.fprm[1] * static_cast<float>(step), 0.0f, 1.0f);
    chara->SetCharaAlpha(seq.fprm[0]);
    if (seq.iprm[1] != 0 && seq.fprm[0] < kFadeShadowAlpha) scene.SetStatus(SCNID::CHARA, scene_id, SCN_ST::SHADOW_OFF);
    seq.cnt -= step;
    if (seq.cnt < 0) seq.End();
    return BPS_RET_true;
}

int BPS_SCALING_RUN(kxCScene& /*scene*/, BTL_PLAY_SEQ& seq) {
    // Gives no value for an unknown object type or an empty pointer, which ends the sequence
    // below. A new object type has to be added both here and in `set_scale`.
    auto scale_of = [&]() -> std::optional<Vec3> {
        if (seq.obj_typ == BTL_PLAY_SEQ::BPS_OBJ_CHARA && seq.chara) return seq.chara->GetScale();
        if (seq.obj_typ == BTL_PLAY_SEQ::BPS_OBJ_MAP_PARTS && seq.parts) return seq.parts->GetScale();
        if (seq.obj_typ == BTL_PLAY_SEQ::BPS_OBJ_MAP_PIECE && seq.piece) return seq.piece->GetScale();
        return std::nullopt;
    };
    auto set_scale = [&](Vec3 s) {
        if (seq.obj_typ == BTL_PLAY_SEQ::BPS_OBJ_CHARA && seq.chara) seq.chara->SetScale(s);
        if (seq.obj_typ == BTL_PLAY_SEQ::BPS_OBJ_MAP_PARTS && seq.parts) seq.parts->SetScale(s.x, s.y, s.z);
        if (seq.obj_typ == BTL_PLAY_SEQ::BPS_OBJ_MAP_PIECE && seq.piece) seq.piece->SetScale(s.x, s.y, s.z);
    };
    const std::optional<Vec3> now = scale_of();
    if (!now) {
        seq.End();
        return BPS_RET_false;
    }
    seq.cnt -= FrameStep();
    // Here the count has to fall below 0, so a count of 5 at 30 frames a second adds `vec[0]` five
    // times before the sixth call sets the final scale.
    if (seq.cnt < 0) {
        set_scale(seq.vec[1].xyz());
        seq.End();
        return BPS_RET_true;
    }
    set_scale(*now + seq.vec[0].xyz());
    return BPS_RET_true;
}

// Works like BPS_EACH_EXT_SE_RUN, but with its own parameter order: sound number, interval, then
// how many times.
int BPS_EACH_SP_RUN(kxCScene& /*scene*/, BTL_PLAY_SEQ& seq) {
    seq.cnt -= FrameStep();
    if (seq.cnt <= 0) {
        PlayBankSound(SeqString(seq, 0), seq.iprm[0]);
        ++seq.step;
        seq.cnt = seq.iprm[1];
    }
    if (seq.step >= seq.iprm[2]) seq.End();
    return BPS_RET_true;
}

int BPS_FRAME_FADE_RUN(kxCScene& /*scene*/, BTL_PLAY_SEQ& seq) {
    // Tested before the count is lowered, so the final value stays in `fprm[0]` for one more call
    // before the slot ends. A count of 0 ends at once, without waiting out the delay in `iprm[0]`.
    if (seq.cnt < 1) {
        seq.End();
        return BPS_RET_true;
    }
    if (seq.iprm[0] >= 1) {
        --seq.iprm[0];
        return BPS_RET_true;
    }
    seq.fprm[0] += seq.fprm[1];
    seq.cnt -= FrameStep();
    return BPS_RET_true;
}

int BTL_CAMERA_QUAKE_FRAME_RUN(kxCScene& /*scene*/, BTL_PLAY_SEQ& seq) {
    // A delay in calls: 3 lets three calls pass and shakes on the fourth, after which the sequence
    // is done.
    if (seq.iprm[1] > 0) {
        --seq.iprm[1];
        return BPS_RET_true;
    }
    ShakeBattleCamera(seq.fprm[0], seq.iprm[0]);
    seq.End();
    return BPS_RET_true;
}

int BPS_VOICE_PLAY_RUN(kxCScene& /*scene*/, BTL_PLAY_SEQ& seq) {
    const int status = btl_strm::CheckStatusBtlStream(seq.act_scene_id);
    // An error ends the sequence too, or a voice that failed to play would keep it running for
    // ever.
    if (status == static_cast<int>(STRM_STAT::IDLE) || status == static_cast<int>(STRM_STAT::ERR)) seq.End();
    return BPS_RET_true;
}

// Does nothing and does not end itself: the sequence stays in place until something else ends it.
int BPS_CHARA_ALPHA_DIST_FADE_FLAG_RUN(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*seq*/) { return BPS_RET_true; }

int BPS_DAMMY_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq) {
    seq.cnt += FrameStep();
    // From a count of 0 this holds on the 31st call at 30 frames a second and on the 16th, at 32,
    // at 15.
    if (seq.cnt > kDammyFrames) {
        btl_playseq::BtlPlaySeq().SetExitTurn(scene);
        seq.End();
    }
    return BPS_RET_true;
}

}  // namespace kx::btl_playseqfunc
