/*
 * Checks what items do outside battle: the effects of worn items while walking or after a battle,
 * and the course of an item use. The fixture gives members 0 and 1 known hit and magic points, so
 * expected values can be counted by hand. A use goes from StartFieldItemUse, through
 * CheckFieldItemAction where something must load, to EndFieldItemUse, whose code tells the menu
 * how to go on, together with endact in the shared command argument. Other effects land in the
 * save data, the reserved boot or the item command's state, which the tests read back afterwards.
 */
#include <gtest/gtest.h>

#include "app/field/kx_main_save.hpp"
#include "app/input/kx_cmdarg.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/ui/battle_utility.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "menu/legacy/field_use_item.hpp"
#include "menu/legacy/fieldcmd/fldcmd_item_state.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "save/kx_save_data.hpp"
#include "support/party_fixture.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

/// Has a member wear an item that the test tables may not know, in its last place, by hand.
void WearByHand(CUserData& party, int cid, int item_no) {
    party.PartyItemData.GetItem(cid, item_no, 1);
    // equip_list holds a place among the member's carried items, not an item number. The item just
    // received is the last one, so its place is the count less one.
    party.PartyItemData.equip_list[cid][EQUIP_ITEM_NUM - 1] = static_cast<int16_t>(party.CountNumChara(cid) - 1);
}

class FieldUseItem : public testing::Test {
protected:
    FieldUseItem() {
        test::LoadPartyTables();
        party.JoinPartyChara(0);
        party.JoinPartyChara(1);
        for (int cid : {0, 1}) {
            // Hit points start full and magic points at 10 of 50, so magic has room to rise at
            // once, while a test of healing must lower HP first.
            party.ParamData[cid].HP.max = party.ParamData[cid].HP.now = 50;
            party.ParamData[cid].MP.max = 50;
            party.ParamData[cid].MP.now = 10;
        }
    }
    // Declared before party, because members are initialised in this order and the engine must be
    // up when the save data is first asked for.
    test::TestEngine game;
    CUserData& party = kx_main::SaveData().UserData;
};

TEST_F(FieldUseItem, RandomBattlesStayAwayOnlyWhileAMemberWearsItem231) {
    EXPECT_FALSE(field_use_item::CheckBattleEncount());
    party.PartyItemData.GetItem(1, 231, 1);
    EXPECT_FALSE(field_use_item::CheckBattleEncount()) << "carried, not worn";
    // The same step as in WearByHand, done separately so that the item can be checked while it is
    // carried and not yet worn.
    party.PartyItemData.equip_list[1][EQUIP_ITEM_NUM - 1] = static_cast<int16_t>(party.CountNumChara(1) - 1);
    EXPECT_TRUE(field_use_item::CheckBattleEncount());
}

TEST_F(FieldUseItem, WalkingEffectsAdvanceOneStepPerCallWhateverTheDistance) {
    party.ParamData[0].HP.now = 40;
    WearByHand(party, 0, 229);
    field_use_item::WalkingItemEffective(248.19f);
    EXPECT_EQ(party.GetHpNowEasy(0), 40) << "four steps are 248.19946 units, passed strictly";
    field_use_item::WalkingItemEffective(0.01f);
    EXPECT_EQ(party.GetHpNowEasy(0), 41);
    // The distance adds up to about 500.0005, of which one point uses 248.19946. The 251.801 left
    // is already over the next threshold, so even the tiny walk below gives a point.
    field_use_item::WalkingItemEffective(500.0f);
    EXPECT_EQ(party.GetHpNowEasy(0), 42) << "a long walk still gives one point";
    field_use_item::WalkingItemEffective(0.001f);
    EXPECT_EQ(party.GetHpNowEasy(0), 43) << "the remainder gives the next one";
    EXPECT_EQ(party.GetHpNowEasy(1), 50) << "the member without the mail is untouched";
}

