#pragma once

#include <string>

#include "port/types.hpp"

namespace kx {
class CPadControl;
class kxCScene;
}  // namespace kx

/// The ride creature.
namespace kx::ride_obj {

bool IsRideMode();
void InitRideMode();
void DeleteRideObj(kxCScene& scene);
/// Around a battle. The second is called each frame until it gives true.
void SaveRideObject(kxCScene& scene);
bool RecoverRideObject(kxCScene& scene);
void SetRideMode(kxCScene& scene, bool on);
/// Whether the ride creature may be called here.
bool IsCallDrovak(kxCScene& scene);
/// 1 when no dismount runs, or one has just ended; 0 while it runs.
int RideObjAutoOffLoop();
bool IsRideObjAutoOff();
/// 1 starts a dismount of its own, 0 drops it.
void RideObjAutoOffInit(int flag);
void SetRideObjectMotion(const std::string& name);
/// Gives the creature's camera the frame's movement.
void RarodeRodterhCam(kxCScene& scene, Vec3 displacement);
void RarodeRodterMoveVelo(Vec3 velocity);
int CheckFootEffectRideObject();
void SetFootEffectRideObject(int foot);

/// Starts calling the creature (or the sequence that the state names).
void InitRideObjectStepSeq(kxCScene& scene, int state);
/// The state in which the creature is called here.
int GetRideObjCallState(kxCScene& scene);
/// Resumes a suspended call.
void ResumeRideObjectStepSeq(kxCScene& scene);
/// True once the sequence has ended.
bool RideObjectSeqLoop(kxCScene& scene, CPadControl& pad);
/// The creature dismounts by itself.
bool IsRideObjAutoOff();
void RideObjAutoOffInit(kxCScene& scene, int mode);
/// The event that waits for the dismount, or -1.
int CheckRideObjAutoEvent();
void EntryRideObjAutoEvent(int eventNo);
void SetStandMotion(kxCScene& scene);
void kxRideObjectCheck(kxCScene& scene);
/// The mounting and dismounting sequence; 1 or more once it has ended.
void InitRideSeqPlay(kxCScene& scene, int mode);
int RideSeqPlay(kxCScene& scene);
void RecoverRideEnv(kxCScene& scene);
void StepRideObject(kxCScene& scene);

}  // namespace kx::ride_obj
