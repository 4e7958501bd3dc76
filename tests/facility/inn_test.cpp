#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "engine/host/screen.hpp"
#include "facility/i_inn_ui.hpp"
#include "facility/kx_shop.hpp"
#include "menu/field/field_character_tab.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "save/kx_save_data.hpp"
#include "sound/front/gui_sound.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"
#include "ui/message/message_window_control.hpp"
#include "ui/message/message_window_manager.hpp"

namespace kx::test {
namespace {

using Status = eInnUIStatus;

Link<iInnUI> Inn() { return StateFlowBaseTemplate<iInnUI, eInnUIStatus>::Get(); }
std::u16string Words() { return MessageWindowManager::Instance()->Controller()->GetText(); }
bool Says(std::u16string_view text) { return Words().find(text) != std::u16string::npos; }

/// Larkmead, with the inns of the test set: 1 at 10 gold a head, 2 at 8, 3 at -5.
class InnTest : public testing::Test {
protected:
    InnTest() {
        if (!kx_menu::GetCmdEnvInfo().m_scene) kx_menu::GetCmdEnvInfo().m_scene = &scene;
        const std::array<int, kCharaCount> four = {0, 1, 2, 3};
        party.PartyBit = 0xF;
        party.SetPartyLine(four);
    }

    /// The command menu's inn mode with that inn, its screen opened by the mode's key step.
    void Open(int inn, int wakeCounter = 0) {
        kx_menu::GetCmdArgInfo().initvol[0] = inn;
        if (wakeCounter == 0) {
            ASSERT_TRUE(field.Finish(kx_menu::KXCommandInit(KX_CMD_INN)));
        } else {
            ASSERT_TRUE(field.Finish(kx_menu::KXCommandInit(KX_CMD_INN_2)));
        }
        EXPECT_EQ(kx_shop::KXCommandINNKey(0, 0), 0) << "opens the screen";
        ASSERT_TRUE(Inn());
        field.Step();
        EXPECT_EQ(kx_shop::KXCommandINNKey(0, 0), 0) << "and waits for it";
    }
    bool StepTo(Status status, int frames = 600) {
        return field.StepUntil([&] { return Inn() && Inn()->CurrentStatus() == status; }, frames);
    }
    bool Gone() {
        return field.StepUntil([] { return !Inn(); }, 600);
    }
    void Tap(std::string_view name) {
        field.StepUntil(
            [&] {
                try {
                    field.Locate(name);
                    return true;
                } catch (const std::exception&) {
                    return false;
                }
            },
            120);
        field.TapOn(name);
        field.Step(8);
    }
    /// Taps the message window until the inn reaches `status`.
    bool TapWordsUntil(Status status) {
        for (int tap = 0; tap < 6; ++tap) {
            if (StepTo(status, 40)) return true;
            field.Tap({320.0f, 480.0f});
        }
        return StepTo(status, 40);
    }

