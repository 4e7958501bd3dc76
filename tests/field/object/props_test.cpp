/*
 * Exercises thrown barrels, rope bridges and one character's collision box against small scenes
 * built by hand. The barrel and bridge tests share a fixture whose main map starts with no placed
 * parts; each test adds the parts it needs. What a barrel gives goes from the treasure table
 * through the throw into the save data, and its icon into the script's find-item control, so the
 * tests read those shared objects rather than a return value. They load the table before they
 * break a barrel, and step the barrel, the bridge and the game separately.
 */
#include "app/app.hpp"
#include "app/asset/asset_manager.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scene.hpp"
#include "event/kx_evboot.hpp"
#include "field/map/map.hpp"
#include "field/map/map_parts.hpp"
#include "field/map/map_piece.hpp"
#include "field/object/gimmick/bridge.hpp"
#include "field/object/gimmick/find_item_control.hpp"
#include "field/object/gimmick/throw_obj_manager.hpp"
#include "field/object/gimmick/treasure_manager.hpp"
#include "port/conversion.hpp"
#include "save/save_common_process.hpp"
#include "script/script_func.hpp"
#include "script/script_function_data.hpp"
#include "support/character_stage.hpp"
#include "support/collision.hpp"
#include "support/test_game.hpp"
#include "text/legacy/kx_mes.hpp"

namespace kx {
namespace {

using test::IsAt;

TEST(VillagerBox, StopsOthersButNeitherTheCameraNorItsOwner) {
    test::CharacterStage stage{"chara"};
    test::Terrain().Floor(0).Build();
    CCharacter2& villager = stage.Load("chara/doll.chr");
    villager.stageCharacter->SetCollision(0, 20, 0, 20, 40, 20);
    // Both queries cast the same line with the same flags, so the differing answers can come only
    // from the select.
    const auto blocks = [](COL_SELECT select, Vec3 from, Vec3 to) {
        RaycastHit hit;
        return move::StageCheckHit(select, STAGE_COL_FLAG::Map, from, to, hit, true, COLATR_CHARA_PASS::CTRLCHR);
    };
    EXPECT_TRUE(blocks(COL_SELECT::CHARA, {50, 20, 1}, {0, 20, 1}));
    EXPECT_FALSE(blocks(COL_SELECT::CAMERA, {50, 20, 1}, {0, 20, 1}));

    // The move starts at the origin, inside the box that the ray has just met. It keeps its full 4
    // along x, while the floor at 0 takes up the fall of 1.
    Vec3 position, velocity(4, -1, 0);
    MoveCheckInfo info;
    EXPECT_FALSE(move::StageMoveCheck(COL_SELECT::CHARA, STAGE_COL_FLAG::Map, position, velocity, position, info,
                                      COLATR_CHARA_PASS::CTRLCHR));
    EXPECT_THAT(position, IsAt(4, 0, 0));
}

class Props : public testing::Test {
protected:
    Props() {
        game.Step();
        scene().SetMainMapID(scene().AssignMap(0, map, "t01"));
        scene().SetControlCharaID(scene().AssignChara(0, hero));
        const auto body = engine::Object::Create("hero");
        // A held barrel follows the node called "box" under the hero's body.
        engine::Object::Create("box", body);
        hero->CreateModel(body);
        test::Terrain().Floor(0).Build();
    }

    static kxCScene& scene() { return mloop::GetMainScene(); }

    /// A part of one piece, whose nodes are numbered from 1 and lie along x.
    Ref<CMapParts> Place(std::string name, std::string pieceName, fmt::format_string<int> nodeName, int nodes) {
        const auto part = MakeRef<CMapParts>();
        part->name = part->parts_name = name;
        part->stageNode = engine::Object::Create(name);
        const auto piece = part->PieceList.emplace_back(MakeRef<CMapPiece>());
        piece->name = pieceName;
        piece->stageNode = engine::Object::Create(pieceName, part->stageNode);
        for (int i = 0; i < nodes; ++i) {
            // Nodes stand 16 game units apart: with 11 of them b1 is at x 0, b6 at 80 and b11 at
            // 160. With no nodes the name format goes unused, so callers pass an empty one.
            engine::Object::Create(fmt::format(nodeName, i + 1), piece->stageNode)
                ->set_localPosition(Conversion::KX3ToStagePos({16.0f * static_cast<float>(i), 0, 0}));
        }
        return map->PtsList[0].emplace_back(part);
    }

