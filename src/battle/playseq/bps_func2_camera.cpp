// The battle camera and the fades while an action is shown: a camera riding two nodes of a model, quakes at once,
// after a delay or at a frame of a motion, the extra camera distance, the re-placing at the next camera motion, the
// default projection, screen and cross fades, the camera script's fades, and the alpha fades of single characters.

#include <algorithm>

#include "app/game_delta_frame.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/playseq/bps_func_common.hpp"
#include "battle/playseq/bps_run_common.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "battle/playseq/btl_playseq_func.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_script2.hpp"
#include "chara/character2.hpp"
#include "event/sequence/scene_cmr_seq.hpp"
#include "port/frame/mg_frame.hpp"

namespace kx::btl_playseqfunc {

namespace {

constexpr int kCameraObjectProgramme = 19;
constexpr MTN kPlayOnce = MTN::NO_LOOP | MTN::NO_INT;
// Upper limit of scene ids gathered in one "ALL" request; GetSceneIDAll takes a span of exactly
// this length, so the array passed in has to match.
constexpr int kSceneIDs = 32;

// True when string argument n was given, counting from 0: HasStr(st_arg, 1) needs snum of at least
// 2. Handlers ask this before they read a string that may be absent.
bool HasStr(const ST_ARG& st_arg, int n) { return st_arg.snum > n; }

}  // namespace

// String arguments are, in order, the model, its motion, the eye node and the look-at node. Both
// nodes are looked up before the camera or the model is touched, so a wrong node name is logged
// and leaves the running shot as it was.
int BPS_PLAY_CAMERA_OBJECT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    const int id = GetSceneID(st_arg.sprm[0], ctrl_seq);
    const Ref<CCharacter2> chr = bps::Character(scene, id);
    const Ref<mgCFrame> root = chr ? chr->GetFrame() : nullptr;
    if (!root) return BPS_RET_false;
    const Ref<mgCFrame> eye = root->SearchFrame(st_arg.sprm[2]);
    if (!eye) {
        PlaySeqFuncLog(fmt::format("BPS_PLAY_CAMERA_OBJECT_FUNC() : 視点フレーム {0} の取得に失敗\n", st_arg.sprm[2]));
        return BPS_RET_false;
    }
    const Ref<mgCFrame> look = root->SearchFrame(st_arg.sprm[3]);
    if (!look) {
        PlaySeqFuncLog(
            fmt::format("BPS_PLAY_CAMERA_OBJECT_FUNC() : 注視点フレーム {0} の取得に失敗\n", st_arg.sprm[3]));
        return BPS_RET_false;
    }
    CBtlScript2& camera = btl_script2::BtlScript2();
    // The two nodes belong to the model's own frame tree, so the motion started below moves the
    // eye and the look-at point together. That is why the model is activated and set moving in the
    // same call.
    camera.RunScript(scene, kCameraObjectProgramme, 1);
    camera.SetPosFrame(eye.get());
    camera.SetRefFrame(look.get());
    scene.SetActive(SCNID::CHARA, id);
    chr->SetMotion(st_arg.sprm[1], kPlayOnce);
    PlaySeqFuncLog(fmt::format("BPS_PLAY_CAMERA_OBJECT_FUNC : SetMotion() {0}\n", st_arg.sprm[1]));
    return BPS_RET_true;
}

// Shakes at once and takes no sequence step, so unlike the two quake handlers below it cannot fail
// for want of a free one.
int BTL_CAMERA_QUAKE_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& st_arg) {
    bps_run::ShakeBattleCamera(st_arg.fprm[0], st_arg.iprm[0]);
    return BPS_RET_true;
}

// Only queues the quake: the strength and both integers are stored in a new step and nothing
// shakes in this call. Without a free step the request is dropped and false returned.
int BTL_CAMERA_QUAKE_FRAME_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& st_arg) {
    BTL_PLAY_SEQ* seq = bps::NewSeq(BTL_CAMERA_QUAKE_FRAME);
    if (!seq) return BPS_RET_false;
    seq->fprm[0] = st_arg.fprm[0];
    seq->iprm[0] = bps::Param16(st_arg.iprm[0]);
    seq->iprm[1] = bps::Param16(st_arg.iprm[1]);
    return BPS_RET_true;
}

