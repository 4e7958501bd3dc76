/*
 * Runs the message window over the real field in map m01, where it shares the screen with the
 * virtual pad and the field's own texts. One test casts touches at the pad through a balloon's
 * growing and shrinking and compares the collider hit with the one found before the balloon
 * opened. The other lays out each text of two message slots and counts the lines on its pages.
 */
#include <functional>

#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "engine/host/screen.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_camera.hpp"
#include "field/map/kx_scene_func.hpp"
#include "save/kx_save_data.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"
#include "text/message.hpp"
#include "text/message_defs.hpp"
#include "text/table/msg_string.hpp"
#include "ui/message/message_window.hpp"
#include "ui/message/message_window_control.hpp"
#include "ui/message/message_window_manager.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {
namespace {

// The message window over the real field, in the sample's town.
TEST(MessageWindowInTheField, ThePadTakesItsTouchesWhileATalkBalloonGrowsOrShrinks) {
    test::TestField field{"m01"};
    field.Step(10);
    // Takes pixels from the top left, while the raycast counts y from the bottom: on a screen 960
    // high, 100 becomes 860. A miss gives an empty path, which can be compared like any other.
    const auto hit = [](Vec2 topLeft) {
        const auto collider = engine::UICamera::Raycast({topLeft.x, engine::screen::Height() - topLeft.y});
        return collider ? collider->object().path() : std::string();
    };
    const Vec2 onPad = field.Locate("VirtualPad(Clone)") + Vec2(70.0f, 0.0f);  // on the ring, off the centre button
    const std::string pad = hit(onPad);
    ASSERT_NE(pad.find("VirtualPad"), std::string::npos) << pad;

    MessageWindowControl& control = *MessageWindowManager::Instance()->Controller();
    const std::vector<std::u16string> pages = {u"Over here, traveller."};
    control.Reset();
    control.BalloonOpen(pages, MessageWindow::Style::MessageClick, &MessageWindowUtility::GetCMessage());
    const Vec3 place = MessageWindow::GetPosFromPosition(MessageWindow::Position::Upper);
    // Start, end and present position are the same, so the balloon changes in scale alone and does
    // not travel.
    control.SetBalloonStartPos(place);
    control.SetBalloonEndPos(place);
    control.SetPos(place);
    const auto padTakesItWhile = [&](const char* what, const std::function<bool()>& moving) {
        // The limit of ten frames stops a balloon that never settles. The ASSERT leaves this
        // lambda and not the test, and the check after the loop covers the settled state too.
        for (int frame = 0; moving(); ++frame) {
            ASSERT_LT(frame, 10) << what;
            EXPECT_EQ(hit(onPad), pad) << what << ", scale "
                                       << control.targetMessageWindow->anchorObject->localScale().x;
            field.Step();
        }
        EXPECT_EQ(hit(onPad), pad) << what;
    };
    padTakesItWhile("growing", [&] { return !control.IsWindowOpened(); });
    EXPECT_NE(hit({engine::screen::Width() * 0.5f, engine::screen::Height() * 0.5f}).find("MessageWindow"),
              std::string::npos)
        << "elsewhere a touch feeds the page";
    control.Close();
    padTakesItWhile("shrinking", [&] { return !control.IsWindowClosed(); });
    test::TakeErrorText();
}

// The window's frame holds three lines: a page of a longer text runs over its edge. The field's own texts and what
// the town's villagers say.
TEST(MessageWindowInTheField, EveryPageOfTheFieldsTextsFitsTheWindow) {
    test::TestField field{"m01"};
    field.Step(10);
    // Set before any text is laid out, so that a page with the player's name in it is measured at
    // its widest.
    kx_main::SaveData().UserData.set_PlayerName(u"WWWWWWWW");  // the widest name the keyboard takes
    for (const int slot : {0, kx_scene::SCN_MES_NPCID}) {
        const Ref<CMessage> mes = kx_main::GetActiveScene()->GetMessage(slot);
        ASSERT_TRUE(mes) << slot;
        const MessageTable table = mes->mTextLineTbl;
        ASSERT_TRUE(table && !table->empty()) << slot;
        for (const CMsgString& text : *table) {
            mes->MakeMesWin(text.num);
            // A page with no lines ends the message, so the pages after it are not looked at.
            for (int page = 0; page < message::PAGE_MAX && mes->mPageGyouNum[page] > 0; ++page) {
                // The first page's count is taken one lower than stored: 4 there is checked as 3,
                // while 4 on the second page is checked as 4.
                const int lines = mes->mPageGyouNum[page] - (page == 0 ? 1 : 0);
                EXPECT_LE(lines, message::KX_FIXWIN_GYOU) << "message " << text.num << ", page " << page + 1;
            }
            mes->CloseMesWin();
            field.Step();
        }
    }
    test::TakeErrorText();
}

}  // namespace
}  // namespace kx
