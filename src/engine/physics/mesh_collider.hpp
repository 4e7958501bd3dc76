#pragma once

#include "engine/physics/collision_shape.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Mesh;
class MeshCollider;

struct RaycastHit : TriangleHit {
    Link<MeshCollider> collider;

    /// The collider's object; null for a cleared hit and once that is destroyed.
    Link<Object> object() const;
};

/// For a component beside a MeshCollider that sorts its triangles into groups, such as floor and passable wall.
/// A sweep reports the first contact with each group, so that one which the mover ignores hides no other.
class TriangleGroups {
public:
    virtual int GroupOf(int triangleIndex) const = 0;

protected:
    ~TriangleGroups() = default;
};

/// Lets the queries of physics.hpp meet the fronts of a mesh's triangles, on its object's layer, while it is running.
/// Queries see a move, a new scale or a change of the mesh at once.
class MeshCollider : public Component {
public:
    static void Describe(Class<MeshCollider>& c);

    /// The nearest hit with this collider alone.
    std::optional<RaycastHit> Raycast(const Ray& ray, float length);
    /// Appends the first contact with each group of triangles; without TriangleGroups all are one group.
    void SweepSphere(const Ray& ray, float radius, float length, std::vector<RaycastHit>& hits);

    /// The box round the mesh in world space.
    Bounds bounds();

    /// The running colliders, in creation order.
    static std::span<MeshCollider* const> All();

    Ref<Mesh> mesh;

private:
    class SharedShape;

    void OnEnable() override;
    void OnDisable() override;

    void Follow();
    /// The shape, unless what moves along the ray cannot reach it.
    const CollisionShape* ShapeInReach(const Ray& ray, float radius, float length);

    Ref<SharedShape> m_shape;
    Placement m_placement;
    Vec3 m_low, m_high;
    unsigned m_worldVersion = 0, m_shapeVersion = 0;
};

}  // namespace engine
