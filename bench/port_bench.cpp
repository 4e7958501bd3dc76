/*
 * Times two low-level readers: the script interpreter on a large configuration text, reported in
 * bytes per second, and a byte cursor whose vectors are each transformed by a matrix, reported in
 * items per second.
 */
#include <benchmark/benchmark.h>

#include "port/mg_calc.hpp"
#include "port/script_interpreter.hpp"

namespace kx {
namespace {

// The goal is 20 MB/s, from Shift-JIS bytes to parsed arguments.
void ConfigurationText(benchmark::State& state) {
    std::string text;
    // Whole blocks are added until the text reaches at least 1,048,576 bytes, so no command is cut
    // off.
    while (text.size() < 1 << 20)
        text += "PARTS \"\x97\xA7\x82\xBF_tree\",3;\r\n  POS 120.5,-2.25,3e1;\r\n// a note\r\n";
    const BytePtr script = BytePtr::FromText(text);
    // The handlers fetch their arguments so that conversion to typed values is timed as well.
    const SPI_TAG_PARAM tags[] = {
        {"PARTS",
         [](SPI_STACK s) {
             benchmark::DoNotOptimize(strinput::spiGetStackString(s));
             benchmark::DoNotOptimize(strinput::spiGetStackInt(s + 1));
         }},
        {"POS", [](SPI_STACK s) { benchmark::DoNotOptimize(strinput::spiGetStackVector(s)); }},
    };
    for (auto _ : state) CScriptInterpreter::Analysis(script, script.remain(), tags);
    state.SetBytesProcessed(state.iterations() * script.remain());
}
BENCHMARK(ConfigurationText)->Unit(benchmark::kMillisecond);

void CursorReadsAndTransforms(benchmark::State& state) {
    const BytePtr points = BytePtr::New(1000 * sizeof(Vec3));
    const Mat4 turn = mg_calc::mgRotMatrixY(1.0f);
    for (auto _ : state) {
        // Each pass copies the cursor and so starts at the first point; the loop ends because
        // GetVector3 advances the copy.
        for (BytePtr at = points; at.remain() > 0;) {
            benchmark::DoNotOptimize(mg_calc::mgApplyMatrixW1(turn, at.GetVector3()));
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(CursorReadsAndTransforms)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kx
