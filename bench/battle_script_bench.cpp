#include <benchmark/benchmark.h>

#include "battle/present/btl_script2.hpp"
#include "port/file.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

// What every played action costs before it starts: the camera runner starts over on the whole 80 KB camera script
// buffer (a copy and a parse), here holding the sample's camera script.
void ResetCameraScriptOf80KB(benchmark::State& state) {
    test::TestEngine engine;
    btl_script2::SecureMemoryBtlScript2();
    const FileBytePtr sample = file::LoadFile2("bin/btl_cam_ver2h.stb");
    BytePtr& buffer = btl_script2::btlCameraBuf2();
    buffer.Write(sample.Span(sample.filesize));
    btl_script2::SetupBtlScript2();
    for (auto _ : state) {
        btl_script2::ResetCameraScript(buffer);
        benchmark::DoNotOptimize(btl_script2::btlCamera2().has_script);
    }
    if (!btl_script2::btlCamera2().has_script) state.SkipWithError("the sample's camera script did not load");
}
BENCHMARK(ResetCameraScriptOf80KB)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kx
