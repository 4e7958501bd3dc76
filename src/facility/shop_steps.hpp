#pragma once

#include <optional>
#include <string_view>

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

/// The money window's count after a deal, a controller's steps `InitFin` and `UpdateFin`: the first keeps in `before`
/// the amount shown and starts the count, the second waits for its end. Gives the step to take next, nothing while the
/// count runs.
template <class Status>
std::optional<Status> CountMoney(Status status, iMoneyWindow* money, int& before) {
    if (status == Status::InitFin) {
        before = StartMoneyCount(money);
        return Status::UpdateFin;
    }
    if (!MoneyCounted(money)) return std::nullopt;
    return Status::TermFin;
}

/// What the player did in the quantity choice this frame: the back button counts before the window's decision.
enum class Quantity { Waiting, Back, Decided };
/// Once the player has answered, input stays locked under `lock` until the choice ends.
Quantity AnswerQuantity(std::string_view lock, const iBackBtnWindow* back, const iIncDecWindow* quantity);
/// Ends the quantity choice: input is given back under `lock`, the window takes no more taps, and its count is the
/// answer (`count` without a window).
int EndQuantity(std::string_view lock, iIncDecWindow* quantity, int count);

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
