#include <gmock/gmock.h>

#include "app/app.hpp"
#include "app/asset/asset_manager.hpp"
#include "battle/ui/battle_command_menu.hpp"
#include "battle/ui/battle_command_routine.hpp"
#include "battle/ui/battle_gui_main.hpp"
#include "battle/ui/battle_gui_menu.hpp"
#include "battle/ui/battle_top_menu.hpp"
#include "battle/ui/list_and_chara_select_window.hpp"
#include "engine/scene/frame.hpp"
#include "engine/ui/ui_camera.hpp"
#include "sound/front/kx_sound.hpp"
#include "support/party_ai_battle.hpp"
#include "text/desc/msg_utility.hpp"
#include "text/lang/lang_func.hpp"

#include "battle_ui_fixture.hpp"

namespace kx::test {
namespace {

using Top = BattleTopMenu_V2Status;
using Commands = BattleCommandMenu_V2Status;
using Tool = BattleCommandMenuToolStatus;

/// A round of the hero, the companion and Tansy, whom a curse can hold, each of the two with the cursed buckler to
/// put on, in the battle's interface with the message window over it.
class BattleCurse : public BattleUiTest {
protected:
    BattleCurse() {
        party.JoinPartyChara(kTansy);
        party.LeavePartyChara(3);
        lang_func::SetLanguageCode(LANG_USA, false);
        for (int order = 0; order < 3; ++order) battle.Add(GROUP_ID::HEROES, party.GetPartyOrder(order), 20);
        for (const int cid : {0, kTansy}) party.GetItem(cid, kCursedBuckler, 1);
        kx_menu::KXCommandLoad(nullptr, 196, 11, 208);  // the common messages
        TestEngine::EveryFrame(engine::frame::Phase::Begin, [] { App::assetManager().Update(); });
        game.LoadScene("BattleScreens");
        game.LoadScene("BattleUx_V2");
        // The message window stays in the test's own root: put that where the scene's stands, over the screens.
        engine::scene::Find(MessageWindowManager::ROOT_NAME)
            ->set_localPosition(engine::scene::Find("BattleUx_V2/MessageWindowRoot")->position());
        BattleGUIMenu::InitPhysicalButtonManager();
        BattleGUIMain::Instance()->GUIStart();
        game.Step(1);
        BattleGUIMain::Instance()->CommandMenuStart();
        EXPECT_TRUE(game.StepUntil([&] { return top().Status() == Top::WaitCommand; }));
        game.Step(kSlide);
    }

    static constexpr int kTansy = 2;
    static constexpr int kSlide = 30;  // frames for the slides to end

    BattleTopMenu_V2& top() { return *BattleTopMenu_V2::Get(); }
    BattleCommandMenu_V2& commands() { return *BattleCommandMenu_V2::Get(); }
    const BattleListResult& result() { return *commands().listAndCharWindow->result(); }
    int Worn(int cid) { return party.GetNowEquipNo(cid, user_param::equip_type_convert2(kCursedBuckler)); }

    /// The open message window's text, empty while it is closed.
    std::string Message() { return control().IsOpened() ? engine::ToUtf8(window().GetLabelText()) : ""; }
    void TapAndSettle(std::string_view name) {
        game.TapOn(name);
        game.Step(kSlide);
    }
    /// Opens the current member's item list and presses the equip or unequip button of its first row.
    void ChangeFirstItem() {
        TapAndSettle("Item");
        ASSERT_EQ(commands().Status(), Commands::Tool);
        TapAndSettle("ItemList/List/Page0/Items/Row0");
        game.TapOn("UseButton/Pair/Right");
    }
    /// Steps until the curse's message shows; true if its sound was playing first, with no message yet.
    bool HeardThenShown() {
        const bool heard = kx_sound::CurseSePlaying() && kx_sound::IsNowPlayingStreamingMe() && Message().empty();
        return game.StepUntil([&] { return !Message().empty(); }, 600) && heard;
    }
    void CloseMessage() {
        game.Step(kSlide);
        game.Tap(At(0, 300));
        game.Step(kSlide);
    }
    static std::string Buckler() { return engine::ToUtf8(MsgUtility::GetNameStringForItem(kCursedBuckler)); }

    PartyAIBattle battle;
};

TEST_F(BattleCurse, TheHeroHearsTheCurseThatCannotHoldHimAndIsBackAtHisCommands) {
    TapAndSettle("Member1");
    ChangeFirstItem();
    EXPECT_TRUE(HeardThenShown()) << "the message waits for the sound";
    EXPECT_THAT(Message(), testing::StartsWith("A chill runs from the " + Buckler())) << "1048";
    EXPECT_TRUE(result().IsDecide());
    CloseMessage();
    EXPECT_EQ(commands().Status(), Commands::WaitCommand) << "the list closed";
    EXPECT_EQ(commands().targetPlayerOrder, 0) << "equipping takes no turn";
    EXPECT_EQ(Worn(0), kCursedBuckler);
}

TEST_F(BattleCurse, TansyIsHeldByTheCurseAndCannotTakeTheBucklerOffAgain) {
    TapAndSettle("Member1");
    TapAndSettle("Defence");
    TapAndSettle("Defence");
    ASSERT_EQ(commands().targetPlayerOrder, 2);
    ChangeFirstItem();
    EXPECT_TRUE(HeardThenShown());
    EXPECT_THAT(Message(), testing::HasSubstr("closes tight with a cold touch")) << "1236";
    EXPECT_FALSE(result().IsDecide());
    CloseMessage();
    EXPECT_EQ(commands().Status(), Commands::WaitCommand) << "the list closed all the same";
    EXPECT_EQ(commands().targetPlayerOrder, 2);
    EXPECT_EQ(Worn(kTansy), kCursedBuckler);

    // Taking it off: the worn buckler is named and stays, and the list stays open for another choice.
    ChangeFirstItem();
    EXPECT_TRUE(HeardThenShown());
    EXPECT_THAT(Message(), testing::StartsWith("The " + Buckler() + " is cursed and will not come off")) << "1233";
    CloseMessage();
    EXPECT_EQ(commands().Status(), Commands::Tool) << "the list is still open";
    EXPECT_EQ(BattleCommandMenuTool::Get()->Status(), Tool::WaitCommand);
    EXPECT_FALSE(result().IsDecide());
    EXPECT_EQ(Worn(kTansy), kCursedBuckler);
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
}

}  // namespace
}  // namespace kx::test