TEST_F(FieldUseItem, TheCursedMailNeverTakesTheLastHitPoint) {
    party.ParamData[0].HP.now = 2;
    party.ParamData[1].HP.now = 1;
    WearByHand(party, 0, 139);
    WearByHand(party, 1, 139);
    // Just over one step, as 248.19946 / 4 is 62.049865. The mail takes a point per step, so
    // member 0 goes from 2 to 1 and then stays there, as member 1 does from the start.
    field_use_item::WalkingItemEffective(62.05f);
    EXPECT_EQ(party.GetHpNowEasy(0), 1);
    EXPECT_EQ(party.GetHpNowEasy(1), 1);
    field_use_item::WalkingItemEffective(62.05f);
    EXPECT_EQ(party.GetHpNowEasy(0), 1);
}

TEST_F(FieldUseItem, RingsGiveMagicAndTheFallenGainNothing) {
    WearByHand(party, 0, 206);  // every four steps
    WearByHand(party, 1, 230);  // every eight steps, but fallen
    party.ParamData[1].HP.now = 0;
    // Eight calls pass two thresholds of four steps for member 0, so 10 becomes 12. They also pass
    // the one of eight steps for member 1, whose 0 hit points keep the ring from giving anything.
    for (int i = 0; i < 8; ++i) field_use_item::WalkingItemEffective(62.05f);  // 496.4 units
    EXPECT_EQ(party.GetMp(0), 12) << "two points in eight steps";
    EXPECT_EQ(party.GetMp(1), 10);
}

TEST_F(FieldUseItem, TheItemUseIsForgottenAndItsBitsCleared) {
    field_use_item::InitFieldItemUse();
    EXPECT_FALSE(field_use_item::IsEnableFieldItemUse());
    EXPECT_FALSE(field_use_item::CheckUseFieldItemBit(field_use_item::MENU_ITEMUSE_ALLOFF));
    // The reservation is filled first, so that TYPE_EMPTY afterwards shows that ReserveEventBoot
    // itself cleared it. A second call then has no event left to boot again.
    field_use_item::ReservedBoot().type = MAINCHECK_BOOTTASK::TYPE_EVENT;
    field_use_item::ReservedBoot().main_val = 1001;
    field_use_item::ReserveEventBoot();
    EXPECT_EQ(field_use_item::ReservedBoot().type, MAINCHECK_BOOTTASK::TYPE_EMPTY) << "handed over once";
}

TEST_F(FieldUseItem, TheFluteEchoesForOrbsNotYetFound) {
    kx_mapinfo::kxLoadMapName();
    kx_mapinfo::kxLoadMapInfo();
    CScenario& scenario = kx_main::SaveData().Scenario;
    const int town = kx_mapinfo::SearchMapNo("m01");
    const int inn = kx_mapinfo::SearchMapNo("m01i01");
    ASSERT_GE(town, 0);
    ASSERT_GE(inn, 0);
    // An output of the check. It starts at -1, so both the 381 for the town and the 0 for the inn
    // must have been written by the calls.
    int item = -1;
    EXPECT_EQ(field_use_item::IsYamabikoMeCheck(town, item), field_use_item::YAMABIKO_STRONG);
    EXPECT_EQ(item, 381);
    EXPECT_EQ(field_use_item::IsYamabikoMeCheck(inn, item), field_use_item::YAMABIKO_FAINT);
    EXPECT_EQ(item, 0);
    EXPECT_EQ(field_use_item::IsYamabikoMeCheck(-1, item), field_use_item::YAMABIKO_NONE);
    // This one flag stands for the orb of the town and of the inn inside it, so setting it
    // silences the flute in both.
    scenario.SetBitFlag(655, true);
    EXPECT_EQ(field_use_item::IsYamabikoMeCheck(town, item), field_use_item::YAMABIKO_NONE);
    EXPECT_EQ(field_use_item::IsYamabikoMeCheck(inn, item), field_use_item::YAMABIKO_NONE);
}

TEST_F(FieldUseItem, SkillPointsAndDarknessHaveTheirThresholds) {
    EXPECT_TRUE(field_use_item::CheckSkillUpEnable(0));
    party.SetRemainSkillPoint(0, 500);
    EXPECT_FALSE(field_use_item::CheckSkillUpEnable(0)) << "500 points in all is the limit";
    EXPECT_FALSE(field_use_item::CheckAnkokuTaijyuHa());
    // The value 4 in this short flag is what makes the darkness check true; the item use test
    // below sets it for the same purpose.
    kx_main::SaveData().SetShortFlag(28, 4);
    EXPECT_TRUE(field_use_item::CheckAnkokuTaijyuHa());
}

