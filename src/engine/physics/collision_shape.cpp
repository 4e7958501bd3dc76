/*
 * Answers ray and moving-sphere queries against one triangle mesh. The constructor copies and
 * checks the mesh and builds a Bullet tree over its triangles. Both queries bring the ray into the
 * shape's space through a Placement, and Tree::Search then names candidate triangles, which the
 * exact tests accept or refuse. Rays are tested in the shape's space, whereas for spheres each
 * candidate is moved into world space first. Without a tree, or with a collapsed placement,
 * nothing is met.
 */
#include "engine/physics/collision_shape.hpp"

#include <BulletCollision/CollisionShapes/btOptimizedBvh.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/physics/triangle_tests.hpp"

namespace engine {
namespace {

using glm::dvec3;

constexpr float kMaxCoordinate = 1e9f;
// The tree works in single precision, so it is searched this share of the shape's reach wider than the exact tests
// need.
constexpr double kSearchMargin = 4e-6;
// A quantized node packs the part number and the triangle index into 31 bits of one int, so the
// part's bits limit how many triangles can be numbered. Meshes from this count on get unquantized
// nodes.
constexpr int kMaxQuantizedTriangles = 1 << (31 - MAX_NUM_PARTS_IN_BITS);

btVector3 ToBullet(dvec3 v) {
    return {static_cast<btScalar>(v.x), static_cast<btScalar>(v.y), static_cast<btScalar>(v.z)};
}

template <class Visit>
struct Visitor final : btNodeOverlapCallback {
    explicit Visitor(Visit& visit) : visit(visit) {}
    void processNode(int /*part*/, int triangle) override { visit(triangle); }
    Visit& visit;
};

Triangle TriangleAt(std::span<const Vec3> vertices, std::span<const int> indices, int triangle) {
    return {vertices[indices[3 * triangle]], vertices[indices[3 * triangle + 1]], vertices[indices[3 * triangle + 2]]};
}

}  // namespace

Placement::Placement(const Mat4& localToWorld) : toWorld(glm::dmat4(localToWorld)) {
    const glm::dmat3 linear(toWorld);
    const double determinant = glm::determinant(linear);
    mirrored = determinant < 0.0;
    // A determinant that is zero, subnormal, infinite or NaN is not normal, and the length of the
    // last column catches a translation that is not finite. `toLocal` is not worked out then, so
    // `collapsed` must be checked before it is used.
    collapsed = !std::isnormal(determinant) || !std::isfinite(glm::length(toWorld[3]));
    if (collapsed) return;
    const glm::dmat3 inverse = glm::inverse(linear);
    // The inverse of y = Lx + t is x = L⁻¹y - L⁻¹t. With a scale of 2 and a translation of 6 along
    // x, a world x of 10 becomes 10 / 2 - 3 = 2.
    toLocal = glm::dmat4x3(inverse[0], inverse[1], inverse[2], -(inverse * toWorld[3]));
}

struct CollisionShape::Tree {
    btOptimizedBvh nodes;
    dvec3 low, high;
    double margin = 0.0;

