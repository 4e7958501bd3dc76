#pragma once

#include "engine/core/routine.hpp"
#include "port/types.hpp"

namespace kx {

class CMap;
class CSuspendData;
class kxCScene;

/// The corridor in another dimension, which seems to go on for ever. All seven of its pieces are loaded, each as a map
/// of its own, and the two that fit the player's progress are shown. A light map carries its lighting and its points.
namespace x05map {

inline constexpr int X05MAP_NUM = 8, MAPX05_BUILD_NUM = 2, X05LAST_PROGRESS = 6;
inline constexpr std::string_view X05_FILEPATH = "map/x05/";
/// Which end the player left by.
inline constexpr int FROM_X05I11 = 0, FROM_X05I01 = 1;

/// Whether that map is the corridor.
bool IsX05MapLoad(int mapNo);
/// Whether the corridor is loaded. Unless it is, all but InitMapAnkokuMajyo does nothing.
bool IsX05MapLoadFunc();
Ref<CMap> GetX05MapLight();

engine::Routine InitMapAnkokuMajyo(Link<kxCScene> scene);
/// Each frame: follows the player, and swaps the pieces.
void StepMapAnkokuMajyo(kxCScene& scene);
void PauseAnkokuMajyo(bool pause);
bool IsPauseAnkokuMajyo();
/// Shows the pieces in use again.
void X05MapActive(kxCScene& scene);
void EndAnkokuMajyoFunc(kxCScene& scene, int nextMapNo);
// The pieces stay loaded throughout.
inline void ReloadMapAnkokuMajyo(kxCScene&) {}
inline void CancelLoadMapAnkokuMajyo(kxCScene&) {}

void WriteSuspendData(CSuspendData& data);
void ReadSuspendData(const CSuspendData& data, kxCScene& scene);

}  // namespace x05map
}  // namespace kx
