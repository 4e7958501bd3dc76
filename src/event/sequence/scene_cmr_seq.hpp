#pragma once

#include <span>

#include "app/camera_id.hpp"
#include "event/sequence/anxiety_camera_info.hpp"
#include "event/sequence/camera_pas.hpp"
#include "event/sequence/scene_cmr_seq_func.hpp"
#include "event/sequence/sequence_track.hpp"

namespace kx {

class ScriptEventObjectHandleMother;

/// What the steps of a camera sequence work on. CSceneCmrSeq::Clear resets all of it.
struct CameraSequenceState {
    /// While a keep point is set, the steps that its track passes stay out of the pool.
    SEN_CMR_SEQ* mPrKeep = nullptr;
    SEN_CMR_SEQ* mAhdKeep = nullptr;
    /// The frame that each track's step has reached.
    int mPrCnt = 0, mAhdCnt = 0, mFadeCnt = 0, mQuakeCnt = 0, mCharaCnt = 0;

    /// The camera, as two points and as its place around the second. The distance is horizontal.
    Vec3 mNowPos, mNowRef;
    float mNowAngle = 0.0f, mNowHeight = 0.0f, mNowDist = 0.0f;

    // Following an object; see StageCharacter::CameraFollowFrameProc.
    bool mSyncFlg = false;
    int mSyncEohId = -1;
    int mSyncMode = CSceneCmrSeqFunc::CMRSSCM_WORLD;
    Vec3 mSyncOfsRef;
    float mSyncAngle = 0.0f, mSyncHeight = 0.0f, mSyncDist = 0.0f;
    /// The node that is followed; none for the object itself. The empty name is searched for like any other.
    std::optional<std::string> mSyncFname = "";

    /// A move's full speed. `mOneAhd` and `mSlowAhd` hold angle, height and distance.
    Vec3 mOnePos, mOneRef, mOneAhd;
    /// An eased move's speed, its change and its easing frames. The two tracks that ease share them.
    Vec3 mStPos, mStRef, mVeloPos, mVeloRef;
    int mAsFrame = 0;
    /// The last motion, which the slowing steps continue.
    Vec3 mSlowPos, mSlowRef, mSlowAhd;

    bool mQuakeFlg = false;
    /// The amplitude, and the camera before it was shaken.
    Vec3 mQuake, mQuakePos, mQuakeRef;

    /// Sets angle, height and distance from the two points.
    void DeriveAngles();
};

/// Moves the scene's camera through the timed steps of a cut scene, on five tracks that run side by side. Lengths are
/// in calls of Play, angles in radians. A step that finds the pool full is lost.
class CSceneCmrSeq : public CameraSequenceState, public engine::Linkable {
public:
    /// Takes its steps from `pool`, which must outlive it, as must `handles`. Also stops and retunes the sway.
    void Initialize(std::span<SEN_CMR_SEQ> pool);
    /// Forgets the pool and the tracks without freeing a step.
    void ZeroInitialize();
    void SetEventObjectHandleMother(ScriptEventObjectHandleMother* handles) { mEohMother = handles; }
    /// Stops everything but the sway, and frees the whole pool.
    void Clear();
    /// One game frame of the event scene's active camera. Without a camera or handles it clears the sequence.
    void Play();
    /// The character track does not count.
    bool CheckEnd() const { return !mPrSeq.now && !mAhdSeq.now && !mFadeSeq.now && CheckEndQuake(); }
    bool CheckEndQuake() const { return !mQuakeSeq.now; }

    // The position and the point looked at. A name that ends in 2 is an eased move: `type` is a CMTYPE_, and `wait`
    // the length of the easing as a fraction of `frm`.
    void PRDelay(int frm);
    void SetPos(Vec3 pos);
    void SetRef(Vec3 refer);
    void Move(Vec3 pos, Vec3 refer, int frm);
    void Move2(Vec3 pos, Vec3 refer, int frm, int type, float wait);
    void MoveRef(Vec3 refer, int frm);
    void MoveRef2(Vec3 refer, int frm, int type, float wait);
    void MovePos(Vec3 pos, int frm);
    void MovePos2(Vec3 pos, int frm, int type, float wait);
    void InitPas();
    void SetPasFrm(int frm);
    void AddPas(Vec3 pos, Vec3 refer);
    void StartPas();
    /// Continues the last Move or path, multiplying its speed by `slow` in each frame.
    void PRSlowing(float slow, int frame);
    /// The steps between these two repeat until Clear.
    void PRKeep();
    void PRReturn();

    // Angle, height and distance, and following the character of a handle.
    void AHDDelay(int frm);
    void SetAngle(float ang);
    void SetHeight(float height);
    void SetDist(float dist);
    void SetAHD(float ang, float height, float dist);
    void MoveAHD(float ang, float height, float dist, int frm);
    void MoveAHD2(float ang, float height, float dist, int frm, int type, float wait);
    /// The empty name follows the object itself.
    void SetSyncObj(int eoh_id, Vec3 ofs_ref, float ang, float height, float dist, int mode, std::string name);
    /// Only the point looked at follows.
    void SetSyncObj(int eoh_id, std::optional<std::string> name);
    void ReleaseSyncObj();
    void AHDSlowing(float slow, int frame);
    void AHDKeep();
    void AHDReturn();

    // Of the fade steps only the delay has an effect.
    void FadeDelay(int cnt);
    void FadeInit();
    void FadeIn(int cnt, float r, float g, float b);
    void FadeOut(int cnt, float r, float g, float b);

    // A quake or an attachment with a negative length never ends.
    void QuakeDelay(int frame);
    /// Shifts the camera without turning it.
    void Quake(Vec3 quake, int frame);
    /// Makes the camera nod; only y is used.
    void Quake2(Vec3 quake, int frame);
    /// Starts the sway, and multiplies its roll by `a_len`, and its length, speed and roll speed by `len`.
    void Anxiety(float a_len, Vec3 len, int frame);
    void CharaDelay(int frame);
    /// Holds a scene character on the line of sight.
    void CharaAttach(int chr_no, float dist, int frame);

    CAnxietyCameraInfo mAci;
    ScriptEventObjectHandleMother* mEohMother = nullptr;
    CameraID mNowCameraID = CameraID::EVENT;
    CCameraPas mCmrPas;

private:
    using Track = SequenceTrack<SEN_CMR_SEQ>;

    void PlayTrack(Track& track, SEN_CMR_SEQ* const& keep = nullptr);
    void QueueFollow();

    std::span<SEN_CMR_SEQ> mSeq;
    Track mPrSeq, mAhdSeq, mFadeSeq, mQuakeSeq, mCharaSeq;
};

}  // namespace kx
