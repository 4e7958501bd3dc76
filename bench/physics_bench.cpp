/*
 * Times ray and sphere queries against one terrain mesh, through the engine's physics and through
 * Bullet alone. Each benchmark hands its query to MeasureRays, which prepares the rays, runs one
 * query untimed and then cycles through them. The engine's queries pass through MeasureCollider,
 * which keeps the mesh in the scene as a collider for the length of the run.
 */
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <benchmark/benchmark.h>

#include "engine/physics/physics.hpp"
#include "engine/scene/object.hpp"
#include "support/terrain_mesh.hpp"

namespace engine {
namespace {

constexpr int kSide = 224;  // 100,352 triangles
constexpr float kRayLength = 10.0f;

/// Runs `query` on rays from above the ground, half of them straight down and half slanting.
void MeasureRays(benchmark::State& state, float height, auto query) {
    Random random;
    std::vector<Ray> rays(4096);
    for (int i = 0; i < Count(rays); ++i) {
        // Even rays get 0 and fall straight down; odd ones get 1, so x and z range over -1 to 1
        // before normalising, at most about 55 degrees off vertical.
        const float slant = static_cast<float>(i % 2);
        rays[i].origin = {kSide * random.Value(), height, kSide * random.Value()};
        rays[i].direction = glm::normalize(Vec3{random.Range(-slant, slant), -1.0f, random.Range(-slant, slant)});
    }
    query(rays[0]);  // builds the tree
    std::size_t next = 0;
    for (auto _ : state) benchmark::DoNotOptimize(query(rays[next++ % rays.size()]));
}

void MeasureCollider(benchmark::State& state, float height, auto query) {
    const auto ground = Object::Create("ground");
    ground->Add<MeshCollider>()->mesh = kx::test::TerrainMesh(kSide, 1.0f);
    MeasureRays(state, height, query);
    ground->DestroyNow();
}

void RayAgainst100000Triangles(benchmark::State& state) {
    MeasureCollider(state, 3.0f, [](const Ray& ray) { return physics::Raycast(ray, kRayLength, -1).has_value(); });
}
BENCHMARK(RayAgainst100000Triangles);

void ShortSweepAgainst100000Triangles(benchmark::State& state) {
    MeasureCollider(state, 1.5f, [](const Ray& ray) { return physics::SphereCastAll(ray, 0.5f, 1.0f, -1).size(); });
}
BENCHMARK(ShortSweepAgainst100000Triangles);

/// The yardstick for RayAgainst100000Triangles.
void BareBulletRay(benchmark::State& state) {
    struct Nearest : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        // Bullet takes the returned fraction as the new limit, so farther triangles are then
        // rejected and the nearest hit remains.
        btScalar reportHit(const btVector3&, btScalar fraction, int, int) override { return fraction; }
    };
    const auto mesh = kx::test::TerrainMesh(kSide, 1.0f);
    // Bullet's vertex array keeps pointers and copies nothing, so both vectors must outlive the
    // shape.
    std::vector vertices = mesh->vertices();
    std::vector indices = mesh->triangles();
    btTriangleIndexVertexArray source(Count(indices) / 3, indices.data(), 3 * sizeof(int), Count(vertices),
                                      &vertices[0].x, sizeof(Vec3));
    btBvhTriangleMeshShape shape(&source, true);
    MeasureRays(state, 3.0f, [&](const Ray& ray) {
        // Bullet takes a segment, not a direction: a hit 3 units along gives the fraction 0.3, a
        // miss leaves 1.
        const Vec3 end = ray.PointAt(kRayLength);
        Nearest nearest({ray.origin.x, ray.origin.y, ray.origin.z}, {end.x, end.y, end.z});
        shape.performRaycast(&nearest, nearest.m_from, nearest.m_to);
        return nearest.m_hitFraction;
    });
}
BENCHMARK(BareBulletRay);

}  // namespace
}  // namespace engine
