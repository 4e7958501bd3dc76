/*
 * Runs the selling side of a shop, together with the top menu's choice and the functions that move
 * goods and gold. CtrlSell::Update steps a state machine through Run: pick an item from a member's
 * or the bag's list, choose a count, confirm, sell, count the money and return to the list. The
 * chosen entry, the count and the number sold earlier are kept in members from the pick to the
 * sale, so the price shown and the price paid come from the same figures. nextSellStatus holds the
 * destination while a Term step tidies up, and isChangeList says whether the list must be rebuilt.
 */
#include "facility/ctrl_sell.hpp"

#include "app/field/kx_main_save.hpp"
#include "engine/ui/ui_camera.hpp"
#include "facility/i_money_window.hpp"
#include "facility/i_shop_ui.hpp"
#include "facility/item_buy_sell_windows.hpp"
#include "facility/item_info.hpp"
#include "facility/kx_shop.hpp"
#include "facility/shop_small_windows.hpp"
#include "facility/shop_steps.hpp"
#include "menu/field/field_character_tab.hpp"
#include "menu/field/tool/field_party_bag_window.hpp"
#include "save/kx_save_data.hpp"
#include "ui/framework/facility_button_windows.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/ui_radio_button.hpp"

namespace kx {
namespace {

using shop_steps::CloseIf;
using shop_steps::OpenIf;

using Status = CtrlSell::eSellStatus;
using shop_talk::Line;
namespace talk = shop_talk;

constexpr Line kIntroSell{40, 40}, kNidoto{44, 44}, kConfirmOne{45, 45}, kItemNum{46, 46}, kConfirm{47, 47};
constexpr Line kBought{48, 48}, kOver{50, 50}, kOther{52, 52};
constexpr int kMostGold = 99'999'998;  // from one more gold on, nothing more can be sold
constexpr std::string_view kInputLock = "CtrlSell";

CUserData& Party() { return kx_main::SaveData().UserData; }

}  // namespace

namespace shop_deal {

// Units are priced one by one by their running number among the units sold: with 3 sold before and
// a count of 2, it adds the prices of the 4th and the 5th. A count of 0 gives 0, and the 64-bit
// sum leaves room for totals beyond an int.
std::int64_t SalePrice(int item, int count, int soldBefore) {
    std::int64_t sum = 0;
    for (int k = 1; k <= count; ++k) sum += shop_cmd_func::GetItemShopSellMoney(item, soldBefore + k);
    return sum;
}

// Takes single copies from the member's slots, passing over worn ones, until `count` are gone or
// the slots run out. The result is the number really removed, which can be less than asked.
int RemoveFromMember(int unit, int item, int count) {
    CPartyItemData& items = Party().PartyItemData;
    int removed = 0;
    for (int slot = 0; slot < CPartyItemData::kSlotCount && removed < count; ++slot) {
        if (items.GetItemListNo(unit, slot) != item || items.CheckEquipListNo(unit, slot)) continue;
        if (items.DeleteItemOrder(unit, slot, 1, false) == 1) {
            ++removed;
            // The loop's ++slot undoes this, so the same slot is looked at again. With the item in
            // slots 0 and 1, removing slot 0 may shift the second copy into slot 0, where it would
            // otherwise be missed.
            --slot;  // the next item may have moved into this slot
        }
    }
    items.PackItem(unit);
    return removed;
}

// The goods go first and the gold follows for the units that really left, so a shortfall is not
// paid for. The gold is capped at kMaxMoney without a refusal; CtrlSell tests the fit in InitSell
// before it comes here.
int Sell(int holder, int item, int count, std::uint8_t place, int soldBefore) {
    CUserData& party = Party();
    int sold = 0;
    if (holder == kBagHolder) {
        const int before = party.CountNumItemNo(kBagHolder, item);
        party.PartyItemData.DeleteItem(kBagHolder, item, count);
        // The bag's result is measured by counting before and after the deletion, so asking for
        // more than it holds yields just what was there.
        sold = before - party.CountNumItemNo(kBagHolder, item);
    } else {
        // A worn item must come off first, because RemoveFromMember skips worn slots.
        if (place != ShopListItemOne::kNotWorn) party.RemoveEquipType(holder, place);
        sold = RemoveFromMember(holder, item, count);
    }
    const std::int64_t gold = std::int64_t{party.Money()} + SalePrice(item, sold, soldBefore);
    party.set_Money(static_cast<int>(std::min<std::int64_t>(gold, CUserData::kMaxMoney)));
    // Added after the price is worked out, so that the next sale of this item carries on from the
    // new running number.
    party.AddSellItemCount(item, sold);
    return sold;
}

}  // namespace shop_deal

CtrlTopMenu::CtrlTopMenu(iTopMenuWindow* topMenu, iCloseBtnWindow* close) : pTopMenu(topMenu), pCloseBtn(close) {}

// Close is tested before Buy and Buy before Sell; -1 means that nothing was pressed in this frame.
int CtrlTopMenu::UpdateCommand() {
    using Pressed = iTopMenuWindow::TopMenuPressBtn;
    if (pCloseBtn && pCloseBtn->IsPressCloseBtn()) return static_cast<int>(eShopUIStatus::InitFin);
    if (pTopMenu && pTopMenu->PressBtn() == Pressed::Buy) return static_cast<int>(eShopUIStatus::LoadBuy);
    if (pTopMenu && pTopMenu->PressBtn() == Pressed::Sell) return static_cast<int>(eShopUIStatus::LoadSell);
    return -1;
}

CtrlSell::CtrlSell(iItemSellWindow* sell, iItemSellBagWindow* bag, iIncDecWindow* quantity, iMoneyWindow* money,
                   iBackBtnWindow* back, iBackCloseBtnWindow* backClose)
    : pBackBtn(back),
      pBackCloseBtn(backClose),
      pSellWindow(sell),
      pSellBagWindow(bag),
      pIncDecWindow(quantity),
      pMoneyWindow(money) {
    pFiledCharTab = FieldCharacterTab::Get();
    if (pFiledCharTab) {
        pCharTab = pFiledCharTab->characterTab;
        // The cast gives null when the tab's bag is of another type; the bag tab steps test
        // pBagTab and are then skipped.
        pBagTab = pFiledCharTab->partyBag.get()
                      ? Link<FieldPartyBagWindow>(dynamic_cast<FieldPartyBagWindow*>(pFiledCharTab->partyBag.get()))
                      : nullptr;
    }
}

CtrlSell::~CtrlSell() {
    // Lowers the flag raised in MsgWho even when the object goes away without Term.
    if (pFiledCharTab) pFiledCharTab->messagesOverTabs = false;
}

void CtrlSell::Init() {
    curCharId = 0;
    nameShop::sItemInfo::Init();  // prices read in another shop are not this one's
    if (pSellWindow) pSellWindow->Init();
    if (pSellBagWindow) pSellBagWindow->Init();
    if (pIncDecWindow) {
        // The quantity window asks this object for its limits and its price. GetItemMoney depends
        // on oldSellCount, which TermSelectItem fills before the window opens.
        pIncDecWindow->SetCheckIncDelegate({this, &CtrlSell::CheckIncEnable});
        pIncDecWindow->SetCheckDecDelegate({this, &CtrlSell::CheckDecEnable});
        pIncDecWindow->SetGetMoneyDelegate({this, &CtrlSell::GetItemMoney});
    }
    Next(Status::Init);
}

void CtrlSell::Term() {
    if (pFiledCharTab) pFiledCharTab->messagesOverTabs = false;
    if (pCharTab) {
        pCharTab->ChangeTabKind(false, true);
        // The tabs are not owned here, so the delegates pointing at this object are taken back
        // before the visit ends.
        pCharTab->SetTapCharacterTabDelegate({});
    }
    if (pBagTab) {
        pBagTab->ShowBag(false);
        pBagTab->SetTapCharacterTabDelegate({});
    }
}

// The figure for display: a count below 1 costs nothing, and a sum too large for an int is shown
// as the largest int. InitSell checks the unclamped sum instead.
int CtrlSell::GetItemMoney(int item, int count) const {
    if (count < 1) return 0;
    return static_cast<int>(
        std::min<std::int64_t>(shop_deal::SalePrice(item, count, oldSellCount), std::numeric_limits<int>::max()));
}

// True when the full count was removed. On false, the copies that were found are gone all the
// same.
bool CtrlSell::DeleteItem(int unit, int item, int count) {
    return shop_deal::RemoveFromMember(unit, item, count) == count;
}

// Looks for at least one item without the important bit, first with the members and then in the
// bag. Worn items count too, since Sell can take them off.
bool CtrlSell::IsSellEnableItem() const {
    const CPartyItemData& items = Party().PartyItemData;
    const auto sellable = [](int item) {
        return item > 0 && itemdata::IsCheckItemBit(item, itemdata::ITEMBIT_IMPORTANT) == 0;
    };
    for (int order = 0; order < kCharaCount; ++order) {
        // `order` is a place in the party and has to be turned into a unit id before the item
        // slots are read; a negative id marks a place without a unit.
        const int unit = GUIUtility::GetUnitIDByOrder(order);
        if (unit < 0) continue;
        for (int slot = 0; slot < CPartyItemData::kSlotCount; ++slot)
            if (sellable(items.GetItemListNo(unit, slot))) return true;
    }
    for (const USER_ITEM_DATA& entry : items.Bag())
        if (sellable(entry.item_no)) return true;
    return false;
}

// With `fromBag` true the bag's list gives way to the member's, and with false the other way
// round. The state machine does not move: UpdateSelectItem polls both windows and so picks up a
// press in whichever list is shown.
void CtrlSell::ShowList(int tab, bool fromBag) {
    curCharId = tab;
    if (fromBag) {
        // Read from the outgoing list before it closes; when it is false, the incoming list gets
        // ListFirstActive before its contents change.
        const bool touched = pSellBagWindow && pSellBagWindow->IsListFirstActive();
        CloseIf(pSellBagWindow);
        OpenIf(pSellWindow);
        if (pSellWindow) {
            if (!touched) pSellWindow->ListFirstActive();
            pSellWindow->ChangeList(curCharId);
            pSellWindow->SetEnable(true);
        }
    } else {
        const bool touched = pSellWindow && pSellWindow->IsListFirstActive();
        CloseIf(pSellWindow);
        OpenIf(pSellBagWindow);
        if (pSellBagWindow) {
            if (!touched) pSellBagWindow->ListFirstActive();
            pSellBagWindow->ChangeList(kBagHolder);
            pSellBagWindow->SetEnableShop(true);
        }
    }
}

void CtrlSell::TapCharTab(UIRadioButton& tab) { ShowList(tab.Data(), true); }

void CtrlSell::TapBagTab(UIRadioButton& /*tab*/) { ShowList(kBagHolder, false); }

bool CtrlSell::CanOpenQuitDialog() const {
    switch (sellStatus) {
        case Status::MsgWho:
        case Status::UpdateValuable:
        case Status::MsgConfirmGoldOne:
        case Status::MsgConfirmGoldPlural:
        case Status::LimmitMoney:
        case Status::TermFin:
        case Status::MsgBought: return true;
        default: return false;
    }
}

bool CtrlSell::Talk(Line line, const talk::Box& box, const std::function<void()>& first) {
    return talk::Say(meStep, mMsgNo, line, box, first);
}

int CtrlSell::Update() {
    // The close button is tested ahead of the state machine, so it ends the visit from whatever
    // step is current.
    if (pBackCloseBtn && pBackCloseBtn->IsPressCloseBtn()) Next(Status::ReturnField);
    // Run gives true when the next step may follow in the same frame and false when it must wait.
    while (Run()) {
    }
    return shop_steps::ScreenStatusAfter(sellStatus);
}

// Does one step of the sale. `member` and `item` are read once on entry, so a step that changes
// curCharId or selectItemSet shows its effect in these two from the next call on.
bool CtrlSell::Run() {
    const auto lock = [] { engine::UICamera::LockInput(kInputLock); };
    const auto unlock = [] { engine::UICamera::UnlockInput(kInputLock); };
    // Yes to the price sells; no goes back to the list as it stands.
    const auto priceAnswered = [&] {
        if (talk::Yes()) {
            Next(Status::InitSell);
        } else {
            isChangeList = false;
            Next(Status::InitSelectItem);
        }
    };
    const bool member = GUIUtility::IsPlayerIndex(curCharId);
    const int item = selectItemSet.item_no;
    const auto nameTags = [&] {
        // GetInfo fills the shared record that info() reads, so it has to run before the name is
        // taken.
        nameShop::sItemInfo::GetInfo(item);
        MessageWindowUtility::SetTagString(0, nameShop::sItemInfo::info().itemName);
        if (talk::NamesGameItem()) MessageWindowUtility::SetGameItemNo(0, item);
    };
    switch (sellStatus) {
        case Status::Init:
            isChangeList = true;
            Next(Status::MsgWho);
            return true;
        case Status::MsgWho:
            // As the goods list's line, it shows the mark of a line that waits for a tap.
            if (!Talk(kIntroSell, {.fade = false, .pageCursor = true})) return false;
            // The sell lists stand right below the tabs: the keeper's words stand over the tabs, clear of the line
            // they speak of.
            if (pFiledCharTab) pFiledCharTab->messagesOverTabs = true;
            // The tabs are hooked up once the keeper's line is done, so a tap can change the list
            // from here on.
            if (pCharTab) {
                pCharTab->ChangeTabKind(true, true);
                if (member) pCharTab->Selected(curCharId);
                pCharTab->SetTapCharacterTabDelegate({this, &CtrlSell::TapCharTab});
            }
            if (pBagTab) {
                pBagTab->SetTapCharacterTabDelegate({this, &CtrlSell::TapBagTab});
                pBagTab->ShowBag(true);
                if (!member) pBagTab->Selected(kBagHolder);
            }
            Next(Status::InitSelectItem);
            return false;  // the list comes in the next frame
        case Status::InitSelectItem:
            if (member) {
                CloseIf(pSellBagWindow);
                OpenIf(pSellWindow);
                if (pSellWindow) {
                    // The rebuild is skipped after a back or a no, which leaves the list as it
                    // was; after a sale it is needed because the entries have changed.
                    if (isChangeList) pSellWindow->ChangeList(curCharId);
                    pSellWindow->SetEnable(true);
                }
            } else {
                CloseIf(pSellWindow);
                OpenIf(pSellBagWindow);
                if (pSellBagWindow) {
                    if (isChangeList) pSellBagWindow->ChangeList(kBagHolder);
                    pSellBagWindow->SetEnableShop(true);
                }
            }
            CloseIf(pBackBtn);
            OpenIf(pBackCloseBtn);
            // Undoes the darkening of the tabs done in InitSelectNum.
            if (pFiledCharTab) pFiledCharTab->RevertCharacterTabStatus(member ? curCharId : -1);
            CloseIf(pIncDecWindow);
            Next(Status::UpdateSelectItem);
            return true;
        case Status::UpdateSelectItem: {
            if (pBackCloseBtn && pBackCloseBtn->IsPressBackBtn()) {
                Next(Status::ReturnTopMenu);
                return true;
            }
            Ref<ShopListItemOne> chosen;
            if (pSellWindow && pSellWindow->IsPressSellBtn()) chosen = pSellWindow->GetSelectShopListItemOne();
            if (pSellBagWindow && pSellBagWindow->IsPressSellBtn()) chosen = pSellBagWindow->GetSelectShopListItemOne();
            // Both presses are cleared whether or not one was used, so that an old press is not
            // read again in a later frame.
            if (pSellWindow) pSellWindow->ClearSellBtn();
            if (pSellBagWindow) pSellBagWindow->ClearSellBtn();
            if (!chosen) return false;
            // Paired with the unlock in TermSelectItem, which follows in the same Update.
            lock();
            // The entry is copied, so later steps do not depend on the window's own list.
            selectItemSet = *chosen;
            // A single unit needs no quantity window: an entry of 1 goes on with selectNum 1,
            // while an entry of 5 opens the window with 5 as its limit.
            if (selectItemSet.num < 2) {
                selectNum = 1;
                nextSellStatus = Status::InitValuable;
            } else {
                nextSellStatus = Status::InitSelectNum;
            }
            Next(Status::TermSelectItem);
            return true;
        }
        case Status::TermSelectItem:
            unlock();
            // This waits for the step after the pick, because `item` in the picking call still
            // held the earlier choice. The count stays fixed until the next pick, so the quoted
            // price and the sale start from the same unit.
            oldSellCount = Party().GetSellItemCount(item);
            Next(nextSellStatus);
            return true;
        case Status::InitSelectNum:
            if (pIncDecWindow) {
                pIncDecWindow->SetEnable(true);
                pIncDecWindow->Open(item, selectItemSet.num);
            }
            // While a quantity is being chosen, the plain back button takes the place of the back
            // and close pair.
            CloseIf(pBackCloseBtn);
            OpenIf(pBackBtn);
            if (pSellWindow) pSellWindow->SetEnable(false);
            if (pSellBagWindow) pSellBagWindow->SetEnableShop(false);
            if (pFiledCharTab) pFiledCharTab->DisableAndDarknessCharacterTab();
            Next(Status::UpdateSelectNum);
            return true;
        case Status::UpdateSelectNum: {
            // The answer is only noted here; TermSelectNum runs for both outcomes, so the window
            // and the input lock are handled in one place.
            const auto answer = shop_steps::AnswerQuantity(kInputLock, pBackBtn.get(), pIncDecWindow.get());
            if (answer == shop_steps::Quantity::Waiting) return false;
            if (answer == shop_steps::Quantity::Back) isChangeList = false;
            nextSellStatus = answer == shop_steps::Quantity::Back ? Status::InitSelectItem : Status::InitValuable;
            Next(Status::TermSelectNum);
            return true;
        }
        case Status::TermSelectNum:
            selectNum = shop_steps::EndQuantity(kInputLock, pIncDecWindow.get(), selectNum);
            Next(nextSellStatus);
            return true;
        // The path for a single unit and the path through the quantity window meet here, so
        // buttons and lists are shut off again for the case that came straight from the list.
        case Status::InitValuable:
            CloseIf(pBackCloseBtn);
            CloseIf(pBackBtn);
            if (pSellWindow) pSellWindow->SetEnable(false);
            if (pSellBagWindow) pSellBagWindow->SetEnableShop(false);
            nameShop::sItemInfo::GetInfo(item, true);
            if (nameShop::sItemInfo::info().IsValuable) {
                Next(Status::UpdateValuable);
            } else {
                nextSellStatus = selectNum == 1 ? Status::MsgConfirmGoldOne : Status::MsgConfirmGoldPlural;
                Next(Status::TermValuable);
            }
            return true;
        case Status::UpdateValuable:
            if (!Talk(kNidoto, talk::kAsk, nameTags)) return false;
            // For a valuable item this question stands in for the price question: yes goes
            // straight to InitSell, and no returns to the unchanged list.
            if (talk::Yes()) {
                nextSellStatus = Status::InitSell;
            } else {
                isChangeList = false;
                nextSellStatus = Status::InitSelectItem;
            }
            Next(Status::TermValuable);
            return true;
        case Status::TermValuable: Next(nextSellStatus); return true;
        case Status::MsgConfirmGoldOne:
            if (!Talk(kConfirmOne, talk::kAsk, [&] {
                    nameTags();
                    MessageWindowUtility::SetTagValue(0, GetItemMoney(item, selectNum));
                }))
                return false;
            priceAnswered();
            return true;
        // Two boxes share this step: the first names the item and the count, the second asks about
        // the price. meStep at Update2 marks the second.
        case Status::MsgConfirmGoldPlural:
            if (meStep != eStep::Update2) {
                if (!Talk(kItemNum, talk::kMore, [&] {
                        nameTags();
                        MessageWindowUtility::SetTagValue(0, selectNum);
                    }))
                    return false;
                talk::KeepDark();
                mMsgNo = talk::Number(kConfirm);
                // Tag 0 held the count for the first box and is reused for the price, so it may
                // change only after that box has finished. With 3 units and 2 sold before, the
                // price covers the 3rd, 4th and 5th.
                MessageWindowUtility::SetTagValue(0, GetItemMoney(item, selectNum));
                meStep = eStep::Update2;
                return false;
            }
            if (!talk::Run(mMsgNo, talk::kAsk)) return false;
            priceAnswered();
            return true;
        case Status::InitSell: {
            talk::KeepDark();
            // Tested before anything is removed, on the full 64-bit price; a sale that does not
            // fit leaves goods and gold as they are and leads to the top menu.
            const bool fits = shop_deal::SaleFits(Party().Money(), shop_deal::SalePrice(item, selectNum, oldSellCount));
            Next(fits ? Status::Sell : Status::LimmitMoney);
            return true;
        }
        case Status::LimmitMoney:
            if (!Talk(kOver, {})) return false;
            CloseIf(pIncDecWindow);
            Next(Status::ReturnTopMenu);
            return true;
        case Status::Sell: {
            // curCharId is a place in the party, while Sell wants a unit id or the bag's holder
            // id.
            const int holder = member ? GUIUtility::GetUnitIDByOrder(curCharId) : kBagHolder;
            shop_deal::Sell(holder, item, selectNum, member ? selectItemSet.equip : ShopListItemOne::kNotWorn,
                            oldSellCount);
            Next(Status::InitFin);
            return true;
        }
        // Both statuses go through one call, which is given sellStatus to know where the count
        // stands; an empty result means wait another frame.
        case Status::InitFin:
        case Status::UpdateFin: {
            const std::optional<Status> counted = shop_steps::CountMoney(sellStatus, pMoneyWindow.get(), beforeMoney);
            if (!counted) return false;
            Next(*counted);
            return true;
        }
        // Again two boxes in one step: the thanks first, then the question of whether there is
        // more to sell, split by meStep.
        case Status::TermFin:
            if (meStep != eStep::Update2) {
                if (!Talk(kBought, talk::kMore)) return false;
                talk::KeepDark();
                mMsgNo = talk::Number(kOther);
                meStep = eStep::Update2;
                return false;
            }
            if (!talk::Run(mMsgNo, {})) return false;
            // Another round needs both room for gold and something sellable: at 99,999,998 the
            // list returns, at 99,999,999 the visit goes to the top menu.
            if (Party().Money() <= kMostGold && IsSellEnableItem()) {
                isChangeList = true;
                Next(Status::InitSelectItem);
            } else {
                Next(Status::ReturnTopMenu);
            }
            return true;
        // Nothing is left to do in these statuses; Run stops, and Update turns the status into its
        // answer for the screen.
        case Status::MsgBought:
        case Status::ReturnTopMenu:
        case Status::ReturnField:
        case Status::Term:
        case Status::Unknown: return false;
    }
    return false;
}

}  // namespace kx
