#pragma once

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

}  // namespace kx::ride_obj
