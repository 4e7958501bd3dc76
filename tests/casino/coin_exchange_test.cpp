#include "app/field/kx_main_save.hpp"
#include "casino/i_coin_ui.hpp"
#include "engine/core/text.hpp"
#include "engine/ui/ui_buttons.hpp"
#include "facility/i_money_window.hpp"
#include "facility/kx_shop.hpp"
#include "kxplay/state.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "save/kx_save_data.hpp"
#include "support/test_field.hpp"
#include "text/message.hpp"
#include "ui/framework/facility_button_windows.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx::test {
namespace {

using Status = eCoinUIStatus;
constexpr int kCap = 99'999'999;

Link<iCoinUI> Counter() { return StateFlowBaseTemplate<iCoinUI, eCoinUIStatus>::Get(); }

/// The coin counter, opened by the command menu's coin mode as an event does.
class CoinExchange : public testing::Test {
protected:
    void Open() {
        ASSERT_TRUE(field.Finish(kx_menu::KXCommandInit(KX_CMD_CASINO_COIN)));
        EXPECT_EQ(kx_shop::CasinoCoinSellKey(0, 0), 0) << "opens the screen";
        ASSERT_TRUE(Counter());
        field.Step();
        EXPECT_EQ(kx_shop::CasinoCoinSellKey(0, 0), 0) << "and waits for it";
    }
    /// Taps the message window until `done`.
    bool TapWordsUntil(const std::function<bool()>& done) {
        for (int tap = 0; tap < 8; ++tap) {
            if (field.StepUntil(done, 40)) return true;
            field.Tap({320.0f, 250.0f});
        }
        return field.StepUntil(done, 40);
    }
    bool Calculating() {
        return TapWordsUntil([] {
            const auto ui = Counter();
            return ui && ui->colculatorWindow->IsOpen() && !ui->colculatorWindow->IsMove();
        });
    }
    void Tap(std::string_view name) {
        field.TapOn(name);
        field.Step(8);
    }
    void Type(std::string_view digits) {
        for (const char digit : digits) Tap(std::string("D") + digit);
    }
    /// Steps on to the question `message` and answers it.
    void Answer(int message, bool yes) {
        ASSERT_TRUE(field.StepUntil([&] { return Counter()->mMsgNo == std::vector<int>{message}; }, 60));
        field.Step(30);
        Tap(yes ? "Left" : "Right");
    }
    bool Gone() {
        return TapWordsUntil([] { return !Counter(); }) && kx_shop::CasinoCoinSellKey(0, 0) == 1;
    }
    /// The number tags of the question: the coins and their price.
    static std::string Tags() {
        const CMessage& words = MessageWindowUtility::GetCMessage();
        return engine::ToUtf8(words.MakeMesWinTbl_value(0) + u" " + words.MakeMesWinTbl_value(1));
    }
    iCoinColculatorWindow& Calculator() { return *Counter()->colculatorWindow; }
    int DigitSound() {
        return Calculator().GetInvoke(iCoinColculatorWindow::btn_0)->object().Get<engine::UIButtonSound>()->seId;
    }

