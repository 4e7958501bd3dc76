/*
 * Carries out the steps of an object sequence, one handler for each step code.
 * CSceneObjSeq::PlaySubFunc picks the handler from mFunc by code, so the table must keep the order
 * of SOBJSID. A handler returns kDone to let the next step run in the same frame, or kHold to be
 * called again in the next one. What has to last between frames is kept in the player, above all a
 * counter for each track, which must be back at 0 when a step ends because the next step takes 0
 * as its first frame. Position and rotation are changed in mNowPos and mNowRot, while the other
 * properties go straight to the handle table.
 */
#include "event/sequence/scene_obj_seq_func.hpp"

#include "event/sequence/scene_obj_seq.hpp"
#include "event/sequence/sequence_math.hpp"
#include "field/chara/camera_control.hpp"
#include "field/object/collision/move.hpp"
#include "port/conversion.hpp"
#include "script/event_etc.hpp"
#include "script/script_func.hpp"
#include "script/script_function_data.hpp"
#include "sound/se/snd_mngr.hpp"

namespace kx::CSceneObjSeqFunc {
namespace {

// CountFrame gives these too.
constexpr int kDone = 0, kHold = 1;

/// How far above and below the object the ground is looked for.
constexpr float kGroundReach = 10.0f, kDriftGroundReach = 20.0f;

// Serves single angles, vectors and colours. The even moves test for their end before they call
// it, so a length of 0 finishes there and doesn't reach the division.
template <class Vector>
Vector PerFrame(Vector way, const SEN_OBJ_SEQ& seq) {
    return way / static_cast<float>(seq.iparam);
}

// Fills the slots of SOBJSID_NON_FUNC and SOBJSID_MAX, two codes that PlaySubFunc doesn't
// dispatch.
int scsDummy(SEN_OBJ_SEQ&, CSceneObjSeq&) { return kHold; }
int scsPosDelay(SEN_OBJ_SEQ& seq, CSceneObjSeq& sos) { return CountFrame(sos.mPosCnt, seq.iparam); }
int scsRotDelay(SEN_OBJ_SEQ& seq, CSceneObjSeq& sos) { return CountFrame(sos.mRotCnt, seq.iparam); }
int scsMotionDelay(SEN_OBJ_SEQ& seq, CSceneObjSeq& sos) { return CountFrame(sos.mMotCnt, seq.iparam); }
int scsTexAnimeDelay(SEN_OBJ_SEQ& seq, CSceneObjSeq& sos) { return CountFrame(sos.mAnmCnt, seq.iparam); }
int scsColorDelay(SEN_OBJ_SEQ& seq, CSceneObjSeq& sos) { return CountFrame(sos.mColCnt, seq.iparam); }
int scsScaleDelay(SEN_OBJ_SEQ& seq, CSceneObjSeq& sos) { return CountFrame(sos.mScaleCnt, seq.iparam); }
int scsSeDelay(SEN_OBJ_SEQ& seq, CSceneObjSeq& sos) { return CountFrame(sos.mSeCnt, seq.iparam); }

/// What an eased move or rotation keeps in the player.
struct EasedState {
    // References into the player, because the progress has to outlast the call. Position and
    // rotation pass different members, so both can ease at the same time.
    int &counter, &length;
    Vec3 &full, &speed, &change;
};

/// The first frame only takes the measure of `way`.
int Ease(const SEN_OBJ_SEQ& seq, EasedState state, Vec3 way, auto move) {
    Easing easing{seq.iparam, seq.iparam2, state.length};
    if (easing.IsOver(state.counter)) {
        // Ease counts by itself instead of through CountFrame, so it has to reset the counter for
        // the next step of the track.
        state.counter = 0;
        return kDone;
    }
    if (state.counter == 0) {
        // The length is stored in the player because the Easing object is built anew in each call.
        // The way is also passed in each call, but only this first one uses it.
        easing.length = state.length = Easing::Length(seq.param3, seq.iparam);
        state.full = PerFrame(way, seq);
        easing.Start(state.full, state.speed, state.change);
    } else {
        // Example: a way of 100 in 10 frames with a ratio of 0.2 and CMTYPE_AS gives a full speed
        // of 10, a length of 2 and a change of 5. Count 1 moves 10, counts 2 to 9 move 80, count
        // 10 moves 5 and count 11 moves 0. At count 12 the step is over, after 95 of the 100.
        easing.Step(state.counter, state.full, state.speed, state.change, move);
    }
    ++state.counter;
    return kHold;
}

// Position

/// Puts the object on the ground, if there is any within `reach`.
void HitTestFunc(CSceneObjSeq& sos, float reach) {
    // The line runs from `reach` above the object to `reach` below it, so a reach of 10 covers 20
    // units. Without a hit the height stays as it is.
    const Vec3 up(0.0f, reach, 0.0f);
    RaycastHit hit;
    if (move::StageCheckHit(COL_SELECT::CHARA, STAGE_COL_FLAG::Map, sos.mNowPos + up, sos.mNowPos - up, hit, true,
                            COLATR_CHARA_PASS::NONE))
        sos.mNowPos.y = Conversion::ToKX3PosY(hit.point.y);
}

int scsSetPos(SEN_OBJ_SEQ& seq, CSceneObjSeq& sos) {
    sos.mNowPos = seq.vect;
    return kDone;
}

int scsMove(SEN_OBJ_SEQ& seq, CSceneObjSeq& sos) {
    const bool onGround = seq.iparam2 == CHRS_MOVE_TYPE_GRND;
    // The end is tested first, so a move of 0 frames lands at once. Example: 100 units in 10
    // frames give 10 a frame. The first call only measures, the next nine cover 90, and the
    // eleventh puts an air move exactly on its target.
    if (sos.mPosCnt >= seq.iparam) {
        if (seq.iparam2 == CHRS_MOVE_TYPE_AIR) sos.mNowPos = seq.vect;
        if (onGround) {
            // The target's height is ignored. The object keeps its present height, and the ground
            // is looked for around that.
            sos.mNowPos = {seq.vect.x, sos.mNowPos.y, seq.vect.z};
            HitTestFunc(sos, kGroundReach);
        }
    } else if (sos.mPosCnt == 0) {
        sos.mOnePos = PerFrame(seq.vect - sos.mNowPos, seq);
    } else {
        sos.mNowPos += sos.mOnePos;
        if (onGround) HitTestFunc(sos, kGroundReach);
    }
    return CountFrame(sos.mPosCnt, seq.iparam);
}

int scsMove2(SEN_OBJ_SEQ& seq, CSceneObjSeq& sos) {
    return Ease(seq, {sos.mPosCnt, sos.mAsPframe, sos.mOnePos, sos.mStPos, sos.mVeloPos}, seq.vect - sos.mNowPos,
                [&](Vec3 motion) { sos.mNowPos += motion; });
}

int scsInitPas(SEN_OBJ_SEQ&, CSceneObjSeq& sos) {
    sos.mChrPas.Initialize();
    return kDone;
}

int scsSetPasFrm(SEN_OBJ_SEQ& seq, CSceneObjSeq& sos) {
    sos.mChrPas.SetFrame(seq.iparam);
    return kDone;
}

int scsAddPas(SEN_OBJ_SEQ& seq, CSceneObjSeq& sos) {
    sos.mChrPas.AddCharaPas(seq.vect);
    return kDone;
}

int scsStartPas(SEN_OBJ_SEQ& seq, CSceneObjSeq& sos) {
    // The counter serves as a flag here: 0 means that the path has not been started, 1 that it is
    // running. The first step along the path is taken in the same call as the start.
    if (sos.mPosCnt == 0) {
        sos.mChrPas.Setup();
        sos.mChrPas.Run();
    }
    sos.mChrPas.Step(sos.mNowPos, sos.mNowRot.y);
    if (seq.iparam == 1) HitTestFunc(sos, kGroundReach);
    const bool ended = sos.mChrPas.CheckEnd();
    sos.mPosCnt = ended ? 0 : 1;
    return ended ? kDone : kHold;
}

int scsJump(SEN_OBJ_SEQ& seq, CSceneObjSeq& sos) {
    // Both ends are stored before the count is tested, so that a jump of 0 frames already has its
    // target when it ends in this same call.
    if (sos.mPosCnt == 0) {
        sos.mJumpSpos = sos.mNowPos;
        sos.mJumpEpos = seq.vect;
    }
    if (!CountFrame(sos.mPosCnt, seq.iparam2)) {
        sos.mNowPos = sos.mJumpEpos;
        return kDone;
    }
    // CountFrame has already counted this frame, so a jump of 10 frames passes the times 1 to 10,
    // and the call after that sets the exact target.
    sos.mNowPos = EventETC::CalcPosParabolicJump(sos.mJumpSpos, sos.mJumpEpos, seq.param,
                                                 static_cast<float>(seq.iparam2), static_cast<float>(sos.mPosCnt));
    return kHold;
}

int scsSetEohFramePos(SEN_OBJ_SEQ& seq, CSceneObjSeq& sos) {
    Vec3 node;
    sos.mEohMother->GetFramePos(seq.iparam, seq.name, node);
    sos.mNowPos = node + seq.vect;
    // A negative length skips the counting and gives true, which equals kHold. The position is set
    // before the count, so the object is on the node in the ending call as well, and a length of 0
    // places it once.
    return seq.iparam2 < 0 || CountFrame(sos.mPosCnt, seq.iparam2);
}

int scsAddPos(SEN_OBJ_SEQ& seq, CSceneObjSeq& sos) {
    // Counting comes first, so 10 frames add the velocity ten times, starting with the first call,
    // and 0 frames add nothing.
    if (!CountFrame(sos.mPosCnt, seq.iparam)) return kDone;
    sos.mNowPos += seq.vect;
    if (seq.iparam2 == CHRS_MOVE_TYPE_GRND) HitTestFunc(sos, kDriftGroundReach);
    return kHold;
}

int scsAttachCamera(SEN_OBJ_SEQ& seq, CSceneObjSeq& sos) {
    // Here the count is tested before the object is moved, so a length of 0 leaves it where it is.
    if (seq.iparam2 >= 0 && !CountFrame(sos.mPosCnt, seq.iparam2)) return kDone;
    // The object is put seq.param units from the camera along its line of sight. While there is no
    // active camera it stays put, but the frames still count.
    if (const CCameraControl* camera = ScriptFunc::Data().GetActiveCamera())
        sos.mNowPos = camera->GetPos() + engine::Normalized(camera->GetRef() - camera->GetPos()) * seq.param;
    return kHold;
}

// Rotation

Vec3 EachAngle(float (*wrap)(float), Vec3 angles) { return {wrap(angles.x), wrap(angles.y), wrap(angles.z)}; }

int scsSetRot(SEN_OBJ_SEQ& seq, CSceneObjSeq& sos) {
    sos.mNowRot = seq.vect;
    return kDone;
}

int scsRotation(SEN_OBJ_SEQ& seq, CSceneObjSeq& sos) {
    // Endless spinning has to be sorted out first, because any counter would pass the end test
    // below with a negative length.
    if (seq.iparam < 0) {
        sos.mNowRot = EachAngle(WrapOnce, sos.mNowRot + seq.vect);
        return kHold;
    }
    if (sos.mRotCnt >= seq.iparam) {
        sos.mNowRot = seq.vect;
    } else if (sos.mRotCnt == 0) {
        // Wrapping the difference makes the object turn the short way. From 3.0 to -3.0 the
        // difference is -6.0, which becomes about 0.283, so ten frames turn about 0.028 each
        // instead of going back through 0.
        sos.mOneRot = PerFrame(EachAngle(WrapOnce, seq.vect - sos.mNowRot), seq);
    } else {
        sos.mNowRot = EachAngle(WrapOnce, sos.mNowRot + sos.mOneRot);
    }
    return CountFrame(sos.mRotCnt, seq.iparam);
}

int scsRotation2(SEN_OBJ_SEQ& seq, CSceneObjSeq& sos) {
    // The short way is taken on all three axes, but during the move only the yaw is wrapped again;
    // x and z are simply added up.
    const Vec3 way = EachAngle(mg_calc::mgAngleLimit, seq.vect - sos.mNowRot);
    return Ease(seq, {sos.mRotCnt, sos.mAsRframe, sos.mOneRot, sos.mStRot, sos.mVeloRot}, way, [&](Vec3 turn) {
        sos.mNowRot += turn;
        sos.mNowRot.y = WrapOnce(sos.mNowRot.y);
    });
}

/// The first frame replaces the point in the record by the rotation that faces it.
int scsReference(SEN_OBJ_SEQ& seq, CSceneObjSeq& sos) {
    if (seq.iparam <= 0) return kDone;
    if (sos.mRotCnt >= seq.iparam) {
        // Replaces the whole rotation. The x and z of the record were set to 0 in the first frame,
        // so any tilt is gone when the turn ends.
        sos.mNowRot = seq.vect;
    } else if (sos.mRotCnt == 0) {
        const Vec3 way = seq.vect - sos.mNowPos;
        // Only the horizontal direction counts, and a point straight above or below gives a yaw of
        // 0. Example: from the origin, the point (5, 3, 5) gives about 0.785, which takes about
        // 0.079 a frame over ten frames from a yaw of 0. The yaw isn't measured again if the
        // object moves on during the turn.
        seq.vect = {0.0f, YawOf(engine::Normalized(Vec3(way.x, 0.0f, way.z))).value_or(0.0f), 0.0f};
        sos.mOneRot.y = PerFrame(WrapOnce(seq.vect.y - sos.mNowRot.y), seq);
    } else {
        sos.mNowRot.y = WrapOnce(sos.mNowRot.y + sos.mOneRot.y);
    }
    return CountFrame(sos.mRotCnt, seq.iparam);
}

// Motion

/// A new motion takes a frame to set in, so the track waits for it, unless the next step is one that adjusts its start.
int StartMotion(SEN_OBJ_SEQ& seq, CSceneObjSeq& sos, std::initializer_list<SOBJSID> adjustments) {
    sos.mEohMother->SetMotion(sos.mEohNo, seq.name, MTN{seq.iparam}, seq.param2);
    // Only the step directly behind counts, and it must already be queued when the motion starts.
    if (seq.next && std::ranges::count(adjustments, seq.next->code) != 0) return kDone;
    // The mark stays in the record, so the next call sees that the motion is issued and lets the
    // track go on instead of starting it again.
    seq.iparam3 = 1;
    return kHold;
}

bool IsIssued(const SEN_OBJ_SEQ& motion) { return motion.iparam3 != 0; }

int scsSetMotion(SEN_OBJ_SEQ& seq, CSceneObjSeq& sos) {
    return IsIssued(seq) ? kDone : StartMotion(seq, sos, {SOBJSID_SET_CHANGE_STEP, SOBJSID_NORMAL_DRIVE});
}

int scsNextMotion(SEN_OBJ_SEQ& seq, CSceneObjSeq& sos) {
    // This must come before the test for the end. Otherwise the call after the start would ask
    // about the new motion and wait for that one to finish too.
    if (IsIssued(seq)) return kDone;
    return sos.mEohMother->CheckMotionEnd(sos.mEohNo) ? StartMotion(seq, sos, {SOBJSID_SET_CHANGE_STEP}) : kHold;
}

// Behind a SetMotion step it first runs one frame later, when the new motion has set in, so it
// waits for that one.
int scsMotionWait(SEN_OBJ_SEQ&, CSceneObjSeq& sos) {
    return sos.mEohMother->CheckMotionEnd(sos.mEohNo) ? kDone : kHold;
}
int scsMotionTrgWait(SEN_OBJ_SEQ&, CSceneObjSeq&) { return kHold; }
// Does nothing when it runs. It matters by its place: directly behind a SetMotion step it keeps
// that step from holding the track for a frame.
int scsNormalDrive(SEN_OBJ_SEQ&, CSceneObjSeq&) { return kDone; }

int scsMotionTrg(SEN_OBJ_SEQ&, CSceneObjSeq& sos) {
    sos.mEohMother->SetMotionTrg(sos.mEohNo);
    return kDone;
}

int scsSetMotStep(SEN_OBJ_SEQ& seq, CSceneObjSeq& sos) {
    sos.mEohMother->SetStep(sos.mEohNo, seq.param);
    return kDone;
}

int scsSetMotChangeStep(SEN_OBJ_SEQ& seq, CSceneObjSeq& sos) {
    sos.mEohMother->SetChangeStep(sos.mEohNo, seq.param);
    return kDone;
}

int scsResetMotion(SEN_OBJ_SEQ&, CSceneObjSeq& sos) {
    sos.mEohMother->ResetMotion(sos.mEohNo);
    return kDone;
}

int scsSetMotionNowTime(SEN_OBJ_SEQ& seq, CSceneObjSeq& sos) {
    sos.mEohMother->SetMotionNowTime(sos.mEohNo, seq.param);
    return kDone;
}

int scsSetMotionWaitTime(SEN_OBJ_SEQ& seq, CSceneObjSeq& sos) {
    sos.mEohMother->SetMotionWaitTime(sos.mEohNo, seq.param);
    return kDone;
}

// Looks and sound

int scsTexAnime(SEN_OBJ_SEQ& seq, CSceneObjSeq& sos) {
    const auto name = seq.name.empty() ? std::nullopt : std::optional<std::string_view>(seq.name);
    sos.mEohMother->SetTexAnim(sos.mEohNo, seq.iparam != 0, name);
    return kDone;
}

int scsSetColor(SEN_OBJ_SEQ& seq, CSceneObjSeq& sos) {
    // The current colour is read back from the object in each frame, so the steps build on what it
    // really has. Example: a component that goes from 0 to 1 in 4 frames gets 0.25 a frame, stands
    // at 0.75 after three additions, and is set to exactly 1 by the fifth call.
    Vec4 color;
    sos.mEohMother->GetColor(sos.mEohNo, color);
    if (sos.mColCnt >= seq.iparam) {
        sos.mEohMother->SetColor(sos.mEohNo, seq.color);
    } else if (sos.mColCnt == 0) {
        sos.mOneCol = PerFrame(seq.color - color, seq);
    } else {
        sos.mEohMother->SetColor(sos.mEohNo, color + sos.mOneCol);
    }
    return CountFrame(sos.mColCnt, seq.iparam);
}

int scsSetScale(SEN_OBJ_SEQ& seq, CSceneObjSeq& sos) {
    // Counting first means that a length of 0 sets the scale at once, before any division.
    if (!CountFrame(sos.mScaleCnt, seq.iparam)) {
        sos.mEohMother->SetScale(sos.mEohNo, seq.vect);
        return kDone;
    }
    Vec3 scale;
    sos.mEohMother->GetScale(sos.mEohNo, scale);
    // The counter has already gone up in this call, so 1 marks the first frame, where the other
    // handlers test for 0. That frame only measures the way.
    if (sos.mScaleCnt == 1) {
        sos.mOneScale = PerFrame(seq.vect - scale, seq);
    } else {
        sos.mEohMother->SetScale(sos.mEohNo, scale + sos.mOneScale);
    }
    return kHold;
}

int scsSePlay(SEN_OBJ_SEQ& seq, CSceneObjSeq&) {
    snd_mngr::sndSePlay(SND_ID(seq.iparam), seq.iparam2);
    return kDone;
}

int scsSeStop(SEN_OBJ_SEQ& seq, CSceneObjSeq&) {
    snd_mngr::sndSeStop(SND_ID(seq.iparam), seq.iparam2);
    return kDone;
}

// Acts on the driven handle through the table and leaves mNowPos alone.
int scsResetDAPosition(SEN_OBJ_SEQ& seq, CSceneObjSeq& sos) {
    sos.mEohMother->ResetDAPosition(sos.mEohNo, seq.iparam);
    return kDone;
}

}  // namespace

// clang-format off
constexpr std::array<SCRIPT_CHARAFUNC, SOBJSID_MAX + 1> mFunc = {
    scsDummy,
    scsPosDelay, scsSetPos, scsMove, scsMove2,
    scsInitPas, scsSetPasFrm, scsAddPas, scsStartPas,
    scsJump, scsSetEohFramePos, scsAddPos, scsAttachCamera,
    scsRotDelay, scsSetRot, scsRotation, scsRotation2, scsReference,
    scsMotionDelay, scsSetMotion, scsNextMotion, scsMotionWait,
    scsMotionTrg, scsMotionTrgWait, scsSetMotStep, scsSetMotChangeStep,
    scsResetMotion, scsSetMotionNowTime, scsSetMotionWaitTime, scsNormalDrive,
    scsTexAnimeDelay, scsTexAnime,
    scsColorDelay, scsSetColor,
    scsScaleDelay, scsSetScale,
    scsSeDelay, scsSePlay, scsResetDAPosition, scsSeStop,
    scsDummy,
};
// clang-format on
static_assert(mFunc[SOBJSID_MAX] == scsDummy);

}  // namespace kx::CSceneObjSeqFunc
