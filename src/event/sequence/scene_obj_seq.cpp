/*
 * Queues the steps of a cut scene as records on parallel tracks and plays them on the object
 * behind one handle. The step writers only append, so nothing reaches the object until Play. Play
 * reads position and rotation into the player, runs the tracks one after another through the
 * handlers in mFunc, and then writes both back. Initialize must come first because it supplies the
 * pool and forgets the handle table. The table and the handle number have to be set after it.
 */
#include "event/sequence/scene_obj_seq.hpp"

#include "port/mg_calc.hpp"
#include "script/script_func.hpp"
#include "script/script_function_data.hpp"

namespace kx {

using namespace CSceneObjSeqFunc;

// The tracks are emptied before Clear, so that Clear finds no steps in them that may belong to an
// earlier pool. The loop then frees the records one by one, whoever was using them.
void CSceneObjSeq::Initialize(std::span<SEN_OBJ_SEQ> pool) {
    mEohMother = nullptr;
    mSeq = pool;
    mTracks = {};
    Clear();
    for (SEN_OBJ_SEQ& record : mSeq) record.Initial();
}

// The cast limits the reset to the shared base state: the handle number goes back to -1 and the
// counters to 0. The handle table, the pool and mChrPas stay, so the player can be bound again
// without Initialize.
void CSceneObjSeq::Clear() {
    static_cast<ObjectSequenceState&>(*this) = {};
    for (Track& track : mTracks) track.Clear();
}

// Steps that are queued while no handle is bound count as unfinished, because Play returns before
// it reaches them. A step that holds for ever keeps this false until Clear.
bool CSceneObjSeq::CheckEnd() const { return std::ranges::none_of(mTracks, &Track::now); }

void CSceneObjSeq::Play() {
    if (mEohNo < 0) return;
    if (!mEohMother) return Clear();
    // The handle has to be cleared in the table first, because Clear sets mEohNo to -1 and the
    // number would be lost.
    if (!ReadObject()) {
        mEohMother->Clear(mEohNo);
        return Clear();
    }
    // The tracks share mNowPos and mNowRot, and position plays before rotation. A Reference step
    // that starts in this frame therefore measures from the place the object has just moved to.
    for (Track& track : mTracks) PlaySubFunc(track);
    mNowRot.y = mg_calc::mgAngleLimit(mNowRot.y);
    // This happens in frames without a position or rotation step too, and then puts back what was
    // read. Motion, colour and scale steps don't wait for it, as their handlers call the handle
    // table directly.
    mEohMother->SetPos(mEohNo, mNowPos);
    mEohMother->SetRot(mEohNo, mNowRot);
}

/// False when the object cannot be read any more, as with a node whose character has left the scene.
bool CSceneObjSeq::ReadObject() {
    // A node of a character is checked through that character before its position is asked for. A
    // negative character number skips this check, and the result then depends on GetPos alone.
    const ScriptEventObjectHandle& handle = mEohMother->At(mEohNo);
    const bool isCharacterNode = handle.mKind() == EOHKIND::EOH_KIND_CHROBJ && handle.mChara_no >= 0;
    if (isCharacterNode && !ScriptFunc::Data().GetCharacter(handle.mChara_no)) return false;
    if (!mEohMother->GetPos(mEohNo, mNowPos)) return false;
    mEohMother->GetRot(mEohNo, mNowRot);
    return true;
}

// Runs steps until one holds, so several instant steps and the start of a long one can fall in the
// same frame. A code outside the valid range ends the loop as well, and the rest of the track is
// dropped with it.
void CSceneObjSeq::PlaySubFunc(Track& track) {
    while (track.now && track.now->code > SOBJSID_NON_FUNC && track.now->code < SOBJSID_MAX) {
        if (mFunc[track.now->code](*track.now, *this) != 0) return;
        track.Advance();
    }
    track = {};
}

// Delays only the position track; the others go on, as each track has a counter of its own.
void CSceneObjSeq::PosDelay(int frames) { Queue(kPos, {.code = SOBJSID_POS_DELAY, .iparam = frames}); }

void CSceneObjSeq::SetPos(Vec3 position) { Queue(kPos, {.code = SOBJSID_SET_POS, .vect = position}); }

void CSceneObjSeq::Move(Vec3 target, int frames, int type) {
    Queue(kPos, {.code = SOBJSID_MOVE, .vect = target, .iparam = frames, .iparam2 = type});
}

// The easing length is worked out when the step starts. With 40 frames and a wait of 0.25 it is
// 10, so a CMTYPE_AS move runs until its counter reaches 50 and the other types until 45.
void CSceneObjSeq::Move2(Vec3 target, int frames, int type, float wait) {
    Queue(kPos, {.code = SOBJSID_MOVE2, .vect = target, .iparam = frames, .iparam2 = type, .param3 = wait});
}

// The path steps belong together in this order: InitPas, SetPasFrm and the AddPas points, then
// StartPas. The points gather in the player's single mChrPas, and all but StartPas finish at once
// without using up a frame.
void CSceneObjSeq::InitPas() { Queue(kPos, {.code = SOBJSID_INIT_PAS}); }

void CSceneObjSeq::SetPasFrm(int frames) { Queue(kPos, {.code = SOBJSID_SET_PAS_FRM, .iparam = frames}); }

void CSceneObjSeq::AddPas(Vec3 point) { Queue(kPos, {.code = SOBJSID_ADD_PAS, .vect = point}); }

void CSceneObjSeq::StartPas(int col) { Queue(kPos, {.code = SOBJSID_START_PAS, .iparam = col}); }

// The length goes into iparam2 here, unlike in Move, and scsJump reads it from there.
void CSceneObjSeq::Jump(Vec3 target, float gravity, int frames) {
    Queue(kPos, {.code = SOBJSID_JUMP, .vect = target, .param = gravity, .iparam2 = frames});
}

void CSceneObjSeq::AddPos(Vec3 velocity, int frames, int type) {
    Queue(kPos, {.code = SOBJSID_ADD_POS, .vect = velocity, .iparam = frames, .iparam2 = type});
}

// The number of the other handle takes iparam, so the length moves to iparam2.
void CSceneObjSeq::SetEohFramePos(int eoh_no, std::string node, int frames, Vec3 offset) {
    Queue(kPos, {.code = SOBJSID_SET_EOH_FRAME_POS,
                 .vect = offset,
                 .iparam = eoh_no,
                 .iparam2 = frames,
                 .name = std::move(node)});
}

void CSceneObjSeq::AttachCamera(float distance, int frames) {
    Queue(kPos, {.code = SOBJSID_ATTACH_CAMERA, .param = distance, .iparam2 = frames});
}

void CSceneObjSeq::RotDelay(int frames) { Queue(kRot, {.code = SOBJSID_ROT_DELAY, .iparam = frames}); }

void CSceneObjSeq::SetRot(Vec3 rotation) { Queue(kRot, {.code = SOBJSID_SET_ROT, .vect = rotation}); }

void CSceneObjSeq::Rotation(Vec3 target, int frames) {
    Queue(kRot, {.code = SOBJSID_ROTATION, .vect = target, .iparam = frames});
}

void CSceneObjSeq::Rotation2(Vec3 target, int frames, int type, float wait) {
    Queue(kRot, {.code = SOBJSID_ROTATION2, .vect = target, .iparam = frames, .iparam2 = type, .param3 = wait});
}

void CSceneObjSeq::Reference(Vec3 point, int frames) {
    Queue(kRot, {.code = SOBJSID_REFERENCE, .vect = point, .iparam = frames});
}

void CSceneObjSeq::MotionDelay(int frames) { Queue(kMot, {.code = SOBJSID_MOTION_DELAY, .iparam = frames}); }

// Leaves iparam3 at 0, which the handler needs: it sets the field to mark that the motion has been
// issued. The same holds for NextMotion.
void CSceneObjSeq::SetMotion(std::string name, int type, float step) {
    Queue(kMot, {.code = SOBJSID_SET_MOTION, .iparam = type, .param2 = step, .name = std::move(name)});
}

void CSceneObjSeq::NextMotion(std::string name, int type, float step) {
    Queue(kMot, {.code = SOBJSID_NEXT_MOTION, .iparam = type, .param2 = step, .name = std::move(name)});
}

void CSceneObjSeq::MotionWait() { Queue(kMot, {.code = SOBJSID_MOTION_WAIT}); }

void CSceneObjSeq::SetMotionTrg() { Queue(kMot, {.code = SOBJSID_MOTION_TRG}); }

void CSceneObjSeq::MotionTrgWait() { Queue(kMot, {.code = SOBJSID_MOTION_TRG_WIAT}); }

void CSceneObjSeq::SetStep(float step) { Queue(kMot, {.code = SOBJSID_SET_STEP, .param = step}); }

// Put directly behind SetMotion or NextMotion, it takes effect in the frame in which the motion
// starts, as those two then don't hold the track.
void CSceneObjSeq::SetChengeStep(float step) { Queue(kMot, {.code = SOBJSID_SET_CHANGE_STEP, .param = step}); }

void CSceneObjSeq::ResetMotion() { Queue(kMot, {.code = SOBJSID_RESET_MOTION}); }

void CSceneObjSeq::SetMotionNowTime(float time) { Queue(kMot, {.code = SOBJSID_SET_MOTION_NOW_TIME, .param = time}); }

void CSceneObjSeq::SetMotionWaitTime(float wait) { Queue(kMot, {.code = SOBJSID_SET_MOTION_WAIT_TIME, .param = wait}); }

void CSceneObjSeq::NormalDrive() { Queue(kMot, {.code = SOBJSID_NORMAL_DRIVE}); }

void CSceneObjSeq::TexAnimeDelay(int frames) { Queue(kAnm, {.code = SOBJSID_TEX_ANIME_DELAY, .iparam = frames}); }

void CSceneObjSeq::TexAnime(std::string name, int flag) {
    Queue(kAnm, {.code = SOBJSID_TEX_ANIME, .iparam = flag, .name = std::move(name)});
}

void CSceneObjSeq::ColorDelay(int frames) { Queue(kCol, {.code = SOBJSID_COLOR_DELAY, .iparam = frames}); }

void CSceneObjSeq::SetColor(Vec4 color, int frames) {
    Queue(kCol, {.code = SOBJSID_SET_COLOR, .vect = Vec3(color), .color = color, .iparam = frames});
}

void CSceneObjSeq::ScaleDelay(int frames) { Queue(kScale, {.code = SOBJSID_SCALE_DELAY, .iparam = frames}); }

void CSceneObjSeq::SetScale(Vec3 scale, int frames) {
    Queue(kScale, {.code = SOBJSID_SET_SCALE, .vect = scale, .iparam = frames});
}

void CSceneObjSeq::SeDelay(int frames) { Queue(kSe, {.code = SOBJSID_SE_DELAY, .iparam = frames}); }

void CSceneObjSeq::SePlay(int snd_id, int se_no, int play_id) {
    Queue(kSe, {.code = SOBJSID_SE_PLAY, .iparam = snd_id, .iparam2 = se_no, .iparam3 = play_id});
}

void CSceneObjSeq::SeStop(int snd_id, int se_no, int play_id) {
    Queue(kSe, {.code = SOBJSID_SE_STOP, .iparam = snd_id, .iparam2 = se_no, .iparam3 = play_id});
}

// Sits on the sound track, so it is timed by SeDelay and not by the position steps.
void CSceneObjSeq::ResetDAPosition(int count) { Queue(kSe, {.code = SOBJSID_RESET_DA_POSITION, .iparam = count}); }

}  // namespace kx
