#pragma once

#include <span>

#include "event/sequence/chara_pas.hpp"
#include "event/sequence/scene_obj_seq_func.hpp"
#include "event/sequence/sequence_track.hpp"

namespace kx {

class ScriptEventObjectHandleMother;

/// What the steps of an object sequence work on. CSceneObjSeq::Clear resets all of it.
struct ObjectSequenceState {
    /// The handle that is driven; negative while the player is unbound.
    int mEohNo = -1;
    /// The frame that each track's step has reached.
    int mPosCnt = 0, mRotCnt = 0, mMotCnt = 0, mAnmCnt = 0, mColCnt = 0, mScaleCnt = 0, mSeCnt = 0;
    /// Read from the object before a frame's steps, and written back after them.
    Vec3 mNowPos, mNowRot;
    /// The change in one frame, at full speed.
    Vec3 mOnePos, mOneRot, mOneScale;
    Vec4 mOneCol;
    /// An eased move's speed, its change and its easing frames.
    Vec3 mStPos, mStRot, mVeloPos, mVeloRot;
    int mAsPframe = 0, mAsRframe = 0;
    Vec3 mJumpSpos, mJumpEpos;
};

/// Moves the object of one handle through the timed steps of a cut scene, on seven tracks that run side by side.
/// Lengths are in calls of Play, angles in radians. A step that finds the pool full is lost.
class CSceneObjSeq : public ObjectSequenceState {
public:
    /// Takes its steps from `pool`, which must outlive it, as must `handles`. It forgets the handles and frees the
    /// whole pool, so initialise all the players that share one together.
    void Initialize(std::span<SEN_OBJ_SEQ> pool);
    void SetEventObjectHandleMother(ScriptEventObjectHandleMother* handles) { mEohMother = handles; }
    /// Steps wait until a handle is bound.
    void SetEohNo(int eoh_no) { mEohNo = eoh_no; }
    /// Frees this player's steps and unbinds it.
    void Clear();
    /// One game frame. The failures of the handle table pass through as ScriptAssertException.
    void Play();
    bool CheckEnd() const;
    /// The two then share their steps.
    void Copy(const CSceneObjSeq& obj) { *this = obj; }

    // Position. A name that ends in 2 is an eased move: `type` is a CMTYPE_, and `wait` the length of the easing as a
    // fraction of `frames`. Move and AddPos take a CHRS_MOVE_TYPE_.
    void PosDelay(int frames);
    void SetPos(Vec3 position);
    void Move(Vec3 target, int frames, int type);
    void Move2(Vec3 target, int frames, int type, float wait);
    void InitPas();
    void SetPasFrm(int frames);
    void AddPas(Vec3 point);
    /// With `col` 1 the object keeps to the ground.
    void StartPas(int col);
    void Jump(Vec3 target, float gravity, int frames);
    void AddPos(Vec3 velocity, int frames, int type);
    /// These two hold the object on a node of another handle, or before the camera; for ever if `frames` is negative.
    void SetEohFramePos(int eoh_no, std::string node, int frames, Vec3 offset);
    void AttachCamera(float distance, int frames);

    // Rotation.
    void RotDelay(int frames);
    void SetRot(Vec3 rotation);
    /// With negative `frames` it spins for ever, by `target` in each frame.
    void Rotation(Vec3 target, int frames);
    void Rotation2(Vec3 target, int frames, int type, float wait);
    /// Turns to face a point; with no frames it does nothing.
    void Reference(Vec3 point, int frames);

    // Motion. `type` is a combination of MTN.
    void MotionDelay(int frames);
    void SetMotion(std::string name, int type, float step);
    /// Waits for the present motion to end first.
    void NextMotion(std::string name, int type, float step);
    void MotionWait();
    void SetMotionTrg();
    /// Never ends.
    void MotionTrgWait();
    void SetStep(float step);
    void SetChengeStep(float step);
    void ResetMotion();
    void SetMotionNowTime(float time);
    void SetMotionWaitTime(float wait);
    void NormalDrive();

    // Texture animation, colour and scale: a track each.
    void TexAnimeDelay(int frames);
    /// The empty name with the flag 0 switches all off.
    void TexAnime(std::string name, int flag);
    void ColorDelay(int frames);
    void SetColor(Vec4 color, int frames);
    void ScaleDelay(int frames);
    void SetScale(Vec3 scale, int frames);

    // The sound effects' track. `play_id` is kept but not used.
    void SeDelay(int frames);
    void SePlay(int snd_id, int se_no, int play_id);
    void SeStop(int snd_id, int se_no, int play_id);
    void ResetDAPosition(int count);

    ScriptEventObjectHandleMother* mEohMother = nullptr;
    CCharaPas mChrPas;

private:
    using Track = SequenceTrack<SEN_OBJ_SEQ>;
    /// In the order of playing.
    enum TrackNo { kPos, kRot, kMot, kAnm, kCol, kScale, kSe, kTrackCount };

    void Queue(TrackNo track, SEN_OBJ_SEQ step) { mTracks[track].Append(mSeq, std::move(step)); }
    bool ReadObject();
    void PlaySubFunc(Track& track);

    std::span<SEN_OBJ_SEQ> mSeq;
    std::array<Track, kTrackCount> mTracks;
};

}  // namespace kx
