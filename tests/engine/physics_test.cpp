/*
 * Checks the collider queries against answers found in another way. Random rays and sweeps over a
 * moved, turned and scaled mesh are compared with a plain pass over its world space faces, which
 * measures each in double precision and keeps the nearest contact. The other tests pin down exact
 * cases: shared edges, triangles without breadth, equal distances, layers, groups, and colliders
 * that change between two queries.
 */
#include "engine/physics/physics.hpp"

#include <random>

#include <glm/gtx/closest_point.hpp>
#include <glm/gtx/intersect.hpp>

#include "engine/physics/triangle_tests.hpp"
#include "engine/scene/object.hpp"
#include "support/terrain_mesh.hpp"

namespace engine {
namespace {

using glm::dvec3;
using kx::test::TerrainMesh;

constexpr int kAllLayers = -1;
constexpr Vec3 kDown{0, -1, 0};

// Each call makes a new object, but calls given the same mesh share it, so that a later change to
// its vertices reaches all their colliders.
Link<MeshCollider> AddCollider(Ref<Mesh> mesh, Vec3 position = {}) {
    const auto collider = Object::Create("collider")->Add<MeshCollider>();
    collider->mesh = std::move(mesh);
    collider->object().set_localPosition(position);
    return collider;
}

/// A triangle in world space, with tests that share nothing with those of the engine.
struct Face {
    // The normal has to be of unit length, since Gap casts along it and takes the result as a
    // height.
    dvec3 a, b, c, normal;

    std::optional<double> LineHit(dvec3 origin, dvec3 direction) const {
        glm::dvec2 weights;
        double distance = 0.0;
        return glm::intersectRayTriangle(origin, direction, a, b, c, weights, distance) ? std::optional(distance)
                                                                                        : std::nullopt;
    }

    // Takes the height over the plane where the foot of the perpendicular lies inside the
    // triangle, and otherwise the distance to the nearest edge.
    double Gap(dvec3 point) const {
        if (const auto height = LineHit(point, -normal)) return std::abs(*height);
        const auto toEdge = [&](dvec3 from, dvec3 to) {
            return glm::distance(point, glm::closestPointOnLine(point, from, to));
        };
        return std::min({toEdge(a, b), toEdge(b, c), toEdge(c, a)});
    }

