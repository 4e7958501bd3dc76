#pragma once

#include <string>

#include "port/types.hpp"

namespace kx {
class kxCScene;
}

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

}  // namespace kx::ride_obj