TEST_F(FieldUseItem, AWonBattleGivesTheSiphonRingsWearerFivePerCentOfItsMagic) {
    WearByHand(party, 0, 248);
    // The return value is 1 here as well, although nothing is given, so it does not tell whether
    // magic was restored. Only the call with 2 adds points.
    EXPECT_EQ(field_use_item::BattleEndMpHeal(1), 1);
    EXPECT_EQ(party.GetMp(0), 10);
    EXPECT_EQ(field_use_item::BattleEndMpHeal(2), 1);
    // Whole-number arithmetic: a maximum of 50 gives 50 * 5 / 100 = 2, the fraction dropped, so 10
    // becomes 12.
    EXPECT_EQ(party.GetMp(0), 10 + party.GetMpMax(0) * 5 / 100);
    EXPECT_EQ(party.GetMp(1), 10);
}

TEST_F(FieldUseItem, TheEchoJingleEndsAlsoWhenItCannotOpen) {
    // The test data has no jingles: the flute must not wait for one for ever.
    field_use_item::yamabikohue_init(field_use_item::YAMABIKO_FAINT);
    int result = 0;
    // The limit of 200 frames turns a flute that waits for ever into a failed check instead of a
    // test that hangs.
    for (int frame = 0; frame < 200 && result != 1; ++frame) {
        result = field_use_item::yamabiko_loop(mloop::GetMainScene());
        game.Step();
    }
    EXPECT_EQ(result, 1);
    EXPECT_FALSE(field_use_item::IsEnableFieldItemUse());
}

TEST_F(FieldUseItem, TheEndOfAUseTellsTheItemCommandHowToLeaveTheMenu) {
    kxCScene& scene = mloop::GetMainScene();
    KX_CMDARG& arg = kx_menu::GetCmdArgInfo();
    struct Case {
        int item, result, code;
        KX_CMDENDACT endact;
    };
    // The result counts as much as the item: 359 with 1 leaves with code 1 and its own end act,
    // while 359 with 2 gives code 0 and no act.
    const Case cases[] = {
        {278, 0, 2, KX_CMDENDACT_NONE},   {328, 0, 2, KX_CMDENDACT_NONE},    {369, 0, 10, KX_CMDENDACT_NONE},
        {343, 0, 4, KX_CMDENDACT_NONE},   {359, 1, 1, KX_CMDENDACT_TAMASHI}, {359, 2, 0, KX_CMDENDACT_NONE},
        {203, 1, 1, KX_CMDENDACT_RECALL}, {301, 0, 1, KX_CMDENDACT_VEXCAT},  {120, 1, 0, KX_CMDENDACT_NONE},
    };
    for (const Case& c : cases) {
        // The argument is shared and keeps its last value, so without this the row after a TAMASHI
        // or RECALL row could show the act of the row before.
        arg.endact = KX_CMDENDACT_NONE;
        EXPECT_EQ(field_use_item::StartFieldItemUse(scene, c.item), 0) << c.item;
        EXPECT_TRUE(field_use_item::IsEnableFieldItemUse());
        // Written between start and end, in place of the action that would report it, because
        // EndFieldItemUse chooses its code by it.
        field_use_item::action_error_result() = c.result;
        EXPECT_EQ(field_use_item::EndFieldItemUse(scene), c.code) << c.item;
        EXPECT_EQ(arg.endact, c.endact) << c.item;
        EXPECT_FALSE(field_use_item::IsEnableFieldItemUse());
    }
    // Set by the row of item 301 above.
    EXPECT_TRUE(kx_main::SaveData().Scenario.GetBitFlag(367)) << "the bell has been used";

    // The same item twice: the first use leaves with code 4 and sets flag 35, and after the
    // darkness flag is set the second ends with code 0.
    field_use_item::StartFieldItemUse(scene, 360);
    EXPECT_EQ(field_use_item::EndFieldItemUse(scene), 4);
    EXPECT_TRUE(kx_main::SaveData().GetBitFlag(35));
    kx_main::SaveData().SetShortFlag(28, 4);  // darkness: the item does nothing
    field_use_item::StartFieldItemUse(scene, 360);
    EXPECT_EQ(field_use_item::EndFieldItemUse(scene), 0);
}

