#include "app/field/kx_main_save.hpp"
#include "engine/host/screen.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_widget.hpp"
#include "menu/field/character_tab_window.hpp"
#include "menu/field/field_character_tab.hpp"
#include "save/kx_save_data.hpp"
#include "support/errors.hpp"
#include "support/strategy_page.hpp"
#include "support/test_field.hpp"

namespace kx {
namespace {

// A fallen member's badge stands over his tab's name on a panel of its own. It goes where the tabs go, and dims
// with the screen, whatever hides or darkens them.
struct FallenBadge : testing::Test {
    explicit FallenBadge(std::string map = "m01", int width = 640, int height = 960)
        : field((engine::screen::SetSize(width, height), std::move(map))) {
        field.Step(10);
    }

    void Fall(int member) { kx_main::SaveData().UserData.ParamData[member].HP.now = 0; }
    static FieldCharacterTab& Tabs() { return *FieldCharacterTab::Get(); }
    static float TabsShown() { return Tabs().characterTab->GetMoveWindowFactor(); }
    static float BadgesShown() { return Tabs().characterTabStatus->GetMoveWindowFactor(); }
    static float Brightness(int row) {
        const auto box = engine::scene::Find(fmt::format("Top_Left_parts_BadStatus(Clone)/Row{}/Box", row + 1));
        if (!box || !box->activeInScene()) return -1.0f;
        const Vec4 colour = box->Get<engine::UIWidget>()->color.vector();
        return std::max({colour.r, colour.g, colour.b});
    }
    void OpenMenu(std::string_view button) {
        field.Play(
            fmt::format("tap-on Menu\nuntil menu == \"FieldTopMenu\" 60\nwait 20\ntap-on TopMenu(Clone)/{}\n"
                        "wait 40\n",
                        button));
    }

    test::TestField field;
};

struct FallenBadgeOnATallPhone : FallenBadge {
    FallenBadgeOnATallPhone() : FallenBadge("m01", 720, 1280) {}
};

struct FallenBadgeInTheHollow : FallenBadge {
    FallenBadgeInTheHollow() : FallenBadge("d02") {
        field.Play("until event == 100 100\nwait 40\ntap 320 500\nuntil control == 1 300\nuntil fade == 0 100\n");
    }
};

// The journey laid to rest: the screen goes black for the last words, the badge with it, though it pulses.
TEST_F(FallenBadgeInTheHollow, GoesDarkWithTheScreenAfterRestHere) {
    Fall(1);
    field.Play("tap-on Menu\nuntil menu == \"FieldTopMenu\" 60\nwait 20\n");
    EXPECT_GT(Brightness(1), 0.75f) << "on the menu";
    field.Play("tap-on TopMenu(Clone)/Btn6\nuntil menu == \"FieldSuspend\" 30\nwait 20\n");
    EXPECT_LT(Brightness(1), 0.71f) << "dimmed with the tabs under the question";
    field.Play("tap-on Left\nwait 110\ntap-on Right\nwait 40\n");
    EXPECT_TRUE(field.StepUntil([] { return Brightness(1) == 0.0f; }, 20)) << Brightness(1);
    field.Screenshot("fallen_badge_rest_here");
    test::TakeErrorText();
}

TEST_F(FallenBadge, LeavesWithTheTabsForThePadSizeQuestion) {
    Fall(1);
    OpenMenu("Btn5");
    EXPECT_GT(BadgesShown(), 0.99f);
    field.Play("tap-on StrategyTop_4ver(Clone)/Btn8\nwait 40\n");
    EXPECT_LT(TabsShown(), 0.01f);
    EXPECT_LT(BadgesShown(), 0.01f);
    test::TakeErrorText();
}

// The chart's map hides the tools screen and the tabs while it is up, and gives them back when it closes.
TEST_F(FallenBadgeOnATallPhone, LeavesWithTheTabsWhileTheChartsMapIsUp) {
    Fall(0);
    OpenMenu("Btn1");
    field.Play(test::FirstBagRowTaken(4, "Left") +
               R"(until mapscreen == 15 300
wait 20
)");
    EXPECT_LT(TabsShown(), 0.01f);
    EXPECT_LT(BadgesShown(), 0.01f);
    field.Screenshot("fallen_badge_chart");
    field.Back();
    ASSERT_TRUE(field.StepUntil([] { return TabsShown() > 0.99f; }, 300));
    EXPECT_GT(BadgesShown(), 0.99f) << "back over the tabs";
    test::TakeErrorText();
}

}  // namespace
}  // namespace kx