    TestField field{"m01", 0, {"church"}};
    kxCScene& scene = mloop::GetMainScene();
    CUserData& party = kx_main::SaveData().UserData;
};

// The price counts the living members by their places in the party, whoever they are.
TEST_F(InnTest, ThePriceCountsTheLivingMembersOfTheParty) {
    const std::array<int, kCharaCount> three = {0, 1, 3, -1};
    party.PartyBit = 0b1011;
    party.SetPartyLine(three);
    party.ParamData[3].HP.now = 0;  // the third member has fallen
    EXPECT_EQ(iInnUI::PartyPrice(8), 16) << "Tansy, who is not with them, is not counted";
    party.ParamData[0].HP.now = party.ParamData[1].HP.now = 0;
    EXPECT_EQ(iInnUI::PartyPrice(8), 0) << "a party of the fallen pays nothing";
}

// Four members, one fallen, at 8 a head: 24 is asked and taken; the night ends at 7:00 with the living healed and the
// command told that the inn was stayed at; the waking screen plays its jingle and thanks the party.
TEST_F(InnTest, AStayTakesThePriceForTheLivingAndTheWakingThanks) {
    party.set_Money(100);
    party.ParamData[2].HP.now = 0;
    party.ParamData[0].HP.now = 1;
    scene.NowTime = 19.0f;
    constexpr int kTownMusic = 20;
    scene.LoadBGMPackTrue(kTownMusic, {}, false);
    scene.PlayBGM(0, -1);
    Open(2);
    ASSERT_TRUE(StepTo(Status::UpdateBegin));
    EXPECT_EQ(Inn()->InnMoneyAll(), 24);
    EXPECT_EQ(Inn()->MessageNumbers(), (std::vector<int>{10001, 10011})) << "the night's greeting";
    ASSERT_TRUE(TapWordsUntil(Status::UpdateTopMenu));
    EXPECT_TRUE(Says(u"24 G"));
    field.Step(20);
    field.Screenshot("inn_top");
    Tap("Rest");
    EXPECT_EQ(Inn()->CurrentStatus(), Status::UpdateTopMenu) << "no rest after dark";
    Tap("Stay");
    ASSERT_TRUE(TapWordsUntil(Status::Destroy));
    ASSERT_TRUE(Gone());
    EXPECT_EQ(party.Money(), 76);
    EXPECT_EQ(scene.NowTime, 7.0f);
    EXPECT_EQ(party.GetHpNowEasy(0), party.GetHpMax(0));
    EXPECT_EQ(party.GetHpNowEasy(2), 0) << "the fallen stay so";
    EXPECT_EQ(kx_menu::GetCmdArgInfo().endact, KX_CMDENDACT_INN);
    EXPECT_EQ(kx_menu::GetCmdArgInfo().endvol[0], 0);
    EXPECT_EQ(kx_shop::KXCommandINNKey(0, 0), 1) << "the mode ends once the screen has gone";

    Open(2, iInnUI::kWakeUpCounter);
    ASSERT_TRUE(StepTo(Status::UpdateMePlay));
    EXPECT_TRUE(GUISound::IsPlayMe());
    EXPECT_FALSE(Inn()->topMenu->IsCreateWindow) << "the waking screen shows no windows";
    ASSERT_TRUE(StepTo(Status::UpdateFin, 900));
    EXPECT_EQ(Inn()->MessageNumbers(), std::vector<int>{10030});
    ASSERT_TRUE(TapWordsUntil(Status::Destroy));
    ASSERT_TRUE(Gone());
    EXPECT_EQ(party.Money(), 76);
    EXPECT_TRUE(scene.IsBgmPlaying) << "the town's music comes back with the morning";
    EXPECT_EQ(scene.GetBgmNo(), kTownMusic);
}

// Too little gold is said and nothing is paid; an inn without a record, or whose price would pay the party, only says
// goodbye.
TEST_F(InnTest, WithoutTheGoldOrAnHonestPriceNothingIsPaid) {
    party.set_Money(23);
    party.ParamData[2].HP.now = 0;
    Open(2);
    ASSERT_TRUE(TapWordsUntil(Status::UpdateTopMenu));
    field.Step(20);
    Tap("Stay");
    ASSERT_TRUE(StepTo(Status::UpdateCheckMoney)) << static_cast<int>(Inn()->CurrentStatus());
    EXPECT_EQ(Inn()->MessageNumbers(), (std::vector<int>{10040, 10041}));
    ASSERT_TRUE(TapWordsUntil(Status::Destroy));
    ASSERT_TRUE(Gone());
    EXPECT_EQ(party.Money(), 23);
    EXPECT_EQ(kx_shop::KXCommandINNKey(0, 0), 1);

    for (const int inn : {3, 9}) {
        Open(inn);
        ASSERT_TRUE(StepTo(Status::UpdateCheckMoney)) << inn;
        EXPECT_EQ(Inn()->MessageNumbers(), std::vector<int>{10041});
        EXPECT_EQ(Inn()->InnMoneyAll(), 0);
        ASSERT_TRUE(TapWordsUntil(Status::Destroy));
        ASSERT_TRUE(Gone());
        EXPECT_EQ(party.Money(), 23) << inn;
        EXPECT_EQ(kx_shop::KXCommandINNKey(0, 0), 1);
    }
}

// A window whose stored object cannot be read closes the inn at once, and the inn's mode with it; nothing is paid.
TEST_F(InnTest, AWindowThatCannotBeReadClosesTheInn) {
    party.set_Money(100);
    kx_menu::GetCmdArgInfo().initvol[0] = 2;
    ASSERT_TRUE(field.Finish(kx_menu::KXCommandInit(KX_CMD_INN)));
    EXPECT_EQ(kx_shop::KXCommandINNKey(0, 0), 0);
    ASSERT_TRUE(Inn());
    Inn()->topMenu->windowPrefabFilename = "Field/Inn/NoSuchMenu";
    Inn()->topMenu->UpdateRealWindowPrefabFilename();
    ASSERT_TRUE(field.StepUntil([] { return kx_shop::KXCommandINNKey(0, 0) == 1; }, 120));
    EXPECT_FALSE(Inn());
    EXPECT_THAT(TakeErrorText(), testing::HasSubstr("NoSuchMenu"));
    EXPECT_EQ(party.Money(), 100);
}

// The speaker's name tab on the price box's window stands clear of the party's tabs above it, whatever the shape of
// the screen, and whether the name came before the window was placed or after.
class InnShapes : public testing::TestWithParam<std::pair<int, int>> {
protected:
    struct ScreenSize {
        explicit ScreenSize(std::pair<int, int> size) { engine::screen::SetSize(size.first, size.second); }
    } size{GetParam()};
    TestField field{"m01", 0, {"church"}};
};

TEST_P(InnShapes, TheSpeakersNameTabLeavesThePartysTabsInSight) {
    const auto control = MessageWindowManager::Instance()->Controller();
    kx_menu::GetCmdArgInfo().initvol[0] = 2;
    ASSERT_TRUE(field.Finish(kx_menu::KXCommandInit(KX_CMD_INN)));
    EXPECT_EQ(kx_shop::KXCommandINNKey(0, 0), 0);
    for (int tap = 0; tap < 8 && !(Inn() && Inn()->CurrentStatus() == Status::UpdateTopMenu); ++tap) {
        field.Step(40);
        field.Tap({320.0f, 480.0f});
    }
    ASSERT_TRUE(field.StepUntil([] { return Inn() && Inn()->CurrentStatus() == Status::UpdateTopMenu; }, 100));
    field.Step(30);
    const auto tab = engine::scene::Find("NameTab/Tab");
    ASSERT_TRUE(tab);
    const auto tabTop = [&] { return tab->position().y + tab->worldScale().y * 0.5f; };
    const auto frameTop = [&] {
        return control->WindowControl()->GetMessageWindowPosition().y + MessageWindow::FRAME_SIZE.y * 0.5f;
    };
    const std::optional<engine::Bounds> tabs = FieldCharacterTab::Get()->TabsBounds();
    ASSERT_TRUE(tabs);
    const float unnamedTop = frameTop();
    control->SetNameTabText(u"Meg");
    field.Step(2);
    EXPECT_LE(tabTop(), tabs->min().y) << "the name tab over the window's top edge";
    EXPECT_GT(tabTop(), tabs->min().y - 20.0f) << "just below them";
    field.Screenshot(fmt::format("inn_name_tab_{}x{}", GetParam().first, GetParam().second));
    control->SetNameTabText(std::nullopt);
    field.Step(2);
    EXPECT_EQ(frameTop(), unnamedTop) << "without a name the window is back under the tabs";
}

INSTANTIATE_TEST_SUITE_P(Shapes, InnShapes,
                         testing::Values(std::pair{640, 960}, std::pair{720, 1280}, std::pair{1280, 720}));

}  // namespace
}  // namespace kx::test
