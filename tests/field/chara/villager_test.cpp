#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "field/chara/navi_win.hpp"
#include "field/chara/villager/npc_party_task.hpp"
#include "field/chara/villager/npclist.hpp"
#include "field/chara/villager/npcload.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/kx_scene_func.hpp"
#include "port/file.hpp"
#include "save/kx_save_data.hpp"
#include "script/script_func.hpp"
#include "support/collision.hpp"
#include "support/errors.hpp"
#include "support/event_commands.hpp"
#include "support/map_scene.hpp"
#include "support/test_field.hpp"
#include "support/test_scripts.hpp"
#include "text/message.hpp"

namespace kx {
namespace {

using test::IsAt;
using test::Terrain;
using Villager = CVillage_load_stateinfo;

FileBytePtr Text(std::string_view text) {
    FileBytePtr bytes = BytePtr::New(engine::Count(text));
    std::ranges::copy(text, bytes.Span(engine::Count(text)).begin());
    bytes.filesize = engine::Count(text);
    return bytes;
}

// Three of the sample's townsfolk, 100, 450 and 600 from the player.
constexpr std::string_view kThreeAway = R"(
PROGRESS 1, 3, 0;
DISPOSITION 101, 20, 0, 100, 0, 0, 0;
DISPOSITION 102, 21, 0, 0, 0, 450, 0;
DISPOSITION 103, 22, 0, -600, 0, 0, 1.5;
)";

class Villagers : public testing::Test {
protected:
    Villagers() {
        npcload::AssignVillagerStack(field.scene, trace);
        npcload::InitVillagerSceneData(field.scene);
        kx_main::SaveData().Scenario.SetProgress(1);
    }

    CVillagerManager& manager() { return field.scene.GetVillagerMan(); }
    void Read(std::string_view text, int stage = 3, int time = 0) {
        npcload::LoadVillagerSceneData(Text(text), field.scene, 1, stage, time);
    }
    bool Built(int chara_id) {
        const auto villager = manager().GetVillagerInfoCharaID(chara_id);
        return villager && villager->build_state && field.scene.GetCharacter(chara_id);
    }

    // The three townsfolk read, and their building given two seconds of frames.
    void BuildThreeAway() {
        Read(kThreeAway);
        npcload::SetVillageConfigData(field.scene, {});
        npcload::SwitchVillageLoadFunc(true, 1);
        for (int frame = 0; frame < 120; ++frame) {
            field.game.Step();
            npcload::StepVillagerLoad(true);
        }
    }

    test::MapScene field;
    mgCStack trace;
};

TEST_F(Villagers, TheNearOnesAreBuiltAtOnceAndTheFarOneInTheBackground) {
    Read(kThreeAway);
    ASSERT_EQ(manager().GetVillagerNum(), 3);
    npcload::SetVillageConfigData(field.scene, {});
    EXPECT_FALSE(npcload::PauseVillageLoad(true));  // loading is still off
    EXPECT_FALSE(npcload::NpcLoadInfo().pauseflag);
    manager().GetVillagerInfoUniqueID(101)->talk_enable = 5;  // talk switched on before the model exists
    npcload::SwitchVillageLoadFunc(true, 1);
    EXPECT_TRUE(npcload::IsNowVillagerLoadFunc());
    EXPECT_EQ(std::tuple(Built(64), Built(65), Built(66)), std::tuple(true, true, false));
    EXPECT_THAT(field.scene.GetCharacter(64)->GetPosition(), IsAt(100, 0, 0));
    EXPECT_EQ(manager().GetVillagerInfoUniqueID(101)->talk_enable, 1);
    EXPECT_EQ(field.scene.GetCharacter(64)->GetNpcTalkEnable(), 1);

    int frames = 0;
    for (; !Built(66) && frames < 120; ++frames) {
        field.game.Step();
        npcload::StepVillagerLoad(true);
    }
    EXPECT_TRUE(Built(66));
    EXPECT_GE(frames, 5);  // a change of class must last five steps
    EXPECT_NEAR(field.scene.GetCharacter(66)->GetRotation().y, 1.5f, 1e-5f);

    // An event that asks for no memory still takes a build stack, and one villager fewer may be near.
    EXPECT_GT(npcload::RelocateNPCStack(0), 0);
    EXPECT_EQ(npcload::VillageConfig().near_num, 7);
    EXPECT_EQ(npcload::CheckVillagerType1Stat(), 0);
}

// Without his model a villager is not built, and the event that turns to him would stop on a missing character.
TEST_F(Villagers, AVillagerWhoseModelIsMissingIsReportedByItsPath) {
    const std::string& model = npcload::GetVillageModelTableInfo(22)->path;
    field.game.WriteFile(model, "");  // an empty file counts as missing
    BuildThreeAway();
    EXPECT_TRUE(Built(64) && Built(65));
    EXPECT_FALSE(Built(66));
    const std::string errors = test::TakeErrorText();
    EXPECT_NE(errors.find(model + ": a villager's file is missing"), std::string::npos) << errors;
}

// A villager's script that is damaged in its pack, or that stops on a fault of its own as it runs, is reported under
// the pack's name and the script's, and the villager stands without it while the town goes on.
TEST_F(Villagers, AScriptThatFailsIsNamedAndTheVillagerStandsWithoutIt) {
    BuildThreeAway();
    ASSERT_TRUE(Built(64));
    const auto villager = manager().GetVillagerInfoCharaID(64);
    const std::vector<uint8_t> script = test::TestScript("villager");
    const auto packOf = [](std::span<const uint8_t> member) {
        const std::vector<uint8_t> bytes =
            test::OneMemberPack("v101.stb", {reinterpret_cast<const char*>(member.data()), member.size()});
        FileBytePtr pack = BytePtr::New(engine::Count(bytes));
        std::ranges::copy(bytes, pack.Span(engine::Count(bytes)).begin());
        pack.filesize = engine::Count(bytes);
        pack.filepath = "event/villager/script/m01.pac";
        return pack;
    };

    EXPECT_FALSE(villager->SetupScriptPack(trace, packOf(std::span(script).first(12)), 101));
    EXPECT_THAT(engine::TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("event/villager/script/m01.pac/v101.stb: ")));

