#include "facility/shop_steps.hpp"

#include "engine/core/clock.hpp"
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

Quantity QuantityAnswer(const iBackBtnWindow* back, const iIncDecWindow* quantity) {
    if (back && back->IsPressBackBtn()) return Quantity::Back;
    if (quantity && quantity->IsPressDecideBtn()) return Quantity::Decided;
    return Quantity::Waiting;
}

int TakeQuantity(iIncDecWindow* quantity, int count) {
    if (!quantity) return count;
    quantity->SetEnable(false);
    return quantity->SelectNum();
}

}  // namespace kx::shop_steps
