#include "field/chara/navigator.hpp"

#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>
#include <sstream>

#include "app/input/virtual_pad_dir8.hpp"
#include "engine/asset/bundle.hpp"
#include "engine/asset/stored_object.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/trace.hpp"
#include "event/ev_boot.hpp"
#include "field/chara/control_fixture.hpp"
#include "field/map/map.hpp"
#include "field/object/gimmick/func_point.hpp"
#include "field/object/gimmick/treasure_manager.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "script/script_func.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/front/system_se_call.hpp"
#include "sound/se/snd_mngr.hpp"
#include "sound/se/snd_port_info.hpp"
#include "support/test_sound.hpp"
#include "ui/message/balloon/talk_balloon_control.hpp"

namespace kx {
namespace {

using test::Terrain;
using K = cNaviWin::eNaviKind;

/// The field's on-screen stick, held up (away from the camera) and asleep, so that no touch lets it go; null when it
/// could not be made.
Link<VirtualPadDir8> StickHeldUp() {
    const Link<engine::Object> ui = engine::Object::Create("UI");
    const Link<VirtualPadDir8> stick = engine::LoadResource<engine::StoredObject>("Ux/Field/Controller/VirtualPad")
                                           ->root()
                                           ->Instantiate(ui.get())
                                           ->Get<VirtualPadDir8>();
    if (!stick) return {};
    ui->set_active(false);
    FieldGUIManager::set_GUIPad(stick);
    stick->set_direction({0.0f, 1.0f});
    stick->isOperating = true;
    return stick;
}

/// A map of one part with one event point, placed at z = 20 before the player, who faces it with the camera behind.
class Navigator : public test::ControlTest {
protected:
    Navigator() { Terrain().Floor(0).Build(); }

    void Build(std::string_view name, std::string_view type, int event, std::string_view id = "m00-1") {
        const std::string text = fmt::format(
            "PARTS \"thing\";\nFUNC_DATA \"event\",1;\nFUNC_NAME \"{}\";\nFUNC_EVENT_DATA \"{}\",0,{},0,0,0;\n"
            "FUNC_POS 0,0,0,0,0,0,8,8,8;\nFUNC_DATA_END;\nFUNC_POINT_END;\nPARTS_END;\n"
            "MAP_PARTS \"thing-1\";\nPARTS_NAME \"thing\";\nPARTS_ID \"{}\";\nPARTS_POS 0,0,20;\nMAP_PARTS_END;\n",
            name, type, event, id);
        Place(text);
    }

    /// Lays out the map of `text` as the scene's; its parts shown too when `shown`, as pots must be to be offered.
    void Place(const std::string& text, bool shown = false) {
        map->LoadMapInfo(BytePtr::FromText(text), engine::Count(text));
        map->CreateMap();
        map->PlacePartsEnd();
        map->AssignFuncPoint();
        if (shown)
            for (const Ref<CMapParts>& parts : map->GetPlacePartsTable()) parts->Enable();
        scene.AssignMap(0, map);
        scene.SetActive(SCNID::MAP, 0);
    }

    /// One run of the control with the navigator awake; false when no window is open after it.
    bool Offered() {
        cNaviWin::navi_action = 1;
        Control();
        return cNaviWin::CheckOpenNaviWindow(0);
    }
    cNaviWin::sNaviInfo Window(int n = 0) const { return cNaviWin::state().NaviWinInfo[n].info; }
    /// A walk-in point of event 120 on the map, handed over as the test of the points under the player hands over
    /// one it finds, waiting to run.
    void WalkIntoSpot() {
        Build("spot", "every", 120);
        const Ref<CFuncPoint> point = map->GetPlaceParts("thing-1")->FuncPointMngr.Search("spot");
        ASSERT_TRUE(point);
        MapEventInfo info;
        info.Init();
        info.mat[3] = Vec4(0, 0, 20, 1);
        cNaviWin::SetmAutoEventData(point, info, {0, 0, 0});
        cNaviWin::auto_event = 1;
    }
    // A talking villager 30 ahead of a player settled on the floor (where gravity still pulls at the feet every
    // frame), as villager 64 of the scene until the test ends; the slot of the window he is offered in, or -1.
    int OfferVillager() {
        villagerWork.emplace().SetBuffer(16);
        scene.SetWorkMemory(&*villagerWork);
        villager = MakeRef<CCharacter2>();
        player->Width = 10.0f;
        villager->InitChara(1);
        villager->Width = 10.0f;
        villager->SetNpcTalkEnable(1);
        villager->SetPosition({0, 0, 30});
        scene.SetActive(SCNID::CHARA, scene.AssignChara(64, villager));
        Control(3);
        cNaviWin::navi_talk = cNaviWin::Talk::None;
        for (int frame = 0; frame < 4; ++frame) {
            Offered();
            for (int n = 0; n < 8; ++n)
                if (cNaviWin::CheckOpenNaviWindow(n) && Window(n).kind == K::NPC) return n;
        }
        return -1;
    }

