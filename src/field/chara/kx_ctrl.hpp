#pragma once

#include "app/field/main_ctrl_info.hpp"
#include "engine/core/routine.hpp"
#include "port/types.hpp"

namespace kx {

struct TORCH_CTRL_INFO;

class CPadControl;
class CTaru;
class kxCScene;

/// The player's control in the field.
namespace kx_ctrl {

inline MAIN_CTRL_INFO& main_ctrl_info() { return engine::Immortal<MAIN_CTRL_INFO>(); }

/// How the player looks at the field.
enum MAINVIEW : int { MAINVIEW_WALK = 0, MAINVIEW_EYE = 1, MAINVIEW_FENNIK = 2 };
inline int MainViewMode = MAINVIEW_WALK;
/// Frames during which the first-person view can be neither left nor taken.
inline std::int8_t EyeViewRecoverWait = 0;

/// One step of the whole control.
engine::Routine kxMainCtrl(kxCScene* scene, CPadControl* pad);
void MoveCameraAssist(kxCScene& scene, CPadControl& pad);
/// Takes the controlled character's yaw as the direction of control.
void InitCtrlRotAngle(kxCScene& scene);
void PauseObjectAnimeManager(int pause);
/// The controller of whatever is lifted, or null.
engine::Link<CTaru> pGetActiveTaru();
void BrokenObjCameraOff();
/// Whether the coffin is drawn during events.
void SetKanokeFlag(bool flag);
void KxSetViewMode(int mode);
int KxGetViewMode();
/// The name of the motion in which the player stands at present.
std::string GetStandMotion();
std::string GetTexAnimeInfo(int index);
inline Vec3 GetRotVector(float yaw, float length) { return Vec3(std::sin(yaw), 0.0f, std::cos(yaw)) * length; }
void KxCtrlMapjumpReset();
void KxCharaAutoRotOFF();
void InitKaonkeFlag();
void InitTorchCtrl(kxCScene& scene);
bool HaveTorch();
void InitDrawTorchFire();
void AssignDrawTorchFire(kxCScene& scene, const TORCH_CTRL_INFO& info);

}  // namespace kx_ctrl

}  // namespace kx
