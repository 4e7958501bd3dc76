/*
 * Hands the engine the bank, inn, church and shop screen classes, each under a string name, in one
 * call of RegisterFacilityClasses. The includes supply the full class definitions that the
 * templates are instantiated with.
 */
#include "facility/register.hpp"

#include "engine/scene/class.hpp"
#include "facility/bank_windows.hpp"
#include "facility/church_pray_window.hpp"
#include "facility/church_treat_window.hpp"
#include "facility/church_ui.hpp"
#include "facility/church_windows.hpp"
#include "facility/i_bank_ui.hpp"
#include "facility/i_inn_ui.hpp"
#include "facility/i_shop_ui.hpp"
#include "facility/item_buy_sell_windows.hpp"
#include "facility/shop_small_windows.hpp"

namespace kx {

// Each name is a plain string that the compiler doesn't compare with the type beside it. Renaming
// a class therefore leaves its registered name as it was, and a mistyped string still compiles. A
// new screen class needs its own line here and the include of its header.
void RegisterFacilityClasses() {
    using engine::RegisterClass;
    RegisterClass<iBankColculatorWindow>("iBankColculatorWindow");
    RegisterClass<iBankTopMenuWindow>("iBankTopMenuWindow");
    RegisterClass<iBankUI>("iBankUI");
    RegisterClass<iInnTopMenu>("iInnTopMenu");
    RegisterClass<iInnUI>("iInnUI");
    RegisterClass<ChurchBackCloseBtnWindow>("ChurchBackCloseBtnWindow");
    RegisterClass<ChurchCloseBtnWindow>("ChurchCloseBtnWindow");
    RegisterClass<ChurchMoneyWindow>("ChurchMoneyWindow");
    RegisterClass<ChurchTitleWindow>("ChurchTitleWindow");
    RegisterClass<ChurchTopExpWindow>("ChurchTopExpWindow");
    RegisterClass<ChurchTopMenuWindow>("ChurchTopMenuWindow");
    RegisterClass<ChurchTreatWindow>("ChurchTreatWindow");
    RegisterClass<ChurchUI>("ChurchUI");
    RegisterClass<iShopUI>("iShopUI");
    RegisterClass<iTopMenuWindow>("iTopMenuWindow");
    RegisterClass<iTitleWindow>("iTitleWindow");
    RegisterClass<iItemBuyWindow>("iItemBuyWindow");
    RegisterClass<iItemSellWindow>("iItemSellWindow");
    RegisterClass<iItemSellBagWindow>("iItemSellBagWindow");
    RegisterClass<iPartyItemStatusWindow>("iPartyItemStatusWindow");
    RegisterClass<iIncDecWindow>("iIncDecWindow");
    RegisterClass<iCharaSelectWindow>("iCharaSelectWindow");
}

}  // namespace kx
