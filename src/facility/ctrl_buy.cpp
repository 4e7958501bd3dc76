/*
 * Runs the buying side of a shop or of the prize exchange as a state machine, one visit from the
 * greeting to the payment. Init fills the goods table and wires the windows; after that Update is
 * to be called each frame and drives Run, which handles the step held in buyStatus and picks the
 * next with Next. The steps share the chosen row, item, count and carrier in members, and item
 * details through the sItemInfo cache, which holds one item at a time and is refilled before use.
 * The goods and the money change hands in shop_deal::Purchase, after the questions are answered.
 */
#include "facility/ctrl_buy.hpp"

#include "app/field/kx_main_save.hpp"
#include "chara/equip_man.hpp"
#include "engine/ui/ui_camera.hpp"
#include "facility/i_money_window.hpp"
#include "facility/i_shop_ui.hpp"
#include "facility/item_buy_sell_windows.hpp"
#include "facility/item_info.hpp"
#include "facility/kx_shop.hpp"
#include "facility/shop_small_windows.hpp"
#include "facility/shop_steps.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menu_mes.hpp"
#include "menu/legacy/menuutil.hpp"
#include "save/kx_save_data.hpp"
#include "save/user_param.hpp"
#include "sound/front/gui_sound.hpp"
#include "ui/framework/facility_button_windows.hpp"
#include "ui/framework/gui_utility.hpp"

