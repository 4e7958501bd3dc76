#include "app/field/kx_main.hpp"
#include "app/field/main_draw_info.hpp"
#include "event/ev_boot.hpp"
#include "field/chara/control_fixture.hpp"
#include "field/chara/navigator.hpp"
#include "field/map/map_parts.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/front/system_se_call.hpp"
#include "sound/se/snd_mngr.hpp"
#include "sound/se/snd_port_info.hpp"
#include "support/errors.hpp"
#include "support/test_sound.hpp"

namespace kx {
namespace {

using test::IsAt;
using test::IsNear;
using test::Terrain;

class Fall : public test::ControlTest {
protected:
    /// The fall types and motions seen while the leader drops from the origin onto ground `drop` below.
    std::vector<std::pair<int, std::string>> Drop(float drop) {
        Terrain().Floor(-drop).Build();
        std::vector<std::pair<int, std::string>> seen;
        for (int frame = 0; frame < 60; ++frame) {
            Control();
            const std::pair step{kx_ctrl_ext::IsNowFallType(), player->GetNowMotionName().value_or("")};
            if (seen.empty() || seen.back() != step) seen.push_back(step);
        }
        return seen;
    }
};

TEST_F(Fall, ALedgeOf100FallsAndLands) {
    const auto seen = Drop(100);
    ASSERT_FALSE(seen.empty());
    std::vector<int> types;
    for (const auto& [type, motion] : seen) {
        if (types.empty() || types.back() != type) types.push_back(type);
        if (type == 1 && motion != "立ち") EXPECT_EQ(motion, "落ちＬ");
        if (type == 2 && motion != "落ちＬ") EXPECT_EQ(motion, "落ち");
    }
    EXPECT_EQ(types, (std::vector{1, 2, 0}));
    EXPECT_NEAR(player->GetPosition().y, -100.0f, 0.01f);
}

TEST_F(Fall, ALedgeOf30IsWalkedDown) {
    for (const auto& [type, motion] : Drop(30)) EXPECT_EQ(type, 0) << motion;
    EXPECT_NEAR(player->GetPosition().y, -30.0f, 0.01f);
}

TEST_F(Fall, TheFallNeedsAClearWayAndWalkableGroundFarEnoughBelow) {
    Terrain().Floor(-49.9f).Build();
    EXPECT_FALSE(kx_ctrl_ext::CheckFallCharacter(&scene, player.get(), {0, 0, -5}, {0, 0, 0}));
    Terrain().WallZ(3).Floor(-200).Build();
    EXPECT_FALSE(kx_ctrl_ext::CheckFallCharacter(&scene, player.get(), {0, 0, 0}, {0, 0, 6})) << "blocked at the knee";
}

class Ladder : public test::ControlTest {
protected:
    Ladder() { Terrain().Floor(0).Build(); }

    /// A foot point at the origin facing +z, for a ladder of that height.
    static CSceneEventData Foot(int height) {
        CSceneEventData event;
        event.param.type = EventTypeFlag::EV_LADDER_B;
        event.param.param1 = height;
        event.info.mat = Mat4(1.0f);
        return event;
    }

