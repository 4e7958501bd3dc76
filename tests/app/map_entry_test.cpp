#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "engine/scene/object.hpp"
#include "event/ev_boot.hpp"
#include "event/scene_event_data.hpp"
#include "field/chara/navi_win.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/map.hpp"
#include "field/map/map_parts.hpp"
#include "field/map/map_piece.hpp"
#include "field/object/gimmick/treasure_manager.hpp"
#include "port/conversion.hpp"
#include "save/kx_save_data.hpp"
#include "script/script_func.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"

namespace kx {
namespace {

// tests/content/map_entry: the town's chest "m01-1" holds item 12 behind save flag 40, and its event writes what it
// gave into the counts 62 to 64 (plus 10); the house's program 500 leads out.
constexpr int kChestFlag = 40, kBackToTown = 500, kChestType = 62, kChestItem = 63, kChestOpened = 64;

int Count(int no) { return kx_main::SaveData().GetShortFlag(no) - 10; }

float LidOfTheTownsChest() {
    const auto map = kx_main::GetActiveScene()->GetMainMap();
    const auto chest = map ? map->GetPlaceParts("chest") : nullptr;
    return chest ? chest->SearchPiece("ibox_f-m")->GetRotation().x : 99.0f;
}

// How far the front of the town chest's lid stands above its hinge, as drawn: about 14.5 open, 0 shut.
float DrawnRiseOfTheTownsLid() {
    const auto map = kx_main::GetActiveScene()->GetMainMap();
    const auto chest = map ? map->GetPlaceParts("chest") : nullptr;
    const auto node = chest ? chest->SearchPiece("ibox_f-m")->stageNode : nullptr;
    if (!node) return -99.0f;
    const Vec3 hinge = node->ToWorld(Vec3()), front = node->ToWorld(Conversion::KX3ToStagePos({0.0f, 0.0f, 16.0f}));
    return Conversion::ToKX3PosY(front.y - hinge.y);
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
    EXPECT_NEAR(DrawnRiseOfTheTownsLid(), 14.5f, 0.5f) << "and is drawn so";
    EXPECT_EQ(StatusOfTheTownsChest(), CTreasure::STATUS::STATUS_OPENBOX);
}

// The ring hall's way out, walked into once more as the hero stands on in it while it fades, is not run in the town,
// where that event's number is a door's that names a room of its own: the town is not left again.
TEST(MapEntry, AWayOutStoodOnAsItsJumpFadesIsNotRunInTheNextMap) {
    constexpr int kWayOut = 200;
    test::TestField field{"m02"};
    kxCScene& scene = *kx_main::GetActiveScene();
    field.Step(5);
    ASSERT_GT(ScriptFunc::RunEvent(kWayOut, scene), 0);
    kx_main::SetMainCtrlMode(CM::CM_EVENT);
    // What the search of the points under the hero leaves when it finds him in the way out.
    cNaviWin::state().mAutoEventData.param.union_data = kWayOut;
    cNaviWin::auto_event = 1;
    ASSERT_TRUE(field.StepUntil([] { return kx_mapjump::NowMapName() == "m01" && !mloop::loopInterrupt; }, 600));
    field.Step(120);
    EXPECT_EQ(kx_mapjump::NowMapName(), "m01");
    EXPECT_EQ(test::TakeErrorText(), "");
    EXPECT_FALSE(kx_main::EvBoot().CheckSameTask(MAINCHECK_BOOTTASK::TYPE_EVENT, kWayOut));
}

bool AChestIsOffered() {
    for (const cNaviWin::sNaviWinInfo& window : cNaviWin::state().NaviWinInfo) {
        if (window.status != cNaviWin::eNaviStatus::NONE && window.info.kind == cNaviWin::eNaviKind::TAKARA)
            return true;
    }
    return false;
}

// Which way the chest faces: its event point stands at its front.
Vec3 FrontOf(kxCScene& scene, Vec3 chest) {
    std::array<CSceneEventData, 8> events;
    const int found = scene.GetMapEvent(chest, CMap::ACTION, events, 40.0f);
    for (int i = 0; i < found; ++i) {
        const Vec3 point = events[i].matPos();
        if (events[i].param.no() == 800) return engine::Normalized(Vec3(point.x - chest.x, 0.0f, point.z - chest.z));
    }
    ADD_FAILURE() << "the chest has no event point";
    return {0.0f, 0.0f, 1.0f};
}

// A tap while the chest's balloon shows runs the chest's event, which finds that chest's record by its place.
TEST(ChestTouch, ATapOnTheTownsOfferedChestOpensItsOwnTreasure) {
    test::TestField field{"m01", 0, {"map_entry"}};
    kxCScene& scene = *kx_main::GetActiveScene();
    const Vec3 chest = scene.GetMainMap()->GetPlaceParts("chest")->GetPosition();
    const Vec3 away = FrontOf(scene, chest);
    scene.GetControlChara()->SetPosition(chest + away * 45.0f);
    field.Step(2);
    field.WalkTo(chest.x + away.x * 22.0f, chest.z + away.z * 22.0f, 60);
    ASSERT_TRUE(field.StepUntil(AChestIsOffered, 30));

    field.Tap({320.0f, 300.0f});
    ASSERT_TRUE(field.StepUntil([] { return Count(kChestItem) == 12; }, 60)) << "the chest's event gave its item";
    EXPECT_EQ(Count(kChestType), 0);
    EXPECT_EQ(Count(kChestOpened), 0) << "it was not opened before";
    EXPECT_TRUE(kx_main::SaveData().Scenario.GetTreasureFlag(kChestFlag));
    ASSERT_TRUE(field.StepUntil([] { return kx_main::GetMainCtrlMode() == CM::CM_PAD; }, 60));
    field.Step(5);
    EXPECT_FALSE(AChestIsOffered()) << "an opened chest is offered no more";
    test::TakeErrorText();
}

// The sample's own chest event turns the lid as the player watches, and it stays drawn open.
TEST(ChestTouch, TheSamplesChestIsDrawnOpenOnceItsEventHasOpenedIt) {
    test::TestField field{"m01"};
    EXPECT_NEAR(DrawnRiseOfTheTownsLid(), 0.0f, 0.5f) << "shut at first";
    field.Play(
        "walk-to -58 380\nwait 10\ntap 320 300\nuntil event == 800 30\nwait 30\ntap 320 500\n"
        "until event == -1 100\nwait 5\n");
    EXPECT_NEAR(DrawnRiseOfTheTownsLid(), 14.5f, 0.5f);
}

}  // namespace
}  // namespace kx