namespace kx {
namespace {

using shop_steps::CloseIf;
using shop_steps::OpenIf;

using Status = CtrlBuy::eBuyStatus;
using shop_talk::Line;
namespace talk = shop_talk;

// Offsets in a shop's block, and in the exchange's numbers.
constexpr Line kIntroBuy{11, 6}, kConfirmOne{15, 10}, kBattleUse{17, 10}, kConfirm{16, 13}, kWho{20, 11};
constexpr Line kArrange{21, 20}, kArranged{22, 22}, kCannotArrange{23, 23}, kOtherHave{24, 92}, kToBag{25, 21};
constexpr Line kEquipHere{26, 31}, kCannotEquip{27, 30}, kCurse{28, 32}, kToUser{29, 40}, kToCoffin{30, 41};
constexpr Line kOverToBag{31, 50}, kEquipped{32, 35}, kHokanimo{35, 90};
constexpr std::uint32_t kAllRows = 255, kNoRows = 0;
constexpr int kItemNameBase = 10000;  // an item's name number
// Locking and unlocking must use the same name; the two quantity helpers in shop_steps are given
// it too, so that they work on the same lock as the steps here.
constexpr std::string_view kInputLock = "CtrlBuy";

// Gives a reference into the save data itself, so a change made through it is a change to the
// player's save.
CUserData& Party() { return kx_main::SaveData().UserData; }

}  // namespace

namespace shop_deal {

// A negative count costs nothing. The count is widened before the multiplication, because the
// product may not fit an int: 99 pieces at 50,000,000 come to 4,950,000,000.
std::int64_t Price(int count, int unitPrice) { return std::int64_t{std::max(count, 0)} * unitPrice; }

// Hands over the goods first and charges afterwards, for the number that found a place and not for
// the number asked. If 8 are bought at 30 each and the receiver takes 3, the other 5 are offered
// to the bag; if the bag takes them all, the price is 240.
Placed Purchase(int receiver, int item, int count, int unitPrice, bool coins) {
    CUserData& party = Party();
    Placed placed;
    placed.toReceiver = party.GetItem(receiver, item, count);
    // A receiver who is the bag already had his one try above, so there is no second place to turn
    // to.
    if (receiver != kBagHolder && placed.toReceiver < count)
        placed.toBag = party.GetItem(kBagHolder, item, count - placed.toReceiver);
    const std::int64_t price = Price(placed.total(), unitPrice);
    // The exchange is paid in casino coins and a shop in the party's money; the caller says which,
    // since nothing here looks at the shop mode.
    if (coins) {
        CASINO_SAVE_DATA& casino = kx_main::SaveData().CasinoData;
        // The balance stops at zero: 100 coins less a price of 150 leave 0, not -50. The
        // subtraction runs in 64 bits, and the result fits an int again because it is no larger
        // than the old balance.
        casino.set_Coin(static_cast<int>(std::max<std::int64_t>(casino.Coin() - price, 0)));
    } else {
        party.set_Money(static_cast<int>(std::max<std::int64_t>(party.Money() - price, 0)));
    }
    return placed;
}

}  // namespace shop_deal

// Only stores the windows. The steps test them for null before use, so a screen may lack some of
// them; the wiring waits for Init.
CtrlBuy::CtrlBuy(iItemBuyWindow* buy, iIncDecWindow* quantity, iMoneyWindow* money, iCharaSelectWindow* who,
                 iPartyItemStatusWindow* status, iBackBtnWindow* back, iCloseBtnWindow* close,
                 iBackCloseBtnWindow* backClose)
    : pBackCloseBtn(backClose),
      pBackBtn(back),
      pCloseBtn(close),
      pBuyWindow(buy),
      pIncDecWindow(quantity),
      pMoneyWindow(money),
      pCharSelWindow(who),
      pPartyItemWindow(status) {}

void CtrlBuy::Init(int shop) {
    UIDebug::Log("店番号:", shop);
    shopId = shop;
    // The cache's buy price belongs to the shop that read it.
    nameShop::sItemInfo::Init();
    // Must come before the buy window's Init, which is handed the table.
    SetItemTbl();
    if (pBuyWindow) pBuyWindow->Init(setItemTbl, pPartyItemWindow.get(), selectIndex);
    if (pCharSelWindow) pCharSelWindow->Init(pPartyItemWindow.get());
    if (pPartyItemWindow) pPartyItemWindow->Init();
    if (pIncDecWindow) {
        // These three bind this object's address, so it must stay alive and in place for as long
        // as the quantity window may call them.
        pIncDecWindow->SetCheckIncDelegate({this, &CtrlBuy::CheckIncEnable});
        pIncDecWindow->SetCheckDecDelegate({this, &CtrlBuy::CheckDecEnable});
        pIncDecWindow->SetGetMoneyDelegate({this, &CtrlBuy::GetItemMoney});
    }
    // selectIndex is left out on purpose of the flow: leaving for the top menu stores the row
    // there, and the buy window's Init above receives it.
    selectItem = selectCharIndex = selectNum = 0;
    Next(Status::Init);
}

// Clears every row before filling, so rows beyond the goods, or the whole table when no record is
// found, hold item 0 and number 0. The number means different things by mode: a shop's rows carry
// 1, the exchange's carry the price in coins, which UnitPrice reads back.
void CtrlBuy::SetItemTbl() {
    for (nameShop::sItemSet& row : setItemTbl) row.Set(0, 0, nameShop::sItemInfo::NoEquip);
    constexpr auto kNone = static_cast<std::uint8_t>(nameShop::sItemInfo::NoEquip);
    if (ShopUtility::IsShopMode()) {
        // A shop without a record sells nothing.
        if (const auto shop = kx_shop::GetShopDataList(shopId)) {
            for (int slot = 0; slot < kx_shop::SHOP_LIST_ITEMNUM; ++slot)
                setItemTbl[static_cast<size_t>(slot)].Set(shop->GetItem(slot), 1, kNone);
        }
    } else if (const auto counter = kx_shop::GetCasinoShopData(shopId)) {
        for (int slot = 0; slot < kx_shop::CASINO_GOODLIST_ITEMNUM; ++slot) {
            const kx_shop::CASINO_GOODLIST& prize = counter->GetData(slot);
            setItemTbl[static_cast<size_t>(slot)].Set(prize.ItemNo(), prize.CoinNum(), kNone);
        }
    }
}

// In the exchange the item is ignored and the price comes from the row at selectIndex, so that
// index must already stand on the item being priced; without a valid row the price is 0. In a shop
// the call refills the sItemInfo cache with this item, which replaces whatever item was there.
int CtrlBuy::UnitPrice(int item) const {
    if (!ShopUtility::IsShopMode())
        return engine::HasIndex(setItemTbl, selectIndex) ? setItemTbl[static_cast<size_t>(selectIndex)].num : 0;
    nameShop::sItemInfo::GetInfo(item);
    return nameShop::sItemInfo::info().buyMoney;
}

// Tells whether one more piece is allowed, both by the limit and by the purse. With 250 in hand
// and a unit price of 100, a count of 1 may grow, as 2 cost 200, but a count of 2 may not, as 3
// cost 300.
bool CtrlBuy::CheckIncEnable(int item, int count, int most) const {
    if (count + 1 > most) return false;
    const int money = ShopUtility::IsShopMode() ? Party().Money() : kx_main::SaveData().CasinoData.Coin();
    return money >= shop_deal::Price(count + 1, UnitPrice(item));
}

// A total beyond the range of int is shown as the largest int instead of wrapping to a negative
// price.
int CtrlBuy::GetItemMoney(int item, int count) const {
    return static_cast<int>(
        std::min<std::int64_t>(shop_deal::Price(count, UnitPrice(item)), std::numeric_limits<int>::max()));
}

// Lists the steps that permit the dialog, nearly all of them lines of talk. A new step answers
// false until it is added here; MsgWho and the curse question in UpdateCurse1 also fall to the
// default.
bool CtrlBuy::CanOpenQuitDialog() const {
    switch (buyStatus) {
        case Status::MsgWhat:
        case Status::MsgConfirmGoldEquip:
        case Status::MsgConfirmGoldItem:
        case Status::MsgArrange:
        case Status::MsgCannotArrange:
        case Status::MsgArranged:
        case Status::MsgEquipHere:
        case Status::MsgCannotEquip:
        case Status::MsgOtherHave:
        case Status::MsgToBag:
        case Status::MsgToUser:
        case Status::MsgToCoffin:
        case Status::IntoBag:
        case Status::MsgEquipped:
        case Status::MsgHokanimo: return true;
        default: return false;
    }
}

// Gives false while the line is still running. The steps pass that on as their own false, which
// ends the frame and brings them back to the same call in the next one.
bool CtrlBuy::Talk(Line line, const talk::Box& box, const std::function<void()>& first) {
    return talk::Say(meStep, mMsgNo, line, box, first);
}

// Puts the name's message number in the tag, not its text. selectCharIndex is a place in the
// party's order and must be turned into a unit first.
void CtrlBuy::SetMemberName(int tag) const {
    const int unit = GUIUtility::GetUnitIDByOrder(selectCharIndex);
    MessageWindowUtility::SetTagItem(tag, menu_mes::GetKXCharacterNameID(unit));
}

// The close button beside the back button wins over whatever step is running, so it is looked at
// before the steps.
int CtrlBuy::Update() {
    if (pBackCloseBtn && pBackCloseBtn->IsPressCloseBtn()) Next(Status::ReturnField);
    // A step that gives true has moved on, and its successor runs within the same frame; false
    // waits for the next frame. A step that gave true without calling Next would keep this loop
    // from ending.
    while (Run()) {
    }
    return shop_steps::ScreenStatusAfter(buyStatus);
}

bool CtrlBuy::Run() {
    const bool shop = ShopUtility::IsShopMode();
    const auto lock = [] { engine::UICamera::LockInput(kInputLock); };
    const auto unlock = [] { engine::UICamera::UnlockInput(kInputLock); };
    const auto itemName = [&] { nameShop::sItemInfo::GetInfo(selectItem); };
    // Yes to the price asks who carries it; no goes back to the goods.
    const auto priceAnswered = [&] {
        if (talk::Yes()) {
            talk::KeepDark();
            Next(Status::MsgWho);
        } else {
            Next(Status::InitSelectItem);
        }
    };
    // Worked out once on entry, so it is stale in a step that changes selectCharIndex.
    // TermSelectWhom stores the new index and gives true, and CheckWho then gets the right unit
    // from a fresh call.
    const int unit = GUIUtility::GetUnitIDByOrder(selectCharIndex);
    switch (buyStatus) {
        case Status::Init: Next(Status::MsgWhat); return true;
        case Status::MsgWhat:
            // The line waits for a tap before the goods come, and shows its mark so that the player knows it.
            if (!Talk(kIntroBuy, {.fade = false, .pageCursor = true}, [&] {
                    // The greeting is also reached again after a refusal in MsgOtherHave, when the
                    // carrier's windows may be open, so all but the purse are closed.
                    if (pBuyWindow) {
                        pBuyWindow->Close();
                        pBuyWindow->CloseDescriptWindow(true);
                    }
                    CloseIf(pBackCloseBtn);
                    CloseIf(pBackBtn);
                    CloseIf(pCloseBtn);
                    CloseIf(pIncDecWindow);
                    CloseIf(pCharSelWindow);
                    CloseIf(pPartyItemWindow);
                }))
                return false;
            Next(Status::InitSelectItem);
            return true;
        // Entered from the greeting, from a step back, from a no to the price and after a finished
        // purchase, so it sets up each window again and relies on no earlier state.
        case Status::InitSelectItem:
            if (pBuyWindow) {
                pBuyWindow->Open();
                pBuyWindow->SetEnable(true);
                pBuyWindow->SetEnableBuyButton();
            }
            // The exchange has no way back to a top menu from its goods, so it shows the close
            // button alone.
            if (shop) {
                CloseIf(pBackBtn);
                CloseIf(pCloseBtn);
                OpenIf(pBackCloseBtn);
            } else {
                CloseIf(pBackCloseBtn);
                CloseIf(pBackBtn);
                OpenIf(pCloseBtn);
            }
            CloseIf(pCharSelWindow);
            if (pPartyItemWindow) {
                pPartyItemWindow->Open();
                pPartyItemWindow->SetPartyItemInfo(selectItem);
                pPartyItemWindow->SetEnableParty(kAllRows);
            }
            selectCharIndex = 0;
            // Equipment skips the quantity steps, so the count of one set here is what it is
            // bought with. It also drops a larger count left from an earlier purchase.
            selectNum = 1;
            Next(Status::UpdateSelectItem);
            return true;
        case Status::UpdateSelectItem: {
            if (pBackCloseBtn && pBackCloseBtn->IsPressBackBtn()) {
                // Keeps the row under the cursor for the next Init; a negative index means no row
                // and must not overwrite the last good one.
                if (pBuyWindow && pBuyWindow->GetSelectedIndex() >= 0) selectIndex = pBuyWindow->GetSelectedIndex();
                Next(Status::ReturnTopMenu);
                return true;
            }
            if (pCloseBtn && pCloseBtn->IsPressCloseBtn()) {
                Next(Status::ReturnField);
                return true;
            }
            if (!pBuyWindow || !pBuyWindow->IsPressBuyBtn()) return false;
            const int index = pBuyWindow->GetSelectedIndex();
            // The index is about to be used as a subscript, so one outside the table leaves the
            // step waiting as if nothing had been pressed.
            if (!engine::HasIndex(setItemTbl, index)) return false;
            // Held until TermSelectItem releases it; a new way out of this step after this point
            // must pass through there.
            lock();
            selectIndex = index;
            selectItem = setItemTbl[static_cast<size_t>(index)].id;
            nameShop::sItemInfo::GetInfo(selectItem, true);
            // IsEquip judges the item in the cache, which the line above has just loaded. The
            // answer is parked in nextBuyStatus because TermSelectItem has to run in between.
            nextBuyStatus = nameShop::sItemInfo::IsEquip() ? Status::MsgConfirmGoldEquip : Status::InitSelectNum;
            Next(Status::TermSelectItem);
            return true;
        }
        case Status::TermSelectItem:
            unlock();
            if (pBuyWindow) pBuyWindow->SetEnable(false);
            Next(nextBuyStatus);
            return true;
        case Status::InitSelectNum:
            if (pIncDecWindow) {
                pIncDecWindow->SetEnable(true);
                pIncDecWindow->Open(selectItem, kx_shop::KXSHOP_BUY_KOSUU_MAX);
            }
            CloseIf(pBackCloseBtn);
            CloseIf(pCloseBtn);
            OpenIf(pBackBtn);
            Next(Status::UpdateSelectNum);
            return true;
        case Status::UpdateSelectNum: {
            const auto answer = shop_steps::AnswerQuantity(kInputLock, pBackBtn.get(), pIncDecWindow.get());
            if (answer == shop_steps::Quantity::Waiting) return false;
            // Only a step back closes the counter here. Going forward leaves it open behind the
            // price question, and MsgConfirmGoldItem closes it once that is answered.
            if (answer == shop_steps::Quantity::Back) CloseIf(pIncDecWindow);
            nextBuyStatus = answer == shop_steps::Quantity::Back ? Status::InitSelectItem : Status::MsgConfirmGoldItem;
            Next(Status::TermSelectNum);
            return true;
        }
        case Status::TermSelectNum:
            // The count becomes final here, before the next step multiplies it into the price.
            selectNum = shop_steps::EndQuantity(kInputLock, pIncDecWindow.get(), selectNum);
            Next(nextBuyStatus);
            return true;
        // One question or two lines. For an item whose battle action is not among the quiet ones,
        // a shop first states the price without asking, then puts the yes or no in kBattleUse;
        // otherwise the price line itself asks. meStep at Update2 marks the second line as
        // running, so the first is not said again.
        case Status::MsgConfirmGoldEquip: {
            const int action = itemdata::GetActionBattleID(selectItem);
            const bool asksUse =
                shop && std::ranges::find(kQuietBattleActions, action) == std::end(kQuietBattleActions);
            const auto tags = [&] {
                CloseIf(pBackCloseBtn);
                CloseIf(pBackBtn);
                CloseIf(pCloseBtn);
                itemName();
                MessageWindowUtility::SetTagString(0, nameShop::sItemInfo::info().itemName);
                // The exchange's line has the price in value 0, the shop's in value 1.
                MessageWindowUtility::SetTagValue(shop ? 1 : 0, GetItemMoney(selectItem, selectNum));
                if (talk::NamesGameItem()) MessageWindowUtility::SetTagItem(0, selectItem + kItemNameBase);
            };
            if (meStep != eStep::Update2) {
                if (!Talk(kConfirmOne, asksUse ? talk::Box{.pageCursor = true, .autoClose = false} : talk::kAsk, tags))
                    return false;
                if (asksUse) {
                    talk::KeepDark();
                    mMsgNo = talk::Number(kBattleUse);
                    meStep = eStep::Update2;
                    // Ends the frame with the second line only set up; the next call finds Update2
                    // and runs it.
                    return false;
                }
            } else if (!talk::Run(mMsgNo, talk::kAsk)) {
                return false;
            }
            // Both ways arrive here with a yes or no just given, to the price line or to the
            // battle line.
            priceAnswered();
            return true;
        }
        case Status::MsgConfirmGoldItem:
            if (!Talk(kConfirm, talk::kAsk, [&] {
                    CloseIf(pBackCloseBtn);
                    CloseIf(pBackBtn);
                    CloseIf(pCloseBtn);
                    itemName();
                    MessageWindowUtility::SetTagString(0, nameShop::sItemInfo::info().itemName);
                    // Here the count takes value 0 and the price value 1 in both modes, unlike the
                    // line for a single piece.
                    MessageWindowUtility::SetTagValue(0, selectNum);
                    MessageWindowUtility::SetTagValue(1, GetItemMoney(selectItem, selectNum));
                    if (talk::NamesGameItem()) MessageWindowUtility::SetGameItemNo(0, selectItem);
                }))
                return false;
            priceAnswered();
            CloseIf(pIncDecWindow);
            return true;
        case Status::MsgWho:
            if (!Talk(kWho, {})) return false;
            Next(Status::InitSelectWhom);
            return true;
        case Status::InitSelectWhom:
            if (pBuyWindow) pBuyWindow->Close();
            // Dim every row first: opening the carrier's choice lights the row of the one it stands on, which
            // dimming after it would leave dark until the player chose again.
            if (pPartyItemWindow) pPartyItemWindow->SetEnableParty(kNoRows);
            if (pCharSelWindow) {
                pCharSelWindow->Open(selectItem, selectNum, GetItemMoney(selectItem, selectNum));
                pCharSelWindow->SetEnable(true);
            }
            CloseIf(pBackBtn);
            CloseIf(pCloseBtn);
            OpenIf(pBackCloseBtn);
            if (pCharSelWindow) pCharSelWindow->SetItemList(selectCharIndex);
            Next(Status::UpdateSelectWhom);
            return true;
        case Status::UpdateSelectWhom:
            if (pBackCloseBtn && pBackCloseBtn->IsPressBackBtn()) {
                nextBuyStatus = Status::InitSelectItem;
                // The back is this step's alone: the goods list, reached in the same frame, would hear the same
                // press and go back to the top menu too, past the prize exchange's close button that it has opened.
                // A shop's goods list keeps the button, and its lock goes with the press.
                if (shop) pBackCloseBtn->KeepOpenAfterPress();
                Next(Status::TermSelectWhom);
                return false;
            } else if (pCharSelWindow && pCharSelWindow->IsPressHandBtn()) {
                lock();
                // Set afresh with each choice of carrier, so a wish to equip from an abandoned
                // attempt does not carry over to the next one.
                buyAct = eBuyAct::Have;
                nextBuyStatus = Status::CheckWho;
            } else {
                return false;
            }
            Next(Status::TermSelectWhom);
            return true;
        case Status::TermSelectWhom:
            // Only the way forward took the lock; a step back left UpdateSelectWhom without it.
            if (nextBuyStatus == Status::CheckWho) unlock();
            if (pCharSelWindow) {
                pCharSelWindow->SetEnable(false);
                selectCharIndex = pCharSelWindow->CurCharIndex();
            }
            Next(nextBuyStatus);
            return true;
        case Status::CheckWho:
            CloseIf(pBackCloseBtn);
            CloseIf(pBackBtn);
            // The bag is no party member, so it must be sorted out before any check that uses
            // unit.
            if (selectCharIndex == kBagHolder) {
                Next(Status::MsgToBag);
            } else if (nameShop::sItemInfo::CanPartyHave(unit, selectItem, 1)) {
                Next(Status::CheckEquip);
            } else {
                Next(Status::MsgArrange);
            }
            return true;
        case Status::CheckEquip:
            nameShop::sItemInfo::GetInfo(selectItem);
            // Plain items cannot be worn, so they skip the questions about equipping.
            if (nameShop::sItemInfo::info().itemType == ITEMTYPE_ITEM) {
                Next(Status::CheckDead);
            } else if (nameShop::sItemInfo::CanPartyEquip(unit, selectItem)) {
                Next(Status::MsgEquipHere);
            } else {
                Next(Status::MsgCannotEquip);
            }
            return true;
        case Status::MsgArrange:
            if (!Talk(kArrange, talk::kAsk, [&] { SetMemberName(0); })) return false;
            if (!talk::Yes()) {
                Next(Status::InitSelectWhom);
                return true;
            }
            talk::KeepDark();
            // A result above zero counts as room made, and the flow continues at CheckEquip by way
            // of MsgArranged, without a second pass through CheckWho.
            if (Party().SeiriCharaItem(unit) > 0) {
                if (pCharSelWindow) {
                    // Tidying has changed what the member carries, so the list on screen is drawn
                    // again.
                    pCharSelWindow->SetItemList(selectCharIndex);
                    pCharSelWindow->SetEnable(false);
                }
                Next(Status::MsgArranged);
            } else {
                Next(Status::MsgCannotArrange);
            }
            return true;
        case Status::MsgCannotArrange:
            if (!Talk(kCannotArrange, talk::kMore, [&] { SetMemberName(0); })) return false;
            talk::KeepDark();
            Next(Status::MsgOtherHave);
            return true;
        case Status::MsgArranged:
            if (!Talk(kArranged, talk::kMore)) return false;
            talk::KeepDark();
            Next(Status::CheckEquip);
            return true;
        case Status::MsgEquipHere:
            if (!Talk(kEquipHere, talk::kAsk)) return false;
            talk::KeepDark();
            if (talk::Yes()) {
                buyAct = eBuyAct::Equip;
                Next(Status::InitCurse);
            } else {
                // buyAct is still Have from the choice of carrier, so a no needs no change to it.
                Next(Status::CheckDead);
            }
            return true;
        case Status::MsgCannotEquip:
            if (!Talk(kCannotEquip, talk::kAsk, [&] { SetMemberName(0); })) return false;
            talk::KeepDark();
            // A yes buys the thing for this member to carry although he cannot wear it; a no
            // offers another carrier.
            Next(talk::Yes() ? Status::CheckDead : Status::MsgOtherHave);
            return true;
        case Status::MsgOtherHave:
            if (!Talk(kOtherHave, talk::kAsk)) return false;
            // A no here gives up the whole purchase and returns to the greeting; nothing has been
            // paid yet.
            Next(talk::Yes() ? Status::InitSelectWhom : Status::MsgWhat);
            return true;
        // Looks for a cursed thing already worn in the place the new one would take. A negative
        // place means the item has none.
        case Status::InitCurse: {
            nameShop::sItemInfo::GetInfo(selectItem);
            const int place = nameShop::sItemInfo::info().equipItem;
            if (GUIUtility::IsPlayerIndex(selectCharIndex) && place >= 0 &&
                user_param::NowCurseEquip(unit, place, false)) {
                // Remembered in a member because the question comes some frames later, after the
                // jingle, and the cache may hold another item by then.
                wornCursed = Party().GetNowEquipNo(unit, place);
                nameShop::sItemInfo::GetInfo(wornCursed);
                GUISound::PlayMe(kCurseJingle, true);
                Next(Status::UpdateCurse0);
            } else {
                // With no curse in the way the purchase follows at once; the line about handing it
                // over, chosen in CheckDead, is passed by.
                Next(Status::Buy);
            }
            return true;
        }
        case Status::UpdateCurse0:
            if (GUISound::MonitorMe()) return false;
            Next(Status::UpdateCurse1);
            return true;
        case Status::UpdateCurse1:
            if (!Talk(kCurse, {.end = MessageWindow::Style::MessageWithSelect2}, [&] {
                    nameShop::sItemInfo::GetInfo(wornCursed);
                    MessageWindowUtility::SetTagString(0, nameShop::sItemInfo::info().itemName);
                }))
                return false;
            talk::KeepDark();
            if (talk::Yes()) {
                // The cursed thing stays on, so a yes means buying the new one only to carry.
                buyAct = eBuyAct::Have;
                Next(Status::CheckDead);
            } else {
                Next(Status::MsgOtherHave);
            }
            return true;
        case Status::CheckDead:
            // The living and the fallen both receive the item; only the line differs.
            Next(Party().GetHpNowEasy(unit) <= 0 ? Status::MsgToCoffin : Status::MsgToUser);
            return true;
        case Status::MsgToBag:
            if (!Talk(kToBag, {})) return false;
            Next(Status::Buy);
            return true;
        case Status::MsgToUser:
        case Status::MsgToCoffin: {
            // Reckoned before the purchase. If the member has room for 3 of 5, the box is told
            // that more talk follows, since Purchase will then lead on to IntoBag.
            const bool fits = Party().CheckItemSpaceNum(unit, selectItem) >= selectNum;
            if (!Talk(buyStatus == Status::MsgToUser ? kToUser : kToCoffin, fits ? talk::Box{} : talk::kMore,
                      [&] { SetMemberName(0); }))
                return false;
            Next(Status::Buy);
            return true;
        }
        // Purchase picks the next step itself, so there is no Next here.
        case Status::Buy: Purchase(); return true;
        case Status::IntoBag:
            if (!Talk(kOverToBag, {}, [] { talk::KeepDark(); })) return false;
            Next(Status::InitFin);
            return true;
        case Status::Equip: {
            // EquipItem wants the position in the member's things and not the item's number.
            // Purchase leads here only when at least one piece reached him.
            const int slot = Party().PartyItemData.SearchSameItemTopPos(unit, selectItem);
            if (slot >= 0) {
                Party().EquipItem(unit, slot);
                menuutil::MenuSePlay(kEquipSound);
                // The wearer's things beside the words were drawn at the purchase, before he put it on.
                if (pCharSelWindow) pCharSelWindow->SetItemList(selectCharIndex);
                if (pPartyItemWindow) pPartyItemWindow->SetPartyItemInfo(selectItem);
            }
            Next(Status::MsgEquipped);
            return true;
        }
        case Status::MsgEquipped:
            // Once the line is over, Update2 keeps it from being said again while the following
            // frames wait for the load.
            if (meStep != eStep::Update2) {
                if (!Talk(kEquipped, {}, [&] {
                        SetMemberName(0);
                        itemName();
                        if (shop) {
                            MessageWindowUtility::SetTagString(0, nameShop::sItemInfo::info().itemName);
                            if (talk::NamesGameItem()) {
                                SetMemberName(1);
                                MessageWindowUtility::SetGameItemNo(0, selectItem);
                            }
                        } else {
                            MessageWindowUtility::SetTagItem(1, selectItem + kItemNameBase);
                        }
                        if (kxCScene* scene = kx_menu::GetCmdEnvInfo().GetScene()) {
                            if (mgCMemory* stack = kx_menu::GetCmdEnvInfo().getStack())
                                kx_mainchara::GetEquipListMan().LoadCheck(*scene, unit, *stack, true, false);
                        }
                    }))
                    return false;
                meStep = eStep::Update2;
            }
            // In spite of its name, a true result is treated as still loading, so the step waits
            // until it turns false.
            if (kx_mainchara::GetEquipListMan().LoadEndCheck()) return false;
            Next(Status::InitFin);
            return true;
        case Status::InitFin:
        case Status::UpdateFin: {
            // An empty result means the purse is still counting; otherwise it names the step to go
            // to.
            const std::optional<Status> counted = shop_steps::CountMoney(buyStatus, pMoneyWindow.get(), beforeMoney);
            if (!counted) return false;
            Next(*counted);
            return true;
        }
        case Status::TermFin: Next(Status::MsgHokanimo); return true;
        case Status::MsgHokanimo:
            if (!Talk(kHokanimo, {})) return false;
            // Back to the goods, so that the player can buy again without a new greeting.
            Next(Status::InitSelectItem);
            return true;
        // Resting states: Run does nothing more, and Update translates the state into the screen's
        // own status.
        case Status::ReturnTopMenu:
        case Status::ReturnField:
        case Status::Term:
        case Status::Unknown: return false;
    }
    return false;
}

// Makes the deal and chooses what is told afterwards. A member who could not take all leads to
// IntoBag, even when he was to equip it: a single piece that went to the bag is not put on. A
// purchase straight into the bag has nothing spilling over and goes on to the purse.
void CtrlBuy::Purchase() {
    const bool shop = ShopUtility::IsShopMode();
    const int receiver = selectCharIndex == kBagHolder ? kBagHolder : GUIUtility::GetUnitIDByOrder(selectCharIndex);
    const shop_deal::Placed placed = shop_deal::Purchase(receiver, selectItem, selectNum, UnitPrice(selectItem), !shop);
    if (placed.toReceiver >= selectNum || receiver == kBagHolder) {
        Next(buyAct == eBuyAct::Equip && placed.toReceiver > 0 ? Status::Equip : Status::InitFin);
    } else {
        Next(Status::IntoBag);
    }
    // Drawn after the deal, so that the list includes what was just bought.
    if (pCharSelWindow) pCharSelWindow->SetItemList(selectCharIndex);
    // The party's rows beside the words that follow tell what each now carries of it, not what they carried before.
    if (pPartyItemWindow) pPartyItemWindow->SetPartyItemInfo(selectItem);
    talk::KeepDark();
}

}  // namespace kx
