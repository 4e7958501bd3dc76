/*
 * Opens the bank's calculator over a purse and balance written to the save data, then drives it
 * through its own methods and reads back the sum and which keys are enabled. Both sides of a
 * transfer have a ceiling of 99,999,999, and the tests sit just at or beyond it. Make must come
 * first in a test: it returns the window loaded, built and open.
 */
#include "app/field/kx_main_save.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_tools.hpp"
#include "facility/bank_windows.hpp"
#include "save/kx_save_data.hpp"
#include "ui/ui_fixture.hpp"

namespace kx::test {
namespace {

using Pressed = iBankColculatorWindow::eBankColculatorPressBtn;

class BankCalculator : public UiTest {
protected:
    /// A calculator made over the given purse and balance, as the bank makes it.
    Link<iBankColculatorWindow> Make(int gold, int bank, eBankMode mode) {
        kx_main::SaveData().UserData.set_Money(gold);
        kx_main::SaveData().UserData.set_BankMoney(bank);
        const auto holder = engine::ui_tools::AddChild(*engine::scene::Find("Panel"), "Calculator");
        const auto window = holder->Add<iBankColculatorWindow>();
        window->windowPrefabFilename = "BankCoin/BankCalculator";
        window->UpdateRealWindowPrefabFilename();
        window->Load();
        // Loading and building each take steps to finish: CreateStart needs the loaded prefab, and
        // Init the built window's tag.
        EXPECT_TRUE(test.StepUntil([&] { return window->IsLoaded(); }));
        window->CreateStart();
        EXPECT_TRUE(test.StepUntil([&] { return !!window->windowPrefabTag; }));
        window->Init(mode);
        window->Open();
        return window;
    }
};

TEST_F(BankCalculator, EntersEightDigitsAtMostAndEnablesWhatFits) {
    const auto window = Make(500, 1'000, eBankMode::Deposit);
    for (const int digit : {1, 2, 3}) window->PressDigit(digit);
    window->PressBackBtn();
    EXPECT_EQ(window->GetDispMoney(), 12);
    EXPECT_TRUE(window->IsFixOn());
    // The display holds 12, so six of the eight nines fit and the last two are ignored.
    for (int i = 0; i < 8; ++i) window->PressDigit(9);
    EXPECT_EQ(window->GetDispMoney(), 12'999'999) << "eight digits, then no digit more";
    EXPECT_FALSE(window->IsNumOn());
    EXPECT_FALSE(window->IsFixOn()) << "more than the purse";
    window->SetDispMoney(200'000'000);
    EXPECT_EQ(window->GetDispMoney(), 99'999'999);
    EXPECT_TRUE(window->IsOverMoney()) << "beyond the bank's room";
    window->SetDispMoney(0);
    EXPECT_FALSE(window->IsMinusOn());
    window->PressClearBtn();
    EXPECT_EQ(window->PressBtn(), Pressed::Clear);
}

TEST_F(BankCalculator, AllTakesThePurseUpToTheBanksRoomOrTheWholeBalance) {
    // The bank has room for 99,999,999 - 99,999,800 = 199, less than the 500 in the purse.
    const auto deposit = Make(500, 99'999'800, eBankMode::Deposit);
    deposit->PressAllBtn();
    EXPECT_EQ(deposit->GetDispMoney(), 199);
    EXPECT_TRUE(deposit->IsFixOn());

    // Here the purse would reach 100,004,000, past its ceiling, yet All still shows the whole
    // balance.
    const auto withdraw = Make(99'999'000, 5'000, eBankMode::Withdraw);
    withdraw->PressAllBtn();
    EXPECT_EQ(withdraw->GetDispMoney(), 5'000) << "the purse's room is asked only on Fix";
    EXPECT_TRUE(withdraw->IsOverMoney());
}

}  // namespace
}  // namespace kx::test
