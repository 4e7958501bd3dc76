#include <random>

#include "app/field/kx_main_save.hpp"
#include "facility/bank_windows.hpp"
#include "facility/ctrl_colculator.hpp"
#include "save/kx_save_data.hpp"
#include "support/test_engine.hpp"

namespace kx::test {
namespace {

constexpr int kMost = 99'999'999;

TEST(Bank, ATransferMovesGoldOnlyWhenBothEndsStayInRange) {
    TestEngine test;
    CUserData& party = kx_main::SaveData().UserData;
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
        const int moved = c.moves ? c.amount : 0;
        const int sign = c.mode == eBankMode::Deposit ? 1 : -1;
        EXPECT_EQ(party.Money(), c.gold - sign * moved);
        EXPECT_EQ(party.BankMoney(), c.bank + sign * moved);
    }
}

TEST(Bank, GoldPlusBalanceNeverChangesOverManyVisits) {
    TestEngine test;
    CUserData& party = kx_main::SaveData().UserData;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> amount(-10, kMost), start(0, kMost), coin(0, 1);
    for (int round = 0; round < 200; ++round) {
        party.set_Money(start(random));
        party.set_BankMoney(start(random) / (1 + coin(random) * 1000));
        const std::int64_t total = std::int64_t{party.Money()} + party.BankMoney();
        for (int visit = 0; visit < 20; ++visit) {
            // Small amounts as often as large ones, to reach the edges.
            const int asked = coin(random) ? amount(random) : amount(random) % 1000;
            BankTransfer(party, coin(random) ? eBankMode::Deposit : eBankMode::Withdraw, asked);
            ASSERT_EQ(std::int64_t{party.Money()} + party.BankMoney(), total);
            ASSERT_GE(party.Money(), 0);
            ASSERT_LE(party.BankMoney(), kMost);
        }
    }
}

}  // namespace
}  // namespace kx::test
