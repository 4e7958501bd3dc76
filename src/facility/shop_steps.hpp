#pragma once

namespace kx {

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

}  // namespace shop_steps
}  // namespace kx
