#pragma once

#include "field/chara/camera.hpp"
#include "field/object/collision/attributes.hpp"
#include "port/types.hpp"

namespace kx {

class CCharacter2;
class kxCScene;
struct MoveCheckInfo;

/// The control of the small creature that travels with the hero, and its view of the terrain.
namespace fennik_ctrl {

inline constexpr float FENNIK_WIDTH = 1.5f;
inline constexpr float FENNIK_CHECK_WIDTH = 1.5f;
inline constexpr float FENNIK_TALL = 8.0f;
inline constexpr float FENNIK_HALF_TALL = 4.0f;
inline constexpr float FENNIK_GRAVITY = 0.2f;

struct State {
    float fennikSpeed = 0.0f, fennikAcc = 0.0f;
    /// How far the movement check is lifted on slopes.
    float fennikSlopeY = 0.0f;
    float fennikSlopeYold = 0.0f;
    /// Frames in a row without ground.
    int fennikFlyCnt = 0;
    bool bFennikSlope = false;
    /// Counts the frames in which a wall came between the camera and the creature.
    int fennik_cmr_cnt = 0;
    /// Where the player last put the camera, y above the look height.
    Vec4 fennik_cmr_user_pos{0.0f};
    CameraParam fennikCamParam;
    /// Frames left of a forward roll.
    int fennik_rolling = 0;
    /// 1 in the first-person view.
    int fennik_subjective = 0;
    /// Of the last ground.
    COLATR_CHARA_ATARI fennik_footattr = COLATR_CHARA_ATARI::NONE;
};
State& state();

/// Its subjective, first-person view is on.
bool IsFennikSubjective();
/// Sets the velocity from the stick.
void FennikCtrl(kxCScene& scene, Vec3& velocity, float stick_x, float stick_y);
/// After the movement check: ground and slope.
void FennikMoveCheck(kxCScene& scene, MoveCheckInfo& info);
float GetFennikSlopeY();
/// Of the controlled character.
int GetFennikFootSeNo();
/// 29 while it runs, else 28.
int FootSeNo(const CCharacter2& chara);
void MoveCameraAssistFennik(kxCScene& scene);

/// Its view, a close camera and its own field controls.
void InitFennikCtrl(kxCScene& scene);
void EndTopCtrl(kxCScene& scene);

}  // namespace fennik_ctrl
}  // namespace kx