    TestField field{"m01"};
    CUserData& party = kx_main::SaveData().UserData;
    CASINO_SAVE_DATA& coins = kx_main::SaveData().CasinoData;
};

// Max types what the gold buys; the confirmation names the coins and their price, and a yes makes the exchange.
TEST_F(CoinExchange, MaxBuysWhatTheGoldCovers) {
    party.set_Money(1'000);
    coins.set_Coin(7);
    Open();
    ASSERT_TRUE(Calculating());
    EXPECT_EQ(Counter()->mMsgNo, (std::vector<int>{12000, 12001}));
    Tap("Max");
    EXPECT_EQ(Calculator().GetDispCoinBuy(), 50);
    EXPECT_EQ(Calculator().GetDispPayMoney(), 1'000);
    Tap("Fix");
    Answer(12010, true);
    EXPECT_EQ(Tags(), "50 1000");
    ASSERT_TRUE(field.StepUntil([] { return Counter()->mMsgNo == std::vector<int>{12005}; }, 60));
    EXPECT_EQ(party.Money(), 0);
    EXPECT_EQ(coins.Coin(), 57);
    ASSERT_TRUE(Gone());
    EXPECT_EQ(kxplay::ReadState("locks"), "0");
}

// A number that would pass the cap is offered only as the coins that still fit, at their own price.
TEST_F(CoinExchange, WhatWouldPassTheCapIsCutToWhatFits) {
    party.set_Money(6'000);
    coins.set_Coin(99'999'990);
    Open();
    ASSERT_TRUE(Calculating());
    Type("300");
    Tap("Fix");
    Answer(12020, true);
    EXPECT_EQ(Tags(), "9 180");
    ASSERT_TRUE(Gone());
    EXPECT_EQ(coins.Coin(), kCap);
    EXPECT_EQ(party.Money(), 5'820);
    EXPECT_EQ(kxplay::ReadState("locks"), "0");
}

// Eight digits at most: a ninth adds nothing and the keys click their full sound until a digit is taken back.
TEST_F(CoinExchange, TypingStopsAtEightDigits) {
    party.set_Money(500);
    Open();
    ASSERT_TRUE(Calculating());
    EXPECT_FALSE(Calculator().IsFixOn() && Calculator().IsMinusOn());
    Type("123456789");
    EXPECT_EQ(Calculator().GetDispCoinBuy(), 12'345'678);
    EXPECT_EQ(DigitSound(), 43);
    EXPECT_FALSE(Calculator().IsFixOn()) << "500 gold does not cover it";
    Tap("Back");
    EXPECT_EQ(Calculator().GetDispCoinBuy(), 1'234'567);
    EXPECT_EQ(DigitSound(), 41);
    Tap("Clear");
    EXPECT_EQ(Calculator().GetDispCoinBuy(), 0);
}

// A no clears the number and brings the calculator back; the close button then says goodbye and nothing changes.
TEST_F(CoinExchange, NoAsksAgainAndCloseBuysNothing) {
    party.set_Money(500);
    coins.set_Coin(3);
    Open();
    ASSERT_TRUE(Calculating());
    Type("10");
    Tap("Fix");
    Answer(12010, false);
    ASSERT_TRUE(field.StepUntil([this] { return Calculator().IsOpen() && !Calculator().IsMove(); }, 60));
    EXPECT_EQ(Calculator().GetDispCoinBuy(), 0);
    EXPECT_TRUE(Counter()->moneyWindow->IsOpen());
    EXPECT_TRUE(Counter()->closeBtn->IsOpen());
    Tap("Close_Btn(Clone)/Close");
    ASSERT_TRUE(field.StepUntil([] { return Counter()->mMsgNo == std::vector<int>{12002}; }, 60));
    ASSERT_TRUE(Gone());
    EXPECT_EQ(party.Money(), 500);
    EXPECT_EQ(coins.Coin(), 3);
    EXPECT_EQ(kxplay::ReadState("locks"), "0");
}

// With the coins at the cap the counter greets, says so and closes without its calculator.
TEST_F(CoinExchange, AtTheCapItOnlySaysSo) {
    party.set_Money(500);
    coins.set_Coin(kCap);
    Open();
    ASSERT_TRUE(field.StepUntil([] { return Counter()->CurrentStatus() == Status::MsgFull; }, 120));
    EXPECT_EQ(Counter()->mMsgNo, (std::vector<int>{12000, 12014}));
    bool calculated = false;
    ASSERT_TRUE(TapWordsUntil([&] {
        const auto ui = Counter();
        calculated = calculated || (ui && ui->colculatorWindow && ui->colculatorWindow->IsOpen());
        return !ui;
    }));
    EXPECT_FALSE(calculated) << "the calculator never opens";
    EXPECT_EQ(kx_shop::CasinoCoinSellKey(0, 0), 1);
    EXPECT_EQ(party.Money(), 500);
    EXPECT_EQ(coins.Coin(), kCap);
    EXPECT_EQ(kxplay::ReadState("locks"), "0");
}

}  // namespace
}  // namespace kx::test
