#include <benchmark/benchmark.h>

#include <optional>

#include "engine/scene/scene.hpp"
#include "mapscreen/guide/guidmap.hpp"
#include "mapscreen/mini_map.hpp"
#include "support/test_field.hpp"
#include "ui/framework/prefab_tag.hpp"

namespace kx {
namespace {

/// The Downs with 312 places on the mini map, all the world points there may be, spread over the island.
struct CrowdedDowns {
    static CrowdedDowns& Get() {
        static CrowdedDowns downs;
        return downs;
    }

    CrowdedDowns() {
        field.Play("until minimap == 6 300");
        auto table = engine::MakeRef<WORLDPOS_INFO_HEADER>(BytePtr());
        for (int i = 0; i < guidmap::DEF_MAINPOINT_NUM; ++i) {
            const float x = static_cast<float>(i % 24 - 12) * 600.0f, z = static_cast<float>(i / 24 - 6) * 600.0f;
            table->data.push_back({i % 2 == 0 ? 1 : 12, {x, z}, static_cast<std::int16_t>(1 + i % 2), 0});
        }
        table->num = static_cast<std::int32_t>(table->data.size());
        guidmap::p_world_position_info_header() = table;
        const Link<engine::Object> button = engine::scene::Find("ButtonPanel(Clone)/DirectMap");
        mini.emplace();  // the bench's own, beside the panel's, over the same objects
        mini->Init(*button->Get<PrefabChildTag>());
        for (int frame = 0; frame < 600 && mini->Status() != MiniMap::eStatus::PosUpdate; ++frame) {
            mini->Update();
            field.Step();
        }
    }

    test::TestField field{"k_14"};
    std::optional<MiniMap> mini;
};

// One frame of the mini map following the player among 312 places: the picture, the sea and every icon move.
void BM_MiniMapAmongThreeHundredAndTwelvePlaces(benchmark::State& state) {
    CrowdedDowns& downs = CrowdedDowns::Get();
    if (downs.mini->IconCopies().size() != static_cast<std::size_t>(guidmap::DEF_MAINPOINT_NUM)) {
        state.SkipWithError("the places were not laid out");
        return;
    }
    for (auto _ : state) downs.mini->Update();
}
BENCHMARK(BM_MiniMapAmongThreeHundredAndTwelvePlaces)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kx
