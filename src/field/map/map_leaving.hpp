#pragma once

namespace kx {

class kxCScene;

/// What a change of main map clears away.
namespace map_leaving {

/// The characters, effects and modes that belong to the old map.
void DropInhabitants(kxCScene& scene, int nextMapNo);
/// The sounds that come from the map.
void StopSounds(kxCScene& scene);
/// Every map and sky, and the event's stream.
void DropMaps(kxCScene& scene);

}  // namespace map_leaving
}  // namespace kx