    /// Throws a new barrel from a height and steps until it has broken.
    void BreakBarrel() {
        const auto barrel = Place("p_taru", "taru-a", "", 0);
        barrel->parts_id = "t01-1";
        // The mesh gives the barrel an extent of 0.3 each way in stage units; another test throws
        // one without any mesh.
        const auto body = barrel->stageNode->Add<engine::MeshFilter>()->mesh = MakeRef<engine::Mesh>();
        body->SetVertices({Vec3(-0.3f), Vec3(0.3f)});
        barrel->stageNode->set_position(Conversion::KX3ToStagePos({0, 40, 0}));
        taru.Hold(barrel.get(), hero.get());
        taru.Throw(hero.get());
        ASSERT_TRUE(thrown.Entry({.taru = &taru, .parts = barrel, .chara = hero.get()}));
        for (int step = 0; taru.GetStatus() == CTaru::BRL::BRL_FLY; ++step) {
            // A failed ASSERT leaves only this helper, so the calling test runs on and may report
            // further failures that follow from it.
            ASSERT_LT(step, 30) << "the floor should break it before the time runs out";
            thrown.Step();
            taru.Step();
        }
        EXPECT_EQ(taru.GetStatus(), CTaru::BRL::BRL_BROKEN);
        EXPECT_FALSE(barrel->IsEnable());
    }

    void Step(int steps) {
        while (steps-- > 0) {
            thrown.Step();
            taru.Step();
        }
    }

