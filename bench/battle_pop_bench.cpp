/*
 * Times a frame of stepping and drawing the damage numbers and hit point counters. The clock is
 * advanced by a thirtieth of a second before the loop, and the loop itself does not advance it.
 */
#include <benchmark/benchmark.h>

#include "app/game_delta_frame.hpp"
#include "battle/ui/battle_damage_pop.hpp"
#include "engine/core/clock.hpp"
#include "port/gl.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

// Budget: 0.1 milliseconds for one drawn frame of the pop-ups at their fullest: 24 numbers and 4 counters stepped,
// and both primitive lists built.
void PopUpFrameAtTheFullest(benchmark::State& state) {
    test::TestEngine engine;
    engine::clock::Advance(1.0 / 30);
    GameDeltaFrame::Step();
    BattleDamagePop pop;
    // Each kind is set again only once it has run out, independently of the other, so a pass may
    // draw numbers and counters of different ages. The refill is part of the timing.
    const auto refill = [&] {
        if (pop.getDamageSpCnt() == 0) {
            pop.ResetDamageScore();
            for (int i = 0; i < BattleDamagePop::kDamageSlots; ++i)
                pop.KXDamageScoreSet(Vec3(static_cast<float>(i), 0.0f, 0.0f), 128 + i % 8, 12345 + i, i % 6);
        }
        if (pop.KXHitPointScoreCheckEnd()) {
            pop.InitHitPointScore();
            for (int i = 0; i < BattleDamagePop::kHitPointSlots; ++i)
                pop.KXHitPointScoreDraw(Vec3(0.0f), i, 999, 500, i % 2);
        }
    };
    for (auto _ : state) {
        refill();
        pop.StepHitPoints();
        pop.StepDamage();
        benchmark::DoNotOptimize(pop.DrawHitPoints());
        benchmark::DoNotOptimize(pop.DrawDamage());
        gl::Clear();
    }
}
BENCHMARK(PopUpFrameAtTheFullest)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kx