    /// Moves the sphere by its gap for as long as there is one.
    std::optional<double> FirstContact(const Ray& ray, double radius, double length) const {
        const dvec3 origin = ray.origin, direction = ray.direction;
        if (glm::dot(normal, direction) > -1e-4 || glm::dot(origin - a, normal) < 0.0) return std::nullopt;
        if (radius == 0.0) {
            const auto distance = LineHit(origin, direction);
            // An empty optional compares less than any number, so a miss passes this test and is
            // returned as the empty value it is.
            return distance <= length ? distance : std::nullopt;
        }
        // The gap is the farthest that the sphere can go without touching, so no step jumps over
        // the contact. With radius 0.5 and a floor 3 below, it moves 2.5, finds no gap left and
        // returns 2.5. A sphere that overlaps at the start has a negative gap and returns 0.
        for (double moved = 0.0; moved <= length;) {
            const double gap = Gap(origin + direction * moved) - radius;
            if (gap < 1e-7) return moved;
            moved += gap;
        }
        return std::nullopt;
    }
};

std::vector<Face> FacesOf(const MeshCollider& collider) {
    const glm::dmat4 matrix = collider.object().worldMatrix();
    const auto corner = [&](int index) {
        return dvec3(matrix * glm::dvec4(collider.mesh->vertices()[collider.mesh->triangles()[index]], 1.0));
    };
    std::vector<Face> faces;
    for (int first = 0; first < Count(collider.mesh->triangles()); first += 3) {
        const dvec3 a = corner(first), b = corner(first + 1), c = corner(first + 2);
        // A mirroring scale such as (-1, 1, 2) reverses the winding; its determinant, -2, turns
        // the normal back, and normalizing drops the size. The faces keep the order of the
        // triangles, so that a hit's triangleIndex finds its face here.
        faces.push_back({a, b, c, glm::normalize(glm::cross(b - a, c - a) * glm::determinant(matrix))});
    }
    return faces;
}

TEST(Physics, RaysAndSweepsAgreeWithAPassOverAllTriangles) {
    const auto collider = AddCollider(TerrainMesh(8, 2.0f));
    Random random;
    const auto anywhere = [&](float low, float high) {
        return Vec3{random.Range(low, high), random.Range(low, high), random.Range(low, high)};
    };
    int hits = 0;
    for (const Vec3 scale : {Vec3(1), Vec3(0.5f, 3, 2), Vec3(-1, 1, 2), Vec3(-2, -1, 0.4f)}) {
        collider->object().SetLocalTransform(anywhere(-500, 500), FromEuler(anywhere(0, 360)), scale);
        const std::vector<Face> faces = FacesOf(*collider);
        for (int query = 0; query < 300; ++query) {
            const Vec3 origin = collider->object().ToWorld(anywhere(-1, 9));
            const Ray ray{origin,
                          glm::normalize(collider->object().ToWorld(anywhere(0, 8) * Vec3(1, 0.2f, 1)) - origin)};
            // Even queries have no radius, and every other one of them goes through SphereCastAll,
            // which must then answer as a ray does.
            const float radius = query % 2 == 0 ? 0.0f : random.Range(0.05f, 1.5f), length = random.Range(0.1f, 25.0f);
            std::optional<double> expected;
            for (const Face& face : faces) {
                const auto distance = face.FirstContact(ray, radius, length);
                if (distance && (!expected || distance < expected)) expected = distance;
            }

            const auto found = query % 4 == 0 ? physics::RaycastAll(ray, length, kAllLayers)
                                              : physics::SphereCastAll(ray, radius, length, kAllLayers);
            // The collider has no groups, so it reports its nearest contact alone, however many
            // faces lie on the way.
            ASSERT_EQ(Count(found), expected ? 1 : 0) << "query " << query;
            if (!expected) continue;
            ++hits;
            const RaycastHit& hit = found[0];
            const Face& face = faces[hit.triangleIndex];
            EXPECT_NEAR(hit.distance, *expected, 1e-3);
            EXPECT_LT(face.Gap(hit.point), 1e-3);
            // A sweep's normal runs from the contact to the sphere's centre at that moment, which
            // is not the face's normal when an edge or corner is touched.
            const Vec3 normal =
                radius == 0.0f ? Vec3(face.normal) : glm::normalize(ray.PointAt(hit.distance) - hit.point);
            EXPECT_GT(glm::dot(hit.normal, normal), 0.999f);
        }
    }
    // Empty answers agree too, so more than a third of the 1200 queries have to hit.
    EXPECT_GT(hits, 400);
}

TEST(Physics, ARayOnASharedEdgeOrCornerHitsExactlyOnce) {
    const auto ground = AddCollider(TerrainMesh(4, 0.0f), {100.1f, 0.3f, -7.7f});
    ground->object().set_localEuler({0, 30, 0});
    for (int x = 1; x < 8; ++x) {
        for (int z = 1; z < 8; ++z) {
            const auto hit = ground->Raycast({ground->object().ToWorld(Vec3(x, 2, z) * 0.5f), kDown}, INFINITY);
            ASSERT_TRUE(hit) << x << ", " << z;
            EXPECT_FALSE(ground->Raycast({hit->point + kDown * 0.001f, kDown}, 5.0f));
        }
    }
}

// Many rays from one point against both faces of a triangle give what a ray at a time gives, to the last bit: for
// rays through corners and edges, along the face, from the face's own plane, and for triangles without breadth.
TEST(Physics, FacesReadiedForAnOriginAnswerAsSingleRays) {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> spread(-3.0, 3.0);
    const auto point = [&] { return dvec3(spread(random), spread(random), spread(random)); };
    int met = 0;
    for (int n = 0; n < 300; ++n) {
        Triangle t{point(), point(), point()};
        if (n % 10 == 0) t.c = t.a + (t.b - t.a) * 0.5;  // no breadth
        // Every seventh origin lies within the triangle's own plane.
        const dvec3 origin = n % 7 == 0 ? t.a + (t.b - t.a) * 0.25 + (t.c - t.a) * 0.25 : point() * 3.0;
        FacesFromOrigin faces(t, origin);
        // Exchanging two corners reverses the winding, so the back face is this triangle's front.
        const Triangle back{t.a, t.c, t.b};
        std::vector<dvec3> ways{t.a - origin, t.b - origin, (t.b + t.c) * 0.5 - origin, t.b - t.a, dvec3(0.0)};
        for (int k = 0; k < 12; ++k) ways.push_back(point() * 4.0 - origin);
        for (const dvec3 way : ways) {
            ASSERT_EQ(faces.Front(way), IntersectRay(t, origin, way)) << n;
            ASSERT_EQ(faces.Back(way), IntersectRay(back, origin, way)) << n;
            met += IntersectRay(t, origin, way).has_value();
        }
    }
    EXPECT_GT(met, 300);
}

TEST(Physics, WhichCollidersAreMetAndInWhatOrder) {
    const auto mesh = TerrainMesh(1, 0.0f);
    const auto low = AddCollider(mesh, {0, -1, 0}), first = AddCollider(mesh), second = AddCollider(mesh);
    const auto met = [](int layerMask = kAllLayers, Ray ray = {{0.2f, 1, 0.2f}, kDown}, float length = 5.0f) {
        std::vector<MeshCollider*> colliders;
        for (const RaycastHit& hit : physics::RaycastAll(ray, length, layerMask)) colliders.push_back(hit.collider);
        return colliders;
    };
    using testing::ElementsAre;
    first->object().set_active(false);
    EXPECT_THAT(met(), ElementsAre(second, low));
    // Though switched on after second, first still comes before it at the same distance of 1.
    first->object().set_active(true);
    EXPECT_THAT(met(), ElementsAre(first, second, low));
    EXPECT_EQ(physics::Raycast({{0.2f, 1, 0.2f}, kDown}, 5.0f, kAllLayers)->collider, first);
    EXPECT_THAT(met(kAllLayers, {{0.2f, -2, 0.2f}, -kDown}), ElementsAre()) << "back faces";
    EXPECT_THAT(met(kAllLayers, {{0.2f, 0, 0.2f}, kDown}, 0.0f), ElementsAre());
    EXPECT_THAT(met(kAllLayers, {Vec3(NAN), kDown}), ElementsAre());
    low->object().layer = 22;
    EXPECT_THAT(met(1 << 22), ElementsAre(low));

    first->object().set_localScale(Vec3(0));
    second->DestroyNow();
    EXPECT_THAT(met(), ElementsAre(low));
    // Nothing but the mesh is touched here: the next query has to notice the new vertices by
    // itself.
    mesh->SetVertices({{5, 0, 5}, {6, 0, 5}, {5, 0, 6}, {6, 0, 6}});
    EXPECT_THAT(met(), ElementsAre());
    EXPECT_THAT(met(kAllLayers, {{5.5f, 1, 5.5f}, kDown}), ElementsAre(low));
}

// Giving the index as the group makes a sweep report a contact for each triangle.
class EachTriangleAGroup : public Component, public TriangleGroups {
    int GroupOf(int triangleIndex) const override { return triangleIndex; }
};

TEST(Physics, ASweepReportsEachGroupAndNoWallThatItSlidesAlong) {
    const auto mesh = MakeRef<Mesh>();
    // Two floors, one above the other, and a wall at x = 0 that the sphere overlaps all the way.
    mesh->SetVertices({{0, 0, -5}, {0, 0, 5}, {5, 0, 0}, {0, 2, -5}, {0, 2, 5}, {5, 2, 0}, {0, 9, 0}});
    mesh->SetTriangles({0, 1, 2, 3, 4, 5, 0, 6, 1});
    const auto collider = AddCollider(mesh);
    const Ray ray{{0.3f, 2.2f, 0}, kDown};
    EXPECT_EQ(Count(physics::SphereCastAll(ray, 0.5f, 5.0f, kAllLayers)), 1);

    collider->object().Add<EachTriangleAGroup>();
    const auto hits = physics::SphereCastAll(ray, 0.5f, 5.0f, kAllLayers);
    ASSERT_EQ(Count(hits), 2);
    // The centre starts 0.2 above the upper floor, less than the radius of 0.5, so that contact is
    // at 0. The lower floor is touched with the centre at 0.5, after 2.2 - 0.5 = 1.7.
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[0].point, Vec3(0.3f, 2, 0));
    EXPECT_FLOAT_EQ(hits[1].distance, 1.7f);
}

}  // namespace
}  // namespace engine
