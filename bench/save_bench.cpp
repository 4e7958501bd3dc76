#include <benchmark/benchmark.h>

#include "save/save_payload.hpp"
#include "save/storage_accessor.hpp"
#include "support/full_save.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

// Everything that a save does but hand the bytes to the disk. At most 10 ms.
void SaveFullRoot(benchmark::State& state) {
    CKxSaveData root;
    test::FillSaveData(root);
    for (auto _ : state) {
        CKxSaveData copy;
        root.CopyTo(copy);
        std::vector<uint8_t> file = StorageAccessor::SaveFileHeader::SaveBegin();
        save_payload::Encode(copy, file);
        StorageAccessor::SaveFileHeader::SaveEnd(file);
        benchmark::DoNotOptimize(file);
    }
}
BENCHMARK(SaveFullRoot)->Unit(benchmark::kMillisecond);

// At most 10 ms.
void LoadFullRoot(benchmark::State& state) {
    const test::TestEngine engine;
    CKxSaveData root;
    test::FillSaveData(root);
    root.Save(eSaveCommonProcess::Slot01);
    for (auto _ : state) {
        if (!root.Load(eSaveCommonProcess::Slot01)) state.SkipWithError("the load failed");
    }
}
BENCHMARK(LoadFullRoot)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kx
