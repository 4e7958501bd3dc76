#pragma once

/// The shop screen's windows, for the headers that only point at them.
namespace kx {

class iBackBtnWindow;
class iBackCloseBtnWindow;
class iCharaSelectWindow;
class iCloseBtnWindow;
class iIncDecWindow;
class iItemBuyWindow;
class iItemSellBagWindow;
class iItemSellWindow;
class iMoneyWindow;
class iPartyItemStatusWindow;
class iTitleWindow;
class iTopMenuWindow;

}  // namespace kx
