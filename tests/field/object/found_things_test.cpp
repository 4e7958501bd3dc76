#include "app/field/kx_main_save.hpp"
#include "battle/core/btl_cmn.hpp"
#include "battle/core/kx_battle.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/object/gimmick/taru.hpp"
#include "save/kx_save_data.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"

namespace kx {
namespace {

// With the hero fallen, what Larkmead's pots and barrels hold is found by those standing: the herb in the pot by the
// reeve's door goes to Brumo, the first standing member, and the words name him and say he kept it; the pearl in the
// barrel by the shop goes into the bag, told by Brumo, who leads in the hero's place.
TEST(FoundThings, TheFinderIsWhoeverStandsWhenTheHeroHasFallen) {
    test::TestField field{"m01"};
    field.Step(10);
    CUserData& party = kx_main::SaveData().UserData;
    party.ParamData[0].HP.now = 0;
    constexpr int kMarshMint = 261, kRiverPearl = 311, kBrumo = 1, kBag = 4;
    field.Play(R"(walk-to 100 -100
walk-to -62 -190
walk-to -62 -206
tap-on TurnBack
wait 20
tap 320 455
until message_window contains "took out" 90
)");
    EXPECT_EQ(party.CountNumItemNo(kBrumo, kMarshMint), 1);
    field.Play(
        "expect message_window contains \"Brumo took out the marsh mint and kept it.\"\nwait 60\ntap 320 500\nwait "
        "20\n");
    field.Play(R"(walk-to 30 200
walk-to 150 60
walk-to 190 90
walk-to 205 78
tap-on TurnBack
wait 20
tap 176 490
until message_window contains "took out" 90
expect message_window contains "Brumo took out the river pearl and put it in"
)");
    EXPECT_EQ(party.CountNumItemNo(kBag, kRiverPearl), 1);
    test::TakeErrorText();
}

// A battle that falls due while the hero lifts the barrel in the hollow's hall waits until it has been thrown: the
// barrel breaks and gives its marsh mint, and the hands are free when the battle comes.
TEST(FoundThings, ABattleDueDuringALiftComesOnceTheBarrelIsThrown) {
    test::TestField field{"d02"};
    field.Play("until event == 100 60\nwait 40\ntap 320 500\nuntil control == 1 300\n");
    CEncountMonsters& encounters = kx_battle::EncountMonsters();
    encounters.NextEncountDistance = 1e9f;
    field.Play("walk-to 0 200 300\nwalk-to 122 200 300\nwait 10\ntap-on AnyTouch\n");
    const Link<CTaru> barrel = kx_ctrl::pGetActiveTaru();
    ASSERT_TRUE(field.StepUntil([&] { return barrel->GetStatus() == CTaru::BRL::BRL_HOLD; }, 60));
    encounters.NextEncountDistance = 0.0f;
    ASSERT_TRUE(field.StepUntil([] { return btl_cmn::IsRunBattle(); }, 200));
    constexpr int kHallBarrelFlag = 6;
    EXPECT_TRUE(kx_main::SaveData().Scenario.GetTreasureFlag(kHallBarrelFlag));
    EXPECT_FALSE(kx_ctrl::IsTaruHold());
    test::TakeErrorText();
}

}  // namespace
}  // namespace kx
