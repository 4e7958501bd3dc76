#include <benchmark/benchmark.h>

#include <cstring>

#include "app/scene/kx_scene.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/present/build_monster.hpp"
#include "battle/present/kx_btleffect.hpp"
#include "port/file_request.hpp"
#include "port/mg_light.hpp"
#include "support/character_stage.hpp"

namespace kx {
namespace {

// One monster record of the model table for the sample's Tussock Hopper.
void HopperModel() {
    ByteArray file(64);
    const int32_t count = 1;
    std::memcpy(&file[32], &count, 4);
    ByteArray record(128);
    std::memcpy(&record[32], "mon101.chr", 10);
    const int16_t id = 101;
    std::memcpy(&record[104], &id, 2);
    file.insert(file.end(), record.begin(), record.end());
    kx_battle_data::btlMonsterID().BuildModels(BytePtr(ByteArray(file)), static_cast<int>(file.size()), "id.bin");
}

// What one build step of a joining monster costs once its file is read: a copy of the origin model.
void BuildOneMonsterCopy(benchmark::State& state) {
    test::CharacterStage stage;
    kxCScene scene;
    mgCStack read_stack, monsters;
    read_stack.SetBuffer(65'536);
    monsters.SetBuffer(CBuildMonster::kStackUnits + 64);
    HopperModel();
    CBuildMonster builder;
    builder.Init();
    builder.LoadBG(101, read_stack);
    for (int frame = 0; frame < 100 && file::ReadBGSync(); ++frame) stage.Frames();
    builder.Build(scene, 101, read_stack, false, false);
    for (auto _ : state) {
        builder.Build(scene, 101, read_stack, false, true);
        builder.DeleteOrigin(builder.cpy_chr[1]);
    }
    builder.DeleteOriginAll();
}
BENCHMARK(BuildOneMonsterCopy)->Unit(benchmark::kMicrosecond);

// Every flash record in use, stepped and applied once a frame.
void SixteenColourFlashes(benchmark::State& state) {
    kx_btleffect::InitCharaFlushSeq();
    for (int id = 0; id < kx_btleffect::CHARA_FLUSH_SEQ_NUM; ++id)
        kx_btleffect::SetCharaFlushSeq(128 + id, 40, 20, -20, 30, -1);
    mgLightInfo light;
    for (auto _ : state) {
        kx_btleffect::SetCharaFlushStep();
        for (int id = 0; id < kx_btleffect::CHARA_FLUSH_SEQ_NUM; ++id) {
            light.ambient = Color{128.0f, 128.0f, 128.0f, 1.0f};
            kx_btleffect::RefreshCharaFlush(128 + id, &light);
        }
        benchmark::DoNotOptimize(light.ambient);
    }
}
BENCHMARK(SixteenColourFlashes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kx
