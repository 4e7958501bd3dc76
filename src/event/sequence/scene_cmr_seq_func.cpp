/*
 * Carries out the steps of the camera tracks; PlayTrack calls these functions through mFunc, whose
 * entries must stay in the order of the SCMRSID codes. A function gets its record and the
 * sequence, and its result tells the track to wait for the next frame, to go on at once or to jump
 * back to the keep point. Steps that last count their calls in their track's counter, and a count
 * of zero marks the first call. The motion gathers in mNowPos and mNowRef, or in the mSync fields
 * while an object is followed, and Play passes it on after the tracks.
 */
#include "event/sequence/scene_cmr_seq_func.hpp"

#include "chara/character2.hpp"
#include "engine/core/clock.hpp"
#include "event/sequence/scene_cmr_seq.hpp"
#include "event/sequence/sequence_math.hpp"
#include "script/script_func.hpp"
#include "script/script_function_data.hpp"

namespace kx::CSceneCmrSeqFunc {
namespace {

/// The counter of an endless nod starts again after this.
constexpr int kEndlessQuakeCount = 100;

int Delay(int& counter, int frames) { return CountFrame(counter, frames) ? SRC_SUSPEND : SRC_NEXT; }

// The steps of a track share one counter, so it must be back at zero before the next step starts,
// or that step would miss its first-call setup.
int Finish(int& counter) {
    counter = 0;
    return SRC_NEXT;
}

int Continue(int& counter) {
    ++counter;
    return SRC_SUSPEND;
}

Vec3 PerFrame(Vec3 way, const SEN_CMR_SEQ& seq) { return way / static_cast<float>(seq.iparam); }

// Fills the first and the last entry of mFunc. It would hold a track for good, but PlayTrack ends
// a track with such a code before making the call.
int scsDummy(SEN_CMR_SEQ&, CSceneCmrSeq&) { return SRC_SUSPEND; }
int scsPRDelay(SEN_CMR_SEQ& seq, CSceneCmrSeq& scs) { return Delay(scs.mPrCnt, seq.iparam); }
int scsAHDDelay(SEN_CMR_SEQ& seq, CSceneCmrSeq& scs) { return Delay(scs.mAhdCnt, seq.iparam); }
int scsFadeDelay(SEN_CMR_SEQ& seq, CSceneCmrSeq& scs) { return Delay(scs.mFadeCnt, seq.iparam); }
int scsQuakeDelay(SEN_CMR_SEQ& seq, CSceneCmrSeq& scs) { return Delay(scs.mQuakeCnt, seq.iparam); }
int scsCharaDelay(SEN_CMR_SEQ& seq, CSceneCmrSeq& scs) { return Delay(scs.mCharaCnt, seq.iparam); }
int scsFadeInit(SEN_CMR_SEQ&, CSceneCmrSeq&) { return SRC_NEXT; }
int scsFadeIn(SEN_CMR_SEQ&, CSceneCmrSeq&) { return SRC_NEXT; }
int scsFadeOut(SEN_CMR_SEQ&, CSceneCmrSeq&) { return SRC_NEXT; }

// The position and the point looked at

int scsSetPos(SEN_CMR_SEQ& seq, CSceneCmrSeq& scs) {
    scs.mNowPos = seq.pos;
    scs.DeriveAngles();
    return SRC_NEXT;
}

int scsSetRef(SEN_CMR_SEQ& seq, CSceneCmrSeq& scs) {
    scs.mNowRef = seq.refer;
    scs.DeriveAngles();
    return SRC_NEXT;
}

/// One of the camera's two points, with what a move keeps for it.
struct MovedPoint {
    Vec3 target;
    // These refer to fields of the sequence, because a move lasts many calls and each call builds
    // its MovedPoint anew.
    Vec3 &now, &full, &speed, &change;
};
using MovedPoints = std::initializer_list<MovedPoint>;

MovedPoint Position(const SEN_CMR_SEQ& seq, CSceneCmrSeq& scs) {
    return {seq.pos, scs.mNowPos, scs.mOnePos, scs.mStPos, scs.mVeloPos};
}

MovedPoint LookAt(const SEN_CMR_SEQ& seq, CSceneCmrSeq& scs) {
    return {seq.refer, scs.mNowRef, scs.mOneRef, scs.mStRef, scs.mVeloRef};
}

/// The first frame only measures the way, and the frame after the last arrives.
int MoveStraight(const SEN_CMR_SEQ& seq, CSceneCmrSeq& scs, MovedPoints points) {
    for (const MovedPoint& point : points) {
        // This test comes first, so a length of zero jumps to the target and never reaches the
        // division. Setting the target outright also removes the rounding error of the sums. From
        // 0 to 8 in 4 frames, the first call measures 2, the next three reach 2, 4 and 6, and the
        // fifth sets 8.
        if (scs.mPrCnt >= seq.iparam) {
            point.now = point.target;
        } else if (scs.mPrCnt == 0) {
            point.full = PerFrame(point.target - point.now, seq);
        } else {
            point.now += point.full;
        }
    }
    return Delay(scs.mPrCnt, seq.iparam);
}

int MoveEased(const SEN_CMR_SEQ& seq, CSceneCmrSeq& scs, MovedPoints points) {
    // The Easing is rebuilt in every call, so its length is kept in mAsFrame between frames.
    Easing easing{seq.iparam, seq.iparam2, scs.mAsFrame};
    // Nothing is added in the closing call, and the target is not set outright as in MoveStraight;
    // the eased motions alone bring the camera there.
    if (easing.IsOver(scs.mPrCnt)) return Finish(scs.mPrCnt);
    if (scs.mPrCnt == 0) easing.length = scs.mAsFrame = Easing::Length(seq.param3, seq.iparam);
    for (const MovedPoint& point : points) {
        if (scs.mPrCnt == 0) {
            point.full = PerFrame(point.target - point.now, seq);
            easing.Start(point.full, point.speed, point.change);
        } else {
            easing.Step(scs.mPrCnt, point.full, point.speed, point.change, [&](Vec3 motion) { point.now += motion; });
        }
    }
    return Continue(scs.mPrCnt);
}

int scsMove(SEN_CMR_SEQ& seq, CSceneCmrSeq& scs) {
    const int result = MoveStraight(seq, scs, {Position(seq, scs), LookAt(seq, scs)});
    // The counter is 1 only after the first call, when the speeds have just been measured. The
    // moves of a single point and the eased moves leave the slowing speeds alone.
    if (scs.mPrCnt == 1) {
        scs.mSlowPos = scs.mOnePos;
        scs.mSlowRef = scs.mOneRef;
    }
    return result;
}

int scsMovePos(SEN_CMR_SEQ& seq, CSceneCmrSeq& scs) { return MoveStraight(seq, scs, {Position(seq, scs)}); }
int scsMoveRef(SEN_CMR_SEQ& seq, CSceneCmrSeq& scs) { return MoveStraight(seq, scs, {LookAt(seq, scs)}); }
int scsMove2(SEN_CMR_SEQ& seq, CSceneCmrSeq& scs) {
    return MoveEased(seq, scs, {Position(seq, scs), LookAt(seq, scs)});
}
int scsMovePos2(SEN_CMR_SEQ& seq, CSceneCmrSeq& scs) { return MoveEased(seq, scs, {Position(seq, scs)}); }
int scsMoveRef2(SEN_CMR_SEQ& seq, CSceneCmrSeq& scs) { return MoveEased(seq, scs, {LookAt(seq, scs)}); }

int scsPRSlowing(SEN_CMR_SEQ& seq, CSceneCmrSeq& scs) {
    // The move before may have arrived in this same frame, so the first call adds no second motion
    // to it.
    if (scs.mPrCnt == 0) return Continue(scs.mPrCnt);
    if (scs.mPrCnt >= seq.iparam2) {
        scs.mSlowPos = scs.mSlowRef = Vec3();
        return Finish(scs.mPrCnt);
    }
    // The speed is scaled first and then added. With speed 2, factor 0.5 and length 4, the calls
    // after the first add 1, 0.5 and 0.25, and the fifth call ends the step.
    scs.mNowPos += scs.mSlowPos *= seq.param;
    scs.mNowRef += scs.mSlowRef *= seq.param;
    return Continue(scs.mPrCnt);
}

int scsInitPas(SEN_CMR_SEQ&, CSceneCmrSeq& scs) {
    // This also sets the path's frame count to zero, so SetPasFrm has to come after InitPas.
    scs.mCmrPas.Initialize();
    return SRC_NEXT;
}

int scsSetPasFrm(SEN_CMR_SEQ& seq, CSceneCmrSeq& scs) {
    scs.mCmrPas.SetFrame(seq.iparam);
    return SRC_NEXT;
}

int scsAddPas(SEN_CMR_SEQ& seq, CSceneCmrSeq& scs) {
    // The result is dropped: a point that finds the table full is left out, and the sequence goes
    // on.
    scs.mCmrPas.AddCameraPas(seq.pos, seq.refer);
    return SRC_NEXT;
}

int scsStartPas(SEN_CMR_SEQ&, CSceneCmrSeq& scs) {
    // The counter serves only as a mark that the path has been started; the path itself knows when
    // it ends.
    if (scs.mPrCnt == 0) {
        scs.mCmrPas.Setup();
        scs.mCmrPas.Run();
        scs.mPrCnt = 1;
    }
    const Vec3 lastPos = scs.mNowPos, lastRef = scs.mNowRef;
    scs.mCmrPas.Step(scs.mNowPos, scs.mNowRef);
    // The motion is taken anew in each frame, so a slowing step that follows continues with the
    // speed of the path's last frame.
    scs.mSlowPos = scs.mNowPos - lastPos;
    scs.mSlowRef = scs.mNowRef - lastRef;
    return scs.mCmrPas.CheckEnd() ? Finish(scs.mPrCnt) : SRC_SUSPEND;
}

int scsPRKeep(SEN_CMR_SEQ& seq, CSceneCmrSeq& scs) {
    scs.mPrKeep = &seq;
    return SRC_NEXT;
}

int scsPRReturn(SEN_CMR_SEQ&, CSceneCmrSeq&) { return SRC_KEEP_RET; }

// Angle, height and distance, which travel together as a vector

Vec3 Ahd(const CSceneCmrSeq& scs) {
    return scs.mSyncFlg ? Vec3(scs.mSyncAngle, scs.mSyncHeight, scs.mSyncDist)
                        : Vec3(scs.mNowAngle, scs.mNowHeight, scs.mNowDist);
}

void Place(CSceneCmrSeq& scs, Vec3 ahd) {
    scs.mNowAngle = ahd.x;
    scs.mNowHeight = ahd.y;
    scs.mNowDist = ahd.z;
    // The target stays where it is and the position is rebuilt from it, so a position set earlier
    // in the frame is lost.
    scs.mNowPos = scs.mNowRef + OrbitOffset(ahd.x, ahd.y, ahd.z);
}

/// While the camera follows an object, this only changes how it follows.
void SetAhd(CSceneCmrSeq& scs, Vec3 ahd) {
    if (!scs.mSyncFlg) return Place(scs, ahd);
    scs.mSyncAngle = ahd.x;
    scs.mSyncHeight = ahd.y;
    scs.mSyncDist = ahd.z;
}

void ChangeAhd(CSceneCmrSeq& scs, Vec3 change) {
    const Vec3 ahd = Ahd(scs) + change;
    // Only the angle is wrapped, since height and distance have no period.
    SetAhd(scs, {WrapOnce(ahd.x), ahd.y, ahd.z});
}

/// Height and distance are measured from where the camera stands, even while it follows.
Vec3 AhdPerFrame(const SEN_CMR_SEQ& seq, const CSceneCmrSeq& scs) {
    // The angle's difference is wrapped before it is divided, because that decides which way round
    // the camera turns. Dividing first would leave each share too small for the wrap to matter.
    return PerFrame({WrapOnce(seq.pos.x - Ahd(scs).x), seq.pos.y - scs.mNowHeight, seq.pos.z - scs.mNowDist}, seq);
}

void PlaceHorizontally(CSceneCmrSeq& scs) {
    // The offset is taken at height zero and the camera's own y is kept, so a change of angle or
    // distance does not lift it.
    const Vec3 place = scs.mNowRef + OrbitOffset(scs.mNowAngle, 0.0f, scs.mNowDist);
    scs.mNowPos = {place.x, scs.mNowPos.y, place.z};
}

int scsSetAngle(SEN_CMR_SEQ& seq, CSceneCmrSeq& scs) {
    // Unlike SetAHD, the three single setters write the camera's own values even while it follows
    // an object; the mSync fields stay as they are.
    scs.mNowAngle = seq.param;
    PlaceHorizontally(scs);
    return SRC_NEXT;
}

int scsSetHeight(SEN_CMR_SEQ& seq, CSceneCmrSeq& scs) {
    scs.mNowHeight = seq.param;
    scs.mNowPos.y = scs.mNowRef.y + seq.param;
    return SRC_NEXT;
}

int scsSetDist(SEN_CMR_SEQ& seq, CSceneCmrSeq& scs) {
    scs.mNowDist = seq.param;
    PlaceHorizontally(scs);
    return SRC_NEXT;
}

int scsSetAHD(SEN_CMR_SEQ& seq, CSceneCmrSeq& scs) {
    SetAhd(scs, seq.pos);
    return SRC_NEXT;
}

int scsMoveAHD(SEN_CMR_SEQ& seq, CSceneCmrSeq& scs) {
    // As in MoveStraight, the end is tested first, so a length of zero sets the goal without a
    // division.
    if (scs.mAhdCnt >= seq.iparam) {
        SetAhd(scs, seq.pos);
    } else if (scs.mAhdCnt == 0) {
        // The speed is also saved for AHDSlowing, which later scales its own copy and leaves
        // mOneAhd intact.
        scs.mSlowAhd = scs.mOneAhd = AhdPerFrame(seq, scs);
    } else {
        ChangeAhd(scs, scs.mOneAhd);
    }
    return Delay(scs.mAhdCnt, seq.iparam);
}

int scsMoveAHD2(SEN_CMR_SEQ& seq, CSceneCmrSeq& scs) {
    Easing easing{seq.iparam, seq.iparam2, scs.mAsFrame};
    if (easing.IsOver(scs.mAhdCnt)) return Finish(scs.mAhdCnt);
    if (scs.mAhdCnt == 0) {
        easing.length = scs.mAsFrame = Easing::Length(seq.param3, seq.iparam);
        scs.mOneAhd = AhdPerFrame(seq, scs);
        // The vectors carry angle, height and distance here, in the same fields where an eased
        // position move keeps its speed and change.
        easing.Start(scs.mOneAhd, scs.mStPos, scs.mVeloPos);
    } else {
        easing.Step(scs.mAhdCnt, scs.mOneAhd, scs.mStPos, scs.mVeloPos, [&](Vec3 motion) { ChangeAhd(scs, motion); });
    }
    return Continue(scs.mAhdCnt);
}

int scsAHDSlowing(SEN_CMR_SEQ& seq, CSceneCmrSeq& scs) {
    // As in scsPRSlowing, the first call only waits, so that a move which ended in this frame is
    // not followed by a second motion.
    if (scs.mAhdCnt == 0) return Continue(scs.mAhdCnt);
    if (scs.mAhdCnt >= seq.iparam2) {
        scs.mSlowAhd = Vec3();
        return Finish(scs.mAhdCnt);
    }
    ChangeAhd(scs, scs.mSlowAhd *= seq.param);
    return Continue(scs.mAhdCnt);
}

int scsSetSyncObj(SEN_CMR_SEQ& seq, CSceneCmrSeq& scs) {
    // The flag must be set before SetAhd, which would otherwise place the camera and leave the
    // mSync fields at their old values. Place then moves the camera's own pose to match.
    scs.mSyncFlg = true;
    scs.mSyncEohId = seq.iparam;
    scs.mSyncMode = seq.iparam2;
    scs.mSyncOfsRef = seq.refer;
    scs.mSyncFname = seq.name;
    SetAhd(scs, seq.pos);
    Place(scs, seq.pos);
    return SRC_NEXT;
}

int scsReleaseSyncObj(SEN_CMR_SEQ&, CSceneCmrSeq& scs) {
    scs.mSyncFlg = false;
    scs.mSyncEohId = 0;
    scs.mSyncMode = CMRSSCM_WORLD;
    scs.mSyncOfsRef = Vec3();
    scs.mSyncAngle = scs.mSyncHeight = scs.mSyncDist = 0.0f;
    scs.mSyncFname = "";
    return SRC_NEXT;
}

int scsAHDKeep(SEN_CMR_SEQ& seq, CSceneCmrSeq& scs) {
    scs.mAhdKeep = &seq;
    return SRC_NEXT;
}

int scsAHDReturn(SEN_CMR_SEQ&, CSceneCmrSeq&) { return SRC_KEEP_RET; }

// Quakes. They swing with the rendered frames, so that they show at any frame rate.

void KeepRestingPose(CSceneCmrSeq& scs) {
    // Called in each frame of a quake before the shake is added. Play starts the next frame from
    // these points, so motion from the other tracks lasts while the shake does not.
    scs.mQuakeFlg = true;
    scs.mQuakePos = scs.mNowPos;
    scs.mQuakeRef = scs.mNowRef;
}

int EndQuake(CSceneCmrSeq& scs) {
    scs.mQuakeFlg = false;
    return Finish(scs.mQuakeCnt);
}

int scsQuake(SEN_CMR_SEQ& seq, CSceneCmrSeq& scs) {
    constexpr std::array kSwing = {1.0f, 0.0f, -1.0f, 0.0f};
    const bool endless = seq.iparam < 0;
    // The end is tested before the pose is touched, so the camera is back at rest in this frame,
    // and a length of zero never reaches the division in PerFrame.
    if (!endless && scs.mQuakeCnt >= seq.iparam) return EndQuake(scs);
    if (endless || scs.mQuakeCnt == 0) scs.mQuake = seq.pos;
    KeepRestingPose(scs);
    const float swing = kSwing[engine::clock::FrameCount() % kSwing.size()];
    scs.mNowPos += scs.mQuake * swing;
    scs.mNowRef += scs.mQuake * swing;
    // The strength drops only after a negative swing, so the next swing out and its swing back are
    // equally strong. With strength 1, length 10 and a negative swing at count 4, it becomes 1 -
    // 0.1 * 4 = 0.6.
    if (!endless && swing < 0.0f) scs.mQuake = seq.pos - PerFrame(seq.pos, seq) * static_cast<float>(scs.mQuakeCnt);
    return Continue(scs.mQuakeCnt);
}

int scsQuake2(SEN_CMR_SEQ& seq, CSceneCmrSeq& scs) {
    const bool evenFrame = engine::clock::FrameCount() % 2 == 0;
    KeepRestingPose(scs);
    if (seq.iparam < 0) {
        scs.mQuake = seq.pos;
        // Only the target moves, which tilts the view and leaves the camera in its place.
        scs.mNowRef += evenFrame ? scs.mQuake : -scs.mQuake;
        CountFrame(scs.mQuakeCnt, kEndlessQuakeCount);
        return SRC_SUSPEND;
    }
    // The first call takes the full strength and leaves the loss per frame in the record, so
    // seq.pos has another meaning from then on. Strength 0.4 over 4 frames runs 0.4, 0.3, 0.2, 0.1
    // and 0, so the last call adds practically nothing.
    if (scs.mQuakeCnt == 0) scs.mQuake = std::exchange(seq.pos, PerFrame(seq.pos, seq));
    if (evenFrame) {
        scs.mNowRef += scs.mQuake;
    } else if (scs.mQuakeCnt % 2 != 0) {
        scs.mNowRef -= scs.mQuake;
    }
    scs.mQuake -= seq.pos;
    return scs.mQuakeCnt >= seq.iparam ? EndQuake(scs) : Continue(scs.mQuakeCnt);
}

int scsAnxiety(SEN_CMR_SEQ& seq, CSceneCmrSeq& scs) {
    scs.mAci.SetCounter(seq.iparam);
    // The factors multiply what is already there, so they add up over several steps: 0.002 becomes
    // 0.004 after a factor of 2, and 0.008 after another. The step itself takes no time; the sway
    // runs on in mAci.
    scs.mAci.shake_length *= seq.pos.x;
    scs.mAci.shake_step *= seq.pos.y;
    scs.mAci.roll_step *= seq.pos.z;
    scs.mAci.roll_length *= seq.param2;
    return SRC_NEXT;
}

int scsCharaAttach(SEN_CMR_SEQ& seq, CSceneCmrSeq& scs) {
    // A negative length skips this test, so the attachment holds until the sequence is cleared or
    // the character cannot be found.
    if (seq.iparam3 >= 0 && scs.mCharaCnt >= seq.iparam3) return Finish(scs.mCharaCnt);
    CCharacter2* character = ScriptFunc::Data().GetCharacter(seq.iparam);
    if (!character) return SRC_NEXT;
    // The direction has length one, so param2 is a true distance from the camera. From the origin
    // towards (0, 0, -10) with distance 3, the character stands at (0, 0, -3).
    character->SetPosition(scs.mNowPos + engine::Normalized(scs.mNowRef - scs.mNowPos) * seq.param2);
    return Continue(scs.mCharaCnt);
}

}  // namespace

// clang-format off
constexpr std::array<SCRIPT_CAMERAFUNC, SCMRSID_MAX + 1> mFunc = {
    scsDummy,
    scsPRDelay, scsSetPos, scsSetRef, scsMove, scsMove2, scsMoveRef, scsMovePos,
    scsInitPas, scsSetPasFrm, scsAddPas, scsStartPas,
    scsPRSlowing, scsPRKeep, scsPRReturn,
    scsAHDDelay, scsSetAngle, scsSetHeight, scsSetDist, scsSetAHD,
    scsMoveAHD, scsMoveAHD2, scsSetSyncObj, scsReleaseSyncObj,
    scsAHDSlowing, scsAHDKeep, scsAHDReturn,
    scsFadeDelay, scsFadeInit, scsFadeIn, scsFadeOut,
    scsQuakeDelay, scsQuake, scsQuake2, scsAnxiety,
    scsCharaDelay, scsCharaAttach,
    scsMoveRef2, scsMovePos2,
    scsDummy,
};
// clang-format on
static_assert(mFunc[SCMRSID_MAX] == scsDummy);

}  // namespace kx::CSceneCmrSeqFunc
