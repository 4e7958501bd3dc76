#include "app/field/kx_main_save.hpp"
#include "save/kx_save_data.hpp"
#include "support/errors.hpp"
#include "support/strategy_page.hpp"
#include "support/test_field.hpp"

namespace kx {
namespace {

// Under the hollow's roof the homing feather cannot fly: the use is turned down, and the narration says why after
// its first line, rather than leaving the party where it stands without a word.
TEST(HomingFeather, UnderTheHollowsRoofItSaysWhyItDoesNotFly) {
    constexpr int kFeather = 203, kLarkmeadsRecallFlag = 0, kBag = 4;
    test::TestField field{"d02"};
    field.Play("until event == 100 100\nwait 40\ntap 320 500\nuntil control == 1 300\nuntil fade == 0 100\n");
    kx_main::SaveData().SetRecallFlag(kLarkmeadsRecallFlag, true);
    kx_main::SaveData().UserData.GetItem(kBag, kFeather, 1);
    field.Play(std::string(test::kToolsFromTheField) + test::FirstBagRowTaken(0, "Left") +
               R"(until key == "k_field_jumpto" 60
wait 40
tap-on MagicRecall(Clone)/List/Page0/Items/Row0
wait 10
tap-on MagicRecall(Clone)/Desc/Decide
until battle_message contains "uses the homing feather" 60
wait 10
tap 320 500
until battle_message contains "no open sky" 60
)");
    EXPECT_EQ(kx_main::SaveData().UserData.CountNumItemNo(kBag, kFeather), 1) << "the feather is not used up";
    test::TakeErrorText();
}

}  // namespace
}  // namespace kx