    // Members are built in this order and destroyed in reverse: the game exists before the map and
    // hero, and the throw manager, which is handed plain pointers to the barrel and hero, goes
    // before both.
    test::TestGame game;
    Ref<CMap> map = MakeRef<CMap>();
    Ref<CCharacter2> hero = MakeRef<CCharacter2>();
    CTaru taru;
    CThrowObjManager thrown;
};

TEST_F(Props, AThrownBarrelGivesItsGoldOnce) {
    const auto fragments = Place("p_tarucrj", "tarucrj-m", "b_taru{:02}", 3);
    // The id must equal the barrel's parts_id. Here 1,50 pays 50 gold, where 0,1 in the next test
    // gives item 1; the closing 7 is the treasure flag that gets set.
    const std::string table = R"(TREASURE "t01-1",1,50,0,0,0,0,7;)";
    ScriptFunc::GetTreasureManager().Load(BytePtr::FromText(table), engine::Count(table));
    const auto gold = [] { return kx_main::SaveData().UserData.Money(); };
    const int before = gold();

    BreakBarrel();
    // The find comes on the fifth step after the break: four steps leave the gold as it was, and
    // one more pays it.
    Step(4);
    EXPECT_EQ(gold(), before);
    Step(1);
    EXPECT_EQ(gold(), before + 50);
    EXPECT_TRUE(kx_main::SaveData().Scenario.GetTreasureFlag(7));
    EXPECT_EQ(kx_mes::StepSystemMessInfo(scene()).value().mes_no, 12);
    EXPECT_EQ(thrown.Check(), 0);
    Step(30);
    EXPECT_EQ(taru.GetStatus(), CTaru::BRL::BRL_NULL);
    EXPECT_FALSE(fragments->IsEnable());

    ASSERT_TRUE(SaveCommonProcess::StartSave(eSaveCommonProcess::Slot01, -1, false, false, -1));
    // Resetting the scenario between saving and loading means that the flag which holds back the
    // second payment must come from the slot.
    kx_main::SaveData().Scenario.Initialize();
    ASSERT_TRUE(kx_main::SaveData().Load(eSaveCommonProcess::Slot01));
    // This new barrel carries the same id, so it meets the flag that the first one set.
    BreakBarrel();
    Step(5);
    EXPECT_EQ(gold(), before + 50);
    EXPECT_FALSE(kx_mes::StepSystemMessInfo(scene()));
}

// What a broken barrel gives is shown by the found-item icon of the event boot, which loads its picture first.
TEST_F(Props, ABrokenBarrelsItemRisesAsTheFoundItemIconFor37Steps) {
    Place("p_tarucrj", "tarucrj-m", "b_taru{:02}", 3);
    const std::string table = R"(TREASURE "t01-1",0,1,0,0,0,0,7;)";
    ScriptFunc::GetTreasureManager().Load(BytePtr::FromText(table), engine::Count(table));
    BreakBarrel();
    Step(5);
    ASSERT_GT(kx_main::SaveData().UserData.IsHaveItem(1), 0) << "the barrel gave its item";

    const CFindItemControl& icon = *ScriptFunc::Data().mFindItemCtrl;
    int loading = 0, shown = 0;
    // Loading needs game steps as well as icon steps; the cap of 100 turns a picture that never
    // arrives into a failure instead of a hang.
    for (; !icon.IsActive() && loading < 100; ++loading) {
        kx_evboot::FindItemStep(scene());
        game.Step();
    }
    ASSERT_TRUE(icon.IsActive()) << "the icon's picture never came";
    EXPECT_TRUE(engine::scene::Find("FindItemIcon"));
    // The game is not stepped here, so the count is of icon steps alone. An icon that never ended
    // would stop at 99 and fail the comparison with 37.
    for (; icon.IsActive() && shown < 99; ++shown) {
        kx_evboot::FindItemStep(scene());
        kx_evboot::FindItemDraw(scene());
    }
    EXPECT_EQ(shown, 37);
    game.Step();
    EXPECT_FALSE(engine::scene::Find("FindItemIcon"));
}

TEST_F(Props, ABarrelWithoutMeshOrFragmentsStillEndsAndItsGoldStopsAtTheLimit) {
    const std::string table = R"(TREASURE "t01-1",1,2147483647,0,0,0,0,7;)";
    ScriptFunc::GetTreasureManager().Load(BytePtr::FromText(table), engine::Count(table));
    CUserData& party = kx_main::SaveData().UserData;
    // 10 plus 2147483647, the largest 32-bit int, would overflow a plain int sum, so the limit has
    // to hold without relying on one.
    party.set_Money(10);
    const auto barrel = Place("p_taru", "taru-a", "", 0);
    barrel->parts_id = "t01-1";
    // The fragments' part exists, but its piece has another name than in the other tests and no
    // nodes, so there is nothing to scatter.
    Place("p_tarucrj", "misnamed", "", 0);

    taru.Hold(barrel.get(), hero.get());
    taru.Throw(hero.get());
    // No thrower is named in this entry, unlike the one in BreakBarrel.
    ASSERT_TRUE(thrown.Entry({.taru = &taru, .parts = barrel}));
    // These steps must cover the flight, the break and the ending together, as nothing here waits
    // for a status.
    Step(45);
    EXPECT_EQ(taru.GetStatus(), CTaru::BRL::BRL_NULL);
    EXPECT_EQ(thrown.Check(), 0);
    EXPECT_EQ(party.Money(), CUserData::kMaxMoney);

    // Gold shows its picture from the right-hand column of the battle's common bundle.
    const CFindItemControl& icon = *ScriptFunc::Data().mFindItemCtrl;
    for (int frame = 0; frame < 10 && !icon.IsActive(); ++frame) {
        kx_evboot::FindItemStep(scene());
        game.Step();
    }
    EXPECT_TRUE(icon.IsActive());
    EXPECT_FALSE(App::assetManager().isLoading);
}

TEST_F(Props, ALongerBridgeGetsAChainOfItsOwnAndOneOfTwoBonesCarriesNobody) {
    Place("p_hasi", "hasi", "b{}", 2);
    scene().SetActive(SCNID::MAP, 0);
    CBridge bridge;
    bridge.SetUp(map.get(), "p_hasi", &scene());
    // x 8 lies midway between the two bones at 0 and 16, so the refusal is not for standing off
    // the end.
    std::array<BRIDGEINFO, 1> walker{{{.pos = {8, 0, 0}, .swing = true, .swing_amp = 1}}};
    bridge.OnChara(walker, &scene());
    EXPECT_FALSE(walker[0].on);

    map->PtsList[0].clear();
    // SetUp is not called again: the same bridge must take up the replacement part by itself. Its
    // 15 bones reach x 224, and the walker at 164 stands just past b11 at 160.
    const auto plank = Place("p_hasi", "hasi", "b{}", 15)->SearchPiece("hasi")->stageNode->Find("b11");
    walker[0].pos.x = 164;
    bridge.OnChara(walker, &scene());
    bridge.Update();
    EXPECT_TRUE(walker[0].on);
    EXPECT_LT(plank->position().y, 0);
}

TEST_F(Props, ARopeBridgeSagsUnderAWalkerAndComesToRest) {
    const auto middle = Place("p_hasi", "hasi", "b{}", 11)->SearchPiece("hasi")->stageNode->Find("b6");
    scene().SetActive(SCNID::MAP, 0);
    CBridge bridge;
    bridge.SetUp(map.get(), "p_hasi", &scene());
    // Both walkers share x and height; the second is 400 off to the side, so only the first may be
    // carried.
    std::array<BRIDGEINFO, 2> walkers{
        {{.pos = {84, 3, 0}, .velo = {0, -2, 0}, .swing = true, .swing_amp = 1}, {.pos = {84, 3, 400}}}};
    bridge.OnChara(walkers, &scene());
    EXPECT_TRUE(walkers[0].on);
    EXPECT_FALSE(walkers[1].on);
    // The bridge sets the walker on its surface, below the 3 he came in at, and clears his falling
    // speed.
    EXPECT_NEAR(walkers[0].pos.y, 0.831f, 0.1f);
    EXPECT_EQ(walkers[0].velo.y, 0);
    bridge.Update();
    EXPECT_LT(middle->position().y, 0);

    // With both walkers now off to the side the bridge bears no load, yet OnChara still runs
    // before each Update as it did under load. The cap catches a chain that never settles.
    walkers[0].pos.z = 400;
    for (int step = 0; bridge.GetStatus() == CBridge::BRG_MOVE; ++step) {
        ASSERT_LT(step, 3000);
        bridge.OnChara(walkers, &scene());
        bridge.Update();
    }
    // At rest the middle bone must be back where Place put it, five gaps of 16 along x, with no
    // sag left.
    EXPECT_THAT(Conversion::ToKX3Pos(middle->position()), IsAt(80, 0, 0));
}

}  // namespace
}  // namespace kx
