#include <gmock/gmock.h>

#include "app/scene/kx_scene.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/renderer.hpp"
#include "field/map/map.hpp"
#include "field/map/map_parts.hpp"
#include "field/map/stage/stage_map_parts.hpp"
#include "support/map_scene.hpp"

namespace kx {
namespace {

// The hollow's battleground is lit brighter than its halls, so that the creatures stand out on its dark stone: a stone
// there of the pale colour that reads grey on the Downs stood out white beside the monsters, a shape the player took
// for something of the battle's.
TEST(Battlegrounds, TheHollowsStonesAreAsDarkAsItsFloor) {
    test::MapScene map;
    ASSERT_TRUE(map.Jump("b01z02"));
    map.DrawFrame();
    int boulders = 0;
    for (const Ref<CMapParts>& part : map.scene.GetMainMap()->GetPlacePartsTable()) {
        if (!part || part->GetPartsName() != "boulder" || !part->stageMapParts || !part->stageMapParts->node) continue;
        ++boulders;
        float lightest = 0.0f;
        for (const auto& renderer : part->stageMapParts->node->GetAllInTree<engine::Renderer>())
            if (const Ref<engine::Mesh> mesh = renderer->mesh())
                for (const Color& colour : mesh->colors())
                    lightest = std::max({lightest, colour.r, colour.g, colour.b});
        EXPECT_GT(lightest, 0.0f) << "drawn in colour";
        EXPECT_LT(lightest, 0.5f) << "the floor is 0.37 at its lightest";
    }
    EXPECT_EQ(boulders, 4);
}

}  // namespace
}  // namespace kx
