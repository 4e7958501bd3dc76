#include "app/app.hpp"
#include "app/asset/asset_bundle_setting_analyzer.hpp"
#include "app/asset/asset_manager.hpp"
#include "port/file.hpp"
#include "support/test_engine.hpp"

namespace {
constexpr int kPatientFrames = 600;
}

// The input is the setting list beside a character pack: whatever it names is requested, and the wait for it ends.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kx;
    static auto& test = *new test::TestEngine;
    test.WriteFile("chara/fuzz.chr.setting", std::span(data, size));
    AssetBundleSettingAnalyzer& lists = App::assetAnalyzer();
    lists.LoadAsync(file::GetDevFullPath("chara/fuzz.chr"), size % 2 == 0);
    for (int frame = 0; frame < kPatientFrames && lists.IsLoadBusy(); ++frame) {
        App::assetManager().Update();
        test.Step(1);
    }
    if (lists.IsLoadBusy()) __builtin_trap();  // a bundle that never ends loading keeps the game waiting for ever
    lists.Update();
    engine::TakeErrors();
    return 0;
}
