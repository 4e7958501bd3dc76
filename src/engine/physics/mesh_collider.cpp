#include "engine/physics/mesh_collider.hpp"

#include "engine/render/mesh.hpp"
#include "engine/scene/object.hpp"

namespace engine {
namespace {

// Rounding may put a triangle this share of its coordinates outside the box.
constexpr float kBoundsMargin = 1e-4f;
// Farther than any map is wide; it stands in for an endless ray.
constexpr float kLongestQuery = 1e9f;

std::vector<MeshCollider*>& Running() { return Immortal<std::vector<MeshCollider*>, MeshCollider>(); }

bool IsUsable(const Ray& ray, float radius, float length) {
    const Vec3 sum = ray.origin + ray.direction + radius;
    return length > 0.0f && ray.direction != Vec3() && std::isfinite(sum.x + sum.y + sum.z);
}

}  // namespace

/// The tree of one mesh, built when a query first comes near and used by all of the mesh's colliders.
class MeshCollider::SharedShape {
public:
    static Ref<SharedShape> Of(const Ref<Mesh>& mesh) {
        std::weak_ptr<SharedShape>& known = Known()[mesh.get()];
        std::shared_ptr<SharedShape> shape = known.lock();
        if (!shape) known = shape = std::make_shared<SharedShape>(mesh);
        return shape;
    }

    explicit SharedShape(Ref<Mesh> source) : mesh(std::move(source)) {}
    ~SharedShape() { Known().erase(mesh.get()); }

    /// Null for a mesh that cannot be used, which is reported.
    const CollisionShape* Current() {
        if (std::exchange(m_version, mesh->shapeVersion()) != mesh->shapeVersion()) {
            m_shape.reset();
            Guarded(mesh->name, [this] { m_shape.emplace(mesh->vertices(), mesh->triangles()); });
        }
        return m_shape ? &*m_shape : nullptr;
    }

    const Ref<Mesh> mesh;

private:
    using Table = std::unordered_map<const Mesh*, std::weak_ptr<SharedShape>>;
    static Table& Known() { return Immortal<Table>(); }

    std::optional<unsigned> m_version;
    std::optional<CollisionShape> m_shape;
};

Link<Object> RaycastHit::object() const { return collider ? &collider->object() : nullptr; }

void MeshCollider::Describe(Class<MeshCollider>& c) { c.Field("mesh", &MeshCollider::mesh); }

std::span<MeshCollider* const> MeshCollider::All() { return Running(); }

void MeshCollider::OnEnable() {
    Running().insert(std::ranges::upper_bound(Running(), serial(), {}, &MeshCollider::serial), this);
}

void MeshCollider::OnDisable() { std::erase(Running(), this); }

/// Brings what is derived from the mesh and the transform up to date. There must be a mesh.
void MeshCollider::Follow() {
    const bool sameMesh = m_shape && m_shape->mesh == mesh;
    if (sameMesh && m_worldVersion == object().worldVersion() && m_shapeVersion == mesh->shapeVersion()) return;
    if (!sameMesh) m_shape = SharedShape::Of(mesh);
    m_worldVersion = object().worldVersion();
    m_shapeVersion = mesh->shapeVersion();
    m_placement = Placement(object().worldMatrix());
    const Bounds box = bounds();
    const float margin = kBoundsMargin * (glm::length(box.center) + glm::length(box.size));
    m_low = box.min() - margin;
    m_high = box.max() + margin;
}

Bounds MeshCollider::bounds() { return (mesh ? mesh->bounds() : Bounds()).Transformed(object().worldMatrix()); }

const CollisionShape* MeshCollider::ShapeInReach(const Ray& ray, float radius, float length) {
    if (!running() || !mesh) return nullptr;
    Follow();
    const Vec3 end = ray.PointAt(length);
    for (int axis = 0; axis < 3; ++axis) {
        const auto [low, high] = std::minmax(ray.origin[axis], end[axis]);
        if (low - radius > m_high[axis] || high + radius < m_low[axis]) return nullptr;
    }
    return IsUsable(ray, radius, length) ? m_shape->Current() : nullptr;
}

std::optional<RaycastHit> MeshCollider::Raycast(const Ray& ray, float length) {
    length = std::min(length, kLongestQuery);
    const CollisionShape* shape = ShapeInReach(ray, 0.0f, length);
    const std::optional<TriangleHit> hit = shape ? shape->Raycast(m_placement, ray, length) : std::nullopt;
    if (!hit) return std::nullopt;
    return RaycastHit{*hit, this};
}

void MeshCollider::SweepSphere(const Ray& ray, float radius, float length, std::vector<RaycastHit>& hits) {
    length = std::min(length, kLongestQuery);
    radius = std::max(radius, 0.0f);
    const CollisionShape* shape = ShapeInReach(ray, radius, length);
    if (!shape) return;
    std::vector<TriangleHit> contacts = shape->SweepSphere(m_placement, ray, radius, length);
    if (contacts.empty()) return;

    // Of the triangles that overlap the sphere from the start, the nearest counts as the first.
    std::ranges::sort(contacts, {}, [&ray](const TriangleHit& contact) {
        const float gap = contact.distance == 0.0f ? glm::distance(contact.point, ray.origin) : 0.0f;
        return std::tuple(contact.distance, gap, contact.triangleIndex);
    });
    const Link<TriangleGroups> groups = object().Get<TriangleGroups>();
    std::vector<int> met;
    for (const TriangleHit& contact : contacts) {
        const int group = groups ? groups->GroupOf(contact.triangleIndex) : 0;
        if (std::ranges::find(met, group) != met.end()) continue;
        met.push_back(group);
        hits.push_back({contact, this});
    }
}

}  // namespace engine
