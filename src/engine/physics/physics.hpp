#pragma once

#include "engine/physics/mesh_collider.hpp"

/// Queries against the running mesh colliders whose layer has its bit set in `layerMask`. Nothing is simulated.
///
/// Back faces are never met, and a length of 0 or a zero direction meets nothing. Lists are sorted by distance,
/// then by the colliders' creation order.
namespace engine::physics {

/// The nearest hit of all.
std::optional<RaycastHit> Raycast(const Ray& ray, float length, int layerMask);

/// The nearest hit of each collider.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float length, int layerMask);

/// The first contact of a moving sphere with each group of triangles (see TriangleGroups) of each collider.
/// A triangle that is parallel to the move, or has the centre behind it, is never met; any other that the sphere
/// overlaps from the start is met at distance 0, at its nearest point. With a radius of 0 the sphere is a ray.
std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float length, int layerMask);

}  // namespace engine::physics