    /// Frames of ladder control until it ends; the positions seen along the way.
    std::vector<Vec3> Climb(float stick) {
        pad.AnalogMap[4].analog = stick;
        std::vector<Vec3> path;
        for (int frame = 0; frame < 400 && kx_ctrl_ext::CheckLadderMode(); ++frame) {
            kx_ctrl_ext::LadderControl(scene, pad);
            Frames();
            path.push_back(player->GetPosition());
        }
        return path;
    }
};

TEST_F(Ladder, ThePlayerWalksToTheFootClimbsAndStepsOffAtTheHead) {
    player->SetPosition({5, 0, 30});
    kx_ctrl_ext::InitLadder(kx_ctrl_ext::LADDER_UP, scene, Foot(100));
    const std::vector<Vec3> path = Climb(-1);
    ASSERT_FALSE(kx_ctrl_ext::CheckLadderMode());
    // It walks (1.1 a frame) to the foot, and mounts from there.
    EXPECT_TRUE(std::ranges::any_of(path, [](Vec3 p) { return glm::distance(p, Vec3(0, 0, 10)) <= 1.1f; }));
    for (std::size_t i = 1; i < path.size() && path[i].y < 60.0f; ++i) {
        EXPECT_GE(path[i].y, path[i - 1].y) << "it only climbs, frame " << i;
    }
    EXPECT_THAT(player->GetPosition(), IsAt(0, 100, -10));
    EXPECT_EQ(kx_ctrl_ext::GetLadderInfo().EndMode, 11);
}

TEST_F(Ladder, ReleasingTheStickFinishesTheRungAndHolds) {
    kx_ctrl_ext::InitLadder(kx_ctrl_ext::LADDER_UP, scene, Foot(100));
    kx_ctrl_ext::GetLadderInfo().LadderStep = 7;
    player->SetPosition({0, 0, 0});
    pad.AnalogMap[4].analog = -1;
    kx_ctrl_ext::LadderControl(scene, pad);
    pad.AnalogMap[4].analog = 0;
    for (int frame = 0; frame < 60; ++frame) {
        kx_ctrl_ext::LadderControl(scene, pad);
        Frames();
    }
    EXPECT_NEAR(player->GetPosition().y, 16.0f, 1e-3f) << "one rung of 16";
    EXPECT_EQ(kx_ctrl_ext::GetLadderInfo().LadderStep, 7);
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

class Lift : public test::ControlTest {
protected:
    Lift() {
        Terrain().Floor(0).Build();
        test::StartSound();
        pot->SetName("p_tsubo-1");
        pot->SetPartsName("p_tsubo");
        pot->SetPosition({0, 0, 60});
        pot->Enable();
    }

    /// Presses the pot's balloon, as the navigator would have shown it in window 0.
    void PressPot() {
        cNaviWin::State& navi = cNaviWin::state();
        navi.NaviWinInfo[0].info = {.kind = cNaviWin::eNaviKind::TSUBO,
                                    .obj_type = cNaviWin::eNaviObj::MAPPARTS,
                                    .pos = pot->GetPosition(),
                                    .mparts = pot};
        navi.BalloonPressFlg[0] = true;
    }

    /// A frame of the field loop: the control, then the boot check, then the quiet flag for the next frame.
    void LoopFrame() {
        afterControl = [this] {
            kx_main::EvBoot().SetBootCheck();
            kx_main::EvBoot().CheckBoot(scene);
            for (const int sound : TakeSounds()) sounds.push_back(sound);
        };
        Control();
        cNaviWin::navi_action = 1;
    }

    std::vector<int> TakeSounds() {
        std::vector<int> sounds;
        for (const int sound : {SystemSeCall::SY_RAISE, SystemSeCall::SY_THROW}) {
            auto& queue = snd_mngr::GetSeInfo(kx_sound::GetSystemSndID(), sound)->m_MesCommand.messageQueue;
            for (; queue.Oldest() != SndMessage::MES_NONE; queue.Take()) {
                if (queue.Oldest() == SndMessage::MES_PLAY) sounds.push_back(sound);
            }
        }
        return sounds;
    }

    Ref<CMapParts> pot = MakeRef<CMapParts>();
    std::vector<int> sounds;
};

TEST_F(Lift, APressedPotIsWalkedToLiftedAndThrown) {
    cNaviWin::navi_action = 1;
    PressPot();
    std::vector<int> codes{cNaviWin::navi_use};
    const auto note = [&] {
        if (codes.back() != cNaviWin::navi_use) codes.push_back(cNaviWin::navi_use);
    };
    for (int frame = 0; frame < 30 && (frame == 0 || kx_ctrl_ext::IsThrowControl()); ++frame) LoopFrame(), note();
    ASSERT_FALSE(kx_ctrl_ext::IsThrowControl());
    EXPECT_NEAR(glm::distance(player->GetPosition(), pot->GetPosition()), 19.5f, 0.5f);

    // The lift is asked for in the normal control, and taken up by the navigator later in the same frame.
    Vec3 velocity;
    kx_ctrl::NormalCharaIF(scene, velocity, 0, 0);
    note();
    EXPECT_TRUE(kx_main::EvBoot().CheckSameTask(MAINCHECK_BOOTTASK::TYPE_FUNCTION, 0) ||
                kx_main::EvBoot().CountTask() == 1);
    for (int frame = 0; frame < 90; ++frame) LoopFrame(), note();
    EXPECT_EQ(codes, (std::vector{0, 2, 102, 202, 0}));
    EXPECT_EQ(sounds, (std::vector<int>{10, 11})) << "raise, then throw";
    EXPECT_FALSE(kx_ctrl::IsTaruHold());
}

TEST_F(Lift, ACharacterWithoutTheLiftMotionsStillLiftsThrowsAndFreesItsHands) {
    LoadVillagerModel();
    cNaviWin::navi_action = 1;
    PressPot();
    for (int frame = 0; frame < 30 && (frame == 0 || kx_ctrl_ext::IsThrowControl()); ++frame) LoopFrame();
    Vec3 velocity;
    kx_ctrl::NormalCharaIF(scene, velocity, 0, 0);
    for (int frame = 0; frame < 30 && (frame < 2 || kx_ctrl::IsTaruHold()); ++frame) LoopFrame();
    EXPECT_EQ(sounds, (std::vector<int>{10, 11})) << "raise, then throw";
    EXPECT_FALSE(kx_ctrl::IsTaruHold());
    EXPECT_EQ(cNaviWin::navi_use, 0);
}

// With collision switched off for looking round a map, nothing stands in the walk's way and there is no ground to stop
// it: he walks up to the pot as ever, rather than lift it from where he stood.
TEST_F(Lift, WithCollisionSwitchedOffThePotIsStillWalkedUpTo) {
    MAIN_DRAW_INFO& draw = kx_main::GetMainDrawInfo();
    draw.SetBit(MAIN_DRAW_INFO::MAIN_CHECKCOLOFF, true);
    cNaviWin::navi_action = 1;
    PressPot();
    for (int frame = 0; frame < 30 && (frame == 0 || kx_ctrl_ext::IsThrowControl()); ++frame) LoopFrame();
    draw.SetBit(MAIN_DRAW_INFO::MAIN_CHECKCOLOFF, false);
    EXPECT_FALSE(kx_ctrl_ext::IsThrowControl());
    const Vec3 apart = pot->GetPosition() - player->GetPosition();
    EXPECT_NEAR(std::hypot(apart.x, apart.z), 19.5f, 0.5f);
    cNaviWin::navi_use = 0;  // the lift that would come next is not asked for
}

// He ends the walk up on the spot 19.5 from the object, on the line he came along, and on the ground there, even when
// he starts it a few tenths short of that spot and still has to turn.
TEST_F(Lift, TheWalkUpEndsOnTheSpotAndOnTheGroundThere) {
    struct Case {
        const char* name;
        std::function<Link<engine::Object>()> terrain;  // beside the floor at 0
        Vec3 hero, object;
        float ground;  // his height on the spot
    };
    const auto level = [] { return Link<engine::Object>(); };
    const auto ramp = [] {  // rising 1 in 2 northwards from z = 20
        return Terrain().Quad({-100, 0, 20}, {100, 0, 20}, {100, 40, 100}, {-100, 40, 100}).Build();
    };
    const auto ledge = [] { return Terrain().Box({-100, 0, -100}, {100, 15, 50}).Build(); };
    const Case cases[] = {
        {"on the level", level, {0, 0, 40.2f}, {0, 0, 60}, 0},
        {"on a ramp", ramp, {0, 11.1f, 42.2f}, {0, 20, 60}, 11.2794f},
        // The object lies more than 10 below the ledge's top: he is not sunk into the ledge to come nearer its height.
        {"on a ledge above the object", ledge, {0, 15, 46.77f}, {0, 0, 60}, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Link<engine::Object> terrain = c.terrain();
        player->SetPosition(c.hero);
        player->SetRotation(0, 1.5f, 0);  // turned away, so that he is still turning once there
        pot->SetPosition(c.object);
        const Vec3 spot = c.object - glm::normalize(c.object - c.hero) * 19.5f;
        ASSERT_LT(std::hypot(spot.x - c.hero.x, spot.z - c.hero.z), 0.5f);
        ASSERT_EQ(kx_ctrl_ext::InitThrowCtrl(&scene, pot), 1);
        for (int frame = 0; frame < 60 && kx_ctrl_ext::IsThrowControl(); ++frame) Control();
        ASSERT_FALSE(kx_ctrl_ext::IsThrowControl());
        EXPECT_THAT(player->GetPosition(), IsNear(Vec3(spot.x, c.ground, spot.z), 1e-3f));
        if (terrain) terrain->DestroyNow();
    }
}

TEST_F(Lift, APartThatIsGoneEndsTheWalkAndFreesTheNavigator) {
    PressPot();
    cNaviWin::navi_action = 1;
    LoopFrame();
    ASSERT_TRUE(kx_ctrl_ext::IsThrowControl());
    cNaviWin::state().NaviWinInfo[0].info.mparts = nullptr;
    kx_ctrl_ext::GetThrowCtrlInfo().parts = nullptr;
    for (int frame = 0; frame < 3; ++frame) LoopFrame();
    EXPECT_FALSE(kx_ctrl_ext::IsThrowControl());
    EXPECT_EQ(cNaviWin::navi_use, 0) << "a lift of nothing gives the code back";
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

TEST(PoisonFloor, HurtsEachTimeTheWalkOnItPasses120) {
    MoveCheckInfo info;
    EXPECT_EQ(kx_ctrl_ext::StepKxMapTrap(nullptr, &info, 500), kx_ctrl_ext::KXMAP_TRAP_NONE) << "other ground";
    info.fpoly->attr.atari = COLATR_CHARA_ATARI::POISON_TRAP;
    EXPECT_EQ(kx_ctrl_ext::StepKxMapTrap(nullptr, &info, 60), 0);
    EXPECT_EQ(kx_ctrl_ext::StepKxMapTrap(nullptr, &info, 60), 0) << "exactly 120 is not yet past it";
    EXPECT_EQ(kx_ctrl_ext::StepKxMapTrap(nullptr, &info, 1), 1);
    EXPECT_EQ(kx_ctrl_ext::StepKxMapTrap(nullptr, &info, 119), 0) << "the count starts again from nothing";
    EXPECT_EQ(kx_ctrl_ext::StepKxMapTrap(nullptr, nullptr, 500), 0);
}

TEST(KingControl, ABundleThatCannotBeLoadedEndsTheWaitAndLeavesTheParty) {
    test::TestGame game{"king"};
    kxCScene& scene = mloop::GetMainScene();
    scene.InitScene();
    EXPECT_EQ(kx_ctrl_ext::BarrowCtrlBegin(scene), 0) << "it is still loading";
    int result = 0;
    for (int frame = 0; frame < 30 && result == 0; ++frame) {
        game.Step();
        result = kx_ctrl_ext::BarrowCtrlBegin(scene);
    }
    EXPECT_EQ(result, 1);
    EXPECT_FALSE(kx_ctrl_ext::IsBarrowCtrl(scene));
    test::TakeErrorText();
}

TEST(EventBattle, ARequestBootsOnceAndRunsUntilItIsCleared) {
    kx_ctrl_ext::RunKxEventBattle({.tile_no = 9124, .map_no = 3});
    EXPECT_TRUE(kx_ctrl_ext::IsRunEventBattleBoot());
    EXPECT_FALSE(kx_ctrl_ext::IsRunEventBattleBoot());
    EXPECT_TRUE(kx_ctrl_ext::IsRunEventBattle());
    EXPECT_EQ(kx_ctrl_ext::GetEventBattleMonsterGroupID(), 9124);
    kx_ctrl_ext::InitKxEventBattle();
    EXPECT_FALSE(kx_ctrl_ext::IsRunEventBattle());
    EXPECT_EQ(kx_ctrl_ext::GetRunEventBattleMap(), -1);
}

}  // namespace
}  // namespace kx
