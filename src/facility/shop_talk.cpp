#include "facility/shop_talk.hpp"

#include "facility/kx_shop.hpp"
#include "facility/shop_list_windows.hpp"
#include "text/lang/lang_func.hpp"
#include "ui/message/message_window_control.hpp"

namespace kx::shop_talk {

int Number(Line line) {
    return ShopUtility::IsShopMode() ? kx_shop::shop_menu_info().mes_offset + line.shop : kCasinoBase + line.casino;
}

namespace {

/// A question's Yes and No come up at the foot of the screen, over the screen's own buttons, which wait while it is
/// asked: in the middle they would lie across the line or the carrier being decided on.
bool AnswersClearOfTheChoice(bool finished) {
    const auto control = finished ? nullptr : MessageWindowUtility::Control();
    const auto window = control ? control->WindowControl() : nullptr;
    if (window && window->IsWithSelectorStyle() && !window->makePopUpMessageWindow.GetActive())
        window->KeepSelectorsOffMiddle();
    return finished;
}

}  // namespace

bool Run(int message, const Box& box) { return Run(std::span(&message, 1), box); }

bool Run(std::span<const int> messages, const Box& box) {
    // A box whose last page waits for a tap shows the page mark there too, so that the player knows the tap is his.
    const bool mark = box.pageCursor || (box.style == MessageWindow::Style::MessageClick &&
                                         (box.end == MessageWindow::Style::None || box.end == box.style));
    return AnswersClearOfTheChoice(MessageWindowUtility::MessageBox(
        messages, box.fade, box.style, box.end, MessageWindow::Position::Upper, mark, box.autoClose, box.closeSe));
}

bool NamesGameItem() { return lang_func::GetLanguageCode() != LANG_JPN; }

}  // namespace kx::shop_talk
