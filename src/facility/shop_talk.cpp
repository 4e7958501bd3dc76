#include "facility/shop_talk.hpp"

#include "facility/kx_shop.hpp"
#include "facility/shop_list_windows.hpp"
#include "text/lang/lang_func.hpp"

namespace kx::shop_talk {

int Number(Line line) {
    return ShopUtility::IsShopMode() ? kx_shop::shop_menu_info().mes_offset + line.shop : kCasinoBase + line.casino;
}

bool Run(int message, const Box& box) {
    return MessageWindowUtility::MessageBox(message, box.fade, box.style, box.end, MessageWindow::Position::Upper,
                                            box.pageCursor, box.autoClose, box.closeSe);
}

bool Run(std::span<const int> messages, const Box& box) {
    return MessageWindowUtility::MessageBox(messages, box.fade, box.style, box.end, MessageWindow::Position::Upper,
                                            box.pageCursor, box.autoClose, box.closeSe);
}

bool NamesGameItem() { return lang_func::GetLanguageCode() != LANG_JPN; }

}  // namespace kx::shop_talk
