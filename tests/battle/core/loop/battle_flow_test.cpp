#include <gmock/gmock.h>

#include "app/field/kx_main.hpp"
#include "app/field/kx_main_pass.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "arena/btl_monsterteam.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/battle_condition_manager.hpp"
#include "battle/core/btl_pcinfo.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/data/btl_result_list.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/loop/kx_battle_loop.hpp"
#include "battle/core/round/btl_playdata.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_message.hpp"
#include "battle/present/btl_motion_info.hpp"
#include "chara/character2.hpp"
#include "engine/core/pending.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/map/map.hpp"
#include "field/map/map_lighting_info.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "port/mg_draw_manager.hpp"
#include "port/mg_light.hpp"
#include "port/mg_texture.hpp"
#include "port/mglib.hpp"
#include "save/user_data.hpp"
#include "support/test_field.hpp"

namespace kx {
namespace {

using testing::ElementsAre;

constexpr int kNoStartEvent = 0;

/// A battle with one monster 101, stepped by hand on the town's scene, frame by frame.
class BattleFlow : public testing::Test {
protected:
    explicit BattleFlow(std::initializer_list<std::string_view> sets = {}) : field{"m01", kNoStartEvent, sets} {
        ENCOUNT_MONSTER_LIST list;
        list.groupCount = 1;
        list.info[0] = {101, 1};
        kx_battle::SetOrderEncount(1, &list);
    }

    KX_BATTLE_INFO& info = kx_battle::btlMainInfo();

    /// Starts a battle and steps it to the command turn, recording the data-load steps and the states it passes.
    void StartBattle(std::vector<int>* steps = nullptr, std::vector<int>* states = nullptr) {
        kx_battle::InitBattleLoop1();
        ASSERT_TRUE(field.Finish(kx_battle::InitBattleLoop2(), 300));
        const auto note = [](std::vector<int>* list, int value) {
            if (list && (list->empty() || list->back() != value)) list->push_back(value);
        };
        note(steps, static_cast<int>(info.init_data_load()));
        note(states, info.progress);
        for (int frame = 0; frame < 600 && info.progress != 21; ++frame) {
            ASSERT_EQ(kx_battle::BattleLoopMain(), 0);
            kx_battle::BattleLoopDraw();
            note(steps, static_cast<int>(info.init_data_load()));
            note(states, info.progress);
            field.Step(1);
        }
        ASSERT_EQ(info.progress, 21);
    }

    /// The round as a test gives it: one command of the hero, the end mark, and the outcome already decided.
    void DecideRound(BTL_ROUND_RESULT result) {
        VIS_COMMAND& table = btl_playdata::KXActionTable();
        table.Initialize();
        const Ref<VIS_COMMAND_OBJ> command = table.SearchSpaceVISCOMMAND(1, 1);
        command->act_scene_id = 0;
        command->unit_id = 1000;
        command->unique_id = 1;
        table.SearchSpaceVISCOMMAND(0, 0);
        table.Rewind();
        kx_battle::BtlResult().SetResultCode(result);
        info.cmd_turn_end = true;
        info.menu_result = KX_CMDLOOP_TURN_END_EVENT;  // commits nothing
        info.menu_off_prog = 0;
    }

