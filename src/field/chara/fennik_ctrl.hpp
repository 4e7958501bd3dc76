#pragma once

#include "port/types.hpp"

namespace kx {

class kxCScene;
struct MoveCheckInfo;

/// The control of the small creature that travels with the hero, and its view of the terrain.
namespace fennik_ctrl {

/// Its subjective, first-person view is on.
bool IsFennikSubjective();
/// Sets the velocity from the stick.
void FennikCtrl(kxCScene& scene, Vec3& velocity, float stick_x, float stick_y);
/// After the movement check: ground and slope.
void FennikMoveCheck(kxCScene& scene, MoveCheckInfo& info);
float GetFennikSlopeY();
int GetFennikFootSeNo();
void MoveCameraAssistFennik(kxCScene& scene);

/// Its view, a close camera and its own field controls.
void InitFennikCtrl(kxCScene& scene);
void EndTopCtrl(kxCScene& scene);

}  // namespace fennik_ctrl
}  // namespace kx
