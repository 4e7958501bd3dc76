/*
 * Exercises the field's interactive objects by building each in code, driving it for a set number
 * of steps or queries, and comparing the outcome with worked values. The function-point test runs
 * without a game; the others share a fixture that starts one. Treasure and door tables are parsed
 * from inline text and answer according to the story in the global save data, so a change made
 * through the fixture shows in the next query. Some objects are stepped by hand, while the
 * follower moves when the game itself is stepped.
 */
#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "engine/scene/scene.hpp"
#include "field/map/map_parts.hpp"
#include "field/object/gimmick/bound_triangle.hpp"
#include "field/object/gimmick/compliance.hpp"
#include "field/object/gimmick/find_item_control.hpp"
#include "field/object/gimmick/func_point_mngr.hpp"
#include "field/object/gimmick/obj_anime.hpp"
#include "field/object/gimmick/room_key_manager.hpp"
#include "field/object/gimmick/treasure_manager.hpp"
#include "save/save_common_process.hpp"
#include "support/collision.hpp"
#include "support/test_game.hpp"

namespace kx {
namespace {

using test::IsAt;

// Copies the text into a byte array and passes its length separately; no terminator is added.
void LoadText(auto& table, std::string_view text) {
    table.Load(BytePtr(ByteArray(text.begin(), text.end())), engine::Count(text));
}

class Gimmicks : public testing::Test {
protected:
    Gimmicks() { game.Step(); }

