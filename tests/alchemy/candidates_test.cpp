#include "alchemy/alchemy_pot_ui.hpp"
#include "alchemy/renkin_data.hpp"
#include "app/field/kx_main_save.hpp"
#include "kxplay/state.hpp"
#include "save/kx_save_data.hpp"
#include "save/party_def.hpp"
#include "save/save_def.hpp"
#include "support/test_field.hpp"

namespace kx::test {
namespace {

constexpr int kOil = 310, kIron = 312;
constexpr std::string_view kWindow = "AlchemyPotCandidate(Clone)/";

std::string Text(std::string_view path) { return kxplay::ReadState(fmt::format("text:{}", path)); }

/// Free mixing at the small pot with Tobin's recipes known, lamp oil in the bag and no river pearl.
class Candidates : public testing::Test {
protected:
    Candidates() {
        CKxSaveData& save = kx_main::SaveData();
        save.SetShortFlag(save_def::kShortFlagAlchemyLevel, 1);
        save.SetBitFlag(AlchemyPotUI::kFirstNonEncountFlag, true);
        for (const int no : {1, 2, 3}) save.RenkinData.KnowRecipe(no, 1);
        save.UserData.GetItem(kBagHolder, kOil, 1);
        save.UserData.GetItem(kBagHolder, kIron, 1);
        field.Play(
            "tap-on Menu\nwait 30\ntap-on TopMenu(Clone)/Btn5\nwait 30\ntap-on StrategyTop_6ver(Clone)/Btn7\n"
            "until alchemy == 18 300\nwait 20\ntap-on AlchemyPotTop(Clone)/Free\n"
            "until message_window contains \"Tap a thing\" 300\nwait 10\ntap 320 500\nwait 30");
    }

    void PutIn(std::string_view name) {
        for (int row = 0; row < 10; ++row) {
            const std::string place = fmt::format("AlchemyPotFree(Clone)/Bag/Row{}", row);
            if (Text(place + "/Label").starts_with(name)) {
                field.Play(fmt::format("tap-on {0}\nwait 10\ntap-on {0}\nwait 10", place));
                return;
            }
        }
        ADD_FAILURE() << name << " is not in the bag";
    }

    TestField field{"m01"};
};

TEST_F(Candidates, AChosenCandidatePutsInOnlyWhatTheBagHas) {
    PutIn("lamp oil");
    field.Play("tap-on AlchemyPotFree(Clone)/Pot/Candidates\nwait 40");
    // Lamp oil is in the amber bead and in the sabre, whose oil is only hinted at: that one is left out.
    EXPECT_EQ(Text(fmt::format("{}Row0/Label", kWindow)), "amber bead = lamp oil + river pearl");
    EXPECT_EQ(Text(fmt::format("{}Row1/Label", kWindow)), "");
    EXPECT_EQ(Text(fmt::format("{}Pot", kWindow)), "lamp oil");
    field.Play(fmt::format("tap-on {0}Row0\nwait 10\ntap-on {0}Row0\nwait 40\nexpect locks == 0", kWindow));
    EXPECT_EQ(Text("AlchemyPotFree(Clone)/Pot/Place0/Label"), "lamp oil");
    EXPECT_EQ(Text("AlchemyPotFree(Clone)/Pot/Place1/Label"), "") << "no river pearl in the bag";
}

TEST_F(Candidates, BackReturnsToThePotAsItWas) {
    PutIn("bog iron");
    field.Play("tap-on AlchemyPotFree(Clone)/Pot/Candidates\nwait 40");
    EXPECT_EQ(Text(fmt::format("{}Row0/Label", kWindow)), "kettle helm = bog iron + bog iron");
    field.Play("tap 75 904\nwait 40\nexpect locks == 0");
    EXPECT_EQ(Text("AlchemyPotFree(Clone)/Pot/Place0/Label"), "bog iron");
}

}  // namespace
}  // namespace kx::test
