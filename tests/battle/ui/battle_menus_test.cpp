#include <functional>
#include <set>

#include <gmock/gmock.h>

#include "app/app.hpp"
#include "app/asset/asset_manager.hpp"
#include "battle/action/data/btl_act_data.hpp"
#include "battle/core/battle_cmd.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/ui/attack_target_select_window.hpp"
#include "battle/ui/battle_command_menu.hpp"
#include "battle/ui/battle_command_routine.hpp"
#include "battle/ui/battle_gui_controller.hpp"
#include "battle/ui/battle_gui_main.hpp"
#include "battle/ui/battle_gui_menu.hpp"
#include "battle/ui/battle_monster_name.hpp"
#include "battle/ui/battle_top_menu.hpp"
#include "battle/ui/battle_utility.hpp"
#include "battle/ui/list_and_chara_select_window.hpp"
#include "battle/ui/monster_select_window.hpp"
#include "engine/core/clock.hpp"
#include "engine/scene/frame.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_label.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "port/file.hpp"
#include "save/itemdata.hpp"
#include "support/errors.hpp"
#include "support/party_ai_battle.hpp"
#include "support/party_fixture.hpp"
#include "text/desc/msg_utility.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message_resources.hpp"
#include "ui/framework/common_windows.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/tween_players.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"

namespace kx::test {
namespace {

using Stage = BattlePlayerCommandManager::InputMoves;
using Top = BattleTopMenu_V2Status;
using Commands = BattleCommandMenu_V2Status;
using T = BattleTactics;
using C = BattleCommand;

/// Where a frame of the screens stands: frames take their size as their scale, about their middle.
Rect FrameRect(const engine::Object& frame) {
    const Vec3 at = frame.position(), size = frame.worldScale();
    return {at.x - size.x * 0.5f, at.y - size.y * 0.5f, size.x, size.y};
}

bool Meet(const Rect& a, const Rect& b) { return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax(); }

/// The battle's interface scene as a battle brings it up, with a party of two who both stand in the battle.
class BattleMenus : public PartyTest {
protected:
    BattleMenus() {
        party.JoinPartyChara(1);
        for (const int cid : {2, 3}) party.LeavePartyChara(cid);
        lang_func::SetLanguageCode(LANG_USA, false);
        kx_menu::KXCommandLoad(nullptr, 196, 11, 208);  // the common messages
        GUIUtility::SetTacticsByOrder(0, PLAYER_AI_TYPE::GANGAN);
        GUIUtility::SetTacticsByOrder(1, PLAYER_AI_TYPE::LIFE);
        for (int order = 0; order < 2; ++order) battle.Add(GROUP_ID::HEROES, party.GetPartyOrder(order), 20);
        TestEngine::EveryFrame(engine::frame::Phase::Begin, [] { App::assetManager().Update(); });
        test.LoadScene("BattleScreens");
        test.LoadScene("BattleUx_V2");
        BattleGUIMenu::InitPhysicalButtonManager();
    }

    BattleTopMenu_V2& top() { return *BattleTopMenu_V2::Get(); }
    BattleCommandMenu_V2& commands() { return *BattleCommandMenu_V2::Get(); }
    BattleMenuProcess& process() { return *BattleGUIMenu::Process(); }
    const BattlePlayerCommand& decided(int order) { return process().GetDecideMoves(order); }

    /// The battle opens the round's input, as its command step does each frame until the menu has decided.
    void OpenRound() {
        BattleGUIMain::Instance()->GUIStart();
        test.Step(1);
        BattleGUIMain::Instance()->CommandMenuStart();
        ASSERT_TRUE(test.StepUntil([&] { return top().Status() == Top::WaitCommand; }));
        test.Step(kSlide);
    }

    static constexpr int kSlide = 30;  // frames for the slides to end

    std::u16string ActionText(int order) {
        const auto label = engine::scene::Find("Member" + std::to_string(order + 1) + "/Action");
        return label ? label->Get<engine::UILabel>()->text() : u"(none)";
    }