    // The field's interface goes with the field, and takes what the navigator found with it; the next map the hero
    // comes to finds him not yet moved there.
    ~Navigator() override {
        if (villager) scene.AssignChara(64, nullptr);
        cNaviWin::Destroy();
        cNaviWin::fst_move = 0;
    }

    Ref<CMap> map = MakeRef<CMap>();
    // Made by OfferVillager, as the scene's work memory and its villager.
    std::optional<mgCMemory> villagerWork;
    Ref<CCharacter2> villager;
};

TEST_F(Navigator, ADoorInViewOpensABalloonAndItsPressRunsTheDoor) {
    Build("door_inn", "door", 250);
    ASSERT_TRUE(Offered());
    EXPECT_EQ(Window().kind, K::DOOR);
    ASSERT_TRUE(Window().edata);
    EXPECT_EQ(Window().edata->param.no(), 250);
    EXPECT_EQ(cNaviWin::state().NaviWinInfo[0].status, cNaviWin::eNaviStatus::BALLOON);

    cNaviWin::state().BalloonPressFlg[0] = true;
    Offered();
    EXPECT_TRUE(kx_main::EvBoot().CheckSameTask(MAINCHECK_BOOTTASK::TYPE_EVENT, 250));
    EXPECT_FALSE(cNaviWin::CheckOpenNaviWindow(0)) << "the pressed window closes";
}

// The trace's lines of a balloon's window name what it offers: the search entry of a door found where a villager's had
// stood in an earlier frame still holds his number.
TEST_F(Navigator, TheBalloonTraceNamesTheDoorNotAVillagerOfAnEarlierFrame) {
    Build("door_inn", "door", 250);
    cNaviWin::state().NaviSrchTbl[0].info.npc_id = 74;
    setenv("KX_TRACE", "balloon", 1);
    engine::trace::Reset();
    testing::internal::CaptureStderr();
    const bool offered = Offered();
    cNaviWin::CloseNaviWindow(0, true);
    const std::string trace = testing::internal::GetCapturedStderr();
    unsetenv("KX_TRACE");
    engine::trace::Reset();
    ASSERT_TRUE(offered);
    EXPECT_THAT(trace, testing::HasSubstr("window 0 opens a balloon for door_inn at "));
    EXPECT_THAT(trace, testing::HasSubstr("window 0 of door_inn at "));
    EXPECT_THAT(trace, testing::Not(testing::HasSubstr("npc")));
}

// The balloon trace tells what a still hero stands beside without walking him into anything: a walk-in point under
// his feet, in frames in which the navigator does not search, is left for the game's own search to take.
TEST_F(Navigator, TheBalloonTraceOfAStillHeroWalksHimIntoNothing) {
    Build("way_out", "walk", 200);
    player->SetPosition({0, 0, 20});
    cNaviWin::Init();
    cNaviWin::ForgetAutoEvent();
    setenv("KX_TRACE", "balloon", 1);
    engine::trace::Reset();
    testing::internal::CaptureStderr();
    for (int frame = 0; frame < 3; ++frame) cNaviWin::TraceUnoffered(scene);
    testing::internal::GetCapturedStderr();
    unsetenv("KX_TRACE");
    engine::trace::Reset();
    EXPECT_EQ(cNaviWin::auto_event, 0);
    EXPECT_FALSE(cNaviWin::state().mAutoEventData.GetFuncPoint());

    // The game's own search does take it.
    std::vector<CSceneEventData> events(kx_ctrl::EVENT_DATA_NUM);
    scene.GetMapEvent(player->GetPosition(), CMap::ACTION, events, 100.0f);
    EXPECT_EQ(cNaviWin::auto_event, 1);
}

TEST_F(Navigator, PushingIntoTheWallBesideADoorForOver20GameFramesUsesTheDoor) {
    Terrain().WallZ(12).Build();
    Build("door_inn", "door", 250);
    test::StartSound();
    // Into the wall.
    engine::Object::Create("GUIManager")->Add<FieldGUIManager>();
    const Link<VirtualPadDir8> stick = StickHeldUp();
    ASSERT_TRUE(stick);
    StickHeldLong();

    const auto okSounds = [] {
        int plays = 0;
        auto& queue = snd_mngr::GetSeInfo(kx_sound::GetSystemSndID(), SystemSeCall::SY_OK)->m_MesCommand.messageQueue;
        for (; queue.Oldest() != SndMessage::MES_NONE; queue.Take()) plays += queue.Oldest() == SndMessage::MES_PLAY;
        return plays;
    };
    const auto booted = [] { return kx_main::EvBoot().CheckSameTask(MAINCHECK_BOOTTASK::TYPE_EVENT, 250); };
    int frames = 0;
    for (; frames < 30 && !booted(); ++frames) {
        EXPECT_EQ(okSounds(), 0);
        Offered();
    }
    ASSERT_TRUE(booted());
    EXPECT_LT(player->GetPosition().z, 3.0f) << "held at the wall";
    // Two game frames to each at 15 a second: the count passes 20 in the eleventh frame against the wall.
    EXPECT_GE(frames, 11);
    EXPECT_LE(frames, 13);
    EXPECT_EQ(okSounds(), 1);
    EXPECT_EQ(kx_main::EvBoot().CountTask(), 1) << "and only once";
}

TEST_F(Navigator, AVillagerPressedByAPlayerStandingOnTheGroundIsTalkedTo) {
    Build("sign", "event", 700);
    const int villagerWindow = OfferVillager();
    ASSERT_GE(villagerWindow, 0);
    cNaviWin::state().BalloonPressFlg[villagerWindow] = true;
    Offered();
    EXPECT_EQ(cNaviWin::navi_talk, cNaviWin::Talk::NPC);
}

// A search entry filled with a pot keeps the number of the villager it held in an earlier frame: closing the pot's
// window leaves the ring under the villager whose balloon stands beside it.
TEST_F(Navigator, ClosingAThingsWindowLeavesTheRingOfTheVillagerWhoseNumberItsEntryKept) {
    Build("sign", "event", 700);
    const int villagerWindow = OfferVillager();
    ASSERT_GE(villagerWindow, 0);
    ASSERT_EQ(cNaviWin::state().Circle_npc_id, 64);
    const int potWindow = villagerWindow == 7 ? 6 : 7;
    cNaviWin::sNaviInfo pot;
    pot.kind = K::TSUBO;
    pot.obj_type = cNaviWin::eNaviObj::MAPPARTS;
    pot.npc_id = 64;
    ASSERT_TRUE(cNaviWin::OpenNaviWindow(pot, scene, potWindow));

    cNaviWin::CloseNaviWindow(potWindow, false);
    EXPECT_EQ(cNaviWin::state().Circle_npc_id, 64) << "the villager keeps his ring";
}

TEST_F(Navigator, APressThatLeadsNowhereGivesBackTheBlockOnAllInput) {
    // A villager who goes the way the player runs keeps his balloon, and the player is carried off from where he
    // touched it before the press arrives: the press is dropped, and its balloon may not keep input blocked.
    Build("sign", "event", 700);
    engine::Object::Create("GUIManager")->Add<FieldGUIManager>();
    const Link<TalkBalloonControl> balloons = engine::Object::Create("Balloons")->Add<TalkBalloonControl>();
    FieldGUIManager::set_GUIBalloon(balloons);
    cNaviWin::Init();
    const int slot = OfferVillager();
    ASSERT_GE(slot, 0);

    balloons->Press(slot, false);
    ASSERT_TRUE(engine::UICamera::IsSystemBlockInput());
    for (int frame = 0; frame < 4; ++frame) {
        Offered();
        const Vec3 step{8, 0, 0};
        player->SetPosition(player->GetPosition() + step);
        villager->SetPosition(villager->GetPosition() + step);
    }
    EXPECT_FALSE(engine::UICamera::IsSystemBlockInput());
    EXPECT_NE(cNaviWin::navi_talk, cNaviWin::Talk::NPC);
    Offered();
    EXPECT_TRUE(cNaviWin::CheckOpenNaviWindow(slot) && Window(slot).npc_id == 64) << "and is offered again";
}

TEST_F(Navigator, TheSameDoorFoundAgainIsRememberedAndALostOneForgotten) {
    Build("door_inn", "door", 250);
    Offered();
    EXPECT_EQ(cNaviWin::state().mDoorExist, 1);
    Offered();
    EXPECT_EQ(cNaviWin::state().mDoorExist, 2);
    scene.ResetActive(SCNID::MAP, 0);
    EXPECT_FALSE(Offered());
    EXPECT_EQ(cNaviWin::state().mDoorExist, 0);
}

// A point inside a placed part stands where its part does: the window found again on the next frame is the one
// already shown, not a new one that would start its balloon over every frame.
TEST_F(Navigator, AnEventPointFoundAgainInItsPlacedPartIsTheWindowAlreadyShown) {
    Build("door_inn", "door", 250);
    ASSERT_TRUE(Offered());
    const cNaviWin::sNaviInfo shown = Window();
    ASSERT_TRUE(shown.edata);
    EXPECT_TRUE(cNaviWin::CmpNaviInfo(shown, shown));
}

TEST_F(Navigator, AnUnopenedChestIsOfferedAndAnOpenedOneIsNot) {
    Build("ibox_func", "t_box", 800);
    ASSERT_TRUE(Offered()) << "without a treasure record the chest counts as unopened";
    EXPECT_EQ(Window().kind, K::TAKARA);

    CTreasureManager& treasures = ScriptFunc::GetTreasureManager();
    treasures.treasure_list.emplace_back().admin_id = "m00-1";
    EXPECT_TRUE(Offered());
    treasures.treasure_list.back().status = CTreasure::STATUS::STATUS_OPENBOX;
    EXPECT_FALSE(Offered());
}

TEST_F(Navigator, AnEventWalkedIntoRunsWithoutAPress) {
    ASSERT_NO_FATAL_FAILURE(WalkIntoSpot());
    Offered();
    EXPECT_TRUE(kx_main::EvBoot().CheckSameTask(MAINCHECK_BOOTTASK::TYPE_EVENT, 120));
    EXPECT_EQ(cNaviWin::auto_event, 0);
}

// A point walked into as the field goes (back to the title, say) is not run in the next field, whose map it is not on.
TEST_F(Navigator, AnEventWalkedIntoAsTheFieldGoesIsNotRunInTheNext) {
    ASSERT_NO_FATAL_FAILURE(WalkIntoSpot());
    cNaviWin::Destroy();
    cNaviWin::Init();
    EXPECT_EQ(cNaviWin::auto_event, 0);
    Offered();
    EXPECT_EQ(kx_main::EvBoot().CountTask(), 0);
}

TEST_F(Navigator, OnlyTheEightNearestOfNineGetWindowsInTheOrderOfTheirDistance) {
    std::string text = "PARTS \"p_tsubo\";\nPARTS_END;\n";
    for (const int i : {4, 0, 8, 2, 6, 1, 7, 3, 5}) {
        text += fmt::format("MAP_PARTS \"p_tsubo-{}\";\nPARTS_NAME \"p_tsubo\";\nPARTS_POS 0,0,{};\nMAP_PARTS_END;\n",
                            i, 10 + 3 * i);
    }
    Place(text, true);

    ASSERT_TRUE(Offered());
    for (int n = 0; n < cNaviWin::NAVIWIN_MAX; ++n) {
        EXPECT_EQ(Window(n).kind, K::TSUBO);
        ASSERT_TRUE(Window(n).mparts);
        EXPECT_EQ(Window(n).mparts->GetName(), fmt::format("p_tsubo-{}", n)) << "window " << n;
    }
}

/// A pot 20 before the still player, and what the balloon trace says of it over some runs of the control.
class UnofferedPot : public Navigator {
protected:
    UnofferedPot() {
        const std::string text =
            "PARTS \"p_tsubo\";\nPARTS_END;\nMAP_PARTS \"p_tsubo-1\";\nPARTS_NAME \"p_tsubo\";\n"
            "PARTS_POS 0,0,20;\nMAP_PARTS_END;\n";
        Place(text, true);
        engine::Object::Create("GUIManager")->Add<FieldGUIManager>();
        FieldGUIManager::set_GUIBalloon(engine::Object::Create("Balloons")->Add<TalkBalloonControl>());
        game.Step();  // the balloons start
        cNaviWin::Init();
        setenv("KX_TRACE", "balloon", 1);
        engine::trace::Reset();
    }
    ~UnofferedPot() override {
        unsetenv("KX_TRACE");
        engine::trace::Reset();
    }

