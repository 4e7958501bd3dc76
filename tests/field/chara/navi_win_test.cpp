/*
 * Checks where the player is sent to stand for each kind of object, whether the way and the view
 * there are free, and what the navigator then shows. The standing places come from an event's
 * position, turn and box together with the player's position. The window and balloon tests instead
 * write into the navigator's shared state and read it back through its functions. Because that
 * state outlives a test, the fixture resets it afterwards.
 */
#include "field/chara/navi_win.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/navi_win_party.hpp"
#include "port/conversion.hpp"
#include "support/character_stage.hpp"
#include "support/collision.hpp"
#include "support/map_scene.hpp"

namespace kx {
namespace {

using namespace cNaviWin;
using test::IsAt;

class NaviStand : public testing::Test, public test::MapScene {
protected:
    // What a test set in the navigator goes with it: the field that follows finds it as a new game does.
    ~NaviStand() override {
        state() = {};
        balloonState() = {};
        navi_use = 0;
    }

    // The box is 20 wide, 10 high and 40 deep, so its faces lie 10, 5 and 20 from the centre.
    // Several expected places below are such distances.
    static CSceneEventData EventAt(Vec3 position, float ry) {
        CSceneEventData event;
        event.info.mat[3] = Vec4(position, 1.0f);
        event.rot = {0, ry, 0};
        event.scale = {20, 10, 40};
        return event;
    }

