#include <benchmark/benchmark.h>

#include "online/cloud/cloud_wrapper.hpp"
#include "save/save_data_accessor.hpp"
#include "support/full_save.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

// The checks of a backup of seven full files, building it, and reading and checking it again as a restore does
// before it writes: at most 10 ms together.
void BackupAndCheckSevenFiles(benchmark::State& state) {
    const test::TestEngine engine;
    if (!SaveDataAccessor::create()) return state.SkipWithError("no storage");
    CKxSaveData root;
    test::FillSaveData(root);
    for (int slot = 0; slot < 6; ++slot) root.Save(eSaveCommonProcess{slot});
    for (auto _ : state) {
        if (!CloudWrapper::CheckFile()) return state.SkipWithError("a file is broken");
        const auto backup = CloudWrapper::MakeSaveArray();
        const auto entries = backup ? CloudWrapper::ReadEntries(*backup) : std::nullopt;
        if (!entries || !CloudWrapper::CheckEntries(*entries)) return state.SkipWithError("the backup is broken");
        benchmark::DoNotOptimize(entries);
    }
}
BENCHMARK(BackupAndCheckSevenFiles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kx
