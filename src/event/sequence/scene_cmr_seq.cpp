/*
 * Stores a cut scene's camera steps and plays them back frame by frame. The builder methods only
 * append a record to one of five tracks, all fed from one pool, so nothing moves until Play
 * reaches that record. Play reads the camera's pose into mNowPos and mNowRef, lets the tracks
 * change it in a fixed order through the functions in mFunc, and then writes it back. While an
 * object is followed, the writing is left to a late proc on the character instead.
 */
#include "event/sequence/scene_cmr_seq.hpp"

#include "chara/character2.hpp"
#include "chara/stage_character.hpp"
#include "field/chara/camera_control.hpp"
#include "script/script_func.hpp"
#include "script/script_function_data.hpp"

namespace kx {

using namespace CSceneCmrSeqFunc;

void CameraSequenceState::DeriveAngles() {
    const Vec3 view = mNowRef - mNowPos;
    // The view is negated below, so the angle points from the target to the camera. A camera at
    // (3, 2, 0) that looks at the origin gets the angle pi/2, the height 2 and the distance 3.
    const Vec3 level = engine::Normalized(Vec3(view.x, 0.0f, view.z));
    mNowAngle = std::atan2(-level.x, -level.z);
    mNowHeight = mNowPos.y - mNowRef.y;
    mNowDist = mg_calc::mgDistVectorXZ(view);
}

void CSceneCmrSeq::ZeroInitialize() {
    // The pool is let go first, so that the loop in Clear finds no record to touch.
    mSeq = {};
    Clear();
}

void CSceneCmrSeq::Initialize(std::span<SEN_CMR_SEQ> pool) {
    mSeq = pool;
    Clear();
    mAci.Initialize();
    // The Anxiety step multiplies these values in place, and Clear does not restore them. Only
    // this call brings back the starting values.
    mAci.roll_length = 0.0061359233f;
    mAci.shake_length = {0.002f, 0.006f, 0.0015f, 0.0005f};
    mAci.shake_step = {0.09738937f, 1.2597786f, 0.11623893f, 0.3173009f};
    mAci.roll_step = {0.02199115f, 0.03455752f, 0.07225663f, 0.091106184f};
}

void CSceneCmrSeq::Clear() {
    // The assignment through the base resets the inherited state alone; the pool, the handles and
    // the sway are kept. The tracks must be emptied along with the records, because they point
    // into them.
    static_cast<CameraSequenceState&>(*this) = {};
    mCmrPas.Initialize();
    mPrSeq = mAhdSeq = mFadeSeq = mQuakeSeq = mCharaSeq = {};
    for (SEN_CMR_SEQ& record : mSeq) record.Initial();
}

void CSceneCmrSeq::Play() {
    const ScriptFunctionData& data = ScriptFunc::Data();
    mNowCameraID = data.GetActiveCameraID();
    CCameraControl* camera = data.GetCamera(mNowCameraID);
    if (!camera || !mEohMother) return Clear();

    // A shake must not add up in the camera's resting pose.
    mNowPos = mQuakeFlg ? mQuakePos : camera->GetPos();
    // Position and target must come from the same source, or the angles derived next would mix a
    // shaken point with a resting one.
    mNowRef = mQuakeFlg ? mQuakeRef : camera->GetRef();
    DeriveAngles();

    // The order counts. An angle move places the camera around the target that the first track has
    // just moved, and so replaces that track's position. The quake comes after both, so the
    // resting pose that it saves holds this frame's motion. The character track comes last and
    // sees the shaken line of sight.
    PlayTrack(mPrSeq, mPrKeep);
    PlayTrack(mAhdSeq, mAhdKeep);
    PlayTrack(mFadeSeq);
    PlayTrack(mQuakeSeq);
    PlayTrack(mCharaSeq);

    // The flag is tested after the tracks, so a step that starts or releases following takes
    // effect in the same frame.
    if (mSyncFlg) {
        QueueFollow();
    } else {
        camera->SetPos(mNowPos);
        camera->SetRef(mNowRef);
    }
    mAci.Step(camera);
}

/// `keep` is the player's own field, which a step may set on the way.
void CSceneCmrSeq::PlayTrack(Track& track, SEN_CMR_SEQ* const& keep) {
    // A loop in which no step takes time runs one lap a frame.
    bool lapBegun = false;
    // Steps that take no time run one after another within this loop; the first one that suspends
    // ends the track's frame.
    while (track.now) {
        const SCMRSID code = track.now->code;
        // The code is the index into mFunc, so it is checked before the call. A code out of range
        // ends the track.
        if (code <= SCMRSID_NON_FUNC || code >= SCMRSID_MAX) break;
        const int result = mFunc[code](*track.now, *this);
        if (result == SRC_SUSPEND) return;
        if (result == SRC_KEEP_RET) {
            if (!keep) return track.Clear();
            // The track stays on its return step, which runs again in the next frame and then
            // jumps back.
            if (lapBegun) return;
            track.now = keep;
        }
        // After a jump this marks the lap as begun, and Advance then moves past the keep step
        // without running it again.
        lapBegun |= track.now == keep;
        // The keep step sets `keep` during its own call, so its record already stays out of the
        // pool here. That is why `keep` is a reference and not a copied pointer.
        track.Advance(!keep);
    }
    track = {};
}

/// The camera is placed after the character's animation, so that it does not lag a frame behind.
void CSceneCmrSeq::QueueFollow() {
    const ScriptEventObjectHandle& handle = mEohMother->At(mSyncEohId);
    // The kind is checked before mChara is used, as only a character handle has a stage character.
    if (handle.mKind() != EOHKIND::EOH_KIND_CHAR || !handle.HasObject()) return;
    if (StageCharacter* model = handle.mChara().stageCharacter)
        model->AddLateUpdateProc(MakeRef<StageCharacter::CameraFollowFrameProc>(this));
}

// The builders share the record's general fields, so each one must fill those that its function in
// mFunc reads.
void CSceneCmrSeq::PRDelay(int frm) { mPrSeq.Append(mSeq, {.code = SCMRSID_PRDELAY, .iparam = frm}); }

void CSceneCmrSeq::SetPos(Vec3 pos) { mPrSeq.Append(mSeq, {.code = SCMRSID_SET_POS, .pos = pos}); }

void CSceneCmrSeq::SetRef(Vec3 refer) { mPrSeq.Append(mSeq, {.code = SCMRSID_SET_REF, .refer = refer}); }

void CSceneCmrSeq::Move(Vec3 pos, Vec3 refer, int frm) {
    mPrSeq.Append(mSeq, {.code = SCMRSID_MOVE, .pos = pos, .refer = refer, .iparam = frm});
}

void CSceneCmrSeq::Move2(Vec3 pos, Vec3 refer, int frm, int type, float wait) {
    // The easing type travels in iparam2 and the easing fraction in param3, where MoveEased looks
    // for them.
    mPrSeq.Append(mSeq,
                  {.code = SCMRSID_MOVE2, .pos = pos, .refer = refer, .iparam = frm, .iparam2 = type, .param3 = wait});
}

void CSceneCmrSeq::MoveRef(Vec3 refer, int frm) {
    mPrSeq.Append(mSeq, {.code = SCMRSID_MOVE_REF, .refer = refer, .iparam = frm});
}

void CSceneCmrSeq::MoveRef2(Vec3 refer, int frm, int type, float wait) {
    mPrSeq.Append(mSeq, {.code = SCMRSID_MOVE_REF2, .refer = refer, .iparam = frm, .iparam2 = type, .param3 = wait});
}

void CSceneCmrSeq::MovePos(Vec3 pos, int frm) {
    mPrSeq.Append(mSeq, {.code = SCMRSID_MOVE_POS, .pos = pos, .iparam = frm});
}

void CSceneCmrSeq::MovePos2(Vec3 pos, int frm, int type, float wait) {
    mPrSeq.Append(mSeq, {.code = SCMRSID_MOVE_POS2, .pos = pos, .iparam = frm, .iparam2 = type, .param3 = wait});
}

void CSceneCmrSeq::InitPas() { mPrSeq.Append(mSeq, {.code = SCMRSID_INIT_PAS}); }

void CSceneCmrSeq::SetPasFrm(int frm) { mPrSeq.Append(mSeq, {.code = SCMRSID_SET_PAS_FRM, .iparam = frm}); }

void CSceneCmrSeq::AddPas(Vec3 pos, Vec3 refer) {
    mPrSeq.Append(mSeq, {.code = SCMRSID_ADD_PAS, .pos = pos, .refer = refer});
}

void CSceneCmrSeq::StartPas() { mPrSeq.Append(mSeq, {.code = SCMRSID_START_PAS}); }

void CSceneCmrSeq::PRSlowing(float slow, int frame) {
    // The length goes into iparam2 here and not into iparam as for the moves; scsPRSlowing reads
    // it there.
    mPrSeq.Append(mSeq, {.code = SCMRSID_PR_SLOW, .param = slow, .iparam2 = frame});
}

void CSceneCmrSeq::PRKeep() { mPrSeq.Append(mSeq, {.code = SCMRSID_PR_KEEP}); }

void CSceneCmrSeq::PRReturn() { mPrSeq.Append(mSeq, {.code = SCMRSID_PR_RETURN}); }

void CSceneCmrSeq::AHDDelay(int frm) { mAhdSeq.Append(mSeq, {.code = SCMRSID_AHDDELAY, .iparam = frm}); }

void CSceneCmrSeq::SetAngle(float ang) { mAhdSeq.Append(mSeq, {.code = SCMRSID_SET_ANGLE, .param = ang}); }

void CSceneCmrSeq::SetHeight(float height) { mAhdSeq.Append(mSeq, {.code = SCMRSID_SET_HEIGHT, .param = height}); }

void CSceneCmrSeq::SetDist(float dist) { mAhdSeq.Append(mSeq, {.code = SCMRSID_SET_DIST, .param = dist}); }

void CSceneCmrSeq::SetAHD(float ang, float height, float dist) {
    // Angle, height and distance travel as x, y and z of `pos`, which lets the steps treat them as
    // one vector.
    mAhdSeq.Append(mSeq, {.code = SCMRSID_SET_AHD, .pos = {ang, height, dist}});
}

void CSceneCmrSeq::MoveAHD(float ang, float height, float dist, int frm) {
    mAhdSeq.Append(mSeq, {.code = SCMRSID_MOVE_AHD, .pos = {ang, height, dist}, .iparam = frm});
}

void CSceneCmrSeq::MoveAHD2(float ang, float height, float dist, int frm, int type, float wait) {
    mAhdSeq.Append(
        mSeq, {.code = SCMRSID_MOVE_AHD2, .pos = {ang, height, dist}, .iparam = frm, .iparam2 = type, .param3 = wait});
}

void CSceneCmrSeq::SetSyncObj(int eoh_id, Vec3 ofs_ref, float ang, float height, float dist, int mode,
                              std::string name) {
    // An empty name becomes nullopt, which stands for the object itself.
    mAhdSeq.Append(mSeq, {.code = SCMRSID_SET_SYNC_OBJ,
                          .pos = {ang, height, dist},
                          .refer = ofs_ref,
                          .iparam = eoh_id,
                          .iparam2 = mode,
                          .name = name.empty() ? std::nullopt : std::optional(std::move(name))});
}

void CSceneCmrSeq::SetSyncObj(int eoh_id, std::optional<std::string> name) {
    // The name is passed on unchanged, so here only nullopt means the object itself, while an
    // empty string remains a name.
    mAhdSeq.Append(
        mSeq, {.code = SCMRSID_SET_SYNC_OBJ, .iparam = eoh_id, .iparam2 = CMRSSCM_CAMREF, .name = std::move(name)});
}

void CSceneCmrSeq::ReleaseSyncObj() { mAhdSeq.Append(mSeq, {.code = SCMRSID_RELEASE_SYNC_OBJ}); }

void CSceneCmrSeq::AHDSlowing(float slow, int frame) {
    mAhdSeq.Append(mSeq, {.code = SCMRSID_AHD_SLOWING, .param = slow, .iparam2 = frame});
}

void CSceneCmrSeq::AHDKeep() { mAhdSeq.Append(mSeq, {.code = SCMRSID_AHD_KEEP}); }

void CSceneCmrSeq::AHDReturn() { mAhdSeq.Append(mSeq, {.code = SCMRSID_AHD_RETURN}); }

void CSceneCmrSeq::FadeDelay(int cnt) { mFadeSeq.Append(mSeq, {.code = SCMRSID_FASE_DELAY, .iparam = cnt}); }

void CSceneCmrSeq::FadeInit() { mFadeSeq.Append(mSeq, {.code = SCMRSID_FASE_INIT}); }

void CSceneCmrSeq::FadeIn(int cnt, float r, float g, float b) {
    mFadeSeq.Append(mSeq, {.code = SCMRSID_FASE_IN, .pos = {r, g, b}, .iparam = cnt});
}

void CSceneCmrSeq::FadeOut(int cnt, float r, float g, float b) {
    mFadeSeq.Append(mSeq, {.code = SCMRSID_FASE_OUT, .pos = {r, g, b}, .iparam = cnt});
}

void CSceneCmrSeq::QuakeDelay(int frame) { mQuakeSeq.Append(mSeq, {.code = SCMRSID_QUAKE_DELAY, .iparam = frame}); }

void CSceneCmrSeq::Quake(Vec3 quake, int frame) {
    mQuakeSeq.Append(mSeq, {.code = SCMRSID_QUAKE, .pos = quake, .iparam = frame});
}

void CSceneCmrSeq::Quake2(Vec3 quake, int frame) {
    // With a negative length the nod is endless, and the length's size divides the strength: y 0.6
    // and frame -3 give -0.2. The sign does not matter much, as the nod swings both ways.
    mQuakeSeq.Append(mSeq, {.code = SCMRSID_QUAKE2,
                            .pos = {0.0f, frame < 0 ? quake.y / static_cast<float>(frame) : quake.y, 0.0f},
                            .iparam = frame});
}

void CSceneCmrSeq::Anxiety(float a_len, Vec3 len, int frame) {
    mQuakeSeq.Append(mSeq, {.code = SCMRSID_ANXIETY, .pos = len, .iparam = frame, .param2 = a_len});
}

void CSceneCmrSeq::CharaDelay(int frame) { mCharaSeq.Append(mSeq, {.code = SCMRSID_CHARA_DELAY, .iparam = frame}); }

void CSceneCmrSeq::CharaAttach(int chr_no, float dist, int frame) {
    mCharaSeq.Append(mSeq, {.code = SCMRSID_CHARA_ATTACH, .iparam = chr_no, .param2 = dist, .iparam3 = frame});
}

}  // namespace kx