// The character and the named motion are both checked before a step is taken, so no step is left
// waiting for a frame of a motion the character does not have.
int BTL_CAMERA_QUAKE_MOT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    if (!HasStr(st_arg, 1)) return BPS_RET_false;
    const int id = GetSceneID(st_arg.sprm[0], ctrl_seq);
    const Ref<CCharacter2> chr = bps::Character(scene, id);
    if (!chr || !btl_ext_func::GetMotionKey(*chr, st_arg.sprm[1])) return BPS_RET_false;
    BTL_PLAY_SEQ* seq = bps::NewSeq(BTL_CAMERA_QUAKE_MOT);
    if (!seq) return BPS_RET_false;
    seq->iprm[0] = bps::Param16(id);
    seq->str[0] = st_arg.sprm[1];
    // The two floats change places on the way into the step: fprm[0] takes argument 1 and fprm[1]
    // takes argument 0. Arguments 2.0 and 15.0 are stored as 15.0 and 2.0. Code that reads this
    // step depends on that order, and on iprm[0] being the scene id rather than the instruction's
    // integer.
    seq->fprm[0] = st_arg.fprm[1];
    seq->fprm[1] = st_arg.fprm[0];
    seq->iprm[1] = bps::Param16(st_arg.iprm[0]);
    return BPS_RET_true;
}

// Replaces the extra distance and does not add to it, so two instructions with 5.0 leave 5.0, not
// 10.0.
int BTL_DISTANCE_EXT_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& st_arg) {
    btl_script2::BtlScript2().btl_dist_ext = st_arg.fprm[0];
    return BPS_RET_true;
}

// A word other than "ON" or "OFF" leaves the flag as it is, but the two type values are written in
// every case. An instruction can therefore change the types alone.
int BPS_CAM_RESET_POS_ALL_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& st_arg) {
    if (!HasStr(st_arg, 0)) return BPS_RET_false;
    CBtlScript2& camera = btl_script2::BtlScript2();
    if (st_arg.sprm[0] == "ON")
        camera.reset_pos_flg = true;
    else if (st_arg.sprm[0] == "OFF")
        camera.reset_pos_flg = false;
    camera.reset_pos_typ = st_arg.iprm[0];
    // With a single integer the second type goes back to 0, so a value from an earlier instruction
    // does not linger.
    camera.reset_pos_typ2 = st_arg.inum >= 2 ? st_arg.iprm[1] : 0;
    return BPS_RET_true;
}

// The scene id goes to the camera as GetSceneID returned it, and the result is true whether or not
// it named a character.
int BPS_CHARA_RESET_CAMERA_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    btl_script2::BtlScript2().RequestBaseMotion(GetSceneID(st_arg.sprm[0], ctrl_seq));
    return BPS_RET_true;
}

int BPS_SET_DEFAULT_PROJECTION_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& /*st_arg*/) {
    btl_script2::BtlScript2().SetDefaultProjection();
    return BPS_RET_true;
}

// The frame count reaches the scene as written. The camera script's fades and the cross fade below
// convert theirs with TIMESPEED_ADJUSTRATE first, so keep the two kinds apart when moving a count
// from one to the other.
int BPS_FADE_IN_FUNC(kxCScene& scene, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& st_arg) {
    scene.FadeIn(st_arg.iprm[0], st_arg.fprm[0], st_arg.fprm[1], st_arg.fprm[2]);
    return BPS_RET_true;
}

int BPS_FADE_OUT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& st_arg) {
    scene.FadeOut(st_arg.iprm[0], st_arg.fprm[0], st_arg.fprm[1], st_arg.fprm[2], false);
    return BPS_RET_true;
}

int BPS_FADE_IN_CMR_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& st_arg) {
    btl_script2::BtlScript2().SetFade(CBtlScript2::BTL_CMR_FADE::IN,
                                      GameDeltaFrame::TIMESPEED_ADJUSTRATE(st_arg.iprm[0]), st_arg.fprm[0],
                                      st_arg.fprm[1], st_arg.fprm[2]);
    return BPS_RET_true;
}

int BPS_FADE_OUT_CMR_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& st_arg) {
    btl_script2::BtlScript2().SetFade(CBtlScript2::BTL_CMR_FADE::OUT,
                                      GameDeltaFrame::TIMESPEED_ADJUSTRATE(st_arg.iprm[0]), st_arg.fprm[0],
                                      st_arg.fprm[1], st_arg.fprm[2]);
    return BPS_RET_true;
}

// The screen must be captured before the fade starts, because the captured picture is what the new
// one is blended over.
int BPS_CROSS_FADE_FUNC(kxCScene& scene, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& st_arg) {
    scene.CaptureCFadeScreen();
    scene.CrossFade(GameDeltaFrame::TIMESPEED_ADJUSTRATE(st_arg.iprm[0]), 1.0f);
    return BPS_RET_true;
}

int BPS_FRAME_FADE_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& /*st_arg*/) {
    return BPS_RET_true;
}