    villager->spt_progno = 3;
    ASSERT_TRUE(villager->SetupScriptPack(trace, packOf(script), 101));
    for (int frame = 0; frame < 3; ++frame) field.scene.StepVillagerScript();
    EXPECT_THAT(
        engine::TakeErrors(),
        testing::ElementsAre(testing::EndsWith(
            "event/villager/script/m01.pac/v101.stb: @+Script ASSERT - _GET_LOCAL_CNT: GetLocalCnt( no) fail; no=32")))
        << "once";
}

TEST_F(Villagers, AModelTooLargeToReadIsRefusedByItsPath) {
    const std::string& model = npcload::GetVillageModelTableInfo(22)->path;
    field.game.WriteFile(model, std::string(71'681, '\0'));  // a byte more than a villager's read takes
    BuildThreeAway();
    EXPECT_TRUE(Built(64) && Built(65));
    EXPECT_FALSE(Built(66));
    const std::string errors = test::TakeErrorText();
    EXPECT_NE(errors.find(model + ": it holds 71681 bytes, more than the 71680 its reader has room for"),
              std::string::npos)
        << errors;
}

// As an event does that brings a guest into a town: the villagers' stacks given back, and the town loaded again.
TEST_F(Villagers, ATownLoadedAgainAfterGivingBackItsStacksHasRoomEveryTime) {
    for (int load = 0; load < 2 * xscene::SCN_STACK_NUM; ++load) {
        npcload::ReleaseNPCFixStack(field.scene, false);
        Read(kThreeAway);
        npcload::SetVillageConfigData(field.scene, {});
        npcload::VillageLoadBg(true, 1);
        npcload::SwitchVillageLoadFunc(true, 1);
        ASSERT_TRUE(Built(64) && Built(65)) << "load " << load;
    }
}

// A house where nobody stands, gone into from the town: the townsfolk built outside do not stay behind in it, at
// their spots in the street, with no record to talk from.
TEST_F(Villagers, APlaceWithNobodyLeavesNoneOfTheLastTownsfolkStanding) {
    BuildThreeAway();
    ASSERT_TRUE(Built(64) && Built(65) && Built(66));
    npcload::InitVillagerSceneData(field.scene);
    npcload::PresetVillagerSceneData(field.scene);
    Read(kThreeAway, 4);
    ASSERT_EQ(manager().GetVillagerNum(), 0);
    npcload::SetVillageConfigData(field.scene, {});
    npcload::VillageLoadBg(true, 1);
    npcload::SwitchVillageLoadFunc(true, 1);
    for (const int id : {64, 65, 66}) {
        EXPECT_FALSE(field.scene.IsActive(SCNID::CHARA, id)) << id;
        EXPECT_FALSE(field.scene.GetCharacter(id)) << id;
    }
    EXPECT_EQ(npcload::CheckVillagerType1Stat(), 0);  // and the wait for the near ones ends
}

TEST_F(Villagers, NobodyIsPlacedBeforeTheStoryBegins) {
    kx_main::SaveData().Scenario.SetProgress(0);
    Read(kThreeAway);
    EXPECT_EQ(manager().GetVillagerNum(), 0);
}

TEST_F(Villagers, OnlyTheSectionOfTheStageAndTimeIsRead) {
    CUserData& party = kx_main::SaveData().UserData;
    party.AddHp(2, -party.GetHpNowEasy(2));
    Read(R"(
DISPOSITION 100, 20, 0, 0, 0, 0, 0;
PROGRESS 1, 3, 1;
DISPOSITION 101, 20, 0, 0, 0, 0, 0;
PROGRESS 1, 3, 2;
DISPOSITION 102, 21, 0, 0, 0, 0, 0, 11, "", 1, 2.5, 4;
DISPOSITION 103, 194, 0, 0, 0, 0, 0, 5, "", 0;
DISPOSITION 2, 1, 0, 0, 0, 0, 0;
DISPOSITION 7, 1, 2, 0, 0, 0, 0;
PROGRESS 1, 3, 2;
DISPOSITION 104, 20, 0, 0, 0, 0, 0;
)",
         3, 2);
    std::vector<int> placed;
    for (const auto& villager : manager().Villagers()) placed.push_back(villager->vls_unique_id);
    // Party member 2 has no hit points left; type 2 is refused for anyone but a party member.
    EXPECT_THAT(placed, testing::ElementsAre(102, 103));

    const auto turner = manager().GetVillagerInfoUniqueID(102);
    EXPECT_FALSE(turner->rot_head);  // programme 11 never turns its head
    EXPECT_EQ(std::tuple(turner->autotalk_r, turner->circle_h), std::tuple(2.5f, 4.0f));
    EXPECT_EQ(turner->model_info, npcload::GetVillageModelTableInfo(21));
    const auto paused = manager().GetVillagerInfoUniqueID(103);
    EXPECT_FALSE(paused->rot_head);
    EXPECT_EQ(std::tuple(paused->autotalk_r, paused->circle_h), std::tuple(-1.0f, 0.0f));
    EXPECT_TRUE(paused->IsPauseScript());
}

TEST_F(Villagers, LarkmeadsTownsfolkCanBeTalkedToAndHaveTheirScripts) {
    mgCStack& stack = *field.scene.GetStack(field.scene.MainScnStackID);
    kx_mapjump::LoadBuildNPCMessage(field.scene, stack, "m01");
    npcload::LoadVillagerSceneData(file::LoadFile2(npcload::DispositionPath("m01")), field.scene, 1, 1, 0);
    ASSERT_EQ(manager().GetVillagerNum(), 12);
    npcload::LoadVillagerScript(field.scene, 1, stack);
    for (const auto& villager : manager().Villagers()) {
        EXPECT_EQ(villager->talk_enable, 1) << villager->vls_unique_id;
        EXPECT_TRUE(villager->VillTalkStat) << villager->vls_unique_id;
        EXPECT_NE(villager->model_info, nullptr);
    }
    const auto shopkeeper = manager().GetVillagerInfoUniqueID(101);
    EXPECT_EQ(std::tuple(shopkeeper->spt_progno, shopkeeper->script.prog_no), std::tuple(1, 1));
    EXPECT_EQ(ScriptFunc::TalkMesIdMan().GetMessageCode(101, 1, 0, 1), 3102);
}

TEST_F(Villagers, ATalkTableThatDoesNotReadIsNamedAndTheTownGoesOnWithoutIt) {
    mgCStack& stack = *field.scene.GetStack(field.scene.MainScnStackID);
    // One text, whose place lies past the table's end.
    const std::vector<std::uint8_t> table = {1, 0, 0xFF, 0xFF, 0x1E, 0x0C, 4, 0};
    const FileBytePtr file(BytePtr(ByteArray(table.begin(), table.end())), "talk/m01.pac/m01.bin", 8);
    field.scene.AssignMessage(kx_scene::SCN_MES_NPCID, MakeRef<CMessage>());
    kx_mapjump::AssignNPCMessage(field.scene, stack, file, file.filesize);
    EXPECT_THAT(engine::TakeErrors(), testing::ElementsAre(testing::HasSubstr("talk/m01.pac/m01.bin: ")));
    EXPECT_FALSE(field.scene.GetMessage(kx_scene::SCN_MES_NPCID)->CheckMesNo(3102));
}

TEST_F(Villagers, TheManagerHandsOutFreedRecordsAgainAndFindsNoFreeOnes) {
    for (int id = 0; id < vill_manager::VILLAGE_NPC_NUM; ++id) manager().EntryVillager()->vls_unique_id = 200 + id;
    EXPECT_EQ(manager().EntryVillager(), nullptr);
    EXPECT_EQ(manager().GetVillagerNum(), 32);
    EXPECT_EQ(manager().GetVillagerInfo(32), nullptr);
    EXPECT_EQ(manager().GetVillagerInfoUniqueID(-1), nullptr);

    manager().GetVillagerInfo(5)->vls_unique_id = -1;
    EXPECT_EQ(manager().EntryVillager(), manager().GetVillagerInfo(5));
    EXPECT_EQ(manager().GetVillagerNum(), 32);  // never beyond the table
    EXPECT_EQ(manager().GetVillagerTalkCnt(999), 0);
    EXPECT_EQ(manager().GetVillagerAction(999), -1);

    Villager villager;
    EXPECT_EQ(villager.GetColWidth(), 7.4f);
    villager.SetColWidth(-3);
    EXPECT_EQ(villager.GetColWidth(), 7.4f);
    villager.SetCharaAttrib(2, 1);
    villager.SetCharaAttrib(2, 2);
    EXPECT_EQ(villager.npc_attrib, 0);
}

TEST(VillagerCatalogue, NamesTheModelsAndEndsWithAClosingRow) {
    EXPECT_EQ(npcload::GetVillageModelTableInfo(316), nullptr);
    EXPECT_EQ(npcload::GetVillageModelTableInfo(-1), nullptr);
    EXPECT_EQ(npcload::GetVillageModelTableInfo(315)->path, "chara/p022f.chr");
    EXPECT_EQ(npcload::GetVillageModelTableInfo(20)->path, "chara/p022a.chr");
    const auto& table = VillData5::villager_model_table();
    EXPECT_EQ(table[316].type, VILLGER_MODEL_NONE);
    std::map<int, int> voices;
    for (const VILLAGER_DATA_STR& row : table) ++voices[row.mes_se];
    EXPECT_EQ(voices, (std::map<int, int>{{-1, 41}, {0, 108}, {1, 79}, {2, 89}}));
    EXPECT_EQ(npclist::_get_npclist_needsize(table[4], 1), 327);
    EXPECT_EQ(npclist::_get_npclist_needsize(table[4], 0), 64);
}

class Talk : public testing::Test {
protected:
    Talk() {
        work.SetBuffer(16);
        field.scene.SetWorkMemory(&work);
        field.player->Width = 10.0f;
        field.scene.SetActive(SCNID::CHARA, 0);
    }

    Ref<CCharacter2> Place(int id, Vec3 pos) {
        const auto chara = MakeRef<CCharacter2>();
        chara->InitChara(1);
        chara->Width = 10.0f;
        chara->SetNpcTalkEnable(1);
        chara->SetPosition(pos);
        field.scene.SetActive(SCNID::CHARA, field.scene.AssignChara(id, chara));
        return chara;
    }
    int Search(int& counter) { return npcload::CheckNPCTalkID2(field.scene, 0.0f, counter, 25.0f); }

    test::MapScene field;
    mgCMemory work;
};

TEST_F(Talk, FindsTheNearestWithinReachAndForgetsAPartnerWhoLeft) {
    const auto villager = Place(64, {0, 0, 40});
    int counter = -1;
    EXPECT_EQ(Search(counter), 64);
    EXPECT_EQ(counter, 0);
    EXPECT_THAT(npcload::NpcSearchList(), testing::ElementsAre(64));

    cNaviWin::VillTalkId_jn = 64;
    villager->SetPosition({0, 0, 46});
    EXPECT_EQ(Search(counter), -1);
    EXPECT_EQ(cNaviWin::VillTalkId_jn, -1);
    EXPECT_TRUE(npcload::NpcSearchList().empty());

    Place(5, {0, 0, 20});  // the slots between the party and the villagers are never searched
    Place(66, {0, 0, -44});
    Place(65, {0, 0, 15});  // overlapping, but apart
    EXPECT_EQ(Search(counter), 65);
    EXPECT_THAT(npcload::NpcSearchList(), testing::ElementsAre(65, 66));
}

TEST_F(Talk, AMarkedWallBlocksTalkUnlessACounterFaceIsMetFirst) {
    Place(64, {0, 0, 40});
    Terrain().WallZ(30, {.atari = COLATR_CHARA_ATARI::NOT_TALK}).Build();
    int counter = -1;
    EXPECT_EQ(Search(counter), -1);
    Terrain().WallZ(25, {.atari = COLATR_CHARA_ATARI::TALKCOUNTER}).Build();
    EXPECT_EQ(Search(counter), 64);
    EXPECT_EQ(counter, 1);
}

TEST_F(Talk, ACrowdReachesFartherUpAndDown) {
    Place(64, {0, 11, 30});
    int counter = -1;
    EXPECT_EQ(Search(counter), -1);  // 11 is above the band of 0.4 times 25
    Place(65, {30, 0, 0});
    Place(66, {-30, 0, 0});
    EXPECT_EQ(Search(counter), 65);
    EXPECT_THAT(npcload::NpcSearchList(), testing::Contains(64));
}

TEST(TalkCandidates, CompareByFacingFirstAndByGapWhenFacingsAreClose) {
    const TALK_ENABLE_NPC near{.dist = 5, .inner = 0.5f}, far{.dist = 9, .inner = -0.6f},
        facing{.dist = 20, .inner = 1};
    EXPECT_EQ(npcload::cmpTALK_ENABLE_NPC(near, far), -1);
    EXPECT_EQ(npcload::cmpTALK_ENABLE_NPC(far, near), 1);
    EXPECT_EQ(npcload::cmpTALK_ENABLE_NPC(facing, near), -1);
    EXPECT_EQ(npcload::cmpTALK_ENABLE_NPC(near, near), 1);  // never equal
    EXPECT_EQ(npcload::cmpVillageData({.dist = 3}, {.dist = 3}), 0);
}

class Guest : public testing::Test {
protected:
    Guest() {
        floor = Terrain().Floor(0).Build();
        for (const auto& chara : {guest, leader}) chara->InitChara(1);
        task.SetNPC(guest, leader);
        task.FinishInit();
    }

    void Step() { task.Step(COL_SELECT::CHARA, static_cast<STAGE_COL_FLAG>(37), -1.0f, 10.0f); }

    Link<engine::Object> floor;
    Ref<CCharacter2> guest = MakeRef<CCharacter2>(), leader = MakeRef<CCharacter2>();
    CNPCPartyTask task;
    mgCStack trace;
};

TEST_F(Guest, SpeedsUpWithTheDistanceAndStandsWithinRange) {
    guest->SetPosition({0, 0, -57.6f});
    Step();
    EXPECT_THAT(guest->GetPosition(), test::IsNear(Vec3(0, 0, -57.6f + 1.75f), 1e-3f));
    guest->SetPosition({0, 0, -36});
    Step();
    EXPECT_THAT(guest->GetPosition(), test::IsNear(Vec3(0, 0, -36), 1e-3f));
    guest->SetPosition({0, 0, -200});
    Step();
    EXPECT_THAT(guest->GetPosition(), test::IsNear(Vec3(0, 0, -196.5f), 1e-3f));
}

TEST_F(Guest, KeepsATrailAndAfterAResetIsPlacedBehindTheLeader) {
    task.SetTraceStack(trace, CNPCPartyTask::kTracePoints);
    for (int i = 0; i < 10; ++i) {
        leader->SetPosition({0, 0, 20.0f * i});
        Step();
    }
    EXPECT_EQ(task.cnt_now, 10);
    guest->SetPosition({0, 0, -50});
    task.ResetTrace();
    Step();  // the trail starts anew from where the leader stands, facing +z
    EXPECT_THAT(guest->GetPosition(), IsAt(0, 0, 180 - CNPCPartyTask::NPC_TASK_RANGE));
    EXPECT_EQ(task.cnt_now, 1);
}

TEST_F(Guest, PlacedAnewStandsWhereAWallLeavesHimRoom) {
    struct Case {
        const char* walls;
        Vec3 expected;
    };
    // The leader stands at the origin facing +z. Walls 20 off him go up one after the other: behind him, on the side
    // he is tried first, on the other, before him.
    const Case cases[] = {
        {"behind", {-36, 0, 0}},
        {"behind and on one side", {36, 0, 0}},
        {"behind and on both sides", {0, 0, 36}},
        {"all round", {0, 0, 0}},
    };
    const Vec3 walls[] = {{0, 0, -20}, {-20, 0, 0}, {20, 0, 0}, {0, 0, 20}};
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        SCOPED_TRACE(cases[n].walls);
        const Vec3 wall = walls[n];
        if (wall.x != 0.0f) Terrain().WallX(wall.x).Build();
        if (wall.z != 0.0f) Terrain().WallZ(wall.z).Build();
        guest->SetPosition({500, 0, 500});
        task.ResetTrace();
        Step();
        EXPECT_THAT(guest->GetPosition(), IsAt(cases[n].expected.x, 0, cases[n].expected.z));
    }
}

