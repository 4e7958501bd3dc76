#include <benchmark/benchmark.h>

#include <string>

#include "battle/action/script/btl_actspt.hpp"
#include "battle/action/script/kx_action_effect.hpp"

namespace kx {
namespace {

// An effect table of 700 actions with four programs each, compiled as the base data does it.
void CompileActionTable(benchmark::State& state) {
    std::string text = "ACTION_EFFECT_NUM 700;\n";
    for (int id = 0; id < 700; ++id) {
        text += "ACTION_EFFECT " + std::to_string(id) + ";\nNAME \"x\";\n";
        text += "JUDGMENT \"if tIs獣系() || tIsドラゴン系() { exit 0.75; } exit t呪文確率();\";\n";
        text += "SUCCESS \"ダメージ(); 眠り(0.25, \\\"首輪\\\");\";\n";
        text += "FAILURE \"失敗();\";\n";
        text += "ACTOR_EFFECT \"if aHP() < aMHP() / 2 { HP回復直(min(dmg(), 40)); }\";\n";
        text += "ACTION_EFFECT_END;\n";
    }
    const BytePtr bytes = BytePtr::FromText(text);
    mgCStack stack;
    stack.SetBuffer(16384);
    for (auto _ : state) {
        stack.ClearForce();
        kx_action_effect::g_LoadBtlActionEffectFile(bytes, 0, static_cast<int>(text.size()), &stack);
    }
}
BENCHMARK(CompileActionTable)->Unit(benchmark::kMillisecond);

// One run of a 20-instruction program: decoding, a fresh stack and the calls.
void RunScript(benchmark::State& state) {
    BytePtr code = BytePtr::New(1024);
    btl_actspt::bactSptCompileStart();
    btl_actspt::bactSptCompile(u"if min(3, 4.5) < 4 && 2 * 3 == 6 { exit (7 + 8) * 0.5 - 1 / 2.0; } exit 0;", code,
                               1024);
    btl_actspt::bactSptCompileEnd();
    btl_actspt::bactSetExtCallInfoTable();
    for (auto _ : state) {
        btl_actspt::bactRunScript(nullptr, code);
        benchmark::DoNotOptimize(btl_actspt::bactGetRetFloat());
    }
}
BENCHMARK(RunScript)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kx