// Returns 0 when the alpha was set or a step was queued, and 1 when the character or a free step
// is missing; this is not a BPS_RET value. A count of 0 sets the final alpha directly, which also
// keeps the division further down from dividing by zero.
int SET_CHARA_FADE(kxCScene& scene, int scene_id, float start, float end, int frames, int fade_out) {
    const Ref<CCharacter2> chr = bps::Character(scene, scene_id);
    if (!chr) return 1;
    if (frames == 0) {
        chr->SetCharaAlpha(end);
        return 0;
    }
    // Relies on the fade-out id following the fade-in id directly in the enum. Only the lowest bit
    // of fade_out picks the id, while any nonzero value sets iprm[1], so pass 0 or 1.
    BTL_PLAY_SEQ* seq = bps::NewSeq(static_cast<BTL_PLAY_SEQ_ID>(BPS_CHARA_FADE_IN + (fade_out & 1)));
    if (!seq) return 1;
    seq->cnt = frames;
    seq->iprm[0] = bps::Param16(scene_id);
    seq->iprm[1] = fade_out != 0 ? 1 : 0;
    seq->fprm[0] = start;
    // Change of alpha per frame, negative when fading out: 1.0 to 0.0 over 20 frames gives -0.05.
    seq->fprm[1] = (end - start) / static_cast<float>(frames);
    return 0;
}

// Full fade between 0 and 1 in the direction asked for. The status of the longer overload is not
// passed on, so a caller that needs to know about a missing character has to use that one.
void SET_CHARA_FADE(kxCScene& scene, int scene_id, bool fade_in, int frames) {
    if (fade_in)
        SET_CHARA_FADE(scene, scene_id, 0.0f, 1.0f, frames, 0);
    else
        SET_CHARA_FADE(scene, scene_id, 1.0f, 0.0f, frames, 1);
}

int BPS_CHARA_FADE_IN_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    const int id = GetSceneID(st_arg.sprm[0], ctrl_seq);
    const Ref<CCharacter2> chr = bps::Character(scene, id);
    if (!chr) return BPS_RET_false;
    // A nonzero count queues a fade from fully clear, whatever the present alpha is; 0 makes the
    // character opaque within this call.
    if (st_arg.iprm[0] != 0)
        SET_CHARA_FADE(scene, id, 0.0f, 1.0f, st_arg.iprm[0], 0);
    else
        chr->SetCharaAlpha(1.0f);
    return BPS_RET_true;
}

int BPS_CHARA_FADE_OUT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    const int id = GetSceneID(st_arg.sprm[0], ctrl_seq);
    const Ref<CCharacter2> chr = bps::Character(scene, id);
    if (!chr) return BPS_RET_false;
    if (st_arg.iprm[0] != 0)
        SET_CHARA_FADE(scene, id, 1.0f, 0.0f, st_arg.iprm[0], 1);
    else
        chr->SetCharaAlpha(0.0f);
    return BPS_RET_true;
}

// Entry i belongs to slot i of the combatant table. A slot that is invalid, dead or escaped leaves
// its entry untouched, so the caller has to fill the array beforehand with a value it can tell
// from a real id.
void GetSceneIDAll(std::span<int, kSceneIDs> scene_ids) {
    const std::span<BTL_CHARA_INFO> slots = kx_battle::btlChrMan().GetCharaInfoPtr();
    for (size_t i = 0; i < scene_ids.size() && i < slots.size(); ++i) {
        const BTL_CHARA_INFO& chara = slots[i];
        if (CBattleCharaMan::IsValidCharaInfo(&chara) && chara.alive && !chara.escape) scene_ids[i] = chara.scene_id;
    }
}

// Words other than "ON" and "OFF" change no flag, yet the instruction still counts as done. "ALL"
// is tested before GetSceneID sees the string.
int BPS_CHARA_ALPHA_DIST_FADE_FLAG_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    if (!HasStr(st_arg, 1)) return BPS_RET_false;
    const std::string& word = st_arg.sprm[1];
    const auto set = [&](int id) {
        if (word == "ON")
            btl_ext_func::SetCharaAlphaDistFadeFlag(scene, id, true);
        else if (word == "OFF")
            btl_ext_func::SetCharaAlphaDistFadeFlag(scene, id, false);
    };
    if (st_arg.sprm[0] != "ALL") {
        set(GetSceneID(st_arg.sprm[0], ctrl_seq));
        return BPS_RET_true;
    }
    std::array<int, kSceneIDs> ids{};
    // 0 is a real scene id, that of the first party member, so unused entries are marked with -1.
    ids.fill(-1);
    GetSceneIDAll(ids);
    for (const int id : ids) {
        if (id < 0) break;
        set(id);
    }
    return BPS_RET_true;
}

}  // namespace kx::btl_playseqfunc