    Vec3 Stand(void (*where)(kxCScene&, const CSceneEventData&, Vec3, Vec3&), const CSceneEventData& event,
               Vec3 player) {
        // A value that no test expects, so a function that leaves the result unwritten is noticed.
        Vec3 stand{99, 99, 99};
        where(scene, event, player, stand);
        return stand;
    }
};

TEST_F(NaviStand, EachKindOfObjectIsUsedFromItsOwnPlace) {
    const CSceneEventData door = EventAt({10, 0, 0}, 0);
    // The place is 18 from the door and 0.4 radians off its facing: about 7.0 to the side and 16.6
    // ahead. From behind, the depth is mirrored and the side stays the same.
    const float side = 18 * std::sin(0.4f), ahead = 18 * std::cos(0.4f);
    EXPECT_THAT(Stand(GetPlPosOpenDoor, door, {10, 0, 30}), IsAt(10 - side, 0, ahead));
    EXPECT_THAT(Stand(GetPlPosOpenDoor, door, {10, 0, -30}), IsAt(10 - side, 0, -ahead)) << "from behind";
    EXPECT_THAT(Stand(GetPlPosOpenDoor, door, {40, 0, 0}), IsAt(10 - side, 0, ahead)) << "on its plane";
    // This kind of door is used from straight in front, 20 away, with no step to the side.
    EXPECT_THAT(Stand(GetPlPosOpenDoorMpJmp, door, {10, 0, -30}), IsAt(10, 0, -20));
    // A door turned a quarter faces +x: the player is on the side he stands on.
    const CSceneEventData eastDoor = EventAt({0, 0, 0}, mg_calc::PI / 2);
    // A quarter turn takes +z to +x and -x to +z, so the distance ahead now shows in x and the
    // side in z.
    EXPECT_THAT(Stand(GetPlPosOpenDoor, eastDoor, {30, 0, 0}), IsAt(ahead, 0, side));
    EXPECT_THAT(Stand(GetPlPosOpenDoor, eastDoor, {-30, 0, 0}), IsAt(-ahead, 0, side)) << "from behind";
    EXPECT_THAT(Stand(GetPlPosOpenDoorMpJmp, eastDoor, {30, 0, 0}), IsAt(20, 0, 0));

    const auto chest = [&](Vec3 player) {
        Vec3 stand;
        GetPlPosOpenTBox(scene, door, player, stand, 0);
        return stand;
    };
    EXPECT_THAT(chest({10, 0, 50}), IsAt(10, 0, 20)) << "a chest faces the player";
    // The distance is 20 on this side too, although the box reaches only 10 that way: 10 - 20 =
    // -10.
    EXPECT_THAT(chest({-40, 0, 0}), IsAt(-10, 0, 0));
    const CSceneEventData turned = EventAt({0, 5, 0}, mg_calc::PI / 2);
    // Facing +x at height 5, each kind keeps its own distance along x. The player's position plays
    // no part, as the item to pick up shows.
    EXPECT_THAT(Stand(GetPlPosOpenSack, turned, {}), IsAt(16, 5, 0));
    EXPECT_THAT(Stand(GetPlPosWardrobe, turned, {}), IsAt(23.5f, 5, 0)) << "without its part, by the event";
    EXPECT_THAT(Stand(GetPlPosBookRack, turned, {}), IsAt(24.3f, 5, 0));
    EXPECT_THAT(Stand(GetPlPosPickUpItem, turned, {50, 0, 50}), IsAt(0, 5, 0));
    Vec3 ladder;
    GetPlPos2ladder(turned, ladder);
    EXPECT_THAT(ladder, IsAt(4, 5, 0));

    // The point of its box toward the player.
    EXPECT_THAT(Stand(GetPlPosDefault, door, {10, 0, 100}), IsAt(10, 0, 20));
    // The nearest point of the box from the left is its side face, at 10 - 10 = 0.
    EXPECT_THAT(Stand(GetPlPosDefault, door, {-90, 0, 0}), IsAt(0, 0, 0));
}

TEST_F(NaviStand, ATallSignIsReachedFromCloseBesideIt) {
    test::Terrain().Quad({-100, 0, -100}, {100, 0, -100}, {100, 0, 100}, {-100, 0, 100}).Build();
    // The box runs from 14 - 28 = -14 to 42, so part of it is under the floor at 0. The place must
    // not be taken from that part, or the way there would cross the floor.
    CSceneEventData sign = EventAt({0, 14, 0}, 0);
    sign.scale = {29, 56, 29};
    for (const Vec3 player : {Vec3{3, 0, 13}, Vec3{0, 0, 15}, Vec3{10, 0, 25}, Vec3{0, 0, 60}}) {
        const Vec3 stand = Stand(GetPlPosDefault, sign, player);
        EXPECT_GE(stand.y, 0.0f) << "from " << player.x << "," << player.z;
        EXPECT_EQ(ChkPlMove(player, stand), 0) << "from " << player.x << "," << player.z;
    }
    const Vec3 below{0, -30, 40};
    EXPECT_LT(Stand(GetPlPosDefault, sign, below).y, 14.0f) << "a player below it still looks up to its box";
}

TEST_F(NaviStand, ALowStepBarsTheWayButNotTheView) {
    // A wall 6 high across the way at z = 20. Going to 40 crosses it and going to 15 stops short,
    // while the view passes above it.
    test::Terrain().Quad({-50, 0, 20}, {50, 0, 20}, {50, 6, 20}, {-50, 6, 20}).Build();
    EXPECT_EQ(ChkPlMove({0, 0, 0}, {0, 0, 40}), 1);
    EXPECT_EQ(ChkPlSight({0, 0, 0}, {0, 0, 40}), 0);
    EXPECT_EQ(ChkPlMove({0, 0, 0}, {0, 0, 15}), 0);
}

TEST_F(NaviStand, TheCameraSeesWhatLiesWithinTwentyDegreesOfItsAxis) {
    const Ref<CCameraControl> camera = scene.GetActiveCamera();
    camera->SetCameraPos({0, 0, 0});
    camera->SetCameraRef({0, 0, 100});
    const auto at = [&](float degrees) {
        // The point is 10 too low and its height of 10 makes up for that, so only the sideways
        // angle is tested. At 100 ahead, 20 degrees is about 36.4 to the side.
        return InSightCheck(scene, {100 * std::tan(glm::radians(degrees)), -10, 100}, 10);
    };
    EXPECT_EQ(at(0), 1);
    EXPECT_EQ(at(19.9f), 1);
    EXPECT_EQ(at(20.1f), 0);
    EXPECT_EQ(InSightCheck(scene, {0, 0, -100}, 10), 0) << "behind";
}

TEST_F(NaviStand, TheSearchTableTakesThirtyTwoEntries) {
    CSceneEventData event = EventAt({1, 2, 3}, 0);
    // The last valid index; 32 and -1 are refused with 0 below.
    EXPECT_EQ(SetNaviWinTbl(31, eNaviKind::DOOR, eNaviObj::MAPEVENT, 12.5f, 2, {1, 2, 3}, event), 1);
    const sNaviSrchInfo& entry = state().NaviSrchTbl[31];
    EXPECT_EQ(entry.info.type, eNaviType::NAVI);
    EXPECT_EQ(entry.dis, 12.5f);
    EXPECT_TRUE(entry.info.outside);
    ASSERT_TRUE(entry.info.edata);
    EXPECT_EQ(entry.info.edata->matPos(), Vec3(1, 2, 3));
    SetNaviWinOutSideFlg(31, false);
    EXPECT_FALSE(entry.info.outside);

    // The type follows from the kind: a door gets a navigator window and a person a balloon.
    // Without an event given, the entry holds none.
    EXPECT_EQ(SetNaviWinTbl(5, eNaviKind::NPC, eNaviObj::NPC, 1, 1, {}), 1);
    EXPECT_EQ(state().NaviSrchTbl[5].info.type, eNaviType::BALLOON);
    EXPECT_FALSE(state().NaviSrchTbl[5].info.edata);
    EXPECT_EQ(SetNaviWinTbl(32, eNaviKind::NPC, eNaviObj::NPC, 1, 1, {}), 0);
    EXPECT_EQ(SetNaviWinTbl(-1, eNaviKind::NPC, eNaviObj::NPC, 1, 1, {}), 0);
}

TEST_F(NaviStand, TheNavigatorSaysWhatItOffers) {
    state().NaviWinInfo[3].info.kind = eNaviKind::NPC;
    state().NaviWinInfo[4].info.kind = eNaviKind::PUSH;
    EXPECT_EQ(GetBalloonType(3), 1);
    EXPECT_EQ(GetBalloonType(4), 2);
    EXPECT_EQ(GetNaviWindowBtn(3), 1);
    EXPECT_EQ(GetNaviWindowBtn(4), 0) << "a push has no close button";
    EXPECT_EQ(GetNaviWindowMessage(scene, 0), u"no mes");

    // Of these values, 0 and those ending in 3 let the action go on.
    for (const auto& [use, stops] : std::vector<std::pair<int, bool>>{
             {0, false}, {1, true}, {3, false}, {103, false}, {201, true}, {1003, false}, {1004, true}}) {
        navi_use = use;
        EXPECT_EQ(IsNaviWinActStop(), stops) << use;
    }

    // The kinds set at the top decide the rise: 30 for a person, 25 for a push, each added to a
    // height of 2.
    EXPECT_EQ(RepositionBalloonPos(3, {1, 2, 3}), Vec3(1, 32, 3)) << "over a person's head";
    EXPECT_EQ(RepositionBalloonPos(4, {1, 2, 3}), Vec3(1, 27, 3));

    EXPECT_EQ(UpdatePartyTalk(scene, {}, {}, {}, 0, 0), 0) << "nobody to talk to";
    balloonState().onPartyTalk = false;
    EXPECT_EQ(UpdatePartyTalk(scene, {}, {}, {}, 0, 0), -1);

    // A negative number means no press and is reported as 0.
    state().BalloonPressNum = -1;
    EXPECT_EQ(GetPressNum(), 0);
    EXPECT_FALSE(GetNaviWinPress(true));
    dgCallbackNaviWinPressOk();
    EXPECT_TRUE(GetNaviWinPress(false));
}

// A person's balloon rises a person's height over his feet, and over his hat where he wears one above it: the game
// keeper's tall hat stands higher than that.
TEST(NaviBalloons, APersonsBalloonStandsOverWhatHeWearsOnHisHead) {
    test::CharacterStage stage;
    stage.Load("chara/p018a.chr").SetMotion("立ち");
    stage.Frames(2);
    kxCScene& scene = mloop::GetMainScene();
    const int id = scene.AssignChara(70, stage.cast.back());
    const auto drawn = stage.cast.back()->stageCharacter->DrawnBounds();
    ASSERT_TRUE(drawn);
    // The drawn bounds are in engine space and have to be converted before they can be compared
    // with balloon heights.
    const float hat = Conversion::ToKX3PosY(drawn->max().y);
    // Feet at 2 plus the usual 30 make 32. A hat no higher than that would not show whether it is
    // taken into account.
    ASSERT_GT(hat, 32.0f);

    sNaviInfo& person = state().NaviWinInfo[2].info;
    person.kind = eNaviKind::NPC;
    person.npc_id = id;
    EXPECT_NEAR(RepositionBalloonPos(2, {0, 2, 0}).y, hat, 1e-3f) << "over the hat";
    // The higher of the two counts: 20 + 30 = 50 is already above the hat.
    EXPECT_EQ(RepositionBalloonPos(2, {0, 20, 0}).y, 50.0f) << "a rise that clears it already stands";
    // With no character under that id there is no hat to measure, and the plain 2 + 30 remains.
    person.npc_id = id + 1;
    EXPECT_EQ(RepositionBalloonPos(2, {0, 2, 0}).y, 32.0f) << "nobody drawn there";
}

}  // namespace
}  // namespace kx
