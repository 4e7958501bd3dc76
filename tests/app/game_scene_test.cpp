/*
 * Drives kxCScene through its clock, stack memory, fade, map loading, character drawing and
 * villager reading. The clock, memory and map tests work on a bare scene of their own, while the
 * fade, drawing and villager tests start a TestGame first and use the main scene from mloop. The
 * memory tests call InitScene and hand over the main stack before the read stack, then carve child
 * stacks out of both.
 */
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "field/chara/villager/npcload.hpp"
#include "field/map/map_load_info.hpp"
#include "support/errors.hpp"
#include "support/test_game.hpp"

namespace kx {
namespace {

// The character is initialised before the scene gets it, and is made active under what AssignChara
// returns rather than under id itself. The returned Ref lets a test inspect the same character
// after the scene has worked on it.
Ref<CCharacter2> AddCharacter(kxCScene& scene, int id) {
    const auto chara = MakeRef<CCharacter2>();
    chara->InitChara(1);
    scene.SetActive(SCNID::CHARA, scene.AssignChara(id, chara));
    return chara;
}

TEST(GameScene, TheClockWrapsAndRunsFasterAtNight) {
    kxCScene scene;
    // The order matters: INFINITY is refused, so the 0.5 left by 48.5 stays. Adding 24 to -1e-9
    // rounds to exactly 24 in a float, which must still come out as 0.
    for (const auto [given, kept] : {std::pair{-1.0f, 23.0f}, {48.5f, 0.5f}, {INFINITY, 0.5f}, {-1e-9f, 0.0f}}) {
        scene.SetTime(given);
        EXPECT_EQ(scene.GetTime(), kept) << given;
    }
    scene.SetTime(23.5f);
    scene.SetStepUnitTimeRate(1.0f);
    scene.TimeStepEnable(true);
    // At night 600 frames make one hour, so 23.5 passes midnight to 0.5 and the day goes up by
    // one.
    for (int frame = 0; frame < 600; ++frame) scene.TimeStep(1.0f);
    EXPECT_NEAR(scene.GetTime(), 0.5f, 0.001f);
    EXPECT_EQ(scene.GetDay(), 1);
}

TEST(GameScene, AChildStackEndsAtTheReadMemoryLessTheBytesItTakesOrIsRefusedWhole) {
    kxCScene scene;
    scene.InitScene();
    const BytePtr memory = BytePtr::New(16'000);
    scene.SetMainStackBuff(memory, 1000);
    // Sizes count 16-byte units: the read memory is the last 200 of the main stack's 1000,
    // starting at unit 800.
    scene.SetReadStack(memory + 12'800, 200);

    EXPECT_EQ(scene.GetChildStackKX("greedy", 201 * 16), -1);
    EXPECT_TRUE(scene.GetActiveStack()->Alloc(100));
    const Link<mgCMemory> whole = scene.GetReadMemory();
    const Link<mgCStack> child = scene.GetStack(scene.GetChildStackKX("event", 50 * 16));
    // With 100 units used, 700 remain before the read memory; the 50 taken from it make 750 and
    // leave it 150.
    EXPECT_EQ(child->GetSize(), 750);
    EXPECT_EQ(scene.GetReadMemory()->heap_size, 150);
    // The moved read memory starts right behind the child, not inside it.
    EXPECT_EQ(scene.GetReadMemory()->heap, child->GetTopAddress() + mg_memory::GetConvertSize(750));
    scene.LoadReadStack();
    EXPECT_EQ(scene.GetReadMemory(), whole);
}

TEST(GameScene, AReadMemoryOfItsOwnLeavesTheChildTheParentsWholeRest) {
    kxCScene scene;
    scene.InitScene();
    scene.SetMainStackBuff(BytePtr::New(16'000), 1000);
    scene.SetReadStack(BytePtr::New(200 * 16), 200);
    EXPECT_TRUE(scene.GetActiveStack()->Alloc(100));

    EXPECT_EQ(scene.GetStack(scene.GetChildStackKX("event", 0))->GetSize(), 900);
    // 150 * 16 - 5 bytes round up to 150 units, leaving 50 of 200. The child gains nothing from
    // them, as they lie in another buffer.
    EXPECT_EQ(scene.GetStack(scene.GetChildStackKX("talk", 150 * 16 - 5))->GetSize(), 900);
    EXPECT_EQ(scene.GetReadMemory()->heap_size, 50);
}

TEST(GameScene, AFadeIsCheckedSomeFramesPastItsEnd) {
    test::TestGame game;
    kxCScene& scene = mloop::GetMainScene();
    scene.FadeOut(5, 0, 0, 0, false);
    EXPECT_FALSE(scene.FadeCheck(0));
    while (!scene.FadeStep()) continue;
    // Counting starts at 1 to include the check that succeeds: three fail, the fourth passes.
    int checks = 1;
    while (!scene.FadeCheck(3)) ++checks;
    EXPECT_EQ(checks, 4);
}

TEST(GameScene, AMapBuildWithoutDataFails) {
    kxCScene scene;
    const auto info = MakeRef<SCN_LOADMAP_INFO2>();
    scene.LoadMapBGStart(info);
    EXPECT_EQ(scene.LoadMapFromMemory(0, *info), -1);
    EXPECT_NE(test::TakeErrorText().find("no data"), std::string::npos);
}

TEST(GameScene, ABattleDrawTakesTheCarriedPartsAndRestoresTheFade) {
    test::TestGame game;
    kxCScene& scene = mloop::GetMainScene();
    const Ref<CCharacter2> member = AddCharacter(scene, 1), sword = AddCharacter(scene, 11);
    member->SetCharaAlpha(0.5f);
    member->SetFadeFlag(true);
    // With FADE_OFF set the draw works without the member's fade, yet the flag must read true
    // again afterwards.
    scene.SetStatus(SCNID::CHARA, 1, SCN_ST::FADE_OFF);
    std::vector<int> calls;
    scene.SetSceneDrawSubFunc([&](kxCScene::SCENE_DRAWFUNC_ARG& arg) { calls.push_back(arg.callcase); });

    EXPECT_EQ(scene.DrawCharaKX(1, kxCScene::KXSCN_CHRDRAW_BTL, CScene::LV_MAIN, 0), 1);
    EXPECT_EQ(calls, (std::vector{0, 1, 2}));
    EXPECT_EQ(sword->GetCharaAlpha(), 0.5f);
    EXPECT_TRUE(member->GetFadeFlag());
}

TEST(GameScene, OnlyTheNearestVillagersAreReadAndOnlyAfterFiveFrames) {
    test::TestGame game;
    kxCScene& scene = mloop::GetMainScene();
    AddCharacter(scene, 0);
    scene.SetControlCharaID(0);
    game.WriteFile("chara/folk.chr", "model");
    const VILLAGER_DATA_STR model{.path = "chara/folk.chr"};
    CVillagerManager& manager = scene.GetVillagerMan();
    manager.AssignMemory();
    for (const int distance : {300, 100, 200}) {
        const auto villager = manager.EntryVillager();
        villager->vls_unique_id = distance;
        villager->init_pos.x = static_cast<float>(distance);
        villager->model_info = &model;
    }
    mgCStack trace;
    scene.AssignVillager(trace);
    npcload::VillageConfig().near_num = 2;
    std::array<int, 2> nearest{};
    EXPECT_EQ(scene.CheckVillagerDistanceOrder(nearest), 2);
    // Villagers take scene ids from 64 in order of entry, so those at 100 and 200, entered second
    // and third, are 65 and 66.
    EXPECT_EQ(nearest, (std::array{65, 66}));

    const auto isRead = [&](int id) {
        return manager.GetVillagerInfoUniqueID(id)->load_state == VILLAGER_LOAD_ST::LOADBG;
    };
    // Four calls start no reading; the fifth starts both of the nearest two, and near_num keeps
    // the one at 300 out.
    for (int frame = 0; frame < 4; ++frame) scene.LoadBGVillager();
    EXPECT_FALSE(isRead(100));
    scene.LoadBGVillager();
    EXPECT_EQ(std::tuple(isRead(100), isRead(200), isRead(300)), std::tuple(true, true, false));
}

}  // namespace
}  // namespace kx
