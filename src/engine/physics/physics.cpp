/*
 * Puts each query to the running mesh colliders in creation order, passing over those whose layer
 * the mask leaves out, and merges their answers. Raycast keeps the nearest hit as it goes, while
 * the other two collect all hits and sort them at the end.
 */
#include "engine/physics/physics.hpp"

#include "engine/scene/object.hpp"

namespace engine::physics {
namespace {

bool IsOnLayers(const MeshCollider& collider, int layerMask) {
    // Brings the layer's own bit down to bit 0: for layer 3, a mask of 8 gives 1 and a mask of 4
    // gives 0.
    return (ShiftRight(layerMask, collider.object().layer) & 1) != 0;
}

std::vector<RaycastHit> SortedByDistance(std::vector<RaycastHit> hits) {
    // The sort must be stable, because hits at equal distance are to stay in the colliders'
    // creation order.
    if (hits.size() > 1) std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

}  // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float length, int layerMask) {
    std::optional<RaycastHit> nearest;
    for (MeshCollider* collider : MeshCollider::All()) {
        if (!IsOnLayers(*collider, layerMask)) continue;
        std::optional<RaycastHit> hit = collider->Raycast(ray, length);
        // The strict comparison leaves a tie with the collider created first.
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = std::move(hit);
    }
    return nearest;
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float length, int layerMask) {
    std::vector<RaycastHit> hits;
    for (MeshCollider* collider : MeshCollider::All()) {
        if (!IsOnLayers(*collider, layerMask)) continue;
        if (std::optional<RaycastHit> hit = collider->Raycast(ray, length)) hits.push_back(std::move(*hit));
    }
    return SortedByDistance(std::move(hits));
}

std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float length, int layerMask) {
    std::vector<RaycastHit> hits;
    for (MeshCollider* collider : MeshCollider::All()) {
        if (IsOnLayers(*collider, layerMask)) collider->SweepSphere(ray, radius, length, hits);
    }
    return SortedByDistance(std::move(hits));
}

}  // namespace engine::physics