TEST_F(Guest, WaitsWhereHeStandsWhileNoGroundLiesUnderHimOrTheLeader) {
    leader->SetPosition({0, 0, 100});
    guest->SetPosition({0, 0, 0});
    floor->set_active(false);  // as a map that is not drawn under the field menu
    for (int i = 0; i < 60; ++i) Step();
    EXPECT_THAT(guest->GetPosition(), IsAt(0, 0, 0));
    EXPECT_EQ(guest->GetVelo(), Vec3(0.0f));
    floor->set_active(true);
    Step();
    EXPECT_THAT(guest->GetPosition(), IsAt(0, 0, 3.5f));
}

TEST_F(Guest, FallsOffALedgeButFromFarUnderTheGroundIsPutBackWithTheLeader) {
    leader->SetPosition({0, 0, 100});
    guest->SetPosition({0, -50, 0});  // a short drop: nothing under him yet, and he falls on
    Step();
    EXPECT_LT(guest->GetVelo().y, 0.0f);
    EXPECT_EQ(task.init_set, 1);
    guest->SetPosition({0, -600, 0});  // where no ground is loaded, or through it
    guest->SetVelo({0, -10, 0});
    Step();
    EXPECT_EQ(guest->GetVelo(), Vec3(0.0f));
    Step();
    EXPECT_THAT(guest->GetPosition(), IsAt(0, 0, 100 - CNPCPartyTask::NPC_TASK_RANGE));
}

