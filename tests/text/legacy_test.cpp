#include "app/field/kx_main_save.hpp"
#include "app/input/game_pad.hpp"
#include "app/mloop.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "support/page_control.hpp"
#include "text/legacy/kx_mes.hpp"
#include "text/legacy/kx_mes_window.hpp"

namespace kx {
namespace {

using namespace menu_mes;
using namespace std::literals;

TEST(LegacyWindow, TheFrameFollowsTheTextAndItsParent) {
    CKXMes parent(engine::MakeRef<test::PageControl>()), child(engine::MakeRef<test::PageControl>());
    parent.Make(std::u16string(60, u'x') + u"\nx");
    parent.AdjustWinRect(KXMES_ADJUST::NORMAL, 100, 50);
    EXPECT_EQ(parent.KXWinRect, mgIRECT(100, 50, 540, 74));

    child.Make(u"xx");
    child.AdjustWinRect(&parent, MES_ADJ_L_LEFT | MES_ADJ_BTM_UP | MES_ADJ_MODE_1);
    EXPECT_EQ(child.KXWinRect, mgIRECT(42, 75, 58, 49));
    EXPECT_EQ(child.mAbsWinX, 66);
}

// The menus' talk window is a legacy window, which no reset gives its blank width: the line breaking still counts a
// blank as wide as a talk window's does, so that the label, which draws the blank, never breaks the line again.
TEST(LegacyWindow, ALineBreaksWhereTheBlankBeforeItsLastWordWouldNotFit) {
    const auto control = engine::MakeRef<test::PageControl>();
    CKXMes mes(control);
    mes.SetAutoLinefeedW(95);
    mes.Make(u"aaaa bbbbb");
    EXPECT_EQ(control->Text, std::vector<std::u16string>{u"aaaa\nbbbbb"});
}

TEST(LegacyWindow, TheSelectionWrapsOrStops) {
    mloop::GetMainGamePad().pad.button = kx_menu::KXCMD_PAD_UP;
    using enum KXMES_CURSOR_CTRL;
    for (const auto& [mode, line] : {std::pair{UDLIMMITLOOP, 3}, {UDLIMMIT, 0}, {LRLIMMITLOOP, 0}}) {
        CKXMes mes;
        mes.SetCursorMode(mode, 0);
        EXPECT_EQ(mes.AddSelectCursor(0, 3), line != 0);
        EXPECT_EQ(mes.GetNowCursorGyou(), line);
    }
}

TEST(MessageClip, RestsOneStepAtTheTop) {
    kx_mes::BeginMessageClip(-10000);
    kx_mes::StepMessageClip();
    EXPECT_EQ(kx_mes::GetMessageClipY(), 0);
    kx_mes::StepMessageClip();
    EXPECT_FALSE(kx_mes::CheckMessageClipNow());
}

TEST(ItemComments, TakeTheHerosNameAndEndInZero) {
    kx_main::SaveData().UserData.set_PlayerName(u"ivo");
    EXPECT_EQ(kx_mes::ConvertStringKX(u"<Cap><hero>, ○強主○!"), u"ivo, ivo!\0"sv);
    EXPECT_EQ(kx_mes::ConvertStringKX(std::nullopt), u"");
}

}  // namespace
}  // namespace kx
