/*
 * Follows a ray through colliders to list their crossings, maps a triangle index to a material,
 * and reads or shifts render queues. RaycastAllPoly takes the hits of the physics query and gives
 * each to Recast, which sends the ray on through that same collider and appends what it meets. The
 * render queue functions share one walk over renderers and their materials, with the work done in
 * a callback.
 */
#include "engine/physics/physics.hpp"
#include "engine/render/renderer.hpp"
#include "port/utility.hpp"

namespace kx::Utility {
namespace {

/// How far behind a hit the ray starts again.
constexpr float kRecastStep = 0.001f;
constexpr int kMostRecasts = 10;

/// Appends the further crossings of the collider that `first` met.
void Recast(const engine::Ray& ray, float distance, const engine::RaycastHit& first,
            std::vector<engine::RaycastHit>& hits) {
    engine::Ray rest{first.point + ray.direction * kRecastStep, ray.direction};
    // Reach already spent, measured from the original origin. With a unit direction, a first hit
    // at 2 and a distance of 5, the ray restarts at 2.001 with 2.999 left.
    float done = glm::distance(ray.origin, rest.origin);
    for (int i = 0; i < kMostRecasts && distance - done > 0.0f; ++i) {
        std::optional<engine::RaycastHit> hit = first.collider->Raycast(rest, distance - done);
        if (!hit) return;
        rest.origin = hit->point + ray.direction * kRecastStep;
        // The collider measured from the restart point, so its distance is replaced by one from
        // the ray's own origin, which sorting needs. The step is included: a crossing at 3 is
        // stored as 3.001.
        hit->distance = done = glm::distance(ray.origin, rest.origin);
        hits.push_back(*hit);
    }
}

}  // namespace

bool TryGetMeshBounds(Bounds& bounds, const engine::Object* node) {
    const Link<engine::MeshFilter> filter = node ? node->Get<engine::MeshFilter>() : nullptr;
    const bool found = filter && filter->mesh;
    bounds = found ? filter->mesh->bounds() : Bounds{Vec3(), Vec3(1.0f)};
    return found;
}

int TriangleToSubMesh(const Ref<engine::Mesh>& mesh, int triangleIndex) {
    if (!mesh || triangleIndex < 0) return -1;
    int triangles = 0;
    for (int i = 0; i < engine::Count(mesh->subMeshes()); ++i) {
        triangles += mesh->subMeshes()[i].indexCount / 3;
        // Submeshes of 30 and 12 indices hold triangles 0 to 9 and 10 to 13, so triangle 10 gives
        // 1 and triangle 14 falls through to -1.
        if (triangleIndex < triangles) return i;
    }
    return -1;
}

Ref<engine::Material> TriangleToMaterial(const Ref<engine::Mesh>& mesh, const engine::Renderer* renderer,
                                         int triangleIndex) {
    const int subMesh = TriangleToSubMesh(mesh, triangleIndex);
    if (!renderer || !engine::HasIndex(renderer->sharedMaterials(), subMesh)) return nullptr;
    return renderer->sharedMaterials()[subMesh];
}

std::vector<engine::RaycastHit> RaycastAllPoly(const engine::Ray& ray, float distance, int layerMask, bool sort) {
    std::vector<engine::RaycastHit> hits;
    for (const engine::RaycastHit& first : engine::physics::RaycastAll(ray, distance, layerMask)) {
        hits.push_back(first);
        Recast(ray, distance, first, hits);
    }
    // Unsorted, the list stays grouped: a first hit, then up to ten further crossings of its
    // collider.
    if (sort) Conversion::qsort(hits, CompareRaycastHit);
    return hits;
}

std::vector<engine::RaycastHit> RaycastAllPoly(Vec3 origin, Vec3 direction, float distance, int layerMask, bool sort) {
    return RaycastAllPoly({origin, engine::Normalized(direction)}, distance, layerMask, sort);
}

int CompareRaycastHit(const engine::RaycastHit& a, const engine::RaycastHit& b) {
    return (a.distance > b.distance) - (a.distance < b.distance);
}

namespace ForRenderQueue {

void EnumerateRenderQueue(std::span<const Link<engine::Renderer>> renderers, const OnFoundRenderQueue& callback) {
    for (const Link<engine::Renderer>& renderer : renderers) {
        if (!renderer) continue;
        const engine::Renderer::Materials materials = renderer->materials();  // the callback may replace them
        for (const Ref<engine::Material>& material : materials) {
            // The link is tested again before each call, since an earlier callback may have
            // destroyed the renderer.
            if (material && renderer) callback({*renderer, *material, material->renderQueue()});
        }
    }
}

void EnumerateRenderQueue(const engine::Object* node, const OnFoundRenderQueue& callback) {
    EnumerateRenderQueue(EnumerateComponent<engine::Renderer>(node), callback);
}

void SetOffset(const engine::Object* node, RenderQueueOffset offset) {
    EnumerateRenderQueue(node, [offset](const Param& found) {
        // Counts from the shader's queue, not the material's current one, so repeated calls do not
        // add up.
        found.material.set_renderQueue(found.material.shader->renderQueue + RenderQueueOffsetOf(offset));
    });
}

BasicRenderQueue BasicRenderQueueOf(int queue) {
    using enum BasicRenderQueue;
    // Must run from the highest threshold to the lowest, because the first one reached wins.
    for (const BasicRenderQueue basic : {Overlay, Transparent, AlphaTest, Geometry}) {
        if (queue >= RenderQueueOf(basic)) return basic;
    }
    return Background;
}

}  // namespace ForRenderQueue
}  // namespace kx::Utility
