#pragma once

#include "facility/i_shop_ui.hpp"

namespace kx {

class iBackBtnWindow;
class iIncDecWindow;
class iMoneyWindow;

/// Steps that the shop screen's controllers share.
namespace shop_steps {

/// Closes, or opens, a window that the screen's stored object may lack.
template <class Window>
void CloseIf(const Window& window) {
    if (window) window->Close();
}
template <class Window>
void OpenIf(const Window& window) {
    if (window) window->Open();
}

/// Starts the money window's count from the amount it shows to what the party has now, in no time: the display jumps
/// at the end of a deal. Returns the amount it started from (0 without a window).
int StartMoneyCount(iMoneyWindow* money);
/// One frame of that count; true once it has ended, at once without a window.
bool MoneyCounted(iMoneyWindow* money);

/// What the player did in the quantity choice this frame: the back button counts before the window's decision.
enum class Quantity { Waiting, Back, Decided };
Quantity QuantityAnswer(const iBackBtnWindow* back, const iIncDecWindow* quantity);
/// Ends the quantity choice: the window takes no more taps, and its count is the answer (`count` without a window).
int TakeQuantity(iIncDecWindow* quantity, int count);

/// A controller's own status as the shop screen's next one: the top menu after its back, the field after its close,
/// -1 while the visit goes on.
template <class Status>
int ScreenStatusAfter(Status status) {
    switch (status) {
        case Status::ReturnTopMenu: return static_cast<int>(eShopUIStatus::MsgElse);
        case Status::ReturnField: return static_cast<int>(eShopUIStatus::InitFin);
        default: return -1;
    }
}

}  // namespace shop_steps
}  // namespace kx
