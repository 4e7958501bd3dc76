/*
 * Checks the field that is streamed in blocks round the player, from the arithmetic of block names
 * to chests, battles, the camera and sound. The first tests feed the grid and the block tables
 * directly, with text held in memory. The later ones enter the field with Jump, let frames pass
 * with Run and compare the names of the loaded blocks with those expected. Loading is spread over
 * frames, so what is loaded can be judged only after enough of them. Much of the state, such as
 * the block list, the error list and the save data, is reached through free functions and is not
 * owned by a test.
 */
#include <gmock/gmock.h>

#include "app/app.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "app/stage_main.hpp"
#include "chara/character2.hpp"
#include "field/chara/camera_control.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/map.hpp"
#include "field/map/world/field_sub.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "field/object/collision/kx_move.hpp"
#include "field/object/gimmick/treasure_manager.hpp"
#include "port/mglib.hpp"
#include "script/script_func.hpp"
#include "sound/front/kx_sound.hpp"
#include "support/errors.hpp"
#include "support/streamed_field.hpp"

namespace kx {
namespace {

using namespace kx_fieldmap;
using Names = std::set<std::string>;

// A streamed field that uses the "world" set unless told otherwise; the WorldSample tests pass an
// empty list and go without it.
struct Field : test::StreamedField {
    explicit Field(std::initializer_list<std::string_view> sets = {"world"}) : StreamedField(sets) {}