    PartyAIBattle battle;
};

TEST_F(BattleMenus, TheTopMenuShowsThePartyAndFightDecidesTwoFramesOn) {
    OpenRound();
    engine::Object& window = *top().windowControl->windowInstance;
    EXPECT_TRUE(window.Find("Member2")->active());
    EXPECT_FALSE(window.Find("Member3")->active()) << "a party of two has two panels";
    EXPECT_EQ(ActionText(0), u"Show no mercy");
    EXPECT_EQ(ActionText(1), u"Watch my back");
    EXPECT_FALSE(top().IsDecideCommand);
    test.Screenshot("battle_top_menu");

    test.TapOn("Fight");
    ASSERT_TRUE(test.StepUntil([&] { return top().Status() == Top::WaitingStartBattle; }, 3));
    EXPECT_FALSE(top().IsDecideCommand);
    test.Step(1);
    EXPECT_EQ(top().Status(), Top::InBattle);
    EXPECT_FALSE(top().IsDecideCommand);
    test.Step(1);
    EXPECT_TRUE(top().IsDecideCommand) << "set in InBattle, without waiting for a slide";
    EXPECT_EQ(top().DecideMenu(), BattleMenu::Battle);
    EXPECT_EQ(decided(0).operation, T::GanganIkouze);
    EXPECT_EQ(decided(0).command, C::Strategy);
    EXPECT_EQ(decided(1).subject, static_cast<int>(T::InochiDaijini));
    EXPECT_TRUE(decided(1).isSetted);

    // The next round starts afresh.
    BattleGUIMain::Instance()->GoNextTurn();
    test.Step(2);
    EXPECT_FALSE(top().IsDecideCommand);
    BattleGUIMain::Instance()->CommandMenuStart();
    EXPECT_TRUE(test.StepUntil([&] { return top().Status() == Top::WaitCommand; }));
}

TEST_F(BattleMenus, APartyOfThreeHasThreePanelsAndItsHelpLineUnderTheThird) {
    party.JoinPartyChara(2);
    battle.Add(GROUP_ID::HEROES, party.GetPartyOrder(2), 20);
    OpenRound();
    engine::Object& window = *top().windowControl->windowInstance;
    EXPECT_TRUE(window.Find("Member3")->active());
    EXPECT_FALSE(window.Find("Member4")->active());
    EXPECT_EQ(window.Find("Help")->position(), window.Find("Help3")->position());
    for (const char* player : {"In", "Out"}) {
        const auto& entries = window.Find(player)->Get<TweenDelayPlay>()->delayPlayTweenList;
        EXPECT_TRUE(entries[2].enable) << player;
        EXPECT_FALSE(entries[3].enable) << player << ": the fourth place does not slide";
    }
    EXPECT_TRUE(window.Find("Out")->Get<TweenDelayPlay>()->delayPlayTweenList.at(4).enable) << "the fight button does";
    // The last member's panel opens the command menu for that member alone.
    test.TapOn("Member3");
    ASSERT_TRUE(test.StepUntil([&] { return commands().Status() == Commands::WaitCommand; }));
    EXPECT_EQ(top().playerNum, 1);
    EXPECT_EQ(commands().endPlayerOrder, 3);
}

// With all four the panels fill the left column, and the help line goes to the foot of the screen: one line that
// meets no panel and no button, and never stands above the panels, over the party on the battlefield.
TEST_F(BattleMenus, APartyOfFourHasItsHelpLineOnOneLineBelowThePanelsAndTheButtons) {
    for (const int order : {2, 3}) {
        party.JoinPartyChara(order);
        battle.Add(GROUP_ID::HEROES, party.GetPartyOrder(order), 20);
    }
    OpenRound();
    ASSERT_TRUE(test.StepUntil([&] { return top().showMessage; }, 600));
    test.Step(kSlide);
    engine::Object& window = *top().windowControl->windowInstance;
    const engine::UILabel& help = *window.Find("Help")->Get<engine::UILabel>();
    const float size = help.object().worldScale().y;
    const Vec2 printed = help.PrintedSize(help.processedText()) * size;
    EXPECT_LT(printed.y, 1.5f * size) << "one line";
    const Vec3 at = help.object().position();
    const Rect line{at.x, at.y - printed.y * 0.5f, printed.x, printed.y};
    EXPECT_TRUE(line.x >= -320.0f && line.xMax() <= 320.0f && line.y >= -480.0f && line.yMax() <= 480.0f);
    EXPECT_LT(line.yMax(), FrameRect(*window.Find("Member1/Frame")).yMax()) << "above the panels";
    for (const char* part : {"Member1", "Member2", "Member3", "Member4", "Fight", "Run", "Threaten"}) {
        const std::string frame =
            std::string(part) + (std::string_view(part).starts_with("Member") ? "/Frame" : "/Background");
        EXPECT_FALSE(Meet(line, FrameRect(*window.Find(frame)))) << part;
    }
}

TEST_F(BattleMenus, TheHelpLineComesAfterThreeSecondsOfWaitingAndGoesWithTheWait) {
    OpenRound();
    const float entered = top().startWaiting;
    EXPECT_FALSE(top().showMessage);
    ASSERT_TRUE(test.StepUntil([&] { return top().showMessage; }, 600));
    EXPECT_GE(engine::clock::RealTime() - entered, top().waitingTime);
    test.TapOn("Member1");
    ASSERT_TRUE(test.StepUntil([&] { return top().Status() == Top::BattleCommandMenu; }, 4));
    EXPECT_FALSE(top().showMessage) << "it goes as soon as the menu leaves its wait";
}

TEST_F(BattleMenus, RunningAwayIsDecidedOnceThePanelsHaveGone) {
    OpenRound();
    test.TapOn("Run");
    ASSERT_TRUE(test.StepUntil([&] { return top().Status() == Top::Run; }, 4));
    EXPECT_FALSE(top().IsDecideCommand) << "the panels are still sliding out";
    ASSERT_TRUE(test.StepUntil([&] { return top().IsDecideCommand; }, kSlide));
    EXPECT_EQ(top().DecideMenu(), BattleMenu::Escape);
    EXPECT_EQ(decided(1).operation, T::InochiDaijini) << "the members' tactics are filled in";
}

TEST_F(BattleMenus, RunningAwayEndsWhicheverOfThePanelsSlidesOutLast) {
    // No delay above 0, or the longest on the panel of a member who is not there: the slide still reports.
    const std::vector<std::vector<float>> cases = {{0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, {0.02f, 0.05f, 0.08f, 2.0f, 0.1f}};
    OpenRound();
    for (const auto& delays : cases) {
        TweenDelayPlay& out = *top().windowControl->windowInstance->Find("Out")->Get<TweenDelayPlay>();
        ASSERT_EQ(out.delayPlayTweenList.size(), delays.size());
        for (size_t i = 0; i < delays.size(); ++i) out.delayPlayTweenList[i].delay = delays[i];
        test.TapOn("Threaten");
        ASSERT_TRUE(test.StepUntil([&] { return top().IsDecideCommand; }, kSlide)) << delays[3];
        EXPECT_EQ(top().DecideMenu(), BattleMenu::Threaten);
        BattleGUIMain::Instance()->GoNextTurn();
        test.Step(2);
        BattleGUIMain::Instance()->CommandMenuStart();
        ASSERT_TRUE(test.StepUntil([&] { return top().Status() == Top::WaitCommand; }));
        test.Step(kSlide);
    }
}

TEST_F(BattleMenus, EachMemberIsCommandedInTurnAndTheTopMenuComesBack) {
    OpenRound();
    test.TapOn("Member1");
    ASSERT_TRUE(test.StepUntil([&] { return commands().Status() == Commands::WaitCommand; }));
    test.Step(kSlide);
    EXPECT_EQ(top().Status(), Top::BattleCommandMenu);
    EXPECT_EQ(commands().targetPlayerOrder, 0);
    test.Screenshot("battle_command_menu");

    test.TapOn("Defence");
    ASSERT_TRUE(test.StepUntil([&] { return commands().Status() == Commands::WaitCommand; }));
    test.Step(kSlide);
    EXPECT_EQ(commands().targetPlayerOrder, 1) << "defend is decided at once and the menu moves on";
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0) << "the lock of the tap ends with the change of member";

    // Back goes to the first member, whose entry stands until it is replaced.
    test.Back();
    ASSERT_TRUE(test.StepUntil([&] { return commands().Status() == Commands::WaitCommand; }));
    test.Step(kSlide);
    EXPECT_EQ(commands().targetPlayerOrder, 0);
    test.TapOn("Charge");
    ASSERT_TRUE(test.StepUntil(
        [&] { return commands().targetPlayerOrder == 1 && commands().Status() == Commands::WaitCommand; }));
    test.Step(kSlide);

    // The last member attacks; with nothing to choose between, the target is decided in the next update.
    test.TapOn("Attack");
    ASSERT_TRUE(test.StepUntil([&] { return top().Status() == Top::WaitCommand; }));
    test.Step(kSlide);
    EXPECT_EQ(commands().Status(), Commands::End);
    EXPECT_EQ(decided(0).command, C::Store);
    EXPECT_EQ(decided(0).operation, T::MeireiSasero);
    EXPECT_EQ(decided(1).command, C::Attack);
    EXPECT_EQ(decided(1).subject, 75);
    EXPECT_TRUE(decided(1).isSetted);
    EXPECT_FALSE(process().GetPlayerMoves(1).isSetted) << "the inputs became decisions";
    EXPECT_EQ(ActionText(0), u"Psych up");

    test.TapOn("Fight");
    ASSERT_TRUE(test.StepUntil([&] { return top().IsDecideCommand; }, 4));
    EXPECT_EQ(decided(0).command, C::Store) << "fight keeps what was entered";
}

TEST_F(BattleMenus, BackFromTheCommandsBringsTheRightColumnInWithItsShape) {
    OpenRound();
    engine::Object& window = *top().windowControl->windowInstance;
    const auto y = [&](const char* name) { return window.Find(name)->position().y; };
    const float fightOverRun = y("Fight") - y("Run"), runOverThreaten = y("Run") - y("Threaten");
    test.TapOn("Member1");
    ASSERT_TRUE(test.StepUntil([&] { return commands().Status() == Commands::WaitCommand; }));
    test.Step(kSlide);
    ASSERT_LT(y("Fight"), -480.0f) << "the column is away below the screen";
    test.Back();
    // Frame by frame, the fight button neither lags nor passes behind the buttons below it.
    bool moved = false;
    for (int frame = 0; frame < 3 * kSlide; ++frame) {
        test.Step(1);
        moved = moved || y("Run") > -480.0f;
        EXPECT_NEAR(y("Fight") - y("Run"), fightOverRun, 0.5f) << "frame " << frame;
        EXPECT_NEAR(y("Run") - y("Threaten"), runOverThreaten, 0.5f) << "frame " << frame;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(top().Status(), Top::WaitCommand);
}

TEST_F(BattleMenus, AFallenMemberIsSkippedAndTheCommandBeforeItEndsTheMenu) {
    BTL_CHARA_INFO& fallen = *kx_battle::btlChrMan().GetCharaInfoPtrUnitId(1000 + party.GetPartyOrder(1));
    fallen.sts_param.hp[1] = 0;
    fallen.alive = false;
    OpenRound();
    engine::Object& window = *top().windowControl->windowInstance;
    EXPECT_FALSE(window.Find("Member2")->Get<engine::BoxCollider>()->enabled()) << "its panel takes no tap";
    EXPECT_TRUE(window.Find("Member1")->Get<engine::BoxCollider>()->enabled());
    test.TapOn("Member1");
    ASSERT_TRUE(test.StepUntil([&] { return commands().Status() == Commands::WaitCommand; }));
    test.Step(kSlide);
    EXPECT_EQ(commands().endPlayerOrder, 2);
    test.TapOn("Defence");
    ASSERT_TRUE(test.StepUntil([&] { return top().Status() == Top::WaitCommand; }));
    EXPECT_EQ(decided(0).command, C::Guard) << "no one after it can act: the menu ends with the choice";
    EXPECT_EQ(commands().Status(), Commands::End);
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
}

TEST_F(BattleMenus, EveryFallenMembersOrderIsDimmedAlikeAndComesBackWhiteWhenHeRises) {
    const auto colour = [](int order) {
        return engine::scene::Find("Member" + std::to_string(order + 1) + "/Action")->Get<engine::UILabel>()->color;
    };
    const auto nextRound = [&] {
        BattleGUIMain::Instance()->GoNextTurn();
        test.Step(2);
        BattleGUIMain::Instance()->CommandMenuStart();
        ASSERT_TRUE(test.StepUntil([&] { return top().Status() == Top::WaitCommand; }));
        test.Step(kSlide);
    };
    const auto fall = [&](int order, bool fallen) {
        BTL_CHARA_INFO& info = *kx_battle::btlChrMan().GetCharaInfoPtrUnitId(1000 + party.GetPartyOrder(order));
        info.sts_param.hp[1] = fallen ? 0 : 10;
        info.alive = !fallen;
    };

    // The companion is given a new order, which shows green, and both fall in that round; the hero's order was his
    // tactics as before.
    OpenRound();
    test.TapOn("Member2");
    ASSERT_TRUE(test.StepUntil([&] { return commands().Status() == Commands::WaitCommand; }));
    test.Step(kSlide);
    test.TapOn("Defence");
    ASSERT_TRUE(test.StepUntil([&] { return top().Status() == Top::WaitCommand; }));
    test.Step(kSlide);
    ASSERT_NE(colour(1), engine::kWhite) << "a changed order stands out";
    test.TapOn("Fight");
    ASSERT_TRUE(test.StepUntil([&] { return top().IsDecideCommand; }, 4));
    fall(0, true);
    fall(1, true);

    for (int round = 0; round < 2; ++round) {
        nextRound();
        EXPECT_EQ(colour(1), colour(0)) << "round " << round << ": both rows dimmed alike";
        EXPECT_LT(colour(1).g, 0.8f) << "round " << round;
        test.TapOn("Fight");
        ASSERT_TRUE(test.StepUntil([&] { return top().IsDecideCommand; }, 4));
    }

    fall(1, false);
    nextRound();
    EXPECT_EQ(colour(1), engine::kWhite) << "risen again with the order of the round before, unchanged";
}

TEST_F(BattleMenus, BackOnTheFirstMemberEndsTheMenuWithWhatWasEntered) {
    OpenRound();
    test.TapOn("Member2");
    ASSERT_TRUE(test.StepUntil([&] { return commands().Status() == Commands::WaitCommand; }));
    test.Step(kSlide);
    EXPECT_EQ(commands().endPlayerOrder, 2) << "from the tapped member to the last";
    EXPECT_TRUE(commands().IsThereBackOrBackClose());
    EXPECT_FALSE(BattleGUIMenu::Get()->CanOpenQuitDialog());
    test.Back();
    ASSERT_TRUE(test.StepUntil([&] { return top().Status() == Top::WaitCommand; }));
    test.Step(kSlide);
    EXPECT_FALSE(decided(1).isSetted);
    EXPECT_FALSE(commands().IsThereBackOrBackClose());
}

TEST_F(BattleMenus, WithoutTheCommandButtonsATapOnAMemberComesStraightBack) {
    commands().windowControl->windowPrefabFilename = "Battle/NoSuchCommands";
    commands().windowControl->UpdateRealWindowPrefabFilename();
    OpenRound();
    test.TapOn("Member1");
    ASSERT_TRUE(test.StepUntil([&] { return commands().Status() == Commands::End; }));
    ASSERT_TRUE(test.StepUntil([&] { return top().Status() == Top::WaitCommand; }));
    EXPECT_THAT(TakeErrorText(), testing::HasSubstr("Ux/Battle/NoSuchCommands"));
}

TEST_F(BattleMenus, WithoutItsWindowTheTopMenuLetsTheMembersActByTheirTactics) {
    top().windowControl->windowPrefabFilename = "Battle/NoSuchMenu";
    top().windowControl->UpdateRealWindowPrefabFilename();
    BattleGUIMain::Instance()->GUIStart();
    test.Step(1);
    BattleGUIMain::Instance()->CommandMenuStart();
    ASSERT_TRUE(test.StepUntil([&] { return top().IsDecideCommand; }));
    EXPECT_EQ(top().DecideMenu(), BattleMenu::Battle);
    EXPECT_EQ(decided(0).operation, T::GanganIkouze);
    EXPECT_TRUE(decided(1).isSetted);
    EXPECT_THAT(TakeErrorText(), testing::HasSubstr("Ux/Battle/NoSuchMenu"));
}

/// A round on a battle of one monster in the first group and two in the second.
class BattleRound : public BattleMenus {
protected:
    BattleRound() {
        file::ChangeDir("bin_ext/");
        kx_battle_data::btlMonsterParam().Load(FileBytePtr());
        kx_battle::monsterAI().Load(FileBytePtr(), kx_battle_data::btlMonsterParam());
        file::ChangeDir();
        Monster(GROUP_ID::MONSTERS1, 0, 0);
        Monster(GROUP_ID::MONSTERS2, 0, 1);
        Monster(GROUP_ID::MONSTERS2, 1, 2);
    }

    void Monster(GROUP_ID group, int place, int subId) {
        BTL_CHARA_INFO& monster = battle.Add(group, place, 5);
        monster.unit_id = monster.first_unit_id = 101;  // the Downs' first monster
        monster.monster_sub_id = static_cast<int16_t>(subId);
    }

    void TapAndSettle(std::string_view name) {
        test.TapOn(name);
        test.Step(kSlide);
    }
};

TEST_F(BattleRound, TheHeroPagesToTheSecondMonsterOfAGroupAndTheCompanionDefends) {
    mgCMemory stack;
    mloop::LoadWordArticlePack(&stack, {});  // the monsters' names
    BattleGUIMain& gui = *BattleGUIMain::Instance();
    BattleGUIController& box = *BattleGUIController::Get();
    gui.GUIStart();
    gui.CommandMenuStart();
    EXPECT_EQ(box.requestNextStatus, BattleGUIController::Req::StartBattleMenu) << "the box keeps the last post";
    ASSERT_TRUE(test.StepUntil([&] { return top().Status() == Top::WaitCommand; }));
    test.Step(kSlide);

    TapAndSettle("Member1");
    ASSERT_EQ(commands().Status(), Commands::WaitCommand);
    TapAndSettle("Attack");
    ASSERT_EQ(commands().Status(), Commands::Attack) << "three monsters to choose from";
    TapAndSettle("LR_button02/Right");  // the second group's second monster, which lights that group
    TapAndSettle("btn_mons02");         // a tap on the lit group decides
    ASSERT_EQ(commands().targetPlayerOrder, 1);
    ASSERT_EQ(commands().Status(), Commands::WaitCommand);
    TapAndSettle("Defence");
    ASSERT_EQ(top().Status(), Top::WaitCommand);
    // The hero's panel is too narrow for the whole of his command at its size: it is drawn smaller on one line, with
    // the letter that tells the monster from the other.
    const auto action = engine::scene::Find("Member1/Action")->Get<engine::UILabel>();
    EXPECT_EQ(engine::ToUtf8(action->processedText()), "Attack\u25B6Tussock Hopper B");
    test.TapOn("Fight");
    ASSERT_TRUE(test.StepUntil([&] { return top().Status() == Top::WaitingStartBattle; }, 3));
    test.Step(1);
    EXPECT_FALSE(top().IsDecideCommand);
    test.Step(1);
    ASSERT_TRUE(top().IsDecideCommand);
    EXPECT_EQ(top().DecideMenu(), BattleMenu::Battle);
    const int second = BattleUtility::GetNthGroupListId(3, 1);
    const auto fields = [](const BattlePlayerCommand& r) {
        return std::tuple(r.operation, r.command, r.subject, r.targetGroupId, static_cast<int>(r.targetGroupListId),
                          r.isSetted);
    };
    EXPECT_EQ(fields(decided(0)), std::tuple(T::MeireiSasero, C::Attack, 75, 3, second, true));
    EXPECT_EQ(fields(decided(1)), std::tuple(T::MeireiSasero, C::Guard, 0, -1, -1, true));

    gui.GoNextTurn();
    gui.GoNextTurn();
    EXPECT_EQ(box.requestNextStatus, BattleGUIController::Req::ReturnBattleMenuTop);
    box.UpdateBase();
    gui.GoNextTurn();
    EXPECT_FALSE(box.isReq) << "one hand-over a round";
}

TEST_F(BattleRound, ALoneMonsterIsAttackedAtOnceAndBackingOutOfAChoiceLeavesTheRecord) {
    OpenRound();
    TapAndSettle("Member1");
    // The companion backs out of its target choice: its proposal stands.
    TapAndSettle("Charge");
    const BattlePlayerCommand before = process().GetValidPlayerMovesInputing(1);
    TapAndSettle("Attack");
    ASSERT_EQ(commands().Status(), Commands::Attack);
    test.Back();
    test.Step(kSlide);
    EXPECT_EQ(commands().Status(), Commands::WaitCommand);
    EXPECT_EQ(process().GetValidPlayerMovesInputing(1), before);
    EXPECT_EQ(commands().targetPlayerOrder, 1);

    // With one monster left the attack needs no choice: it is decided in the next update.
    for (BTL_CHARA_INFO& c : kx_battle::btlChrMan().battle_chara)
        if (c.IsSide() == 1 && c.group_id != GROUP_ID::MONSTERS1) c.alive = false;
    test.TapOn("Attack");
    ASSERT_TRUE(test.StepUntil([&] { return commands().Status() == Commands::Attack; }, 3));
    EXPECT_FALSE(MonsterSelectWindow::Instance()->targetSelectWindow->windowInstance &&
                 MonsterSelectWindow::Instance()->targetSelectWindow->GetMoveWindowFactor() > 0.0f)
        << "the target-select window stays away";
    ASSERT_TRUE(test.StepUntil([&] { return top().Status() == Top::WaitCommand; }));
    EXPECT_EQ(decided(1).command, C::Attack);
    EXPECT_EQ(decided(1).targetGroupId, 2);
    EXPECT_EQ(decided(1).targetGroupListId, 0);
}

TEST_F(BattleRound, WithoutTheGroupButtonsAnAttackIsTakenBackToTheCommands) {
    AttackTargetSelectWindow& buttons = *MonsterSelectWindow::Instance()->targetSelectWindow;
    buttons.windowPrefabFilename = "Battle/NoSuchButtons";
    buttons.UpdateRealWindowPrefabFilename();
    OpenRound();
    TapAndSettle("Member1");
    TapAndSettle("Attack");
    ASSERT_EQ(commands().Status(), Commands::Attack);
    test.Back();
    test.Step(kSlide);
    EXPECT_EQ(commands().Status(), Commands::WaitCommand);
    EXPECT_FALSE(process().GetValidPlayerMovesInputing(0).command == C::Attack) << "nothing was aimed at";
    const std::string errors = TakeErrorText();
    EXPECT_THAT(errors, testing::HasSubstr("Ux/Battle/NoSuchButtons"));
    EXPECT_THAT(errors, testing::Not(testing::HasSubstr("null"))) << errors;
}

TEST_F(BattleRound, TheTeamCallRecordsTheSkillAndTheTeamThatWasChosen) {
    constexpr int kTeamCall = 269;
    // The button that was chosen, and the team that is called: no choice counts as the first team.
    for (const auto& [button, team] : {std::pair(1, 1), std::pair(-1, 0)}) {
        OpenRound();
        TapAndSettle("Member2");
        TapAndSettle("Special");
        ASSERT_EQ(commands().Status(), Commands::Skill);
        commands().listAndCharWindow->result()->UseSkillId(kTeamCall);
        // The skill list calls this for the team call.
        BattleCommandMenuSkill& skills = *BattleCommandMenuSkill::Get();
        skills.ToUseWithMonsterTeamSelect();
        const PrefabChildTag& faces = *commands().listAndCharWindow->windowPrefabTag->prefabChildList[3];
        EXPECT_EQ(faces.textList[1]->text(), MsgUtility::GetActionName(kTeamCall).value_or(u"") + u": which team?");
        test.Step(kSlide);
        EXPECT_EQ(commands().Status(), Commands::Skill) << "the team buttons wait for a choice";

        auto& panel = *engine::scene::Find("TeamPict")->Get<UIAreaItemPanelRadioButton>();
        panel.selectButtonIndex = button;
        skills.WhenClickTeamButton();
        ASSERT_TRUE(test.StepUntil([&] { return top().Status() == Top::WaitCommand; }));
        EXPECT_EQ(battle_cmd::KXCmdBattleMan().NowCallTeam(), team) << button;
        EXPECT_EQ(decided(1).command, C::Ability);
        EXPECT_EQ(decided(1).subject, kTeamCall);
        battle_cmd::KXCmdBattleMan().CancelCallTeam();
        BattleGUIMain::Instance()->GoNextTurn();
        test.Step(2);
    }
}

TEST_F(BattleRound, ASpellOnEveryMonsterIsAimedAtNoOneInParticular) {
    int spell = -1;
    for (int id = 1; id < 700 && spell < 0; ++id)
        if (const ACTION_DATA* const data = btl_act::bactGetActionData(id);
            data && data->actionType == ACTION_TYPE::SPELL && data->range == TARGET_RANGE::ALL &&
            data->direction == TARGET_DIR::ENEMY)
            spell = id;
    ASSERT_GT(spell, 0);
    const Link<ListAndCharaSelectWindow> list = engine::Object::Create("list")->Add<ListAndCharaSelectWindow>();
    list->result()->UseMagicId(spell);
    commands().listAndCharWindow = list;
    OpenRound();
    TapAndSettle("Member2");
    TapAndSettle("Magic");
    ASSERT_EQ(commands().Status(), Commands::Magic);
    // The spell list calls this for a spell on the monsters.
    BattleCommandMenuMagic::Get()->ToUseWithEnemySelect();
    ASSERT_TRUE(test.StepUntil([&] { return top().Status() == Top::WaitCommand; }));
    const BattlePlayerCommand& record = decided(1);
    EXPECT_EQ(
        std::tuple(record.command, record.subject, record.targetGroupId, static_cast<int>(record.targetGroupListId)),
        std::tuple(C::Spell, spell, -1, -1));
}

/// A choice that a list makes of its command's flow, as the list's own buttons and taps make it.
struct ListChoice {
    const char* name;
    const char* button;  // the command button that opens the list
    Commands status;     // the command menu's while the list is open
    bool decidedBefore;  // a choice was made and heard first, rather than the back key
    void (*choose)();
};

void PrintTo(const ListChoice& c, std::ostream* out) { *out << c.name; }

/// A list that has been left, by the back key or by a choice, slides out and can still be tapped on the way.
class ListLeft : public BattleRound, public testing::WithParamInterface<ListChoice> {};

// The tactics list, backed out of, took a tap on its change button as it slid out: its flow, no longer the screen
// on top, went back once more and took the command menu off the back key's stack. The spell list opened after it
// went back to the top menu, and the command menu waited for the spell list for ever.
TEST_P(ListLeft, HearsNoChoiceAndTheCommandMenuKeepsTheBackKey) {
    const ListChoice& c = GetParam();
    OpenRound();
    TapAndSettle("Member1");
    const BattlePlayerCommand before = process().GetValidPlayerMovesInputing(0);
    TapAndSettle(c.button);
    ASSERT_EQ(commands().Status(), c.status);
    if (c.decidedBefore) {
        c.choose();
        test.Step(1);
    } else {
        test.Back();
    }
    c.choose();
    test.Step(kSlide);

    EXPECT_EQ(BattleGUIMenu::Get()->GetCurrentMenuName(), commands().object().name);
    EXPECT_EQ(commands().Status(), Commands::WaitCommand);
    EXPECT_EQ(commands().targetPlayerOrder, c.decidedBefore ? 1 : 0);
    if (!c.decidedBefore) EXPECT_EQ(process().GetValidPlayerMovesInputing(0), before) << "nothing was chosen";
    EXPECT_FALSE(MonsterSelectWindow::Instance()->targetSelectWindow->GetMoveWindowFactor() > 0.0f)
        << "no target choice opened";
    EXPECT_FALSE(commands().listAndCharWindow->IsDispPartySelectWindow()) << "nor the member choice";
    EXPECT_FALSE(commands().listAndCharWindow->IsDispMonsterTeamSelectWindow()) << "nor the team choice";

    // The next list goes back to the command menu.
    TapAndSettle("Magic");
    ASSERT_EQ(commands().Status(), Commands::Magic);
    test.Back();
    test.Step(kSlide);
    EXPECT_EQ(commands().Status(), Commands::WaitCommand);
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
}

using Magic = BattleCommandMenuMagic;
using Skill = BattleCommandMenuSkill;
using Tool = BattleCommandMenuTool;
INSTANTIATE_TEST_SUITE_P(
    BattleMenus, ListLeft,
    testing::Values(
        ListChoice{"TacticsAfterBack", "Strategy", Commands::Strategy, false,
                   [] { BattleCommandMenuStrategy::Get()->DecidePlayerStrategy(); }},
        ListChoice{"TacticsTwice", "Strategy", Commands::Strategy, true,
                   [] { BattleCommandMenuStrategy::Get()->DecidePlayerStrategy(); }},
        ListChoice{"SpellOnSelfAfterBack", "Magic", Commands::Magic, false, [] { Magic::Get()->ToUseParty(); }},
        ListChoice{"SpellOnAllAfterBack", "Magic", Commands::Magic, false, [] { Magic::Get()->ToUseNoTargetSelect(); }},
        ListChoice{"SpellOnOneAfterBack", "Magic", Commands::Magic, false, [] { Magic::Get()->ToUseWithSelect(); }},
        ListChoice{"SpellOnAMonsterAfterBack", "Magic", Commands::Magic, false,
                   [] { Magic::Get()->ToUseWithEnemySelect(); }},
        ListChoice{"SpellTwice", "Magic", Commands::Magic, true, [] { Magic::Get()->ToUseParty(); }},
        ListChoice{"SkillOnAMonsterAfterBack", "Special", Commands::Skill, false,
                   [] { Skill::Get()->ToUseWithEnemySelect(); }},
        ListChoice{"TeamCallAfterBack", "Special", Commands::Skill, false,
                   [] { Skill::Get()->ToUseWithMonsterTeamSelect(); }},
        ListChoice{"SkillTwice", "Special", Commands::Skill, true, [] { Skill::Get()->ToUseNoTargetSelect(); }},
        ListChoice{"ItemOnSelfAfterBack", "Item", Commands::Tool, false, [] { Tool::Get()->ToUseParty(); }},
        ListChoice{"ItemOnOneAfterBack", "Item", Commands::Tool, false, [] { Tool::Get()->ToUseWithSelect(); }},
        ListChoice{"ItemOnAMonsterAfterBack", "Item", Commands::Tool, false,
                   [] { Tool::Get()->ToUseWithEnemySelect(); }},
        ListChoice{"EquipAfterBack", "Item", Commands::Tool, false, [] { Tool::Get()->ToEquip(); }},
        ListChoice{"UnequipAfterBack", "Item", Commands::Tool, false, [] { Tool::Get()->ToUnequip(); }},
        ListChoice{"ItemTwice", "Item", Commands::Tool, true, [] { Tool::Get()->ToUseParty(); }}),
    [](const testing::TestParamInfo<ListChoice>& info) { return std::string(info.param.name); });

/// The first action of the kind that is aimed at one monster; -1 without one.
int FirstOnOneMonster(ACTION_TYPE type) {
    for (int id = 1; id < 700; ++id)
        if (const ACTION_DATA* const data = btl_act::bactGetActionData(id); data && data->actionType == type &&
                                                                            data->range == TARGET_RANGE::ONE &&
                                                                            data->direction == TARGET_DIR::ENEMY)
            return id;
    return -1;
}

// Back from the target choice of a spell, a skill or an item, or from the team call's choice of a team, went on as
// if the choice had been made: the flow, told that the choice was over, recorded the command on the monster lit
// last (or called the team) and left the list.
TEST_F(BattleRound, BackFromAListsTargetChoiceGoesBackToTheListAndRecordsNothing) {
    int item = -1;
    for (int no = 1; no < 1000 && item < 0; ++no)
        if (const ACTION_DATA* const data = btl_act::bactGetActionData(itemdata::GetActionBattleID(no));
            data && data->range == TARGET_RANGE::ONE && data->direction == TARGET_DIR::ENEMY)
            item = no;
    const int spell = FirstOnOneMonster(ACTION_TYPE::SPELL), skill = FirstOnOneMonster(ACTION_TYPE::SKILL);
    ASSERT_GT(std::min({item, spell, skill}), 0);
    struct Case {
        const char* name;
        const char* button;
        Commands status;
        std::function<void(BattleListResult&)> choose;
        void (*open)();
    };
    const Case cases[] = {
        {"spell", "Magic", Commands::Magic, [&](BattleListResult& r) { r.UseMagicId(spell); },
         [] { Magic::Get()->ToUseWithEnemySelect(); }},
        {"skill", "Special", Commands::Skill, [&](BattleListResult& r) { r.UseSkillId(skill); },
         [] { Skill::Get()->ToUseWithEnemySelect(); }},
        {"team call", "Special", Commands::Skill, [](BattleListResult& r) { r.UseSkillId(269); },
         [] { Skill::Get()->ToUseWithMonsterTeamSelect(); }},
        {"item", "Item", Commands::Tool, [&](BattleListResult& r) { r.UseItemId(item); },
         [] { Tool::Get()->ToUseWithEnemySelect(); }},
    };
    OpenRound();
    TapAndSettle("Member1");
    const BattlePlayerCommand before = process().GetValidPlayerMovesInputing(0);
    for (const Case& c : cases) {
        TapAndSettle(c.button);
        c.choose(*commands().listAndCharWindow->result());
        c.open();  // as the list calls it
        test.Step(kSlide);
        test.Back();
        test.Step(kSlide);
        EXPECT_EQ(commands().Status(), c.status) << c.name << ": back in the list";
        EXPECT_EQ(process().GetValidPlayerMovesInputing(0), before) << c.name;
        EXPECT_EQ(battle_cmd::KXCmdBattleMan().NowCallTeam(), -1) << c.name;
        test.Back();
        test.Step(kSlide);
        ASSERT_EQ(commands().Status(), Commands::WaitCommand) << c.name;
    }
}

// The same of the member choice inside a list: a member tapped twice as the choice slides out after a back.
TEST_F(BattleRound, AMemberChoiceLeftByTheBackKeyDecidesNothingAsItSlidesOut) {
    struct Case {
        const char* button;
        Commands status;
        void (*open)();
        void (*decide)();
    };
    const Case cases[] = {
        {"Magic", Commands::Magic, [] { Magic::Get()->ToUseWithSelect(); },
         [] { Magic::Get()->DecidePartyCharacter(); }},
        {"Special", Commands::Skill, [] { Skill::Get()->ToUseWithSelect(); },
         [] { Skill::Get()->DecidePartyCharacter(); }},
        {"Item", Commands::Tool, [] { Tool::Get()->ToUseWithSelect(); }, [] { Tool::Get()->DecidePartyCharacter(); }},
    };
    OpenRound();
    TapAndSettle("Member1");
    const BattlePlayerCommand before = process().GetValidPlayerMovesInputing(0);
    for (const Case& c : cases) {
        TapAndSettle(c.button);
        c.open();  // as the list calls it for a choice on one member
        test.Step(kSlide);
        ASSERT_TRUE(commands().listAndCharWindow->IsDispPartySelectWindow()) << c.button;
        test.Back();
        c.decide();
        test.Step(kSlide);
        EXPECT_EQ(process().GetValidPlayerMovesInputing(0), before) << c.button;
        EXPECT_EQ(commands().Status(), c.status) << c.button << ": back in the list";
        EXPECT_FALSE(commands().listAndCharWindow->IsDispPartySelectWindow()) << c.button;
        test.Back();
        test.Step(kSlide);
        ASSERT_EQ(commands().Status(), Commands::WaitCommand) << c.button;
    }
}

// The target choice, backed out of, slid out under a tap on a group button, which lit its monsters again, and a
// second tap decided the target that the player had gone back from: of an attack at the command buttons, of a spell
// in the spell list.
TEST_F(BattleRound, ATargetChoiceLeftByTheBackKeyDecidesNothingAsItSlidesOut) {
    const int spell = FirstOnOneMonster(ACTION_TYPE::SPELL);
    ASSERT_GT(spell, 0);
    AttackTargetSelectWindow& buttons = *MonsterSelectWindow::Instance()->targetSelectWindow;
    OpenRound();
    TapAndSettle("Member1");
    const BattlePlayerCommand before = process().GetValidPlayerMovesInputing(0);
    const auto backAndTapAGroup = [&] {
        ASSERT_GT(buttons.GetMoveWindowFactor(), 0.0f) << "the choice is open";
        test.Back();
        buttons.WhenPressTrueGroupButton();
        buttons.WhenClickGroupButton();
        test.Step(kSlide);
        EXPECT_EQ(process().GetValidPlayerMovesInputing(0), before);
        EXPECT_EQ(commands().targetPlayerOrder, 0);
        EXPECT_EQ(MonsterSelectWindow::Instance()->selectRange(), TARGET_RANGE::NONE) << "no monster is lit";
    };

    TapAndSettle("Attack");
    ASSERT_EQ(commands().Status(), Commands::Attack);
    backAndTapAGroup();
    EXPECT_EQ(commands().Status(), Commands::WaitCommand);

    TapAndSettle("Magic");
    commands().listAndCharWindow->result()->UseMagicId(spell);
    BattleCommandMenuMagic::Get()->ToUseWithEnemySelect();  // as the spell list calls it
    test.Step(kSlide);
    backAndTapAGroup();
    EXPECT_EQ(commands().Status(), Commands::Magic) << "back in the spell list";
}

// A member's mark on the monster he chose was drawn over the description of the spell that the next member touched.
TEST_F(BattleMenus, TheMembersMarksOnTheMonstersLieUnderTheListsAndTheirDescriptions) {
    const engine::Object* const marks = engine::scene::Find("TargetPanel/Histories");
    const engine::Object* const lists = engine::scene::Find("ListPanel/ListAndChara");
    ASSERT_TRUE(marks && lists);
    EXPECT_GT(marks->position().z, lists->position().z) << "the lower z is drawn on top";
}

TEST_F(BattleMenus, AFallenMembersConditionLiesOverItsOwnTabAlone) {
    BTL_CHARA_INFO& hero = *kx_battle::btlChrMan().GetCharaInfoPtrScene(party.GetPartyOrder(0));
    hero.sts_param.hp[1] = 0;
    hero.alive = false;
    OpenRound();
    top().characterTabStatus->UpdateDisp();
    test.Step(2);  // the rows follow the tabs' names after the frame's updates

    engine::Object& tabs = *top().characterTab->windowInstance;
    engine::Object* const box = top().characterTabStatus->windowInstance->Find("Row1/Box");
    ASSERT_TRUE(box && box->activeInScene()) << "the hero's condition shows";
    const Rect condition = FrameRect(*box), own = FrameRect(*tabs.Find("Chara1/Background"));
    EXPECT_GE(condition.x, own.x);
    EXPECT_LE(condition.xMax(), own.xMax()) << "not into the next member's tab";
    EXPECT_FALSE(Meet(condition, FrameRect(*tabs.Find("Chara2/Background"))));
}

TEST_F(BattleRound, TheMonstersNamesKeepClearOfThePartysTabsAndOfTheHeading) {
    for (const int cid : {2, 3}) {
        party.JoinPartyChara(cid);
        battle.Add(GROUP_ID::HEROES, party.GetPartyOrder(cid), 20);
    }
    Monster(GROUP_ID::MONSTERS3, 0, 0);  // three groups: the names stand at both heights
    OpenRound();

    const auto tabs = [&] {
        std::vector<Rect> rects;
        engine::Object& window = *top().characterTab->windowInstance;
        for (int tab = 1; tab <= 4; ++tab) {
            const engine::Object* const background = window.Find("Chara" + std::to_string(tab) + "/Background");
            if (background && background->activeInScene()) rects.push_back(FrameRect(*background));
        }
        return rects;
    };
    const auto names = [&] {
        std::vector<Rect> rects;
        for (const auto& part : BattleMonsterName::Get()->windowControl->windowPrefabTag->prefabChildList)
            if (part && part->object().activeInScene()) rects.push_back(FrameRect(part->spriteList[0]->object()));
        return rects;
    };
    const auto heights = [&] {
        std::set<float> ys;
        for (const auto& part : BattleMonsterName::Get()->windowControl->windowPrefabTag->prefabChildList)
            if (part && part->object().activeInScene()) ys.insert(part->object().localPosition().y);
        return ys;
    };
    ASSERT_EQ(tabs().size(), 4u);
    ASSERT_EQ(names().size(), 3u);
    EXPECT_EQ(heights().size(), 2u);
    for (const Rect& name : names())
        for (const Rect& tab : tabs()) EXPECT_FALSE(Meet(name, tab)) << "a name over a tab at the round's start";

    // The target choice brings the heading in over the tabs; the names stay where they were.
    TapAndSettle("Member1");
    TapAndSettle("Attack");
    ASSERT_EQ(commands().Status(), Commands::Attack);
    const engine::Object* const heading = commands().GetTitleScreen()->windowInstance->Find("Title/Frame");
    ASSERT_TRUE(heading);
    for (const Rect& name : names()) {
        EXPECT_FALSE(Meet(name, FrameRect(*heading))) << "a name under the heading";
        for (const Rect& tab : tabs()) EXPECT_FALSE(Meet(name, tab)) << "a name over a tab in the target choice";
    }
}

TEST_F(BattleRound, TheMonstersNamesAreHiddenOnceTheyHaveSlidOutAndShownAgainOnTheNextTurn) {
    OpenRound();
    const auto shownNames = [] {
        int count = 0;
        for (const auto& part : BattleMonsterName::Get()->windowControl->windowPrefabTag->prefabChildList)
            count += part && part->object().activeInScene();
        return count;
    };
    ASSERT_EQ(shownNames(), 2);
    // The round's commands are decided: the names slide up and stay out of the action cameras' pictures, whose
    // monsters they would otherwise follow.
    test.TapOn("Fight");
    ASSERT_TRUE(test.StepUntil([&] { return top().IsDecideCommand; }, 10));
    test.Step(kSlide);
    EXPECT_EQ(shownNames(), 0);
    // The next turn's top menu names the living groups again as they slide in.
    BattleMonsterName::SetWindowMonsterName();
    BattleMonsterName::MoveWindow(true);
    test.Step(kSlide);
    EXPECT_EQ(shownNames(), 2);
}

}  // namespace
}  // namespace kx::test