TEST_F(Guest, OnTopOfTheLeaderIsPushedStraightBehindIt) {
    guest->Width = leader->Width = 5.0f;
    guest->SetPosition({0, 0, 0});
    Step();
    EXPECT_NEAR(guest->GetPosition().z, -1.0f, 1e-3f);
}

TEST_F(Guest, TooCloseAboveTheLeaderIsPushedAlongTheLineBetweenThem) {
    guest->Width = leader->Width = 5.0f;
    guest->SetPosition({4, 3, 0});
    Step();
    // A unit away from the leader in space, of which only the level part moves the guest.
    EXPECT_NEAR(guest->GetPosition().x, 4.8f, 1e-3f);
    EXPECT_NEAR(guest->GetPosition().z, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

TEST(Larkmead, ItsTownsfolkComeOutWhenTheStoryHasBegun) {
    test::TestField field{"m01"};
    kxCScene& scene = *kx_main::GetActiveScene();
    EXPECT_EQ(scene.GetVillagerMan().GetVillagerNum(), 0);  // a new save, before the opening

    kx_main::SaveData().Scenario.SetProgress(1);
    // The town's arrival again, now that the story has begun; an event runs in the event mode.
    ASSERT_EQ(ScriptFunc::RunEvent(100, scene), 1);
    kx_main::SetMainCtrlMode(CM::CM_EVENT);
    ASSERT_TRUE(field.StepUntil([&] {
        int built = 0;
        for (const auto& villager : scene.GetVillagerMan().Villagers()) built += villager->build_state;
        // Twelve stand in the town; the eight nearest are built, and the others wait until the hero comes near.
        return built == 8;
    }));
    // Meg at the inn's door is near the gate; the shopkeeper across the square is not yet.
    const Ref<CCharacter2> innkeeper = scene.GetCharacter(npcload::GetSceneCharacterNo(109));
    ASSERT_TRUE(innkeeper);
    EXPECT_THAT(innkeeper->GetPosition(), test::IsNear(Vec3(-229, 0, -5), 2.0f));
    EXPECT_EQ(innkeeper->GetNpcTalkEnable(), 1);
    EXPECT_FALSE(scene.GetVillagerMan().GetVillagerInfoUniqueID(101)->build_state);
    field.Screenshot("larkmead_townsfolk");
    test::TakeErrorText();
}

}  // namespace
}  // namespace kx
