#pragma once

#include "engine/core/routine.hpp"
#include "port/mg_memory.hpp"

#include <optional>
#include <string>
#include "port/records.hpp"
#include "port/types.hpp"

namespace kx {
class CPadControl;
class kxCScene;
}  // namespace kx

/// Sailing the ship.
namespace kx::ship_ctrl2 {

/// The ship will lie at that function point when the world field is next entered.
void SetShipPositionFP(const std::string& name);

/// The name of the landing that the ship has reached, if any.
std::optional<std::string> GetShipMapjumpMapNo_2();
engine::Routine ShipBaseDataBuild(Link<kxCScene> scene, Link<mgCStack> stack);
/// After a block is built: shows the road of light, if the story has opened it.
void LightRoadBirthFuncCheck(kxCScene& scene);
engine::Routine ShipCtrlBegin_2(Link<kxCScene> scene, std::optional<ShipResumeArg> resume);
void ShipCtrlEnd_2(kxCScene& scene);
/// The point at which the party boarded from the field, if any.
std::optional<std::string> GetFieldToShipFunc();
/// Of the landing that the ship has reached.
Vec3 GetShipFuncPosition();
/// The player is sailing.
bool IsShipCtrl_2();
void ShipCameraCtrl(kxCScene& scene);
/// The question whether to put to land at a landing point.
bool IsShipLandingYesNo_2();
void InitShipLandingYesNo_2(const std::string& point, const std::string& map_name);
engine::Routine LoopShipLandingYesNo_2();
/// What the question's routine ended with; not 0 when it is done.
inline int LoopShipLandingYesNo_2_ret = 0;
void ExitShipLandingYesNo_2();

void ShipCtrlInit_2();
/// The ship is steered.
bool IsShipCtrl_2();
void SetShipCtrlCamParam_2(kxCScene& scene);
/// One step of steering: 1 to land on the field, 2 to enter a place from the sea, else 0.
int ShipCtrl_2(kxCScene& scene, CPadControl& pad);
void HamonFadeStep();
void FadeHamon(int mode, int frames);
/// The question whether to land is up.
bool IsShipLandingQuestion();
bool IsShipMenuCancel_2();
void KairyuBattleFlag(kxCScene& scene, bool flag);
void ShipViewDrawSea_2(kxCScene& scene);

}  // namespace kx::ship_ctrl2