    // The result is a set, so the order in which blocks finish loading does not affect a
    // comparison.
    static Names Loaded() {
        Names names;
        for (const auto& block : field_sub::LoadedBlocks()) names.insert(block->GetMapName());
        return names;
    }
    // Looks at the scene's nodes rather than the list of loaded blocks, which shows whether a
    // block that left the list also left the scene.
    static bool HasNodes(const std::string& block) {
        return std::ranges::any_of(App::stageMain().mapManager.mapRoot->Children(),
                                   [&](const auto& node) { return node->name.ends_with(block); });
    }
};

void LoadBlocks(std::string_view text) { field_sub::LoadFieldMemMapFile(BytePtr::FromText(text), engine::Count(text)); }

TEST(WorldGrid, NamesCodesAndPositionsAgree) {
    // A code is the letter's place in the alphabet times 100 plus the number: b_05 is 2 * 100 + 5,
    // and a_00 is 100. As no valid code is 0, that value can stand for a bad name.
    EXPECT_EQ(GetFieldCord("b_05"), 205);
    EXPECT_EQ(GetFieldCordName(100), "a_00");
    // Blocks are 4000 apart and k_14 is centred on the origin, so l_13 lies one step back in x and
    // one forward in z.
    EXPECT_EQ(BlockCentre("l_13"), Vec3(-4000, 0, 4000));
    for (const char* bad : {"", "k_1", "k_-1", "k_xy"}) EXPECT_EQ(GetFieldCord(bad), 0) << bad;
    // The backquote is the character just before "a", so it tests the lower end of the letters, as
    // "w" tests the upper.
    Vec3 position;
    for (const char* bad : {"w_01", "k-01", "`_00", "k"})
        EXPECT_FALSE(GetFieldMapBlockPosition(bad, position, MAPBG::FIELD));

    // x 2000 is the edge between k_14, centred on 0, and k_15, centred on 4000. The code names
    // k_14 there, while the grid answers column 15.
    EXPECT_EQ(GetFieldCord({2000, 0, 0}, MAPBG::FIELD), 1114);
    EXPECT_EQ(GetFieldMapBlockGrid({2000, 0, 0}, MAPBG::FIELD).column, 15);
}

TEST(WorldGrid, TheNearListPutsPriorityFirstAndWrapsAtSea) {
    field_sub::InitializeFieldBlockData(17);
    NearBlockList near;
    SetPrioBlock(std::vector<std::string>{"k_15", ""});
    GetNearFieldAreaMapCord({100, 0, 0}, near);
    // The player's own block comes first, then the priority block, then the neighbours from j_13
    // on. k_15 is not listed again among them, so seven neighbours fill slots 2 to 8 and the next
    // ring begins at slot 9 with k_16. The 17 blocks asked for end at slot 16, and the empty
    // priority name has taken no place.
    EXPECT_EQ(std::tuple(near[0], near[1], near[2], near[9], near[17]), std::tuple(1114, 1115, 1013, 1116, 0));
    EXPECT_EQ(std::ranges::count(near, 1115), 1);
    // Repeated priority names are not merged: the copies fill the list up to its last slot and
    // must stop there.
    SetPrioBlock(std::vector<std::string>(40, "a_01"));
    GetNearFieldAreaMapCord({}, near);
    EXPECT_EQ(near.back(), 101);

    SwitchFieldPath(MAPBG::SEA);
    GetNearFieldAreaMapCord({-55000, 0, -39000}, near);
    // The sea grid is nine by nine and joins at its edges. From a_09 the next column is a_01 and
    // the row before is i_09. The copies of a_01 set above no longer come first, since b_09 is now
    // ahead of it.
    EXPECT_EQ(std::tuple(near[0], near[1], near[2], near[3]), std::tuple(109, 209, 101, 909));
}

TEST(WorldTables, SurplusAndPrematureLinesAreDropped) {
    // The first MAP line comes before NUM and the last exceeds the two that NUM allows, so the two
    // k_14 lines remain, one for each area. An unknown word after "drw=" sets no flag, while
    // "cam=" sets one even with nothing after it.
    LoadBlocks(
        "MAP \"a_01\",0,\"a\";\nNUM 2;\nMAP \"k_14\",0,\"a\",\"x\",\"lgt=dim\",\"drw=soon\";\n"
        "MAP \"k_14\",0,\"b\",\"cam=\";\nMAP \"k_15\",0,\"a\";\n");
    ASSERT_EQ(field_sub::MemMapTables().size(), 2u);
    const Ref<FLDMEM_MAPTABLE> block = field_sub::GetMemMapTable(1114, FIELD_AREA::NONE);
    EXPECT_EQ(std::tuple(block->light_file, block->bit_flag), std::tuple("dim", 0));
    EXPECT_EQ(field_sub::GetMemMapTable(1114, FIELD_AREA::B_WORLD)->bit_flag, FLDMEM_MAPTABLE::FLDBK_BIT_CAMON);

    // Lines that come before their count are dropped, and so are those beyond it. One condition is
    // declared for k_14, so the second SUB_IF and its SUB_AD are surplus. Of the four SUB_AD lines
    // under the first condition two are kept.
    const std::string text =
        "SUB_AD 1;\nPRG 0,\"early\";\nSUB_IFNUM \"k_14\",1;\nSUB_IF 127,2,3;\nSUB_AD 3600,1,2,0,0,5;\n"
        "SUB_AD 3601,1,2,0,9,5;\nSUB_AD 7;\nSUB_AD 8;\nSUB_IF 0,0,1;\nSUB_AD 9;\n"
        "PRG_NUM \"k_14\",1,3;\nPRG 2,\"k_14b\";\nPRG 0,\"late\";\n";
    field_sub::LoadFieldMemMapFileSub(BytePtr::FromText(text), engine::Count(text), FIELD_AREA::A_WORLD);
    ASSERT_EQ(block->subinfo.size(), 1u);
    EXPECT_EQ(block->subinfo[0].pNpcInfo.size(), 2u);
    EXPECT_EQ(field_sub::GetNpcFieldInfo(3601)->item_no, 9);
    EXPECT_EQ(field_sub::GetFieldNPCPlaceType(7), NPC_PLACE_TIME_EVERY);
    // The one PRG line that counts ties the name to the value 2 of save flag 3, so the block goes
    // by its own name until the flag has that value.
    EXPECT_EQ(block->GetBlockFileName(), "k_14");
    kx_main::SaveData().SetShortFlag(3, 2);
    EXPECT_EQ(block->GetBlockFileName(), "k_14b");
}

TEST(WorldTables, AFullErrorListFirstForgetsItsNewestCode) {
    field_sub::InitializeQUE_LOAD_FILE_INFO(true);
    for (int cord = 101; cord <= 125; ++cord) field_sub::AddLoadErrorBlockList(cord);
    // Twenty-five codes go into a list that keeps 24. The last, 125, takes the place of 124 and
    // not that of the oldest.
    for (int cord = 101; cord <= 125; ++cord) EXPECT_EQ(field_sub::CheckLoadErrorBlockList(cord), cord != 124) << cord;
}

TEST(WorldStreaming, BlocksFollowThePlayer) {
    Field field;
    ASSERT_TRUE(field.Jump("k_14"));
    EXPECT_EQ(kx_mapjump::GetNowMapNo(), 27);
    EXPECT_EQ(kx_mapjump::GetNowScriptPath(), "map/f01/downs.stb");
    kx_mapjump::InitMapScriptPath();  // a reload would set it again
    EXPECT_EQ(field_sub::BuildFieldBlockNum(), 17);
    EXPECT_EQ(GetFieldActiveWorldID(), FIELD_AREA::A_WORLD);
    EXPECT_EQ(field.scene.GetMapName(0), "k_14");
    field.Run(120);
    // k_16, two columns away, is loaded, and k_17, three away, is not. The neighbour j_14 has no
    // data in this set and goes on the error list.
    EXPECT_EQ(Field::Loaded(), (Names{"k_13", "k_14", "k_15", "k_16"}));
    EXPECT_TRUE(field_sub::CheckLoadErrorBlockList(1014));
    EXPECT_TRUE(Field::HasNodes("k_14"));
    // x 5000 lies in k_15, so the ground of a neighbouring block has to answer, not just that of
    // the block the player stands on.
    EXPECT_NEAR(kx_move::GetCharaFootPositionY(&field.scene, {5000, 0, -500}, 500), 140.0f, 0.1f);

    field.player->SetPosition(12000, 0, 0);
    field.Run(120);
    EXPECT_EQ(Field::Loaded(), (Names{"k_15", "k_16", "k_17"}));
    EXPECT_EQ(GetCharaStandMap(field.scene), field.scene.GetMap("k_17"));
    EXPECT_FALSE(field.scene.GetMap("k_14"));
    EXPECT_FALSE(Field::HasNodes("k_14"));
    EXPECT_EQ(kx_mapjump::GetNowScriptPath(), "");
}

TEST(WorldStreaming, ALoadThatIsCancelledAtAnyStageStartsAgain) {
    Field field;
    ASSERT_TRUE(field.Jump("k_14"));
    // The pauses come after 1, 2, 3 and up to 29 frames, so that loading is cut off at many
    // different points before it may run through.
    for (int frames = 1; frames < 30; ++frames) {
        field.Run(frames);
        PauseLoadFieldBlock(false);
    }
    field.Run(120);
    EXPECT_EQ(Field::Loaded(), (Names{"k_13", "k_14", "k_15", "k_16"}));
    // Nodes left over from an abandoned load would raise this count.
    EXPECT_EQ(App::stageMain().mapManager.mapRoot->Children().size(), 5u);  // with the area
}

TEST(WorldStreaming, ABrokenBlockIsReportedAndNotAwaited) {
    Field field;
    // The answer is a reason, so an empty one means that the block can be entered.
    EXPECT_FALSE(WhyNotEnterable(MAPBG::FIELD, "k_14"));
    EXPECT_TRUE(WhyNotEnterable(MAPBG::FIELD, "j_14"));
    field.game.WriteFile("map/f01/k_17.pak", "");
    EXPECT_TRUE(WhyNotEnterable(MAPBG::FIELD, "k_17"));
    EXPECT_TRUE(WhyNotEnterable(MAPBG::SEA));
    // The pack itself is sound enough to enter, but a bundle inside the block is not. The jump
    // must still succeed, and k_14 ends on the error list instead of holding up its neighbours.
    field.game.WriteFile("map/f01/k_14_f.stage3d", "no bundle");
    ASSERT_TRUE(field.Jump("k_14"));
    EXPECT_NE(test::TakeErrorText().find("k_14_f"), std::string::npos);
    field.Run(120);
    EXPECT_EQ(Field::Loaded(), (Names{"k_13", "k_15", "k_16"}));
    EXPECT_TRUE(field_sub::CheckLoadErrorBlockList(1114));
}

TEST(WorldStreaming, AMissingOrEmptyBlockPackIsNamedAndTheFieldGoesOnWithoutIt) {
    Field field;
    field.game.WriteFile("map/f01/k_16.pak", "");
    ASSERT_TRUE(field.Jump("k_14"));
    field.Run(120);
    EXPECT_EQ(Field::Loaded(), (Names{"k_13", "k_14", "k_15"}));
    EXPECT_THAT(test::TakeErrorText(), testing::HasSubstr("map/f01/k_16.pak: it is missing or empty"));
}

TEST(WorldStreaming, BattlesAndEventsBorrowTheBlocksAndGiveThemBack) {
    Field field;
    ASSERT_TRUE(field.Jump("k_14"));
    field.Run(120);
    ASSERT_EQ(SaveTrushMap(field.scene), 1);
    EXPECT_EQ(Field::Loaded().size(), 1u);
    RecoverFieldMapStart();
    // Recovery needs a call in each frame to build what has arrived. The limit of 100 keeps a
    // recovery that never ends from hanging the test.
    for (int frame = 0; frame < 100 && !CheckRecoverFieldMap(); ++frame) {
        RecoverFieldMapBuildBG(field.scene);
        field.game.Step();
    }
    EXPECT_TRUE(CheckRecoverFieldMap());
    EXPECT_EQ(Field::Loaded(), (Names{"k_13", "k_14", "k_15"}));

    while (ReallocFieldMamory(field.scene, {.name = {"k_17", "k_13"}, .numFixLoadMapBlock = 1})) field.game.Step();
    // One block is fixed, so the wait ends as soon as k_17 is there; k_13 follows while the field
    // runs on.
    EXPECT_EQ(Field::Loaded(), Names{"k_17"});
    field.Run(60);
    EXPECT_FALSE(IsFieldBuildExtInfoLoading());
    EXPECT_EQ(Field::Loaded(), (Names{"k_13", "k_17"}));
    while (FinishReallocFieldMamory(field.scene, "k_14")) field.game.Step();
    // k_17, which was borrowed, is given back and k_14 returns, while k_13 stays loaded
    // throughout.
    EXPECT_EQ(Field::Loaded(), (Names{"k_13", "k_14"}));
}

TEST(WorldChests, StandOnTheGroundAndStayOpen) {
    Field field;
    // The world's list holds this one treasure alone, whatever list an earlier game left.
    ScriptFunc::GetTreasureManager().Initialize();
    CTreasure& taken = ScriptFunc::GetTreasureManager().treasure_list.emplace_back();
    taken.admin_id = "f01-2";
    taken.save_flag = 7;
    // Set before the jump, so that the chest f01-2 is already open when the field comes up.
    kx_main::SaveData().Scenario.SetTreasureFlag(7, true);
    ASSERT_TRUE(field.Jump("k_14"));
    field.Run(5);

    const Ref<CFuncPoint> point = field.scene.SearchFuncPoint("f01-1");
    ASSERT_TRUE(point);
    EXPECT_NEAR(glm::distance(point->GetPosition(), Vec3(100, 40, 200)), 0.0f, 0.01f);
    EXPECT_EQ(point->GetScale(), Vec3(30));
    CSceneEventData event;
    // Ten units from the chest. The event names the treasure by its id, although f01-1 is not in
    // the treasure list.
    EXPECT_EQ(field.scene.GetMapEvent({100, 40, 210}, CMap::ACTION, &event), 1);
    EXPECT_EQ(std::tuple(event.param.no(), event.param.str), std::tuple(800, "f01-1"));

    const auto lidOf = [&](std::string_view id) {
        return field_sub::pFieldTreasureObj(field.scene, id)->GetFrame("futa")->GetRotation().x;
    };
    EXPECT_FALSE(field.scene.SearchFuncPoint("f01-2")->on_flg);
    // -1.2217305 radians is 70 degrees: the lid stands fully open without an animation, and its
    // point is switched off so that it cannot be opened twice.
    EXPECT_FLOAT_EQ(lidOf("f01-2"), -1.2217305f);
    EXPECT_EQ(lidOf("f01-1"), 0.0f);
}

TEST(WorldSample, StreamsAllRoundTheIsland) {
    Field field({});
    ASSERT_TRUE(field.Jump("k_14"));
    const Ref<CCameraControl> camera = field.scene.GetActiveCamera();
    camera->SetPos({60, 150, 420});
    camera->SetRef({0, 40, 0});
    camera->SetPose(camera->GetPos(), camera->GetRef(), 0.0f);
    mglib::mgGetDrawManager().SetProjectionMatrix(1.05f, 5.0f, 15000.0f);
    field.Run(300);
    // The full number of blocks, as the near list has 17 places.
    EXPECT_EQ(Field::Loaded().size(), 17u);
    field.DrawField();
    field.game.Screenshot("world_sample");

    field.player->SetPosition(8000, 0, 8000);
    field.Run(200);
    EXPECT_TRUE(Field::Loaded().contains("m_16"));

    ASSERT_TRUE(field.Jump("m01"));
    field.game.Step(2);
    EXPECT_FALSE(IsFieldLoadBG());
    // Leaving for the town must free the blocks: one node is left under the root.
    EXPECT_EQ(App::stageMain().mapManager.mapRoot->Children().size(), 1u);
    ASSERT_TRUE(field.Jump("j_14"));
    // j_14 is centred on z -4000, so he arrives 120 units beyond its middle.
    EXPECT_EQ(field.player->GetPosition(), Vec3(0, 0, -4120));
}

// The hollow's way out leads to a block on the far side of the Downs. The field camera comes along behind the player,
// and is drawn from there at once: the arrival event holds it still, and nothing is loaded round the old place.
TEST(WorldSample, TheCameraComesAlongToAFarArrival) {
    Field field({});
    ASSERT_TRUE(field.Jump("d02"));
    field.player->SetPosition(0, 0, 430);
    field.player->SetRotation(0, 0, 0);
    const Ref<CCameraControl> camera = field.scene.GetCamera(CameraID::MAIN);
    camera->SetPos(Vec3(-60, 40, 270));
    camera->SetRef(Vec3(0, 25, 430));
    // Builds the pose from the position and target just set, so that the camera really stands at
    // the old place before the jump.
    camera->CreatePose();

    ASSERT_TRUE(field.Jump("j_14"));
    const Vec3 player = field.player->GetPosition();
    ASSERT_EQ(player, Vec3(0, 0, -4120));
    // No frame is run after the jump, so these values are what the jump itself leaves. The height
    // of the target is left out of the comparison.
    const Vec3 eye = camera->GetRef() - player;
    EXPECT_EQ(Vec2(eye.x, eye.z), Vec2(0, 0));
    const Vec3 behind = camera->GetPos() - player;
    EXPECT_EQ(behind.x, 0.0f);
    EXPECT_LT(behind.z, -100.0f) << "behind him, as he faces +z";
    EXPECT_EQ(camera->GetNextPos(), camera->GetPos()) << "nothing left to glide over";
    EXPECT_LT(glm::distance(camera->GetPosition(), camera->GetPos()), 0.01f) << "the view that is drawn";
}

// Under a room's beams the camera keeps lower, and lowers the height it eases back to; on the next map, which has no
// such ceiling, it arrives at its own height and keeps to it.
TEST(WorldSample, TheCameraLeavesTheHeightThatACeilingGaveItOnTheMapBefore) {
    Field field({});
    ASSERT_TRUE(field.Jump("m01"));
    const Ref<CCameraControl> camera = field.scene.GetCamera(CameraID::MAIN);
    // Stands in for the ceiling: both the height in use and the one that the camera eases back to
    // are lowered.
    camera->GetParam().height_offset = camera->control_height = 5.0f;
    ASSERT_TRUE(field.Jump("e01"));
    EXPECT_EQ(camera->GetParam().height_offset, camera->GetDefParam().height_offset);
    EXPECT_EQ(camera->control_height, camera->GetDefParam().height_offset);
    const float over = camera->GetPos().y - camera->GetRef().y;
    EXPECT_NEAR(over,
                camera->GetParam().CalcDistHeight(camera->GetParam().max_dist) + camera->GetDefParam().height_offset,
                0.01f);
}

// The way out of the town's gate: the sound is loaded before the Downs' base data are read.
TEST(WorldSample, AChangeOfMapOntoTheDownsTakesTheSoundOfTheirArea) {
    Field field({});
    ASSERT_TRUE(field.Jump("m01"));
    // The name of the block being entered is all that the sound loader can go by here, since no
    // jump onto the field has been made.
    fieldmap_cachepack_name() = "k_14";
    kx_sound::KxSoundLoad(field.scene, kx_mapinfo::FIELD_MAP_NO, kx_mapinfo::SearchMapNo("m01"));
    EXPECT_EQ(GetFieldActiveSoundSetID(), 1600) << "the area's set, not none";
}

}  // namespace
}  // namespace kx