    /// The trace's lines that mention the pot, over `frames` runs in which the navigator searches, or not.
    std::vector<std::string> Traced(int frames, bool search = true, int use = 0) {
        testing::internal::CaptureStderr();
        for (int frame = 0; frame < frames; ++frame) {
            cNaviWin::navi_action = search ? 1 : 0;
            cNaviWin::navi_use = use;
            Control();
            cNaviWin::TraceUnoffered(scene);
        }
        std::vector<std::string> lines;
        std::istringstream all(testing::internal::GetCapturedStderr());
        for (std::string line; std::getline(all, line);) {
            const bool told = line.find("no balloon for p_tsubo-1 at 0,0,20") != std::string::npos ||
                              line.find("p_tsubo-1 at 0,0,20 is offered again") != std::string::npos;
            if (told) lines.push_back(line);
        }
        return lines;
    }
};

// The hero stands still within reach of a pot that a test of the search drops: the trace names the test, once.
TEST_F(UnofferedPot, TheBalloonTraceNamesTheTestThatDropsAPotBesideTheStillHeroOnce) {
    struct Case {
        const char* what;
        bool wall;
        bool search;
        int use;
        const char* test;
    };
    const Case cases[] = {
        {"a wall", true, true, 0, "(the wall test): distance 20.0 against 40, a wall between yes"},
        {"a system message up", false, true, 2000, "(the search's mode 2000)"},
        {"no search", false, false, 0, "(no search in this frame)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.wall) Terrain().Floor(0).WallZ(12).Build();
        const std::vector<std::string> lines = Traced(6, c.search, c.use);
        ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
        EXPECT_THAT(lines[0], testing::HasSubstr(std::string("no balloon for p_tsubo-1 at 0,0,20 ") + c.test));
        EXPECT_THAT(lines[0], testing::HasSubstr("hero at 0,0,0 facing"));
        Terrain().Floor(0).Build();
        Traced(1);
        cNaviWin::CloseNaviWindow(true);
    }
}

TEST_F(UnofferedPot, TheBalloonTraceSaysOnceWhenADroppedPotIsOfferedAgainAndNothingWhileItIsOffered) {
    const std::vector<std::string> dropped = Traced(4, true, 2000);
    ASSERT_EQ(dropped.size(), 1u) << testing::PrintToString(dropped);
    const std::vector<std::string> back = Traced(4);
    ASSERT_EQ(back.size(), 1u) << testing::PrintToString(back);
    EXPECT_THAT(back[0], testing::HasSubstr("p_tsubo-1 at 0,0,20 is offered again"));
    ASSERT_TRUE(cNaviWin::CheckOpenNaviWindow(0));
    EXPECT_EQ(Window().kind, K::TSUBO);
}

// A player who walks the hero into a corner before the pot and keeps pushing looks for its balloon with the pad still
// held: the trace names the test that drops it then too, once he stands pressed into it.
TEST_F(UnofferedPot, TheBalloonTraceNamesTheTestThatDropsAPotWhileThePadPressesTheHeroIntoACorner) {
    Terrain().Floor(0).WallZ(12).WallX(-4).Build();  // a corner, so that he does not slide along the wall
    const Link<VirtualPadDir8> stick = StickHeldUp();
    ASSERT_TRUE(stick);
    StickHeldLong();
    const std::vector<std::string> lines = Traced(20);
    EXPECT_LT(player->GetPosition().z, 12.0f) << "held at the wall";
    ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
    EXPECT_THAT(lines[0], testing::HasSubstr("no balloon for p_tsubo-1 at 0,0,20 (the wall test)"));
    EXPECT_THAT(lines[0], testing::HasSubstr("pad held yes"));
}

// The navigator keeps the pot's window open while the field interface has its balloons put away.
TEST_F(UnofferedPot, TheBalloonTraceTellsAWindowWhoseBalloonIsNotOnShow) {
    const std::vector<std::string> before = Traced(3);
    ASSERT_TRUE(before.empty()) << testing::PrintToString(before);
    engine::Object& balloons = FieldGUIManager::GUIBalloon()->object();
    balloons.set_active(false);
    const std::vector<std::string> hidden = Traced(4);
    balloons.set_active(true);
    ASSERT_EQ(hidden.size(), 1u) << testing::PrintToString(hidden);
    EXPECT_THAT(hidden[0],
                testing::HasSubstr("p_tsubo-1 at 0,0,20 (window 0 holds it, but its balloon is not on show): "
                                   "the balloons off, balloon 0 displayed yes"));
    const std::vector<std::string> back = Traced(2);
    ASSERT_EQ(back.size(), 1u) << testing::PrintToString(back);
    EXPECT_THAT(back[0], testing::HasSubstr("is offered again"));
}

TEST_F(Navigator, ALadderFootTakesSixPushesIntoItAndAnyOtherStickStartsOver) {
    Build("ladder_foot", "lddr_b", 0);
    const Vec3 at(0, 0, 12), into(0, 0, -1), along(0, 0, 1);
    CSceneEventData event;
    for (int push = 1; push < 6; ++push) {
        EXPECT_FALSE(kx_ctrl_ext::CheckLadderFunctionPoint(&scene, &event, at, into)) << push;
    }
    EXPECT_FALSE(kx_ctrl_ext::CheckLadderFunctionPoint(&scene, &event, at, along)) << "the wrong way";
    for (int push = 1; push < 6; ++push) kx_ctrl_ext::CheckLadderFunctionPoint(&scene, &event, at, into);
    EXPECT_TRUE(kx_ctrl_ext::CheckLadderFunctionPoint(&scene, &event, at, into));
    EXPECT_EQ(event.param.type, EventTypeFlag::EV_LADDER_B);
    EXPECT_NEAR(event.matPos().z, 20.0f, 1e-4f);
}

// While the push into a foot builds up, the hero is held at it: only near it, pushing into it, and only while the
// detection goes on counting the push.
TEST_F(Navigator, AFootBeingPushedIntoHoldsTheHeroOnlyNearItAndWhileItIsCounted) {
    Build("ladder_foot", "lddr_b", 0);
    const Vec3 at(0, 0, 12), into(0, 0, -1), along(1, 0, 0);
    CSceneEventData event;
    EXPECT_FALSE(kx_ctrl_ext::HoldsAtLadderFoot(at, into)) << "before any push";
    kx_ctrl_ext::CheckLadderFunctionPoint(&scene, &event, at, into);
    EXPECT_TRUE(kx_ctrl_ext::HoldsAtLadderFoot(at, into));
    EXPECT_TRUE(kx_ctrl_ext::HoldsAtLadderFoot(at + Vec3(10, 0, 0), into)) << "within reach of the point";
    EXPECT_FALSE(kx_ctrl_ext::HoldsAtLadderFoot(at + Vec3(30, 0, 0), into)) << "out of its reach";
    EXPECT_FALSE(kx_ctrl_ext::HoldsAtLadderFoot(at, along)) << "pushing along the wall";
    engine::clock::Advance(1.0 / 30.0);
    EXPECT_TRUE(kx_ctrl_ext::HoldsAtLadderFoot(at, into)) << "the next frame's move";
    engine::clock::Advance(1.0 / 30.0);
    EXPECT_FALSE(kx_ctrl_ext::HoldsAtLadderFoot(at, into)) << "a frame that did not count it";
}

TEST_F(Navigator, ALadderFootIsOfferedAsItStandsAndKnownForOneOncePushedInto) {
    Build("ladder_foot", "lddr_b", 0);
    const Vec3 at(0, 0, 12), into(0, 0, -20);
    player->SetPosition(at);
    const auto search = [&] { return cNaviWin::Update(scene, at, into, kx_ctrl::state().m_EventData, 1, 0); };
    for (int push = 1; push < 6; ++push) {
        search();
        EXPECT_EQ(Window().kind, K::DEBUG) << push;
        ASSERT_TRUE(Window().edata);
        EXPECT_EQ(Window().edata->param.type, EventTypeFlag::EV_LADDER_B) << "the offer keeps its ladder";
        EXPECT_NEAR(Window().pos.z, 20.0f, 1e-4f);
    }
    search();
    EXPECT_EQ(Window().kind, K::LADDER_B);

    cNaviWin::state().BalloonPressFlg[0] = true;
    Offered();
    EXPECT_TRUE(kx_ctrl_ext::CheckLadderMode()) << "a press takes the player up";
}

// The player walks up to a ladder's foot, pushes into it and lets go: its balloon opens once and stays up throughout,
// where it once faded out and in again as the push began to count and as it ended, under the finger reaching for it.
TEST_F(Navigator, ALadderFootsBalloonStaysUpAsThePlayerPushesIntoItAndLetsGo) {
    Build("ladder_foot", "lddr_b", 0);
    const Vec3 at(0, 0, 12), into(0, 0, -20), still(0, 0, 0);
    player->SetPosition(at);
    setenv("KX_TRACE", "balloon", 1);
    engine::trace::Reset();
    testing::internal::CaptureStderr();
    std::vector<K> kinds;
    for (const Vec3 push : {still, still, into, into, into, into, into, into, into, still, still}) {
        cNaviWin::Update(scene, at, push, kx_ctrl::state().m_EventData, push == into ? 1 : 0, 0);
        ASSERT_TRUE(cNaviWin::CheckOpenNaviWindow(0));
        kinds.push_back(Window().kind);
    }
    const std::string trace = testing::internal::GetCapturedStderr();
    unsetenv("KX_TRACE");
    engine::trace::Reset();
    EXPECT_THAT(kinds, testing::Contains(K::LADDER_B)) << "pushed into";
    EXPECT_EQ(kinds.back(), K::DEBUG) << "let go";
    std::size_t opened = 0;
    for (std::size_t at = trace.find("opens a balloon"); at != std::string::npos;
         at = trace.find("opens a balloon", at + 1))
        ++opened;
    EXPECT_EQ(opened, 1u) << trace;

    cNaviWin::state().BalloonPressFlg[0] = true;
    Offered();
    EXPECT_TRUE(kx_ctrl_ext::CheckLadderMode()) << "a press after the push takes the player up";
}

}  // namespace

// The field interface is built while the hero stands by the pot: the navigator opens its window on the new balloons
// before they start, and holds it open after; its balloon shows once they do.
TEST_F(UnofferedPot, AWindowOpenedBeforeTheBalloonsStartShowsItsBalloon) {
    const Link<TalkBalloonControl> fresh = engine::Object::Create("Balloons")->Add<TalkBalloonControl>();
    FieldGUIManager::set_GUIBalloon(fresh);
    cNaviWin::Init();
    ASSERT_TRUE(Traced(1).empty());
    ASSERT_EQ(Window().kind, K::TSUBO);
    ASSERT_TRUE(fresh->IsDisplay(0));
    game.Step();  // the balloons start
    const std::vector<std::string> after = Traced(3);
    EXPECT_TRUE(fresh->IsDisplay(0));
    EXPECT_TRUE(after.empty()) << testing::PrintToString(after);
}

}  // namespace kx
