/*
 * Builds collision triangles either from three corners or from a raycast hit, whose mesh triangle
 * is carried through the collider's world matrix into game units.
 */
#include "field/object/collision/poly.hpp"

#include "engine/physics/mesh_collider.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/object.hpp"
#include "port/conversion.hpp"
#include "port/debug.hpp"

namespace kx {
namespace {

// Not engine::Normalized, whose limit would leave a small triangle without a normal.
Vec3 UnitNormal(const std::array<Vec3, 3>& corners) {
    const Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    const float length = glm::length(normal);
    // A triangle without area gets a zero normal instead of a division by zero.
    return length > 0.0f ? normal / length : Vec3();
}

}  // namespace

// The normal is computed from m_vert, which must therefore stay declared before m_normal.
CCPoly::CCPoly(Vec3 v0, Vec3 v1, Vec3 v2) : m_vert{v0, v1, v2}, m_normal(UnitNormal(m_vert)) {}

void CCPoly::Convert(const RaycastHit& hit) {
    const engine::Mesh* mesh = hit.collider ? hit.collider->mesh.get() : nullptr;
    if (!mesh || !engine::HasIndex(mesh->triangles(), 3 * hit.triangleIndex)) {
        Debug::AssertMsg(false, "Convert failure [{0}] {1}", hit.object(), hit.collider ? "mesh" : "mesh collider");
        ZeroClear();
        return;
    }
    attr.Convert(hit);
    triangleIndex = hit.triangleIndex;

    const Mat4& toWorld = hit.collider->object().worldMatrix();
    std::array<Vec3, 3> world;
    for (int k = 0; k < 3; ++k) {
        world[k] = engine::TransformPoint(toWorld, mesh->vertices()[mesh->triangles()[3 * triangleIndex + k]]);
        m_vert[k] = Conversion::ToKX3Pos(world[k]);
    }
    // A mirroring matrix reverses the turn of the corners, so their cross product points out of
    // the back and has to be negated. The order of m_vert stays as in the mesh.
    const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0.0f;
    m_normal = Conversion::ToKX3Dir(mirrored ? -UnitNormal(world) : UnitNormal(world));
}

}  // namespace kx