TEST_F(FieldUseItem, ARecipeBookIsKeptWhileThereIsNoPot) {
    party.PartyItemData.GetItem(0, 366, 1);
    field_use_item::StartFieldItemUse(mloop::GetMainScene(), 366);
    // The book is not used up and recipe 70 stays unknown, so nothing is lost by trying to read it
    // too early.
    EXPECT_EQ(party.IsHaveItem(366), 1);
    EXPECT_FALSE(kx_main::SaveData().RenkinData.CheckKnowRecipe(70));
}

TEST_F(FieldUseItem, ACallBellWhoseSoundFileIsMissingGoesOnAndRingsWithNothing) {
    kxCScene& scene = mloop::GetMainScene();
    EXPECT_EQ(field_use_item::CheckFieldItemAction(scene), 1) << "no use in progress";
    field_use_item::StartFieldItemUse(scene, 120);
    EXPECT_EQ(field_use_item::CheckFieldItemAction(scene), 1) << "only the bell loads anything";
    field_use_item::StartFieldItemUse(scene, 301);
    // The count starts at 1 and grows when a call answers 0, which means still waiting. A final 1
    // therefore says that the first call was already done, and the limit of 5 keeps the loop
    // finite.
    int calls = 1;
    while (calls < 5 && field_use_item::CheckFieldItemAction(scene) == 0) ++calls;
    EXPECT_EQ(calls, 1) << "the file never came: nothing to wait for";
    EXPECT_EQ(field_use_item::CheckFieldItemAction(scene), 1);
    EXPECT_EQ(field_use_item::EndFieldItemUse(scene), 1);
    EXPECT_EQ(kx_menu::GetCmdArgInfo().endact, KX_CMDENDACT_VEXCAT);
}

TEST_F(FieldUseItem, StoryItemsAwayFromTheirPlaceReserveNothingAndTheMapsChooseTheirOverlay) {
    kxCScene& scene = mloop::GetMainScene();
    for (const int item : {341, 346, 351, 352, 353, 356}) {
        EXPECT_EQ(field_use_item::StartFieldItemUse(scene, item), 0) << item;
        EXPECT_EQ(field_use_item::ReservedBoot().type, MAINCHECK_BOOTTASK::TYPE_EMPTY) << item;
        // Item 341 is the one of these whose use leaves this bit set.
        EXPECT_EQ(field_use_item::CheckUseFieldItemBit(field_use_item::MENU_ITEMUSE_ALLOFF), item == 341) << item;
        // Ends the use before the next item starts, so each item is checked on its own.
        field_use_item::EndFieldItemUse(scene);
    }
    struct Case {
        int item, overlay;
    };
    for (const Case c :
         {Case{343, GUID_SUBI_NONE}, Case{357, GUID_SUBI_HIKARI_KOURO}, Case{360, GUID_SUBI_ANKOKU_TAIJYU}}) {
        // Put back before each use, so that an overlay left by the row before cannot pass for this
        // one's.
        fldcmd_item::state().drive_world_map_info = -1;
        field_use_item::StartFieldItemUse(scene, c.item);
        EXPECT_EQ(field_use_item::EndFieldItemUse(scene), 4) << c.item;
        EXPECT_EQ(fldcmd_item::state().drive_world_map_info, c.overlay) << c.item;
    }
    field_use_item::StartFieldItemUse(scene, 327);
    EXPECT_EQ(field_use_item::EndFieldItemUse(scene), 0);
    EXPECT_EQ(BattleUtility::GetGenkiCount(), 10) << "the party's tension";

    // A return item whose warp was the demonstration's failure leaves the menu open.
    fldcmd_item::state().demo_griffin_failer = true;
    field_use_item::StartFieldItemUse(scene, 277);
    field_use_item::action_error_result() = 1;
    EXPECT_EQ(field_use_item::EndFieldItemUse(scene), 0);
    // The state is shared beyond this test, so the flag must not stay set for the next one.
    fldcmd_item::state().demo_griffin_failer = false;
}

}  // namespace
}  // namespace kx
