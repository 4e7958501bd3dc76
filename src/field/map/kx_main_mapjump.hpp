#pragma once

#include "engine/core/routine.hpp"
#include "field/map/world/mapbg_ext.hpp"
#include "port/records.hpp"

namespace kx {
class kxCScene;
}

/// The field game's changes of map. Each first makes sure that its target can be loaded; if not it reports why, changes
/// nothing and ends with `JumpRefused` set.
namespace kx::kx_main_mapjump {

/// The point of this map at which the ship lies, or the map for which the ship left the sea.
inline std::optional<std::string> ship_func_name;

/// Whether the latest change was refused. The caller then skips the new map's start event.
bool JumpRefused();
/// The map on which the latest KxMapJump began.
int GetOldMapNo();

/// To another main map, or to a field block.
engine::Routine KxMapJump(Link<kxCScene> scene, std::string mapName, bool loadFlag, bool clearResume);
/// Into an interior, from outside or from another.
engine::Routine GotoInteriorKX(Link<kxCScene> scene, std::string mapName);

engine::Routine MapJumpToShipWorld_2(Link<kxCScene> scene, bool autoSave, std::optional<ShipResumeArg> resume);
engine::Routine MapJumpSeaToField_2(Link<kxCScene> scene);
engine::Routine MapJumpSeaToSubMap_2(Link<kxCScene> scene);
engine::Routine MapJumpFieldToBird(Link<kxCScene> scene);
engine::Routine MapJumpBirdToOtherMap(Link<kxCScene> scene);

/// Lets time pass if it does on that map.
void ChangeTimeStep(kxCScene& scene, int mapNo);
/// Where a landing at that point puts the party; zero if there is none. A landing from the sea also moors the ship.
void search_mapjump_position(kxCScene& scene, std::string_view name, MAPBG from, Vec3& position, Vec3& rotation);
/// Resets the events, the file reads and the control after a change by ship or bird.
void _common_jump_func(kxCScene& scene);

}  // namespace kx::kx_main_mapjump
