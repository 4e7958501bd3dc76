#pragma once

#include "engine/core/routine.hpp"
#include "port/mg_memory.hpp"
#include "port/types.hpp"

namespace kx {
class kxCScene;
}

/// Flying over the world.
namespace kx::worldview_2 {

engine::Routine BirdBaseDataBuild(Link<kxCScene> scene, Link<mgCStack> stack);
void BirdInitialize_2();
engine::Routine BirdBegin(Link<kxCScene> scene, int oldMapNo);
void BirdDataDelete(kxCScene& scene);
/// The point at which the flight ends.
int GetMapJumpBirdFunction(std::string& name, Vec3& position);

/// The flight over the world is on.
bool IsBird_2();
/// One step of flying; 1 when the bird lands on another map.
int BirdControl_2(kxCScene& scene, int mode);
/// The bird is landing or taking off.
bool IsBirdInOut();
bool IsBirdDisableCommand();
bool IsBirdJumpProg();
/// The next change of map goes to the flight.
void SetAutoToBirdMap();
void BirdViewDrawSea_2(kxCScene& scene);
void BirdLiftOnMark(kxCScene& scene);
inline void DrawAirEffect() {}
void BirdViewDrawWind_2(kxCScene& scene);
void WorldPlaceShipDraw(kxCScene& scene);

}  // namespace kx::worldview_2
