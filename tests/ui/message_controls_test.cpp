/*
 * Checks three helpers of the message system: the two-button choice, the second message panel and
 * the money display. The first two work through a CMessage, whose Make call puts the text on
 * screen. The money tests build their own window, change the amount in the save data and step the
 * game to see the display follow. As automatic counting moves one unit a frame, the step counts in
 * those tests are part of what they check.
 */
#include "app/field/kx_main_save.hpp"
#include "engine/ui/ui_panel.hpp"
#include "facility/i_money_window.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "save/kx_save_data.hpp"
#include "support/errors.hpp"
#include "text/message.hpp"
#include "ui/message/another_message_control.hpp"
#include "ui/message/money_message_control.hpp"
#include "ui/message/selector_message_control.hpp"
#include "ui/message_fixture.hpp"

namespace kx::test {
namespace {

using MessageControls = MessageTest;

TEST_F(MessageControls, ATwoLineChoiceAnswersWithTheButtonsAndGivesTheWindowBack) {
    MessageWindowUtility::Open(MaybeTextView(u"Which way?"), Style::MessageClick, Position::Lower);
    game.Step(2);
    CMessage& mes = MessageWindowUtility::GetCMessage();
    mes.SetCursorGyou(0);
    mes.Make(MaybeTextView(u"Go north\nGo south"));
    // Two lines of text select the two-button control, which changes the window's style and keeps
    // a pointer to this message until the answer is given.
    ASSERT_TRUE(mes.Control().As<SelectorMessageControl>());
    EXPECT_EQ(window().WindowStyle(), Style::MessageWithSelect2);
    EXPECT_EQ(control().Selector.get(), &mes);

    game.Step(3);
    game.TapOn("Right");
    game.Step(2);
    // Buttons count from 0, so Right, the second line, answers 1.
    EXPECT_EQ(MessageWindowControl::LastSelectButton, 1);
    EXPECT_TRUE(mes.Control().As<MessageWindowControl>()) << "the choice closed with the page feed";
    EXPECT_FALSE(control().Selector);
}

TEST_F(MessageControls, TheSecondPanelOpensOnceAndIsMadeAgainAfterAClose) {
    // The panel is cloned beneath an object of this name, which therefore has to exist before the
    // message opens.
    engine::Object::Create(std::string(AnotherMessageControl::ROOT_NAME), uiRoot.get());
    CMessage mes;
    mes.InitAll();
    // The second round shows that a closed panel is made anew with its own text instead of being
    // left over from the first.
    for (const char16_t* text : {u"First", u"Second"}) {
        mes.OpenAnotherMessage();
        mes.Make(MaybeTextView(text));
        const auto panel = AnotherMessageControl::OpeningInstance();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->Text(), text);
        EXPECT_TRUE(engine::scene::Find("AnotherMessage/AnotherMessage(Clone)"));
        panel->Close();
        // Close clears the opening instance at once, while the object itself remains until the
        // next step.
        EXPECT_FALSE(AnotherMessageControl::OpeningInstance());
        game.Step();
        EXPECT_FALSE(engine::scene::Find("AnotherMessage/AnotherMessage(Clone)"));
    }
}

class MoneyWindow : public MessageTest {
protected:
    MoneyWindow() {
        kx_main::SaveData().UserData.set_Money(1000);
        const auto panel = engine::Object::Create("Panel", uiRoot.get());
        panel->Add<engine::UIPanel>();
        const auto holder = engine::Object::Create("Money", panel.get());
        panel->layer = holder->layer = uiRoot->layer;
        // The holder stays inactive until the prefab name and the target window are filled in, so
        // neither component starts half set up.
        holder->set_active(false);
        window = holder->Add<iMoneyWindow>();
        window->windowPrefabFilename = "Common/Money";
        control = holder->Add<MoneyMessageControl>();
        control->_targetWindow = window;
        holder->set_active(true);
        EXPECT_TRUE(game.StepUntil([&] { return control->IsUsable(); }));
    }

    std::u16string Shown() const { return engine::scene::Find("Money(Clone)/Amount")->Get<engine::UILabel>()->text(); }

    Link<iMoneyWindow> window;
    Link<MoneyMessageControl> control;
};

TEST_F(MoneyWindow, CountsByItselfOneStepAFrameOrShowsTheAmountAtOnce) {
    control->Open();
    game.Step(2);
    EXPECT_EQ(Shown(), u"1000 G");
    kx_main::SaveData().UserData.set_Money(1250);
    // From 1000 to 1250 is 250 units, one a frame: after 249 steps one is still to come, and the
    // next step ends the count.
    game.Step(249);
    EXPECT_FALSE(window->IsFinishedAutoCount());
    game.Step();
    EXPECT_TRUE(window->IsFinishedAutoCount());
    EXPECT_EQ(window->GetDispMoney(), 1250);

    control->SetAutoAnimation(false);
    kx_main::SaveData().UserData.set_Money(7);
    game.Step(2);
    EXPECT_EQ(Shown(), u"7 G");
    // With 0.0f as the last argument the count takes no time, so a single update goes from 7
    // straight to 70.
    window->InitDispCount(7, engine::clock::RealTime(), 0.0f);
    kx_main::SaveData().UserData.set_Money(70);
    window->UpdateDispCount();
    EXPECT_TRUE(window->IsFinishedDispCount());
    EXPECT_EQ(window->GetDispMoney(), 70);
}

TEST_F(MoneyWindow, ThePrizeExchangesPurseCountsOneCoinInTheSingular) {
    kx_menu::state().menu_info.mode = KX_CMD_CASINO_SHOP;
    control->SetAutoAnimation(false);
    // The first entry spells out std::pair to fix the type for the rest. The closing 1 checks that
    // the singular returns after a plural.
    for (const auto& [coins, shown] : {std::pair{1, u"1 coin"}, {2, u"2 coins"}, {0, u"0 coins"}, {1, u"1 coin"}}) {
        kx_main::SaveData().CasinoData.set_Coin(coins);
        // Opened in the first round only; later amounts must show up in the window already open.
        if (!window->IsOpen()) control->Open();
        game.Step(2);
        EXPECT_EQ(Shown(), shown) << coins;
    }
}

TEST_F(MoneyWindow, AReservedCloseWaitsForTheCountAndHalfASecond) {
    control->Open();
    game.Step(3);
    kx_main::SaveData().UserData.set_Money(1003);
    control->ReserveClose();
    // Three steps are just enough to count from 1000 to 1003, and the reserved close must not have
    // happened by then.
    game.Step(3);
    EXPECT_TRUE(window->IsOpen());
    EXPECT_TRUE(game.StepUntil([&] { return !window->IsOpen(); }, 12));
    // IsOpen turns false before the slide is over, so the instance needs further steps until it is
    // inactive.
    game.Step(10);
    EXPECT_FALSE(window->windowInstance->active()) << "hidden once it has slid out";
}

}  // namespace
}  // namespace kx::test
