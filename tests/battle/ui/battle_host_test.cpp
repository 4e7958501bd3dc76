/*
 * Checks the battle interface's entry points against the real scenes: how BattleGUIMain posts
 * requests to BattleGUIController, who may act, and where a tentative target is written. A request
 * waits in the controller's single slot until UpdateBase takes it, so a later one posted before
 * that replaces it. The tests call UpdateBase by hand to decide when this happens.
 */
#include <gmock/gmock.h>

#include "battle/core/ai_param.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/ui/battle_command_menu.hpp"
#include "battle/ui/battle_gui_controller.hpp"
#include "battle/ui/battle_gui_main.hpp"
#include "battle/ui/battle_gui_menu.hpp"
#include "battle/ui/battle_input_event.hpp"
#include "battle/ui/battle_ux.hpp"
#include "support/party_ai_battle.hpp"
#include "support/party_fixture.hpp"

namespace kx::test {
namespace {

using Req = BattleGUIController::Req;
using Stage = BattlePlayerCommandManager::InputMoves;

class BattleHost : public PartyTest {
protected:
    BattleHost() {
        for (const int cid : {1, 2}) party.JoinPartyChara(cid);
        // The scenes supply the host objects, so they must be loaded before gui() or box()
        // dereferences one.
        test.LoadScene("BattleScreens");
        test.LoadScene("BattleUx_V2");
    }

    BattleGUIMain& gui() { return *BattleGUIMain::Instance(); }
    BattleGUIController& box() { return *BattleGUIController::Get(); }
};

TEST_F(BattleHost, TheSceneBringsTheHostTogether) {
    ASSERT_NE(BattleGUIMain::Instance(), nullptr);
    ASSERT_TRUE(BattleGUIController::Get());
    ASSERT_TRUE(BattleGUIMenu::Get());
    EXPECT_NE(BattleGUIMenu::Process(), nullptr);
    EXPECT_EQ(gui().bgc.get(), BattleGUIController::Get().get());
    EXPECT_TRUE(BattleUx::IsValid());

    // Starting from 0 rather than -1 shows that the call itself writes -1 to both.
    int group = 0, place = 0;
    const Link<BattleInputEvent> input = engine::Object::Create("input")->Add<BattleInputEvent>();
    EXPECT_EQ(input->JudgeTouchMonster(group, place), BattleInputEvent::SELECT_MONSTER_INVALID);
    EXPECT_EQ(group, -1) << "a touch on a monster in the scene selects nothing";
    EXPECT_EQ(place, -1);
    // Put back to 0 so that the -1 values left by the touch call cannot satisfy the press check.
    group = place = 0;
    EXPECT_FALSE(input->JudgePressMonster(group, place));
    EXPECT_EQ(std::pair(group, place), std::pair(-1, -1));
}

TEST_F(BattleHost, TheBoxKeepsTheLastRequestAndEachIsPostedOnceARound) {
    // No UpdateBase runs between these two calls, so the start of the command menu overwrites the
    // start of the screens.
    gui().GUIStart();
    gui().CommandMenuStart();
    EXPECT_EQ(box().requestNextStatus, Req::StartBattleMenu);
    box().UpdateBase();
    EXPECT_FALSE(box().isReq);
    EXPECT_FALSE(BattleGUIMenu::Get()->GetEnableUpdateGUI()) << "the start of the screens was replaced";
    EXPECT_TRUE(gui().IsCommandMenuStarted());
    gui().CommandMenuStart();
    EXPECT_FALSE(box().isReq) << "one command menu a round";

    // The first call posts the return to the top menu and ends the started state; the repeat
    // leaves nothing extra pending after UpdateBase.
    gui().GoNextTurn();
    gui().GoNextTurn();
    EXPECT_EQ(box().requestNextStatus, Req::ReturnBattleMenuTop);
    box().UpdateBase();
    EXPECT_FALSE(box().isReq) << "the second did nothing";
    EXPECT_TRUE(BattleGUIMenu::Process()->CommandManager().GetCommand(0, Stage::Inputing).isSetted)
        << "last round's commands became this round's proposals";
    EXPECT_FALSE(gui().IsCommandMenuStarted());
    // Moving to the next turn allows the command menu to be requested again.
    gui().CommandMenuStart();
    EXPECT_EQ(box().requestNextStatus, Req::StartBattleMenu);

    gui().LevelUpStart();
    EXPECT_EQ(box().requestNextStatus, Req::StartSkillPointDivideUp);
    box().UpdateBase();
    // The first request has already been taken, so a set isReq here could only come from this
    // second call.
    gui().LevelUpStart();
    EXPECT_FALSE(box().isReq) << "the after-battle screens open once";

    // This time nothing replaces the request before UpdateBase, so the screens do start updating.
    gui().GUIStart();
    box().UpdateBase();
    EXPECT_TRUE(BattleGUIMenu::Get()->GetEnableUpdateGUI());
}

TEST_F(BattleHost, WhoCanActThisRound) {
    PartyAIBattle battle;
    // The numbers here are places in the party, despite the variable's name: GetPartyOrder turns a
    // place into a character number, and that number plus 1000 is the unit id looked up below.
    for (const int cid : {0, 1, 2}) battle.Add(GROUP_ID::HEROES, party.GetPartyOrder(cid), 20);
    BTL_CHARA_INFO& second = *kx_battle::btlChrMan().GetCharaInfoPtrUnitId(1000 + party.GetPartyOrder(1));
    BTL_CHARA_INFO& third = *kx_battle::btlChrMan().GetCharaInfoPtrUnitId(1000 + party.GetPartyOrder(2));
    EXPECT_TRUE(BattleGUIMain::CanAction(0));
    EXPECT_FALSE(BattleGUIMain::CanAction(3)) << "beyond the party";
    EXPECT_FALSE(BattleGUIMain::CanAction(-1));

    second.ai_params.status_flag = ai_param::BTL_STATUS_CONFUSE;
    EXPECT_TRUE(BattleGUIMain::CanAction(1)) << "a confused member still acts";
    // The assignment replaces the confusion flag, so the refusal comes from this status alone.
    second.ai_params.status_flag = ai_param::BTL_STATUS_MIMICRY;
    EXPECT_FALSE(BattleGUIMain::CanAction(1)) << "a transformed one does not";
    // No status was set on this member, so the zero in its hit points is what rules it out.
    third.sts_param.hp = {20, 0};
    EXPECT_FALSE(BattleGUIMain::CanAction(2));
}

TEST_F(BattleHost, ATentativeTargetGoesToTheMemberBeingCommanded) {
    PartyAIBattle battle;
    // The command menu's current order, here 1, decides which member receives the target.
    BattleCommandMenu_V2::Get()->targetPlayerOrder = 1;
    BattleGUIMain::EnemySetSelector(3, 1, 1);  // no combatant yet: nothing is written

    BTL_CHARA_INFO& member = battle.Add(GROUP_ID::HEROES, party.GetPartyOrder(1), 20);
    // The arguments end up as group, place and range: 3 is stored as MONSTERS2, -1 stays as the
    // place because no single monster is picked, and 2 is stored as GROUP.
    BattleGUIMain::EnemySetSelector(3, -1, 2);
    EXPECT_EQ(member.ai_params.target_group_id, GROUP_ID::MONSTERS2);
    EXPECT_EQ(member.ai_params.target_group_list_id, -1);
    EXPECT_EQ(member.ai_params.range, TARGET_RANGE::GROUP);
}

}  // namespace
}  // namespace kx::test
