#include <benchmark/benchmark.h>

#include "support/character_stage.hpp"

namespace kx {
namespace {

// All that a frame does for them but rasterising: time lines, sounds, faces, placement, clips and light.
void StepAndPose30Characters(benchmark::State& state) {
    test::CharacterStage stage;
    const FileBytePtr pack = stage.Read("chara/p022a.chr");
    for (int i = 0; i < 30; ++i) stage.Load(pack).SetMotion(i % 2 ? "歩き" : "立ち");
    stage.Frames(5);
    for (auto _ : state) stage.Frames();
}
BENCHMARK(StepAndPose30Characters)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kx