    /// Calls `visit(triangle)` for all that a box of half size `reach` may touch on its way, in the shape's space.
    template <class Visit>
    void Search(dvec3 origin, dvec3 direction, double length, dvec3 reach, Visit visit) const {
        reach += margin;
        // Only the stretch inside the bounds is searched: that keeps far origins and long rays precise.
        double enter = 0.0, leave = length;
        for (int axis = 0; axis < 3; ++axis) {
            const double below = low[axis] - reach[axis] - origin[axis],
                         above = high[axis] + reach[axis] - origin[axis];
            // Dividing by a zero component could give 0 / 0. A path that does not move along this
            // axis is either inside the slab for its whole length or misses the box.
            if (direction[axis] == 0.0) {
                if (below > 0.0 || above < 0.0) return;
                continue;
            }
            // The braces matter: minmax of a list returns values, while its two-argument form
            // would return references to temporaries. It also orders the pair for a negative
            // direction: a slab from 2 to 4 seen from 10 at -2 gives 4 and 3, so near is 3 and far
            // is 4.
            const auto [near, far] = std::minmax({below / direction[axis], above / direction[axis]});
            enter = std::max(enter, near);
            leave = std::min(leave, far);
        }
        if (!(enter <= leave)) return;

        const dvec3 from = origin + direction * enter, to = origin + direction * leave;
        Visitor visitor(visit);
        const dvec3 span = glm::abs(to - from);
        // An axis is long when the path covers more of it than the box's half size. A ray along x
        // has one long axis and takes the box test; a diagonal one has two or three, and its
        // enclosing box would take in many triangles far from the path.
        const int longAxes = (span.x > reach.x) + (span.y > reach.y) + (span.z > reach.z);
        if (longAxes <= 1) {  // the path's box is tight, and boxes are cheaper to test
            nodes.reportAabbOverlappingNodex(&visitor, ToBullet(glm::min(from, to) - reach),
                                             ToBullet(glm::max(from, to) + reach));
        } else {
            nodes.reportBoxCastOverlappingNodex(&visitor, ToBullet(from), ToBullet(to), ToBullet(-reach),
                                                ToBullet(reach));
        }
    }
};

CollisionShape::CollisionShape(std::span<const Vec3> vertices, std::vector<int> indices)
    : m_vertices(vertices.begin(), vertices.end()), m_indices(std::move(indices)) {
    const int triangles = Count(m_indices) / 3;
    if (triangles == 0) return;
    // The bounds start inside out, so that the first vertex sets both. Only vertices that an index
    // names are checked and counted in the bounds.
    Vec3 low(kMaxCoordinate), high(-kMaxCoordinate);
    for (const int index : m_indices) {
        const Vec3 vertex = At(m_vertices, index);
        // Written as a negated less-than so that a NaN coordinate, which fails every comparison,
        // is refused too.
        if (!glm::all(glm::lessThan(glm::abs(vertex), Vec3(kMaxCoordinate))))
            throw RangeError("a vertex lies too far out");
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    m_bounds = Bounds::FromMinMax(low, high);

    m_tree = std::make_unique<Tree>();
    m_tree->low = low;
    m_tree->high = high;
    // Grows with the distance from the shape's origin, as single-precision rounding does: corners
    // at lengths 100 and 150 give 250 * 4e-6 = 0.001.
    m_tree->margin = kSearchMargin * (glm::length(m_tree->low) + glm::length(m_tree->high));
    // Only describes the two member arrays, without copying them. It is needed just while the tree
    // is built, so it may be a local.
    btTriangleIndexVertexArray source(triangles, m_indices.data(), 3 * sizeof(int), Count(m_vertices), &m_vertices[0].x,
                                      sizeof(Vec3));
    m_tree->nodes.build(&source, triangles < kMaxQuantizedTriangles, ToBullet(m_tree->low - m_tree->margin),
                        ToBullet(m_tree->high + m_tree->margin));
}

// Defined here because the header only declares Tree, and unique_ptr needs the complete type to
// delete it.
CollisionShape::~CollisionShape() = default;

std::optional<TriangleHit> CollisionShape::Raycast(const Placement& placement, const Ray& ray, float length) const {
    if (!m_tree || placement.collapsed) return std::nullopt;
    // The direction is not normalised again, so that distances stay those of the world.
    const dvec3 origin = placement.toLocal * glm::dvec4(ray.origin, 1.0);
    const dvec3 direction = placement.toLocal * glm::dvec4(ray.direction, 0.0);
    // Pairs compare by distance, then by index, so the result does not depend on the order in
    // which the tree visits triangles: with 7 and 3 both at 5.0, (5.0, 3) wins. The largest int as
    // the first index lets a hit at exactly `length` through.
    std::pair nearest(length, std::numeric_limits<int>::max());
    bool found = false;
    double exact = 0.0;
    m_tree->Search(origin, direction, length, dvec3(0.0), [&](int triangle) {
        const auto distance = IntersectRay(TriangleAt(m_vertices, m_indices, triangle), origin, direction);
        if (!distance || std::pair(static_cast<float>(*distance), triangle) > nearest) return;
        nearest = {static_cast<float>(*distance), triangle};
        exact = *distance;
        found = true;
    });
    if (!found) return std::nullopt;
    // Multiplying from the left applies the transposed inverse, which keeps the normal
    // perpendicular to the face under an uneven scale and on the front's side under a mirrored
    // one.
    const dvec3 normal = TriangleAt(m_vertices, m_indices, nearest.second).normal() * glm::dmat3(placement.toLocal);
    return TriangleHit{dvec3(ray.origin) + dvec3(ray.direction) * exact, glm::normalize(normal), nearest.first,
                       nearest.second};
}

std::vector<TriangleHit> CollisionShape::SweepSphere(const Placement& placement, const Ray& ray, float radius,
                                                     float length) const {
    std::vector<TriangleHit> hits;
    if (!m_tree || placement.collapsed) return hits;
    // In the shape's space the sphere is an ellipsoid, whose half size along an axis is the radius
    // times the length of that row of `toLocal`. A scale of (2, 1, 1) and a radius of 1 give a
    // reach of (0.5, 1, 1).
    const glm::dmat3 rows = glm::transpose(glm::dmat3(placement.toLocal));
    const dvec3 reach =
        dvec3(glm::length(rows[0]), glm::length(rows[1]), glm::length(rows[2])) * static_cast<double>(radius);
    const dvec3 direction = glm::normalize(dvec3(ray.direction));
    // An unevenly scaled sphere is no sphere, so the triangles are brought to it.
    const auto meet = [&](int index) {
        Triangle triangle = TriangleAt(m_vertices, m_indices, index);
        for (dvec3* corner : {&triangle.a, &triangle.b, &triangle.c})
            *corner = placement.toWorld * glm::dvec4(*corner, 1.0);
        // Mirroring reverses the winding, so the cross product would point out of the back.
        // Swapping two corners makes the front the front again.
        if (placement.mirrored) std::swap(triangle.b, triangle.c);
        if (const auto contact = engine::SweepSphere(triangle, ray.origin, radius, direction, length)) {
            hits.push_back({contact->point, contact->normal, static_cast<float>(contact->distance), index});
        }
    };
    // The local direction keeps the length that the transform gives it, so `length` still counts
    // world units along it.
    m_tree->Search(placement.toLocal * glm::dvec4(ray.origin, 1.0), placement.toLocal * glm::dvec4(direction, 0.0),
                   length, reach, meet);
    return hits;
}

}  // namespace engine
