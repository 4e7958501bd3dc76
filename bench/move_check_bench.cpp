/*
 * Times one stage movement check per iteration for a walker circling over generated hills, once
 * with the last argument false and once with it true. Position and heading carry over between
 * steps, so successive checks query different ground.
 */
#include <benchmark/benchmark.h>

#include "field/object/collision/collision_attr.hpp"
#include "support/collision.hpp"

namespace kx {
namespace {

/// Rolling ground of 100,000 triangles.
Link<engine::Object> BuildHills() {
    constexpr int kSide = 158;
    // Centres the grid on the origin: corner 0 lies at (0 - 79) * 20 = -1580 and corner 158 at
    // +1580.
    const auto at = [](int x, int z) {
        const Vec2 p = (Vec2(x, z) - kSide / 2.0f) * 20.0f;
        return Vec3(p.x, 10.0f * std::sin(p.x / 90.0f) * std::cos(p.y / 70.0f), p.y);
    };
    test::Terrain hills;
    for (int x = 0; x < kSide; ++x) {
        for (int z = 0; z < kSide; ++z) hills.Quad(at(x, z), at(x + 1, z), at(x + 1, z + 1), at(x, z + 1));
    }
    const auto object = hills.Build();
    object->Get<CollisionAttr>()->data = {{.maxPolyIndex = 50'000}, {.maxPolyIndex = 100'000}};
    return object;
}

void MovementCheck(benchmark::State& state) {
    const auto hills = BuildHills();
    MoveCheckInfo info;
    Vec3 pos;
    float heading = 0.0f;
    const auto step = [&] {
        // Moving 7 units per 0.01 radian traces a circle of radius 700 when unobstructed, which
        // stays on the ground.
        heading += 0.01f;
        Vec3 velocity(7.0f * std::sin(heading), -1.0f, 7.0f * std::cos(heading));
        move::StageMoveCheck(COL_SELECT::CHARA, STAGE_COL_FLAG::Map, pos, velocity, pos, info,
                             COLATR_CHARA_PASS::CTRLCHR, false, state.range(0) != 0);
    };
    step();  // the first query builds the triangle tree
    for (auto _ : state) step();
    // Otherwise the second run would add its hills to these.
    hills->DestroyNow();
}
BENCHMARK(MovementCheck)->ArgName("player")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kx
