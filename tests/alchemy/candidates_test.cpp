#include "alchemy/alchemy_pot_candidate_window.hpp"
#include "alchemy/alchemy_pot_free_window.hpp"
#include "alchemy/alchemy_pot_ui.hpp"
#include "alchemy/ctrl_alchemy_pot_mix.hpp"
#include "alchemy/kx_renkin.hpp"
#include "alchemy/renkin_data.hpp"
#include "app/field/kx_main_save.hpp"
#include "engine/host/screen.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_draggable_panel.hpp"
#include "kxplay/state.hpp"
#include "save/kx_save_data.hpp"
#include "save/party_def.hpp"
#include "save/save_def.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/front/system_se_call.hpp"
#include "sound/se/snd_mngr.hpp"
#include "sound/se/snd_port_info.hpp"
#include "support/test_field.hpp"

namespace kx::test {
namespace {

constexpr int kOil = 310, kPearl = 311, kIron = 312;
constexpr std::string_view kRows = "AlchemyPotCandidate(Clone)/List/Rows/";

std::string Text(std::string_view path) { return kxplay::ReadState(fmt::format("text:{}", path)); }
std::string RowText(int row, std::string_view label) { return Text(fmt::format("{}Row{}/{}", kRows, row, label)); }

/// The screen's y of row k's middle, while the list stands at its top.
int RowY(int row) { return static_cast<int>(480.0f - (107.5f - 185.0f * static_cast<float>(row))); }

/// The choose and decide sounds asked for since the last call, taken before the sound step hears them.
std::vector<int> TakeSounds() {
    std::vector<int> sounds;
    for (const int sound : {SystemSeCall::SY_CONSOLE_OK, SystemSeCall::SY_OK}) {
        auto& queue = snd_mngr::GetSeInfo(kx_sound::GetSystemSndID(), sound)->m_MesCommand.messageQueue;
        for (; queue.Oldest() != SndMessage::MES_NONE; queue.Take()) {
            if (queue.Oldest() == SndMessage::MES_PLAY) sounds.push_back(sound);
        }
    }
    return sounds;
}

/// A recipe table of eight recipes of lamp oil with another thing, wholly known, in the sample's place.
std::vector<std::uint8_t> EightOilRecipes() {
    std::vector<std::uint8_t> b(32, 0);
    const auto put = [&b]<class T>(T value) {
        for (std::size_t i = 0; i < sizeof value; ++i) b.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    put(std::int32_t{8});
    for (int no = 1; no <= 8; ++no) {
        for (const int part : {no, kOil, 260 + no, 0}) put(static_cast<std::int16_t>(part));
        put(std::int32_t{10});
        put(static_cast<std::int32_t>(no));
        put(std::int64_t{0});
        for (int k = 0; k < 8; ++k) put(static_cast<std::int16_t>(k < 4 ? 2 : 0));
    }
    return b;
}

/// Free mixing at the small pot with Tobin's recipes known, lamp oil and bog iron in the bag and no river pearl.
class Candidates : public testing::Test {
protected:
    explicit Candidates(bool eight = false, bool pearl = false) {
        CKxSaveData& save = kx_main::SaveData();
        if (eight) {
            field.WriteFile("bin_ext/renkin_recipe5_touch.bin", EightOilRecipes());
            kx_renkin::LoadRenkinRecipeInfo(FileBytePtr(BytePtr::New(1 << 16)));
            for (int no = 1; no <= 8; ++no) {
                save.RenkinData.KnowRecipe(no, 1);
                save.UserData.GetItem(kBagHolder, 260 + no, 1);
            }
        }
        save.SetShortFlag(save_def::kShortFlagAlchemyLevel, 1);
        save.SetBitFlag(AlchemyPotUI::kFirstNonEncountFlag, true);
        for (const int no : {1, 2, 3}) save.RenkinData.KnowRecipe(no, 1);
        save.UserData.GetItem(kBagHolder, kOil, 1);
        save.UserData.GetItem(kBagHolder, kIron, 1);
        if (pearl) save.UserData.GetItem(kBagHolder, kPearl, 1);
        field.Play(
            "tap-on Menu\nwait 30\ntap-on TopMenu(Clone)/Btn5\nwait 30\ntap-on StrategyTop_6ver(Clone)/Btn7\n"
            "until alchemy == 18 300\nwait 20\ntap-on AlchemyPotTop(Clone)/Free\n"
            "until message_window contains \"Tap a thing\" 300\nwait 10\ntap 320 500\nwait 30");
    }

    void PutIn(std::string_view name) {
        for (int row = 0; row < AlchemyPotFreeWindow::ITEM_NUM_PAR_PAGE; ++row) {
            const std::string place = fmt::format("AlchemyPotFree(Clone)/ItemList/List/Page0/Items/Row{}", row);
            if (Text(place + "/Label").starts_with(name)) {
                field.Play(fmt::format("tap-on {0}\nwait 10", place));
                return;
            }
        }
        ADD_FAILURE() << name << " is not in the bag";
    }

    void OpenCandidates() {
        field.Play("tap-on AlchemyPotFree(Clone)/Formula/AlchemyCandidateBtn/BtnRenkinCandidate\nwait 40");
    }
    void TapRow(int row) { field.Play(fmt::format("tap 320 {}\nwait 6", RowY(row))); }
    /// A tap on a row, and the sounds that it asked for in the frame of its release.
    std::vector<int> TapRowHearing(int row) {
        TakeSounds();
        field.Play(fmt::format("tap 320 {}", RowY(row)));
        std::vector<int> sounds = TakeSounds();
        field.Play("wait 6");
        return sounds;
    }

    static AlchemyPotCandidateWindow& Window() { return *AlchemyPotUI::Get()->candidateWindow; }

    TestField field{"m01"};
};

TEST_F(Candidates, ARecipeWhoseMaterialTheBagLacksIsShownButCannotBeChosen) {
    PutIn("lamp oil");
    OpenCandidates();
    // Lamp oil is in the amber bead and in the sabre, whose oil is only hinted at: that one is left out.
    EXPECT_EQ(RowText(0, "Material0"), "river pearl") << "what the recipe still wants";
    EXPECT_EQ(RowText(0, "Material1"), "");
    EXPECT_EQ(RowText(0, "Result"), "amber bead");
    EXPECT_EQ(kxplay::ReadState(fmt::format("active:{}Row1", kRows)), "0") << "one candidate, one row";
    EXPECT_EQ(Text("AlchemyPotCandidate(Clone)/Header/Pot0"), "lamp oil");
    EXPECT_EQ(Text("AlchemyPotCandidate(Clone)/Header/Pot1"), "+ what else could go in?");
    EXPECT_FLOAT_EQ(Window().ClipBottom(), Window().ClipTop() - 185.0f) << "the band is one row high";
    TapRow(0);
    EXPECT_EQ(Window().SelectCandidateRecipeIndex(), -1) << "no river pearl in the bag: the row is dimmed";
    field.Play("tap 75 904\nwait 40\nexpect locks == 0");
    EXPECT_EQ(Text("AlchemyPotFree(Clone)/Formula/Places/List01/Label"), "lamp oil");
}

class CandidatesWithAPearl : public Candidates {
protected:
    CandidatesWithAPearl() : Candidates(false, true) {}
};

TEST_F(CandidatesWithAPearl, AChosenCandidateFillsThePot) {
    PutIn("river pearl");
    OpenCandidates();
    TapRow(0);
    EXPECT_EQ(Window().SelectCandidateRecipeIndex(), 0);
    TapRow(0);
    field.Play("wait 40\nexpect locks == 0");
    EXPECT_EQ(Text("AlchemyPotFree(Clone)/Formula/Places/List01/Label"), "lamp oil") << "the recipe's order";
    EXPECT_EQ(Text("AlchemyPotFree(Clone)/Formula/Places/List02/Label"), "river pearl");
}

TEST_F(Candidates, BackReturnsToThePotAsItWas) {
    PutIn("bog iron");
    OpenCandidates();
    EXPECT_EQ(RowText(0, "Material0"), "bog iron");
    EXPECT_EQ(RowText(0, "Result"), "kettle helm");
    TapRow(1);  // below the only row: nothing is chosen
    EXPECT_EQ(Window().SelectCandidateRecipeIndex(), -1);
    field.Play("tap 75 904\nwait 40\nexpect locks == 0");
    EXPECT_EQ(Text("AlchemyPotFree(Clone)/Formula/Places/List01/Label"), "bog iron");
}

/// A tall phone: the rows are still found where the taps land.
struct TallScreen {
    TallScreen() { engine::screen::SetSize(720, 1600); }
};

class TallCandidates : public TallScreen, public Candidates {
protected:
    TallCandidates() : Candidates(false, true) {}
};

TEST_F(TallCandidates, ATapFindsItsRow) {
    PutIn("river pearl");
    OpenCandidates();
    field.Play(fmt::format("tap-on {}Row0/Frame\nwait 6", kRows));
    EXPECT_EQ(Window().SelectCandidateRecipeIndex(), 0);
}

class EightCandidates : public Candidates {
protected:
    EightCandidates() : Candidates(true) {}

    std::vector<int> Chain() const {
        std::vector<int> shown;
        for (int row = 0; row < 5; ++row) shown.push_back(Window().RowCandidate(row));
        return shown;
    }
    void Drag(float rows) {
        const auto panel = engine::scene::Find("AlchemyPotCandidate(Clone)/List")->Get<engine::UIDraggablePanel>();
        panel->MoveRelative({0.0f, rows * 185.0f});
        field.Step(2);
    }
};

TEST_F(EightCandidates, FiveRowsServeEightAndDragsOfHalfARowEndOnTheBorder) {
    PutIn("lamp oil");
    OpenCandidates();
    ASSERT_EQ(Window().AllCandidateNum(), 8);
    // The first frames moved row 4 above row 0, as a spare for the upward scroll.
    EXPECT_EQ(Window().ScrollItemNum(), -1);
    EXPECT_EQ(Chain(), (std::vector{0, 1, 2, 3, -1}));
    EXPECT_LT(Window().RowPosition(3).y, Window().RowPosition(2).y);
    EXPECT_GT(Window().RowPosition(4).y, Window().RowPosition(0).y);

    Drag(0.5f);  // row 4 lands on the upper border, comes below row 3, and stays there
    EXPECT_EQ(Window().ScrollItemNum(), 0);
    EXPECT_EQ(Chain(), (std::vector{0, 1, 2, 3, 4}));
    EXPECT_LT(Window().RowPosition(4).y, Window().RowPosition(3).y);

    Drag(1.0f);  // a row and a half in all: row 0 follows below row 4
    EXPECT_EQ(Window().ScrollItemNum(), 1);
    EXPECT_EQ(Chain(), (std::vector{5, 1, 2, 3, 4}));
    EXPECT_LT(Window().RowPosition(0).y, Window().RowPosition(4).y);
    field.Play("tap 75 904\nwait 40\nexpect locks == 0");
}

TEST_F(EightCandidates, AFirstTapChoosesAndASecondOnTheSameRowDecides) {
    PutIn("lamp oil");
    OpenCandidates();
    EXPECT_EQ(TapRowHearing(0), std::vector{0});
    EXPECT_EQ(Window().SelectCandidateRecipeIndex(), 0);
    EXPECT_TRUE(Window().IsPressedCandidate());
    EXPECT_EQ(TapRowHearing(1), std::vector{0});
    EXPECT_EQ(Window().SelectCandidateRecipeIndex(), 1) << "another row is only chosen";
    EXPECT_EQ(Text("AlchemyPotFree(Clone)/Formula/Places/List01/Label"), "lamp oil");
    EXPECT_EQ(Text("AlchemyPotFree(Clone)/Formula/Places/List02/Label"), "");
    EXPECT_EQ(TapRowHearing(1), std::vector{41});  // decided: candidate 1 is recipe 2, lamp oil and bitter cress
    field.Play("wait 40\nexpect locks == 0");
    EXPECT_FALSE(Window().IsOpen());
    EXPECT_EQ(Text("AlchemyPotFree(Clone)/Formula/Places/List01/Label"), "lamp oil");
    EXPECT_EQ(Text("AlchemyPotFree(Clone)/Formula/Places/List02/Label"), "bitter cress");
}

}  // namespace
}  // namespace kx::test
