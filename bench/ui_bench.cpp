/*
 * Times the interface on real assets: redrawing a full screen of widgets, loading and unloading
 * the resident set, and opening and closing a window. Two of the three also check their result and
 * report an error if it is off, one by the number of draw calls and the other by the number of
 * objects left.
 */
#include <benchmark/benchmark.h>

#include "app/app.hpp"
#include "app/asset/asset_manager.hpp"
#include "engine/asset/bundle.hpp"
#include "engine/scene/frame.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_draw_list.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_tools.hpp"
#include "support/test_engine.hpp"
#include "ui/framework/gui_delay_window.hpp"
#include "ui/framework/ux_resident_resource.hpp"

namespace kx {
namespace {

using engine::Object;

constexpr int kMostDrawCalls = 10;

Link<Object> Stored(std::string_view path) { return engine::LoadResource<engine::StoredObject>(path)->root(); }

void StepWithAssets() {
    App::assetManager().Update();
    engine::frame::Step(1.0 / 15.0);
}

/// 100 cells of a frame, an icon and a label. With an argument of 1, one of them changes in every frame.
void ScreenOf300Widgets(benchmark::State& state) {
    test::TestEngine test;
    const auto root = Object::Create("Screen");
    const auto atlas = Stored("Ux/normalAtlas")->Get<engine::UIAtlas>();
    Link<engine::UILabel> label;
    for (int i = 0; i < 100; ++i) {
        const auto cell = Object::Create("Cell", root);
        // Five columns 128 apart and twenty rows 48 apart, centred on the origin: cell 0 lies at
        // (-256, -456) and cell 99 at (256, 456). A row sprite of 124 by 44 leaves a gap of 4
        // between neighbours.
        cell->set_localPosition({i % 5 * 128 - 256, i / 5 * 48 - 456, 0});
        engine::ui_tools::AddSprite(*cell, atlas, "row")->object().set_localScale({124, 44, 1});
        engine::ui_tools::AddSprite(*cell, atlas, "_sound");
        label = Object::Create("Label", cell)->Add<engine::UILabel>();
        label->object().set_localScale({22, 22, 1});
        label->font = Stored("Ux/FontX32_JPN_Font")->Get<engine::UIFont>();
        label->set_text(fmt::format("Cell {}", i));
    }
    // The first step after the widgets are made is kept out of the timing.
    StepWithAssets();
    for (auto _ : state) {
        // Only the last cell's label changes. An alpha of 1 becomes 0.5 and then 1 again, so no
        // frame sets the value it already had.
        if (state.range(0)) label->set_alpha(1.5f - label->alpha());
        engine::frame::Step(1.0 / 15.0);
    }
    const int drawCalls = engine::UIDrawList::Get().drawCallCount();
    state.counters["draw_calls"] = drawCalls;
    if (drawCalls > kMostDrawCalls) state.SkipWithError("too many draw calls");
}
BENCHMARK(ScreenOf300Widgets)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void LoadResidentSet(benchmark::State& state) {
    test::TestEngine test;
    Stored("Ux/System/UxSystem")->Instantiate();
    for (auto _ : state) {
        // The load is a routine that goes on by one step at a time; the asset manager is updated
        // and a frame run between its steps. The unloading and the reset below are timed too.
        for (engine::Routine load = UxResidentResource::Load(); load.Step();) StepWithAssets();
        UxResidentResource::Unload();
        App::assetManager().Reset();
    }
}
BENCHMARK(LoadResidentSet)->Unit(benchmark::kMillisecond);

void OpenAndCloseWindow(benchmark::State& state) {
    test::TestEngine test;
    const auto window = Object::Create("Window")->Add<GUIDelayWindow>();
    window->windowPrefab = Stored("Ux/Common/BackClose_Btn");
    // Counted with the window's owner made but nothing opened yet, so even one object left by a
    // single round shows at the end.
    const int objects = engine::scene::ObjectCount();
    for (auto _ : state) {
        window->CreateStart();
        window->MoveWindowImmediate(true);
        StepWithAssets();
        window->DestroyWindow(GUIDelayWindow::DelayNextFrame);
        StepWithAssets();
    }
    if (engine::scene::ObjectCount() != objects) state.SkipWithError("objects were left behind");
}
BENCHMARK(OpenAndCloseWindow)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kx