    test::TestField field;
};

TEST_F(BattleFlow, ABattleLoadsStepByStepIntoItsFirstCommandTurn) {
    kx_main::GetActiveScene()->CountBtlIn(1);  // the party has run into a battle before: no run-in this time
    std::vector<int> steps, states;
    StartBattle(&steps, &states);
    EXPECT_THAT(steps, ElementsAre(1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, -1));
    EXPECT_THAT(states, ElementsAre(0, 10, 11, 12, 20, 21));
    EXPECT_EQ(info.stack_main.GetSize(), 47040);
    EXPECT_EQ(info.stack_extmotall.GetSize(), 15040);
    EXPECT_EQ(info.stack_extmotall.GetUsed(), 9280) << "four member stacks, the common one and four blades";
    EXPECT_EQ(info.stack_read.GetSize(), 106432);
    EXPECT_GE(info.field_angle, -3.1416f);
    EXPECT_LE(info.field_angle, 3.1416f);
    const BTL_CHARA_INFO* monster = kx_battle::btlChrMan().GetCharaInfoPtrUnitId(101);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->scene_id, 128);
    // Alone on its row it stands 100 ahead of the field's origin, in the field's turn.
    const Ref<CCharacter2> model = kx_main::GetActiveScene()->GetCharacter(128);
    ASSERT_TRUE(model);
    EXPECT_NEAR(model->GetPosition().x, 100.0f * std::sin(info.field_angle), 0.01f);
    EXPECT_NEAR(model->GetPosition().z, 100.0f * std::cos(info.field_angle), 0.01f);
}

TEST_F(BattleFlow, TheFirstBattleRunsThePartyInBeforeTheAppearance) {
    std::vector<int> states;
    StartBattle(nullptr, &states);
    EXPECT_TRUE(info.btl_in);
    EXPECT_THAT(states, ElementsAre(0, 10, 80, 81, 11, 12, 20, 21));
}

TEST_F(BattleFlow, AWonRoundEndsTheBattleAndTheNextStartsClean) {
    StartBattle();
    CUserData& party = kx_main::SaveData().UserData;
    BTL_CHARA_INFO& hero = *kx_battle::btlChrMan().GetPartyCharaInfoPtrByOrder(0);
    hero.ai_params.status_flag = ai_param::BTL_STATUS_POISON_HIGH;
    DecideRound(BTL_ROUND_RESULT::WIN);

    std::vector<int> states;
    int ended = 0;
    for (int frame = 0; frame < 900 && ended == 0; ++frame) {
        ended = kx_battle::BattleLoopMain();
        kx_battle::BattleLoopDraw();
        if (states.empty() || states.back() != info.progress) states.push_back(info.progress);
        if (ended == 0) field.Step(1);
    }
    ASSERT_EQ(ended, 1);
    EXPECT_TRUE(info.battle_exit) << "1 in the frame that decides to leave";
    EXPECT_THAT(states, ElementsAre(30, 31, 32, 60, 39, 40));
    EXPECT_EQ(info.battle_result, BTL_ROUND_RESULT::WIN);

    kx_battle::BuildMainCharaExtData(*kx_main::GetActiveScene());
    kx_battle::BattleLoopExit();
    EXPECT_EQ(info.stack_main_id, -1);
    EXPECT_TRUE(party.CheckStatusInfo(0, ai_param::BTL_STATUS_POISON));
    EXPECT_FALSE(party.CheckStatusInfo(0, ai_param::BTL_STATUS_POISON_HIGH));
    for (int slot = 128; slot < 160; ++slot) EXPECT_FALSE(kx_main::GetActiveScene()->GetCharacter(slot)) << slot;

    StartBattle();
    EXPECT_EQ(info.round, 0);
    EXPECT_FALSE(info.battle_exit);
    EXPECT_EQ(info.battle_result, BTL_ROUND_RESULT::NONE);
}

/// The party's state kept at the end of a battle, with a gathered tension, and the next battle an event battle of
/// this tile: the tension the hero starts it with.
class KeptPartyState : public BattleFlow {
protected:
    int TensionInEventBattle(int tile) {
        CBattleCharaMan& slots = kx_battle::btlChrMan();
        BTL_CHARA_INFO& hero = slots.battle_chara[0];
        hero.unit_id = hero.first_unit_id = hero.begin_unit_id = 1000;
        hero.scene_id = 0;
        hero.group_id = GROUP_ID::HEROES;
        hero.sts_param.hp = {24, 10};
        hero.sts_param.tame_level = 2;
        kx_battle_cond::btlConditionMan().PushPlayerSideStatus();
        kx_ctrl_ext::RunKxEventBattle({.tile_no = tile, .btl_type = EVBTL_EVENT});
        kx_battle::InitBattleLoop1();
        EXPECT_TRUE(field.Finish(kx_battle::InitBattleLoop2(), 300));
        const BTL_CHARA_INFO* now = kx_battle::btlChrMan().GetPartyCharaInfoPtrByUnit(1000);
        EXPECT_FALSE(kx_battle_cond::btlConditionMan().IsPushedPlayerSideStatus());
        EXPECT_EQ(now ? now->GetHp() : -1, 10) << "the kept hit points";
        return now ? now->GetTameLevel() : -1;
    }
};

TEST_F(KeptPartyState, TheStorysChainOfFightsKeepsTheTension) { EXPECT_EQ(TensionInEventBattle(9052), 2); }

TEST_F(KeptPartyState, ABoutOfTheRingStartsWithoutIt) { EXPECT_EQ(TensionInEventBattle(9101), 0); }

TEST_F(BattleFlow, WithoutTheActionDataTheBattleEndsAsAFlightInsteadOfRoundsWithoutEnd) {
    StartBattle();
    kx_battle::monsterAI().ClearTables();  // as when the file is missing: its load reported it and read nothing
    DecideRound(BTL_ROUND_RESULT::NONE);
    int ended = 0, rounds = 0;
    for (int frame = 0; frame < 900 && ended == 0; ++frame) {
        const int before = info.progress;
        ended = kx_battle::BattleLoopMain();
        kx_battle::BattleLoopDraw();
        if (before != 20 && info.progress == 20) ++rounds;
        if (ended == 0) field.Step(1);
    }
    ASSERT_EQ(ended, 1);
    EXPECT_LE(rounds, 1);
    EXPECT_EQ(info.battle_result, BTL_ROUND_RESULT::ESCAPE);
}

TEST_F(BattleFlow, AFileLargerThanTheReadMemoryIsRefusedByItsNameAndTheBattleGoesOn) {
    constexpr int kReadBytes = kx_battle::BATTLE_READ_BUFFER_SIZE * 16;
    // The hero's battle pack and the monster's model, both read into the battle's read memory.
    for (const char* name : {"chara/c001_bt1.chr", "chara/mon101.chr"})
        field.WriteFile(name, std::string(kReadBytes + 1, '\0'));
    StartBattle();
    EXPECT_THAT(engine::TakeErrors(), testing::IsSupersetOf({testing::HasSubstr("chara/c001_bt1.chr: it holds"),
                                                             testing::HasSubstr("chara/mon101.chr: it holds")}));

    // At the margin: the stack takes whole blocks of 64 units, so the last block's room goes to no file.
    info.stack_read.Clear();
    info.stack_read.Alloc64(info.stack_read.GetRemain() - 64);
    EXPECT_TRUE(kx_battle::FitsReadStack("a.bin", 64 * 16 - 1));
    EXPECT_FALSE(kx_battle::FitsReadStack("a.bin", 64 * 16));
    EXPECT_THAT(engine::TakeErrors(), ElementsAre(testing::EndsWith("a.bin: it holds 1024 bytes, more than the 1024 "
                                                                    "left of the battle's read memory")));
}

TEST_F(BattleFlow, AFileThatTheBattleCouldNotReadIsNamedAndTheBattleGoesOn) {
    // The hero's battle pack, the monster's model, the default motions and the effects of the steps after them.
    const std::string names[] = {"chara/c001_bt1.chr", "chara/mon101.chr", btl_motinfo::GetDefMotInfoPackFilePath(),
                                 "effect/ts_hit.chr", "chara/btleff2.chr"};
    for (const std::string& name : names) field.WriteFile(name, "");  // reads as a file that is not there
    StartBattle();
    std::vector<testing::Matcher<std::string>> named;
    for (const std::string& name : names) named.push_back(testing::HasSubstr("/" + name + ": "));
    EXPECT_THAT(engine::TakeErrors(), testing::UnorderedElementsAreArray(named));
    EXPECT_FALSE(kx_main::GetActiveScene()->GetCharacter(128)) << "the monster is not drawn";
}

TEST_F(BattleFlow, ACommandsNarrationBeginsWithItsOwnFirstLine) {
    StartBattle();
    DecideRound(BTL_ROUND_RESULT::WIN);
    for (int frame = 0; frame < 60 && info.progress != 30; ++frame) {
        kx_battle::BattleLoopMain();
        field.Step(1);
    }
    ASSERT_EQ(info.progress, 30);
    // The round's narration as its builders leave it: the command's announcement, then what came of it.
    CBtlMessage& narration = kx_battle::BtlMess();
    narration.RoundInit();
    for (const std::u16string_view text : {u"Wren swings at the hopper!", u"The hopper takes 4 damage!"})
        narration.add_meslist(nullptr, 1, 0, 0, BTLMES_WAIT::CNT, std::u16string(text), CBtlMessage::MESTYPE::NORMAL,
                              30);
    narration.MakeEnd();
    kx_battle::BattleLoopMain();
    ASSERT_TRUE(narration.GetMesListNow() && narration.GetMesListNow()->message);
    EXPECT_EQ(*narration.GetMesListNow()->message, u"Wren swings at the hopper!");
}

TEST_F(BattleFlow, ADefeatWaitsForTheGameOverCountAndTheFadeBeforeItLeaves) {
    StartBattle();
    DecideRound(BTL_ROUND_RESULT::LOSE);
    int ended = 0, after = 0;
    for (int frame = 0; frame < 1200 && ended == 0; ++frame) {
        ended = kx_battle::BattleLoopMain();
        kx_battle::BattleLoopDraw();
        if (info.progress == 40) ++after;
        if (ended == 0) field.Step(1);
    }
    ASSERT_EQ(ended, 1);
    EXPECT_EQ(info.battle_result, BTL_ROUND_RESULT::LOSE);
    EXPECT_GE(after, 210) << "the game-over count, over which the screen fades out";
    EXPECT_TRUE(kx_main::GetActiveScene()->FadeCheck());
}

TEST_F(BattleFlow, EffectsMoveOnWhileTheSceneIsHeld) {
    StartBattle();
    kxCScene& scene = *kx_main::GetActiveScene();
    constexpr int kEffectSlot = 166;
    ASSERT_GE(scene.CopyChara(kEffectSlot, 0, nullptr), 0);
    scene.SetActive(SCNID::CHARA, kEffectSlot);
    const Ref<CCharacter2> effect = scene.GetCharacter(kEffectSlot);
    ASSERT_TRUE(effect);
    info.mode = BTL_MODE::DEBUG1;  // no state machine: only the loop's own steps move anything
    info.scene_ctrl_flag = BTLSCN_BIT_STOP_MOSSEQ;
    const float before = effect->GetNowMotionRate();
    for (int frame = 0; frame < 5; ++frame) kx_battle::BattleLoopMain();
    EXPECT_NE(effect->GetNowMotionRate(), before);
}

TEST_F(BattleFlow, ACombatantFadesOutWithinHalfItsWidthAndLength) {
    kxCScene& scene = *kx_main::GetActiveScene();
    constexpr int kNoCombatant = 200;  // 8 wide and 8 long
    const float r = kx_battle::BodyRadius(scene, kNoCombatant);
    EXPECT_FLOAT_EQ(r, 8.0f);
    EXPECT_EQ(kx_battle::ProximityFade(7.0f, r, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(kx_battle::ProximityFade(10.5f, r, 0.0f), 0.5f);
}

// The camera scripts place the camera in the battle field's frame. The fade close to the eye measured from that
// position as if it were the world's, so that a member standing where the camera stood in the field's frame faded
// out of the victory's picture.
TEST_F(BattleFlow, TheEyeIsWhereTheCameraStandsInTheWorld) {
    StartBattle();
    const Ref<CCameraControl> camera = kx_main::GetActiveScene()->GetActiveCamera();
    const Ref<CCharacter2> monster = kx_main::GetActiveScene()->GetCharacter(128);
    ASSERT_TRUE(camera && monster);
    // The battle field's frame, as a camera script's base frame puts it under the camera: turned by the field's angle
    // about the battleground's centre. Alone on its row the monster stands 100 ahead of that centre.
    camera->SetTransMatrix(Vec3(0.0f), Vec3(0.0f, info.field_angle, 0.0f), Vec3(1.0f));
    camera->NowPos = Vec3(0.0f, 0.0f, 100.0f);
    const Vec3 eye = kx_battle::EyePoint(*camera);
    EXPECT_NEAR(glm::length(eye - monster->GetPosition()), 0.0f, 0.01f);
    EXPECT_GT(glm::length(camera->NowPos - monster->GetPosition()), 1.0f) << "the field is turned";
}

// The town is no streamed field, so it has no field light maps: a battle lit by the field's blended lighting drew its
// battleground black.
TEST_F(BattleFlow, TheBattlegroundIsLitByItsOwnLightSetsOutsideTheStreamedField) {
    StartBattle();
    kxCScene& scene = *kx_main::GetActiveScene();
    const Ref<CMap> ground = scene.GetMainMap();
    ASSERT_TRUE(ground);
    CMapLightingInfo own;
    ground->GetLightInfo(own);
    ASSERT_GT(own.ambient.r + own.ambient.g + own.ambient.b, 0.0f);

    kx_battle::BattleLoopDraw();
    const Ref<mgLightInfo> lights = mglib::mgGetDrawManager().GetLightInfo();
    ASSERT_TRUE(lights);
    EXPECT_FLOAT_EQ(lights->ambient.r, own.ambient.r);
    EXPECT_FLOAT_EQ(lights->ambient.g, own.ambient.g);
    EXPECT_FLOAT_EQ(lights->ambient.b, own.ambient.b);
}

TEST_F(BattleFlow, APartyMemberWhoseModelWentWhileTheMonsterTeamFoughtIsDressedAgain) {
    StartBattle();
    CBtlPCInfo& hero = btl_pcinfo::btlPCInfo()[0];
    hero.SetDelSkinFlag(true);
    info.progress = 39;
    kx_battle::loopState().preend_prog = 20;  // the monster team was out
    for (int frame = 0; frame < 300 && kx_battle::loopState().preend_prog != 12; ++frame) {
        kx_battle::BattleLoopMain();
        field.Step(1);
    }
    ASSERT_EQ(kx_battle::loopState().preend_prog, 12);
    EXPECT_FALSE(hero.GetDelSkinFlag()) << "the costume was read and put on";
    EXPECT_TRUE(kx_main::GetActiveScene()->IsActive(SCNID::CHARA, 0));
}

TEST_F(BattleFlow, ACalledTeamCountsItsRoundsAndAtTheEndGivesThePartyBackAndLeaves) {
    StartBattle();
    BTL_MONSTERTEAM_INFO& team = btl_monsterteam::GetMTInfo();
    team.team_id = 0;
    team.unit_num = 1;
    team.rest_turn = 2;
    team.allowed_turn = 3;
    // A round that leaves the battle undecided counts the team's time down; while that count is still to come,
    // the battle goes on into the next round.
    VIS_COMMAND& table = btl_playdata::KXActionTable();
    table.Initialize();
    table.Rewind();
    ASSERT_TRUE(table.IsEndData());
    kx_battle::BtlResult().SetResultCode(BTL_ROUND_RESULT::NONE);
    info.progress = 32;
    const int round = info.round;
    kx_battle::BattleLoopMain();
    EXPECT_EQ(team.rest_turn, 1);
    EXPECT_EQ(info.progress, 22);
    EXPECT_EQ(info.round, round + 1);
    // At the battle's end the party comes back into the combatant slots before the team is taken off.
    BTL_CHARA_INFO* leader = kx_battle::btlChrMan().GetCharaInfoPtrScene(0);
    ASSERT_TRUE(leader);
    leader->is_standby = true;
    team.pc_num = 1;
    team.pc_scene_id[0] = 0;
    team.player_deleted = false;
    info.progress = 39;
    kx_battle::loopState().preend_prog = 2;
    kx_battle::BattleLoopMain();
    EXPECT_FALSE(leader->is_standby) << "the party member stands by no more";
    EXPECT_EQ(team.pc_num, 0);
    EXPECT_EQ(team.unit_num, 1) << "the team is still there";
    EXPECT_EQ(kx_battle::loopState().preend_prog, 20);
    for (int frame = 0; frame < 300 && kx_battle::loopState().preend_prog != 12; ++frame) {
        kx_battle::BattleLoopMain();
        field.Step(1);
    }
    ASSERT_EQ(kx_battle::loopState().preend_prog, 12);
    EXPECT_EQ(team.unit_num, 0) << "the team has left";
    EXPECT_EQ(team.rest_turn, -1);
}

bool HasTextureBlock(int block) {
    mgCTextureManager& textures = mglib::mgGetTextureManager();
    for (int id = 0; id < mgCTextureManager::kPoolSize; ++id) {
        if (textures.TexStack.Get(id)->block == block) return true;
    }
    return false;
}

TEST_F(BattleFlow, ABattleGivesItsTextureBlocksBack) {
    mgCTextureManager& textures = mglib::mgGetTextureManager();
    textures.EnterTexture(383, "left over", BytePtr::Null, 1, 1, 32);
    StartBattle();
    EXPECT_FALSE(HasTextureBlock(383)) << "the start clears the battle's second range";
    for (const int block : {230, 245, 246, 383, 392, 393, 395})
        textures.EnterTexture(block, "battle", BytePtr::Null, 1, 1, 32);
    kx_battle::BattleLoopExit();
    for (const int block : {230, 245, 383, 392, 395}) EXPECT_FALSE(HasTextureBlock(block)) << block;
    for (const int block : {246, 393}) EXPECT_TRUE(HasTextureBlock(block)) << block << " is not the exit's";
}

// The town's script of the battle_defeat set has the defeat event 410, which counts in this short flag.
constexpr int kDefeatEventMark = 64;

class BattleDefeat : public BattleFlow {
protected:
    BattleDefeat() : BattleFlow({"battle_defeat"}) {}
};

TEST_F(BattleDefeat, TheFieldRunsTheDefeatEventOnceALostBattleIsLeft) {
    StartBattle();
    DecideRound(BTL_ROUND_RESULT::LOSE);
    kxCScene& scene = *kx_main::GetActiveScene();
    for (int frame = 0; frame < 1500 && info.stack_main_id != -1; ++frame) {
        ASSERT_TRUE(field.Finish(kx_main::BattleFrame(scene)));
        if (info.stack_main_id != -1) field.Step(1);
    }
    ASSERT_EQ(info.stack_main_id, -1) << "the field has left the battle";
    EXPECT_EQ(info.battle_result, BTL_ROUND_RESULT::LOSE);
    EXPECT_EQ(kx_main::GetMainCtrlMode(), CM::CM_EVENT);
    EXPECT_TRUE(field.StepUntil([] { return kx_main::SaveData().GetShortFlag(kDefeatEventMark) == 1; }, 10))
        << "event 410 runs";
}

}  // namespace
}  // namespace kx
