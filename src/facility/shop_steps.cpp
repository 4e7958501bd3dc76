#include "facility/shop_steps.hpp"

#include "engine/core/clock.hpp"
#include "facility/i_money_window.hpp"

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

}  // namespace kx::shop_steps
