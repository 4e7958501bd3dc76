/*
 * Keeps no state of its own: a controller passes in its windows and calls StartMoneyCount once
 * before polling MoneyCounted, and polls AnswerQuantity until it answers, then calls EndQuantity
 * with the same lock name.
 */
#include "facility/shop_steps.hpp"

#include "engine/core/clock.hpp"
#include "engine/ui/ui_camera.hpp"
#include "facility/i_money_window.hpp"
#include "facility/shop_small_windows.hpp"
#include "ui/framework/facility_button_windows.hpp"

namespace kx::shop_steps {

int StartMoneyCount(iMoneyWindow* money) {
    if (!money) return 0;
    const int before = money->GetDispMoney();
    money->InitDispCount(before, engine::clock::RealTime(), 0.0f);
    return before;
}

bool MoneyCounted(iMoneyWindow* money) {
    if (!money) return true;
    money->UpdateDispCount();
    return money->IsFinishedDispCount();
}

Quantity AnswerQuantity(std::string_view lock, const iBackBtnWindow* back, const iIncDecWindow* quantity) {
    const Quantity answer = back && back->IsPressBackBtn()             ? Quantity::Back
                            : quantity && quantity->IsPressDecideBtn() ? Quantity::Decided
                                                                       : Quantity::Waiting;
    // Waiting takes no lock, so the window keeps receiving taps while the choice is open.
    if (answer != Quantity::Waiting) engine::UICamera::LockInput(lock);
    return answer;
}

int EndQuantity(std::string_view lock, iIncDecWindow* quantity, int count) {
    // Unlocking precedes the null check, so input comes back even when there is no window.
    engine::UICamera::UnlockInput(lock);
    if (!quantity) return count;
    quantity->SetEnable(false);
    return quantity->SelectNum();
}

}  // namespace kx::shop_steps
