#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/map.hpp"
#include "field/map/map_parts.hpp"
#include "field/map/map_piece.hpp"
#include "field/object/gimmick/treasure_manager.hpp"
#include "save/kx_save_data.hpp"
#include "script/script_func.hpp"
#include "support/test_field.hpp"

namespace kx {
namespace {

// tests/content/map_entry: the town's chest "m01-1" is behind save flag 40; the house's program 500 leads out.
constexpr int kChestFlag = 40, kBackToTown = 500;

float LidOfTheTownsChest() {
    const auto map = kx_main::GetActiveScene()->GetMainMap();
    const auto chest = map ? map->GetPlaceParts("chest") : nullptr;
    return chest ? chest->SearchPiece("ibox_f-m")->GetRotation().x : 99.0f;
}

CTreasure::STATUS StatusOfTheTownsChest() {
    for (const CTreasure& treasure : ScriptFunc::GetTreasureManager().treasure_list) {
        if (treasure.admin_id == "m01-1") return treasure.status;
    }
    return CTreasure::STATUS::STATUS_DESTROY;
}

// Coming into the town by a map jump brings its chests into line with the saved game, through the loop's own entry.
TEST(MapEntry, AnEmptiedChestStandsOpenInTheTownOnTheWayIn) {
    test::TestField field{"m01i01", 0, {"map_entry"}};
    kxCScene& scene = *kx_main::GetActiveScene();
    kx_main::SaveData().Scenario.SetTreasureFlag(kChestFlag, true);
    ASSERT_GT(ScriptFunc::RunEvent(kBackToTown, scene), 0);
    kx_main::SetMainCtrlMode(CM::CM_EVENT);
    ASSERT_TRUE(field.StepUntil([] { return kx_mapjump::NowMapName() == "m01" && !mloop::loopInterrupt; }));
    field.Step(2);

    EXPECT_FLOAT_EQ(LidOfTheTownsChest(), -2.0f) << "the lid stands open";
    EXPECT_EQ(StatusOfTheTownsChest(), CTreasure::STATUS::STATUS_OPENBOX);
}

}  // namespace
}  // namespace kx