    test::TestGame game;
    // A reference into the global save data, not a copy: the tables under test see what a test
    // sets here without being handed it.
    CScenario& story = kx_main::SaveData().Scenario;
};

TEST(FuncPoints, AreListedByKindSwitchedByTheHourAndCopiedWithTheirData) {
    CFuncPointMngr points;
    points.Reserve(1);
    const auto fire = points.AddFromReserve(FP_TYPE::FIRE);
    // The single reserved place is already taken, so this yields nothing; the plain Add calls
    // below still succeed.
    EXPECT_FALSE(points.AddFromReserve(FP_TYPE::FIRE));
    fire->name = "t_fire";
    fire->st = 18;
    fire->et = 6;
    fire->fire_data()->plight = 1;
    EXPECT_FALSE(fire->event_data());
    points.Add(FP_TYPE::EVENT);
    points.Add(FP_TYPE::PLACE)->name = "tree";
    EXPECT_FALSE(points.Add(FP_TYPE::NUM));
    points.UpdateStatus();

    CFuncPointMngr copy;
    copy.CopyFrom(points);
    // Changed after the copy was taken, so the 1 expected from the copy below proves that it holds
    // its own fire data.
    fire->fire_data()->plight = 0;
    EXPECT_EQ(Bits(copy.GetFuncStatus()), 0x1C7);
    // The name was stored in lower case: the search ignores case.
    EXPECT_EQ(copy.Search("T_FIRE")->fire_data()->plight, 1);
    EXPECT_FALSE(copy.Search("tree"));
    // The span from 18 to 6 runs over midnight, so 23 and 2 fall inside it and 12 falls outside.
    for (const auto& [hour, lit] : {std::pair(23.0f, 1), {2.0f, 1}, {12.0f, 0}}) {
        const CFuncPointCheck check{hour};
        EXPECT_EQ(copy.UpdateFlag(FP_TYPE::FIRE, &check), lit) << hour;
    }
}

TEST_F(Gimmicks, AnObjectAnimationFollowsItsChangeType) {
    using enum FP_AMOVE;
    const auto valueAfter = [](FP_AMOVE change, Vec3 add, int steps, float hour = 0.0f) {
        CFuncPointMngr points;
        const auto point = points.Add(FP_TYPE::ANIME).As<CFuncPoint>();
        point->data = CFuncAnimeData{.type = FP_ATYPE::ROT, .chng = change, .ad = add, .ed = {0, 90, 0}};
        CMapParts parts;
        CObjAnime anime;
        anime.AssignFuncAnime(point, &parts);
        const CObjAnimeEnv env{.look_pos = {5, 0, 5}, .time = hour};
        for (int i = 0; i < steps; ++i) anime.Step(&env);
        return glm::degrees(parts.GetRotation().y);
    };
    // Chosen so that one step turns the part by 40 degrees, which the expected angles below build
    // on.
    const Vec3 step(0, 40 / 2.01f, 0);
    // Ten steps make 400 degrees, read back as 40.
    EXPECT_NEAR(valueAfter(ADD, step, 10), 40, 0.01f);
    // Five steps would make 200, but the turn stops at the end value of 90.
    EXPECT_NEAR(valueAfter(ADD_END, step, 5), 90, 0.01f);
    // Passing the end starts again from zero: 40, 80, 0, 40.
    EXPECT_NEAR(valueAfter(ADD_REP, step, 4), 40, 0.01f);
    // The turn is held at either end and then reversed: 40, 80, 90, 50, 10, 0, 40. The fourth and
    // seventh values are checked; ADD_RET_END goes the same way but rests at 0.
    EXPECT_NEAR(valueAfter(ADD_RET, step, 4), 50, 0.01f);
    EXPECT_NEAR(valueAfter(ADD_RET, step, 7), 40, 0.01f);
    EXPECT_NEAR(valueAfter(ADD_RET_END, step, 7), 0, 0.01f);
    EXPECT_NEAR(valueAfter(LOOK_AT, {}, 1), 45, 0.01f);
    EXPECT_NEAR(valueAfter(CLOCK_SHORT, {}, 1, 3), -90, 0.01f);
    // The turn takes 2 hours from 18 on, so at 19 it is halfway back from 90, and by 22 it has
    // finished.
    EXPECT_NEAR(valueAfter(TIME_CHG, {6, 18, 2}, 1, 19), 45, 0.01f);
    EXPECT_NEAR(valueAfter(TIME_CHG, {6, 18, 2}, 1, 22), 0, 0.01f);
}

TEST_F(Gimmicks, ATriangleFallsBouncesAndKeepsItsShapeInBothModes) {
    test::Terrain().Floor(0).Build();
    const auto node = engine::Object::Create("node");
    node->SetLocalTransform({0, 2, 0}, engine::FromEuler({30, 0, 20}), Vec3(1));
    for (const bool simply : {true, false}) {
        CBoundTriangle triangle;
        triangle.SetTriVertex({{{0, 0, 5}, {4.33f, 0, -2.5f}, {-4.33f, 0, -2.5f}}});
        triangle.SetVertexDist();
        triangle.set_m_simply(simply);
        for (int i = 0; i < 2; ++i) triangle.MovePositionAndRotationAndTriangle(*node, {});
        int bounces = 0;
        for (int i = 0; i < 60; ++i) {
            triangle.Step();
            bounces += triangle.CheckBound();
        }
        EXPECT_GT(bounces, 1);
        EXPECT_NEAR(triangle.GetPosition().y, 2.0f, 1.5f);
        // The corners start 8.66 apart; the tolerance lets the shape give a little while it
        // bounces.
        EXPECT_NEAR(glm::distance(triangle.GetPoint()[0].m_pos, triangle.GetPoint()[1].m_pos), 8.66f, 1.0f);
    }
}

TEST_F(Gimmicks, AFollowerTakesItsTargetsPoseAndMayLeaveWithIt) {
    const auto target = engine::Object::Create("hand");
    const auto object = engine::Object::Create("torch");
    const auto follower = object->Add<Compliance2>();
    follower->target = target;
    follower->offsetPosition = {0, 1, 0};
    follower->thisDestroyIfCutReference = true;
    target->set_position({1, 2, 3});
    game.Step();
    EXPECT_THAT(object->position(), IsAt(1, 3, 3));
    target->Destroy();
    game.Step();
    // Losing the target removes only the follower component; the object that carried it stays.
    EXPECT_TRUE(object && !follower);
}

TEST_F(Gimmicks, TheFoundItemIconRisesAndLasts37Steps) {
    CFindItemControl icon;
    icon.SetScene(&mloop::GetMainScene());
    icon.Entry(1, {0, 10, 0});
    const auto object = engine::scene::Find("FindItemIcon");
    int steps = 0;
    // The cap of 99 makes an icon that never ends fail the count instead of hanging the test.
    for (; icon.IsActive() && steps < 99; ++steps) icon.Step();
    EXPECT_EQ(steps, 37);
    // Engine positions are a twentieth of field units: the icon started at 10 and has risen by
    // about 16.
    EXPECT_NEAR(object->position().y * 20.0f, 26.0f, 1.0f);

    icon.Entry(1, {});
    icon.Initialize();
    game.Step();
    EXPECT_FALSE(engine::scene::Find("FindItemIcon"));
}

TEST_F(Gimmicks, UnopenedTreasuresAreCountedByArea) {
    CTreasureManager table;
    LoadText(table, R"(TREASURE "t01-1",0,5,0,0,0,0,1,9;
                       TREASURE "t01i02-1",1,50,0,0,0,0,2;
                       TREASURE "t01-2",0,-1,0,0,0,0,3;
                       TREASURE "t01x-1",0,5,0,0,0,0,4;
                       TREASURE "d04-1",0,5,0,0,0,0,5;
                       TREASURE "d04i01-1",0,5,0,0,0,0,6;
                       TREASURE "c01i03-1",0,5,0,0,0,0,7;)");
    EXPECT_EQ(table.GetTreasure("t01-1")->key, 9);
    EXPECT_EQ(table.GetTreasure("t01i02-1")->key, 0);
    // Counts "t01-1" and "t01i02-1", since a town's interiors count with the town. The row with
    // contents -1 is left out, and "t01x" is another area.
    EXPECT_EQ(table.GetTreasureContentsNum("t01i05"), 2);
    story.SetTreasureFlag(2, true);
    EXPECT_EQ(table.GetTreasureContentsNum("t01"), 1);
    // Here "d04-1" is not added in: unlike the town's, these maps are counted separately.
    EXPECT_EQ(table.GetTreasureContentsNum("d04i01"), 1);
    std::array<CTreasure*, 2> list{};
    // The one entry comes from "c01i03-1", though the map asked for has another number.
    EXPECT_EQ(table.GetListFromMapname("c05i03", list), 1);
}

TEST_F(Gimmicks, DoorsAnswerByTheirTermsAndAKeyDoorOpensForGood) {
    using enum CRoomKeyManager::CHECK_RET_CODE;
    CRoomKeyManager doors;
    LoadText(doors,
             "KEY_DATA 5,1,0;\nKEY_DATA 6,2,11,3,4;\nKEY_DATA 7,0,12,3,4;\nKEY_DATA 8,3,10,5;\nKEY_DATA 6,1,1;\n");
    // A check can change the story as well as read it, so the order of the calls below matters.
    const auto check = [&](int door) { return doors.Check(mloop::GetMainScene(), door); };
    EXPECT_EQ(check(6), CRC_OPEN) << "before the story starts";
    story.SetProgress(1);
    // Door 6 has two rows, and the first decides: the later one, of the key kind, would have
    // answered as door 5 does.
    EXPECT_EQ(check(6), CRC_LOCKED_INSIDE);
    EXPECT_EQ(check(7), CRC_LOCKED);
    // Must come before door 5 is checked, because door 8 opens once door 5 has been unlocked.
    EXPECT_EQ(check(8), CRC_LOCKED_OUTSIDE);
    EXPECT_EQ(check(5), CRC_UNLOCK);
    EXPECT_EQ(check(5), CRC_OPEN);
    EXPECT_EQ(check(8), CRC_OPEN);
    story.SetChapter(3, 4);
    EXPECT_EQ(check(6), CRC_OPEN);
    EXPECT_EQ(check(7), CRC_OPEN);

    ASSERT_TRUE(SaveCommonProcess::StartSave(eSaveCommonProcess::Slot01, -1, false, false, -1));
    // Clears the story between saving and loading, so the progress of 1 below can only come from
    // the slot.
    story.Initialize();
    ASSERT_TRUE(kx_main::SaveData().Load(eSaveCommonProcess::Slot01));
    EXPECT_EQ(story.GetProgress(), 1);
    EXPECT_EQ(check(5), CRC_OPEN);
}

}  // namespace
}  // namespace kx
