#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

/// Where a ray or a sphere met a triangle, in world space.
struct TriangleHit {
    Vec3 point;   // on the triangle
    Vec3 normal;  // of a ray: out of the triangle's front; of a sphere: towards its centre
    float distance = 0.0f;
    int triangleIndex = 0;  // counted through the sub-meshes in order
};

/// Where a shape stands in the world.
struct Placement {
    explicit Placement(const Mat4& localToWorld = Mat4(1.0f));

    glm::dmat4x3 toWorld;
    glm::dmat4x3 toLocal;
    bool mirrored = false;
    bool collapsed = false;  // scaled to nothing along some axis; it then meets nothing
};

/// A triangle mesh made ready for queries. Only the fronts of its triangles can be met, also when it is mirrored.
/// Rays have a unit direction, and lengths are finite and above 0.
class CollisionShape {
public:
    /// Three indices a triangle, which keep their order. Throws RangeError for an index without a vertex.
    CollisionShape(std::span<const Vec3> vertices, std::vector<int> indices);
    ~CollisionShape();

    const Bounds& bounds() const { return m_bounds; }

    /// The nearest hit; of equally near triangles, the first.
    std::optional<TriangleHit> Raycast(const Placement& placement, const Ray& ray, float length) const;
    /// The first contact with each triangle that the moving sphere meets, in no particular order.
    std::vector<TriangleHit> SweepSphere(const Placement& placement, const Ray& ray, float radius, float length) const;

private:
    struct Tree;

    std::vector<Vec3> m_vertices;
    std::vector<int> m_indices;
    Bounds m_bounds;
    std::unique_ptr<Tree> m_tree;  // null without triangles
};

}  // namespace engine
