/*
 * Tests the bank at two levels: BankTransfer called directly on the party's data, and the whole
 * screen driven by taps. Both work on the purse and balance in kx_main::SaveData(), so gold set by
 * a test is what the screen deals with. A visit starts with KXCommandInit, is carried on by
 * KXBankKey, which answers 0 while the bank is up and 1 once it is over, and runs through the
 * states of iBankUI, which the tests poll while stepping frames.
 */
#include <random>

#include "app/field/kx_main_save.hpp"
#include "facility/bank_windows.hpp"
#include "facility/ctrl_colculator.hpp"
#include "facility/i_bank_ui.hpp"
#include "facility/kx_shop.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "save/kx_save_data.hpp"
#include "support/errors.hpp"
#include "support/test_engine.hpp"
#include "support/test_field.hpp"

namespace kx::test {
namespace {

// The most that the purse or the balance may hold.
constexpr int kMost = 99'999'999;

TEST(Bank, ATransferMovesGoldOnlyWhenBothEndsStayInRange) {
    TestEngine test;
    CUserData& party = kx_main::SaveData().UserData;
    // The limits are inclusive and a transfer is never cut down to fit. Withdrawing 5,000 into
    // 99,999,000 would give 104,999,000, so nothing moves, while 999 lands exactly on 99,999,999
    // and goes through.
    const struct {
        eBankMode mode;
        int gold, bank, amount;
        bool moves;
    } cases[] = {
        {eBankMode::Deposit, 500, 99'999'800, 199, true},
        {eBankMode::Deposit, 500, 99'999'800, 200, false},  // the bank would pass its most
        {eBankMode::Deposit, 100, 0, 101, false},           // more than the purse holds
        {eBankMode::Withdraw, 99'999'000, 5'000, 5'000, false},
        {eBankMode::Withdraw, 99'999'000, 5'000, 999, true},
        {eBankMode::Withdraw, 0, 5'000, 5'001, false},
        {eBankMode::Deposit, 100, 0, 0, false},
        {eBankMode::Deposit, 100, 0, -5, false},
    };
    for (const auto& c : cases) {
        party.set_Money(c.gold);
        party.set_BankMoney(c.bank);
        EXPECT_EQ(BankTransfer(party, c.mode, c.amount), c.moves) << c.gold << " " << c.bank << " " << c.amount;
        // A refused transfer counts as 0 moved, so the same two checks also prove that neither
        // side changed. For the first case, 500 - 199 leaves 301 and 99,999,800 + 199 gives
        // 99,999,999.
        const int moved = c.moves ? c.amount : 0;
        const int sign = c.mode == eBankMode::Deposit ? 1 : -1;
        EXPECT_EQ(party.Money(), c.gold - sign * moved);
        EXPECT_EQ(party.BankMoney(), c.bank + sign * moved);
    }
}

TEST(Bank, GoldPlusBalanceNeverChangesOverManyVisits) {
    TestEngine test;
    CUserData& party = kx_main::SaveData().UserData;
    // The fixed seed repeats the same sequence on each run, so a failing round can be reproduced.
    std::mt19937 random(7);
    // Amounts start at -10 so that zero and negative requests are tried as well.
    std::uniform_int_distribution<int> amount(-10, kMost), start(0, kMost), coin(0, 1);
    for (int round = 0; round < 200; ++round) {
        party.set_Money(start(random));
        // About half the rounds divide by 1001, which keeps the balance at 99,900 or less, so that
        // withdrawals larger than the balance are common.
        party.set_BankMoney(start(random) / (1 + coin(random) * 1000));
        const std::int64_t total = std::int64_t{party.Money()} + party.BankMoney();
        for (int visit = 0; visit < 20; ++visit) {
            // Small amounts as often as large ones, to reach the edges.
            const int asked = coin(random) ? amount(random) : amount(random) % 1000;
            // The result is ignored because the total must hold whether the transfer is made or
            // refused.
            BankTransfer(party, coin(random) ? eBankMode::Deposit : eBankMode::Withdraw, asked);
            ASSERT_EQ(std::int64_t{party.Money()} + party.BankMoney(), total);
            ASSERT_GE(party.Money(), 0);
            ASSERT_LE(party.BankMoney(), kMost);
        }
    }
}

using Status = eBankUIStatus;

// Empty while no bank is open, and fetched afresh at each use because the screen can close between
// frames.
Link<iBankUI> Bank() { return StateFlowBaseTemplate<iBankUI, eBankUIStatus>::Get(); }

/// Larkmead's money-changer, opened by the command menu's bank mode, on a later visit.
class BankScreen : public testing::Test {
protected:
    BankScreen() { kx_main::SaveData().SetShortFlag(iBankUI::kVisitedFlag, 1); }

    // KXCommandInit enters the mode and the first key call opens the screen, so Bank() is checked
    // only after that call.
    void Open() {
        ASSERT_TRUE(field.Finish(kx_menu::KXCommandInit(KX_CMD_BANK)));
        EXPECT_EQ(kx_shop::KXBankKey(0, 0), 0) << "opens the screen";
        ASSERT_TRUE(Bank());
        field.Step();
        EXPECT_EQ(kx_shop::KXBankKey(0, 0), 0) << "and waits for it";
    }
    bool StepTo(Status status, int frames = 600) {
        return field.StepUntil([&] { return Bank() && Bank()->CurrentStatus() == status; }, frames);
    }
    /// Taps the message window until `done`.
    bool TapWordsUntil(const std::function<bool()>& done) {
        // The condition is tried before each tap, so no tap is sent once it holds. Eight taps with
        // a last wait after them make at most nine waits of 40 frames.
        for (int tap = 0; tap < 8; ++tap) {
            if (field.StepUntil(done, 40)) return true;
            field.Tap({320.0f, 480.0f});
        }
        return field.StepUntil(done, 40);
    }
    /// The calculator is up and waits for its keys.
    bool Calculating() {
        // An open window that is still moving does not count as ready.
        return TapWordsUntil([] {
            const auto bank = Bank();
            return bank && bank->colculatorWindow->IsOpen() && !bank->colculatorWindow->IsMove();
        });
    }
    void Tap(std::string_view name) {
        field.TapOn(name);
        field.Step(8);
    }
    bool Gone() {
        // The key step is asked only after the screen has gone; its 1 then shows that the mode has
        // ended too.
        return TapWordsUntil([] { return !Bank(); }) && kx_shop::KXBankKey(0, 0) == 1;
    }

    TestField field{"m01", 0, {"church"}};
    CUserData& party = kx_main::SaveData().UserData;
};

// All puts in what the bank has room for, 199 of 500 beside 99,999,800; all of a balance of 5,000 will not go into a
// purse of 99,999,000, so the refusal is said, the amount is asked again, and nothing moves.
TEST_F(BankScreen, AllGivesWhatFitsAndWhatWillNotFitIsAskedAgain) {
    party.set_Money(500);
    party.set_BankMoney(99'999'800);
    Open();
    ASSERT_TRUE(TapWordsUntil([] { return Bank()->CurrentStatus() == Status::UpdateTopMenu; }));
    field.Step(20);
    Tap("Deposit");
    ASSERT_TRUE(Calculating());
    Tap("All");
    EXPECT_EQ(Bank()->colculatorWindow->GetDispMoney(), 199);
    Tap("Fix");
    ASSERT_TRUE(Gone());
    EXPECT_EQ(party.Money(), 301);
    EXPECT_EQ(party.BankMoney(), 99'999'999);

    // The first visit is over by now, so the new amounts are in place before the second one opens.
    party.set_Money(99'999'000);
    party.set_BankMoney(5'000);
    Open();
    ASSERT_TRUE(TapWordsUntil([] { return Bank()->CurrentStatus() == Status::UpdateTopMenu; }));
    field.Step(20);
    Tap("Withdraw");
    ASSERT_TRUE(Calculating());
    Tap("All");
    // The purse has room for only 999, yet All offers the whole balance: when withdrawing, the
    // limit is applied at Fix and not here.
    EXPECT_EQ(Bank()->colculatorWindow->GetDispMoney(), 5'000);
    Tap("Fix");
    // The list is compared whole and in order: the refusal first, then the question for the
    // amount.
    ASSERT_TRUE(field.StepUntil([] { return Bank()->mMsgNo == std::vector<int>{11034, 11030}; }, 60));
    ASSERT_TRUE(Calculating()) << "the amount is asked again";
    // The calculator starts again from 0 and does not keep the refused 5,000.
    EXPECT_EQ(Bank()->colculatorWindow->GetDispMoney(), 0);
    EXPECT_EQ(party.Money(), 99'999'000);
    EXPECT_EQ(party.BankMoney(), 5'000);
    Tap("BackClose_Btn(Clone)/Close");
    ASSERT_TRUE(field.StepUntil([] { return Bank()->mMsgNo == std::vector<int>{11033, 11010}; }, 60));
    ASSERT_TRUE(Gone());
    EXPECT_EQ(party.Money(), 99'999'000);
    EXPECT_EQ(party.BankMoney(), 5'000);
}

// A window whose stored object cannot be read closes the bank at once, and the bank's mode with it.
TEST_F(BankScreen, AWindowThatCannotBeReadClosesTheBank) {
    party.set_Money(500);
    // Open() is not used here because it steps a frame; the window's file name has to be changed
    // before any frame runs after the screen is made.
    ASSERT_TRUE(field.Finish(kx_menu::KXCommandInit(KX_CMD_BANK)));
    EXPECT_EQ(kx_shop::KXBankKey(0, 0), 0);
    ASSERT_TRUE(Bank());
    Bank()->colculatorWindow->windowPrefabFilename = "BankCoin/NoSuchCalculator";
    Bank()->colculatorWindow->UpdateRealWindowPrefabFilename();
    // The command menu's key step, as each frame calls it.
    ASSERT_TRUE(field.StepUntil([] { return kx_shop::KXBankKey(0, 0) == 1; }, 120));
    EXPECT_FALSE(Bank());
    // Finding the changed name in the error ties the closing to this window.
    EXPECT_THAT(TakeErrorText(), testing::HasSubstr("NoSuchCalculator"));
    EXPECT_EQ(party.Money(), 500);
}

}  // namespace
}  // namespace kx::test
