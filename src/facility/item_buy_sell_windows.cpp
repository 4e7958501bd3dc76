/*
 * Fills and drives the goods list, a member's and the bag's sell lists, and the party rows shown
 * beside the goods, for a shop or for the casino's counter. No deal is struck here: a press or
 * second tap on a good or item that may be dealt sets pressBuyBtn or pressSellBtn and nothing
 * more. A page is first filled with rows, then gets its enable flags, and the buttons and taps
 * read those flags, so they are as fresh as the last abSetEnableItemPage. Item data comes from one
 * shared record: nameShop::sItemInfo::GetInfo loads it and info() reads whatever was loaded last.
 * Init must run before a list is set, since it makes the buffers and cursor records that the sell
 * lists rely on.
 */
#include "facility/item_buy_sell_windows.hpp"

#include "app/field/kx_main_save.hpp"
#include "engine/scene/class.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "facility/ctrl_buy.hpp"
#include "facility/item_info.hpp"
#include "menu/field/tool/field_tool_common_item_windows_tab_ctrl.hpp"
#include "menu/field/tool/recorded_bag_tab.hpp"
#include "menu/legacy/menu_mes.hpp"
#include "save/item_utility.hpp"
#include "save/kx_save_data.hpp"
#include "save/user_param.hpp"
#include "text/desc/description_msg.hpp"
#include "text/desc/description_tag.hpp"
#include "text/desc/msg_utility.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"
#include "ui/framework/ux_circular_list_manager.hpp"
#include "ui/framework/ux_global_setting.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {
namespace {

// ShopUtility::IsShopMode() picks from each pair: the first value in a shop, the second at the
// casino.
constexpr int kShopPrice = 60138, kCasinoPrice = 60150;
constexpr int kShopBuyCaption = 60311, kCasinoBuyCaption = 60306;
// Places in areaItemPanelList. These are physical panels, not pages of data: two panels take turns
// to show a list of whatever length.
constexpr int kPanelPage0 = 0, kPanelPage1 = 1;
// The texts of the worn-now line of a member's row, written again each time that their tags change: a label that
// shows no message number keeps only the text that it was last given.
constexpr std::u16string_view kWornParamText = u"<string_2>", kWornValueText = u"<string_3>";

// A tween that the prefab lacks is passed over. With forward false the tween is still played,
// backwards, which is how a state that was shown before is taken away.
void PlayTween(const Link<engine::UITweener>& tween, bool forward) {
    if (tween) tween->Play(forward);
}

// Panels that are absent are left out, so the result can hold fewer than two and a place in it
// need not equal the page number.
std::vector<Link<UIAreaItemPanelRadioButton>> Panels(const PrefabTag& tag) {
    std::vector<Link<UIAreaItemPanelRadioButton>> panels;
    for (const int page : {kPanelPage0, kPanelPage1})
        if (const auto panel = engine::EntryOr(tag.areaItemPanelList, page)) panels.push_back(panel);
    return panels;
}

int CasinoCoins() { return kx_main::SaveData().CasinoData.Coin(); }

}  // namespace

// The goods.

void iItemBuyWindow::Describe(engine::Class<iItemBuyWindow>& c) {
    c.Base<ShopListDelayWindow>();
    // These methods are called by name. Init hands "TwiceTapRadioButton" to the panels as a
    // string, so a new name must be given in both places.
    c.Operation("TwiceTapRadioButton", &iItemBuyWindow::TwiceTapRadioButton);
    c.Operation("PressBuyBtn", &iItemBuyWindow::PressBuyBtn);
    c.Operation("PressBackPageBtn", &iItemBuyWindow::PressBackPageBtn);
    c.Operation("PressForwardPageBtn", &iItemBuyWindow::PressForwardPageBtn);
}

// The purse follows the mode: the party's gold in a shop, casino coins otherwise. PriceOf switches
// on the same test, so price and purse are in the same currency.
int iItemBuyWindow::Money() { return ShopUtility::IsShopMode() ? user_param::GetPartyMoney() : CasinoCoins(); }

// At the casino the row carries its own price in num. In a shop the price is read from the item's
// record, so this call replaces the shared record, and code that reads info() afterwards sees this
// row's item.
int iItemBuyWindow::PriceOf(const nameShop::sItemSet& row) {
    if (!ShopUtility::IsShopMode()) return row.num;
    nameShop::sItemInfo::GetInfo(row.id);
    return nameShop::sItemInfo::info().buyMoney;
}

// The table is held as a span, not copied: the caller's rows must outlive their use here, and
// abSetEnableItemPage writes its enable flags straight into them.
void iItemBuyWindow::Init(std::span<nameShop::sItemSet> table, iPartyItemStatusWindow* status, int line) {
    pItemTbl = table;
    bsInitList();
    const int filled = SetItemList(table);
    // The page count is rounded up: with lineNum 8, 9 goods give (9 + 7) / 8 = 2 pages and 8 give
    // 1. An empty table still gets one page, and the inner max keeps a lineNum of 0 from dividing
    // by zero.
    SetupCircularList(std::max(1, (filled + lineNum - 1) / std::max(lineNum, 1)));
    if (cclrList) cclrList->RestartInitialPanelImmediate();
    SetSelectedIndex(line);
    const Link<PrefabChildTag> list =
        windowPrefabTag ? engine::EntryOr(windowPrefabTag->prefabChildList, ItemList) : nullptr;
    // The arrows appear only when the goods overflow one page; a count of exactly
    // ITEM_NUM_PAR_PAGE leaves them hidden.
    if (const Link<engine::Object> arrows = list ? engine::EntryOr(list->otherGameObjectList, 0) : nullptr)
        arrows->set_active(filled > ITEM_NUM_PAR_PAGE);
    // Every panel needs the callbacks, since the touched line may be on whichever panel is showing
    // at the time.
    for (int page = 0; page < pageNum; ++page) {
        if (UIAreaItemPanelRadioButton* panel = GetUIAreaItemPanelRadioButton(page)) {
            panel->activeScriptWithMethodToInvoke = this;
            panel->activeMethodToInvoke = "ActivateRadioButton";
            panel->twiceTapScriptWithMethodToInvoke = this;
            panel->twiceTapMethodToInvoke = "TwiceTapRadioButton";
        }
    }
    // May be null; ActivateRadioButton and TurnPage test it before they use it.
    pPartyItemWindow = status;
    pressBuyBtn = false;
    const Link<PrefabChildTag> use =
        windowPrefabTag ? engine::EntryOr(windowPrefabTag->prefabChildList, UseButton) : nullptr;
    if (const Link<engine::UILabel> caption = use ? engine::EntryOr(use->textList, 0) : nullptr)
        SetLabelText(caption.get(), ShopUtility::IsShopMode() ? kShopBuyCaption : kCasinoBuyCaption);
}

// Fills one panel from the table and returns how many of its lines got a good. Lines past the end
// of the table, or whose row has id 0, are blanked, because the panel may still show another
// page's goods.
int iItemBuyWindow::abSetItemPage(std::span<nameShop::sItemSet> table, int page) {
    UIAreaItemPanelRadioButton* const panel = GetUIAreaItemPanelRadioButton(page);
    if (!panel) return 0;
    const int lines = engine::Count(panel->listItems);
    int filled = 0;
    for (int line = 0; line < lines; ++line) {
        const Link<UIRadioButton> button = panel->listItems[static_cast<size_t>(line)];
        const Link<ListItemTag> tag = button ? button->object().Get<ListItemTag>() : nullptr;
        if (!tag) continue;
        const int index = line + page * lines;
        const nameShop::sItemSet* row = engine::HasIndex(table, index) ? &table[static_cast<size_t>(index)] : nullptr;
        const Link<engine::UILabel> name = engine::EntryOr(tag->textList, Name),
                                    gold = engine::EntryOr(tag->textList, Gold);
        const Link<engine::UISprite> icon = engine::EntryOr(tag->spriteList, 0);
        if (row && row->id != 0) {
            // Loaded before name and icon are read. PriceOf may load the record again below, but
            // for the same id, so the icon read after it still belongs to this row.
            nameShop::sItemInfo::GetInfo(row->id);
            if (name) name->set_text(nameShop::sItemInfo::info().itemName);
            if (gold)
                ShopUtility::SetNumberText(*this, *gold, ShopUtility::IsShopMode() ? kShopPrice : kCasinoPrice, 0,
                                           PriceOf(*row));
            if (icon) {
                icon->spriteName = nameShop::sItemInfo::info().iconName;
                icon->object().set_active(true);
            }
            if (engine::HasIndex(panel->listItemsOpt, line)) panel->listItemsOpt[static_cast<size_t>(line)] = row->id;
            ++filled;
        } else {
            if (name) name->set_text(u"");
            if (gold) ShopUtility::SetNullMoneyText(*this, *gold);
            if (icon) icon->object().set_active(false);
        }
    }
    return filled;
}

// Sets how a page's lines look and respond, and stores in each row whether it can be bought. The
// buy button, the second tap and PressBuyBtn all go by that flag, so this must run again once the
// money has changed. Returns the number of lines that can be touched.
int iItemBuyWindow::abSetEnableItemPage(int page) {
    UIAreaItemPanelRadioButton* const panel = GetUIAreaItemPanelRadioButton(page);
    if (!panel) return 0;
    const int money = Money();
    const int lines = engine::Count(panel->listItems);
    int touchable = 0;
    for (int line = 0; line < lines; ++line) {
        const int index = line + page * lines;
        nameShop::sItemSet* row = engine::HasIndex(pItemTbl, index) ? &pItemTbl[static_cast<size_t>(index)] : nullptr;
        const bool present = row && row->id != 0;
        // Testing present first keeps PriceOf from being given a null row or an id of 0. A good
        // priced 120 with 100 in the purse is not bright, yet stays touchable, so its description
        // can be read although it cannot be bought.
        const bool bright = present && shop_deal::CanAfford(money, PriceOf(*row));
        const bool touch = present;
        SetEnableListLine(*panel, line, bright, touch);
        if (row) row->enable = bright;
        if (touch) ++touchable;
    }
    return touchable;
}

// The press flag is dropped on opening and on closing alike, so a press made in one visit is not
// taken for one in the next.
bool iItemBuyWindow::Open(int move_no) {
    const bool opened = ShopListDelayWindow::Open(move_no);
    SetEnable(true);
    if (UIAreaItemPanelRadioButton* first = GetUIAreaItemPanelRadioButton(0)) first->ClearTouchInfo();
    pressBuyBtn = false;
    return opened;
}

bool iItemBuyWindow::Close(int move_no) {
    pressBuyBtn = false;
    return ShopListDelayWindow::Close(move_no);
}

// Answers a touch on a line: description, party rows and buy button are all brought to the same
// row. The selected index is used as a place in the whole table, not on the page, and one outside
// the table changes nothing here after the base has run.
void iItemBuyWindow::ActivateRadioButton() {
    ShopListDelayWindow::ActivateRadioButton();
    const int index = GetSelectedIndex();
    const nameShop::sItemSet* row = engine::HasIndex(pItemTbl, index) ? &pItemTbl[static_cast<size_t>(index)] : nullptr;
    if (!row) return;
    DispItemComment(row->id);
    if (pPartyItemWindow) pPartyItemWindow->SetPartyItemInfo(row->id);
    OpenDescriptWindow();
    EnableBuyButton(row->enable);
}

void iItemBuyWindow::TwiceTapRadioButton() {
    const int index = GetSelectedIndex();
    const nameShop::sItemSet* row = engine::HasIndex(pItemTbl, index) ? &pItemTbl[static_cast<size_t>(index)] : nullptr;
    if (!row || row->id == 0 || !row->enable) return;
    // The money is compared again at the tap itself, because row->enable dates from the last time
    // the page was lit.
    if (shop_deal::CanAfford(Money(), PriceOf(*row))) {
        pressBuyBtn = true;
        EnableBuyButton(false);
    }
}

// Leaves its mark in pressBuyBtn and turns the button off. SetEnableBuyButton, a newly touched
// line or a page turn sets the button from a row's flag again.
void iItemBuyWindow::PressBuyBtn() {
    const int index = GetSelectedIndex();
    if (!engine::HasIndex(pItemTbl, index) || !pItemTbl[static_cast<size_t>(index)].enable) return;
    pressBuyBtn = true;
    EnableBuyButton(false);
}

void iItemBuyWindow::EnableBuyButton(bool on) {
    if (const Link<UIButtonInvoke> button =
            windowPrefabTag ? engine::EntryOr(windowPrefabTag->setInvokeList, BuyBtn) : nullptr)
        GUIUtility::EnableObject(button->object(), on);
}

// Brings the button back in line with the selected row; an index outside the table turns it off.
void iItemBuyWindow::SetEnableBuyButton() {
    const int index = GetSelectedIndex();
    EnableBuyButton(engine::HasIndex(pItemTbl, index) && pItemTbl[static_cast<size_t>(index)].enable);
}

// The description hangs on the panel of page 0 whichever page is in view, so writing, opening and
// closing it all go through that one panel.
Link<engine::UILabel> iItemBuyWindow::DescriptionLabel() const {
    const UIAreaItemPanelRadioButton* panel = GetUIAreaItemPanelRadioButton(0);
    const Link<DescriptionTag> desc = panel ? panel->descriptionTag : nullptr;
    return desc ? engine::EntryOr(desc->textList, 0) : nullptr;
}

// Returns true only if the window was not open yet. The flag keeps the opening tween from starting
// anew at each touched line. At the casino the message window is closed as the description comes
// up.
bool iItemBuyWindow::OpenDescriptWindow(int /*item*/, int /*unit*/) {
    if (descWinFlg) return false;
    const UIAreaItemPanelRadioButton* panel = GetUIAreaItemPanelRadioButton(0);
    if (panel && panel->descriptionTag) PlayTween(engine::EntryOr(panel->descriptionTag->tweenList, 0), true);
    if (!ShopUtility::IsShopMode()) MessageWindowUtility::Close(true);
    descWinFlg = true;
    return true;
}

bool iItemBuyWindow::CloseDescriptWindow(bool force) {
    // With force the closing tween is played even if the flag says the window is already closed,
    // which suits a reset from an unknown state.
    if (!force && !descWinFlg) return false;
    const UIAreaItemPanelRadioButton* panel = GetUIAreaItemPanelRadioButton(0);
    if (panel && panel->descriptionTag) PlayTween(engine::EntryOr(panel->descriptionTag->tweenList, 0), false);
    descWinFlg = false;
    return true;
}

void iItemBuyWindow::DispItemComment(int item) {
    const Link<engine::UILabel> label = DescriptionLabel();
    if (!label) return;
    descriptionMsg = DescriptionMsg::AddLabel(*label);
    // What can be worn gets the buying text; anything else takes the text for precious items.
    if (itemdata::IsEnableEquipItem(item)) {
        DescriptionMsg::ItemBuy(*descriptionMsg, item);
    } else {
        DescriptionMsg::ItemPreciousBuy(*descriptionMsg, item);
    }
}

void iItemBuyWindow::ClearItemComment() {
    // The message object is let go before the label is emptied. The caption that Init wrote on the
    // buy button is blanked as well.
    descriptionMsg = nullptr;
    if (const Link<engine::UILabel> label = DescriptionLabel()) label->set_text(u"");
    const Link<PrefabChildTag> use =
        windowPrefabTag ? engine::EntryOr(windowPrefabTag->prefabChildList, UseButton) : nullptr;
    if (const Link<engine::UILabel> caption = use ? engine::EntryOr(use->textList, 0) : nullptr) caption->set_text(u"");
}

void iItemBuyWindow::TurnPage(bool forward) {
    if (!cclrList) return;
    forward ? cclrList->MoveForward() : cclrList->MoveBack();
    SetSelectedIndex(0);
    // The new page's first line is the chosen one now: it is described, shown beside the party and bought as a
    // touched line is, so that nothing of the good chosen on the page before stays on show.
    const int first = cclrList->currentPanelIndex() * lineNum;
    // This is a row of the whole table: page 2 with 8 lines starts at row 16. If the table has no
    // such row, what is on show is left as it is.
    if (!engine::HasIndex(pItemTbl, first)) return;
    const nameShop::sItemSet& row = pItemTbl[static_cast<size_t>(first)];
    DispItemComment(row.id);
    if (pPartyItemWindow) pPartyItemWindow->SetPartyItemInfo(row.id);
    OpenDescriptWindow();
    EnableBuyButton(row.enable);
}

// Both sell lists.

namespace {

/// Runs `light` on each line of the panel with the row it shows and whether an item stands there, the item's shop
/// record read for it; returns the lines with an item.
template <class Light>
int LightSellLines(const Ref<ListPageOne>& rows, UIAreaItemPanelRadioButton& panel, const Light& light) {
    int present = 0;
    for (int line = 0; line < engine::Count(panel.listItems); ++line) {
        const auto row = rows ? (rows->GetData(line)).As<ShopListItemOne>() : nullptr;
        // A row counts as an item only if it has a number and lies within the page's totalDataNum,
        // so leftover rows beyond the count are treated as empty.
        const bool item = row && row->item_no != 0 && line < rows->totalDataNum;
        if (item) {
            // Must come before light runs, since both callers read info() inside it.
            nameShop::sItemInfo::GetInfo(row->item_no);
            ++present;
        }
        // Empty lines are passed on too, so that they are switched off rather than left as the
        // last list had them. No record is loaded for them and info() may still hold an earlier
        // line's item, so light has to test the flag before it reads info().
        light(line, row, item);
    }
    return present;
}

}  // namespace

// A visit starts with no sale pending and no remembered touch; both are cleared before the base
// opens the list.
template <class List>
bool ShopSellWindow<List>::Open(int move_no) {
    pressSellBtn = false;
    this->TwichInfoClear();
    return List::Open(move_no);
}

// Binds the cursor record list to this window's own backup and restore methods. Both sell lists
// call it in Init, ahead of making their records.
template <class List>
void ShopSellWindow<List>::InitCusrorRecord() {
    this->cursorRecordList.InitCusrorRecord({this, &ShopSellWindow::BackupCursorOnList}, {},
                                            {this, &ShopSellWindow::RestoreCursorOnList});
}

// A second tap counts as the sell button, provided that a panel is set, the choice is valid and
// the item may be sold.
template <class List>
void ShopSellWindow<List>::TwiceTapItem() {
    if (this->itemListItem.areaItemPanel && this->itemListItem.IsValidSelect() && IsSelectedSellable())
        pressSellBtn = true;
}

// IsSelectedSellable is each list's own rule: a member's list reads the flag in the row, the bag's
// list reads mButtonEnable.
template <class List>
void ShopSellWindow<List>::PressSellBtn() {
    if (IsSelectedSellable()) pressSellBtn = true;
}

// Finds the row under the cursor from the page in view and the panel's chosen line. Without a
// manager page 0 is used, and without a panel line -1. A row whose item number is 0 is returned as
// null, so callers need only one test for "nothing chosen".
template <class List>
Ref<ShopListItemOne> ShopSellWindow<List>::GetSelectShopListItemOne() const {
    const Ref<ListDataOne> data =
        this->GetListDataOne(this->circularManager ? this->circularManager->currentPanelIndex() : 0,
                             this->areaItemPanel ? this->areaItemPanel->selectButtonIndex : -1);
    auto row = (data).As<ShopListItemOne>();
    return row && row->item_no != 0 ? row : nullptr;
}

// Called once a new list has been set. The line is chosen again only if there is one, the list has
// pages and the player has touched the list; otherwise the window goes back to its state with
// nothing chosen.
template <class List>
void ShopSellWindow<List>::ReselectLine() {
    const int line = this->GetCurrentSelectIndex();
    if (line >= 0 && this->listPageData && this->listPageData->totalPageNum() > 0 && this->IsTouchListItem()) {
        SelectBtn(line);
    } else {
        this->SettingItemPanelDefault();
    }
}

// The template's methods are defined in this .cpp, so each base list it is used with must be named
// here or linking fails.
template class ShopSellWindow<ShopListDelayWindow2>;
template class ShopSellWindow<ShopPartyBagWindow>;

// A member's sell list.

void iItemSellWindow::Describe(engine::Class<iItemSellWindow>& c) {
    c.Base<ShopListDelayWindow2>();
    c.Operation("PressSellBtn", &iItemSellWindow::PressSellBtn);
    c.Operation("ActiveItemItem", &iItemSellWindow::ActiveItemItem);
    c.Operation("TwiceTapItem", &iItemSellWindow::TwiceTapItem);
}

void iItemSellWindow::Init() {
    curCharId = 0;
    ResetLastTouchListItem();
    InitCusrorRecord();
    for (int i = 0; i < kCharaCount; ++i) {
        // Records made by an earlier Init are kept, so each member's last cursor survives the
        // window being set up again.
        if (recordLastCursor[static_cast<size_t>(i)]) continue;
        auto record = MakeRef<CursorRecordData>();
        record->id = i;
        record->type = TYPE_SHOPSELL_ONEPERSON;
        recordLastCursor[static_cast<size_t>(i)] = record;
    }
    mpChildTagButton = windowPrefabTag ? engine::EntryOr(windowPrefabTag->prefabChildList, kChildButton) : nullptr;
    // One buffer serves all the members: SetItemList passes it to ApplyItemList again for each
    // member shown, so rows from an earlier list must not be relied on after that.
    mItemBuf = ShopListItemOne::DimCreate(ShopListUtility::kRowBuffer);
    if (!windowPrefabTag) return;
    InitItemList(engine::EntryOr(windowPrefabTag->circularList, 0).get(), Panels(*windowPrefabTag));
    ChangeCurrentUIAreaItemPanel(engine::EntryOr(windowPrefabTag->areaItemPanelList, kPanelPage0).get(), 0);
    descButtonTweener = mpChildTagButton ? engine::EntryOr(mpChildTagButton->tweenList, 1) : nullptr;
    if (const Link<engine::UILabel> caption =
            mpChildTagButton ? engine::EntryOr(mpChildTagButton->textList, 0) : nullptr)
        SetLabelText(caption.get(), kSellCaption);
    if (circularManager) {
        // Both directions share one handler, because SetPageOne is told which panel to fill and
        // which page to put there.
        circularManager->SetDelegateWhenMoveBack({this, &iItemSellWindow::SetPageOne});
        circularManager->SetDelegateWhenMoveForward({this, &iItemSellWindow::SetPageOne});
    }
}

// The button is found in the window's own prefab tag here, whereas the bag's list keeps it in a
// child tag.
Link<UIButtonInvoke> iItemSellWindow::SellButton() const {
    return windowPrefabTag ? engine::EntryOr(windowPrefabTag->setInvokeList, 0) : nullptr;
}

// Puts page logicalPage of the data on panel physicalPage; panel 1 may well show page 4. That
// panel also becomes the current one, so later reads of the chosen line refer to it. SetNoItemPage
// is passed along to learn whether the page is empty.
void iItemSellWindow::Draw(int physicalPage, int logicalPage) {
    const Link<UIAreaItemPanelRadioButton> panel =
        windowPrefabTag ? engine::EntryOr(windowPrefabTag->areaItemPanelList, physicalPage) : nullptr;
    if (!panel || !listPageData) return;
    ChangeCurrentUIAreaItemPanel(panel.get(), 0);
    itemListItem.SetUIAreaItemPanel(panel.get());
    ShopSellListPage page;
    page.SetGUIWindow(this);
    page.SetItemData(mItemBuf);
    page.set_HPColor(GUIUtility::GetHPColor(GUIUtility::GetUnitIDByOrder(curCharId)));
    page.SetUIAreaItemPanelFromListPageData(*panel, *listPageData, logicalPage,
                                            {this, &iItemSellWindow::SetNoItemPage});
}

// Shows the list of the member at this place. The order matters: the pages are built first, the
// remembered cursor is checked against them, the page it names is drawn, and at last the circular
// list is started on that same page.
void iItemSellWindow::SetItemList(int order) {
    UIDebug::Log("SetItemList(): charIndex=", order);
    // Returning here also keeps a wrong place from indexing recordLastCursor below.
    if (!GUIUtility::IsPlayerIndex(order)) return Debug::AssertMsg(false, "SetItemList(): charIndex={0}", order);
    curCharId = order;
    const Ref<CursorRecordData>& record = recordLastCursor[static_cast<size_t>(order)];
    SetCursorRecordData(record);
    ShopListUtility lists;
    listPageData = lists.ApplyItemList(mItemBuf, ITEM_NUM_PAR_PAGE, order);
    if (circularManager) {
        circularManager->SetLogicalPageNum(listPageData->totalPageNum());
        circularManager->ResetPageManager();
        circularManager->InitPageNum({}, PageCounter::PageNumberDisp::Text);
    }
    ShopSellListPage page;
    page.SetItemData(mItemBuf);
    // The list may have changed since the cursor was saved, for instance after a sale. A record
    // that fits is kept, one that does not is corrected, and one that cannot be corrected is
    // reset; a member with no record yet gets an initial position.
    if (record->IsSet()) {
        const int check = page.CheckCursorPosition(*listPageData, *record);
        if (check != AbstractGetSetListPage::SUCCESS) {
            UIDebug::Log("CusorData is invald.");
            if (!page.CorrectCursorPosition(check, *listPageData, *record)) record->Reset();
        }
    } else {
        page.DecideInitialCursorPosition(*listPageData, *record);
    }
    // A negative page becomes page 0, so there is always a page to draw; a negative cursor
    // restores no line.
    const int pageNo = std::max(record->GetPage(), 0);
    Draw(kPanelPage0, pageNo);
    if (record->GetCursor() >= 0) RestoreCursor(record->GetCursor());
    if (circularManager) {
        circularManager->SetPageNum();
        // Panel 0 was just drawn with pageNo, so the manager has to start from that panel and that
        // page to agree with the screen.
        circularManager->RestartInitialPanel(circularManager->GetCircularPage(0).get(), pageNo);
    }
}

void iItemSellWindow::SetNoItemPage(bool empty, int /*page*/) {
    const Link<engine::UILabel> label = windowPrefabTag ? engine::EntryOr(windowPrefabTag->textList, 0) : nullptr;
    if (!label) return;
    if (empty) {
        const int unit = GUIUtility::GetUnitIDByOrder(curCharId);
        // The name goes into the tag before the label is given its message. The text then takes
        // the member's HP colour.
        SetTagItem(label.get(), 0, menu_mes::GetKXCharacterNameID(unit), false);
        SetLabelText(label.get(), kEmptyMember);
        label->color = GUIUtility::GetHPColor(unit);
        if (areaItemPanel) areaItemPanel->ClearTouchInfo();
    } else {
        // The message number is taken off first, then the text is emptied, so the notice does not
        // stay over a page that has items.
        SetLabelText(label.get(), -1);
        label->set_text(u"");
    }
}

// The old choice is dropped and panel 0 made current before the new list is set; ReselectLine
// comes last, as it looks at the new list and its restored cursor.
void iItemSellWindow::ChangeList(int order) {
    UIDebug::Log("iItemSellWindow.ChangeList()");
    itemListItem.Reset();
    if (windowPrefabTag) itemListItem.SetUIAreaItemPanel(engine::EntryOr(windowPrefabTag->areaItemPanelList, 0).get());
    SetItemList(order);
    ReselectLine();
}

void iItemSellWindow::SettingItemPanelDefault() { ShowDescriptionWindow(false); }

// Chooses a line from code rather than by a touch. selectButtonIndex has to be set first, because
// the row, the button and the description are all looked up through it. The description window
// opens only if the player has touched the list, and the place is saved for the next visit.
void iItemSellWindow::SelectBtn(int line) {
    if (!areaItemPanel) return;
    areaItemPanel->selectButtonIndex = line;
    const Ref<ShopListItemOne> row = GetSelectShopListItemOne();
    abEnableObjectOther(row && row->enable);
    SetDescriptionSellHave();
    areaItemPanel->SetFirstActiveRadioButton(line);
    areaItemPanel->activeFirstButton = nullptr;
    if (IsTouchListItem()) {
        areaItemPanel->SetTouchButtonOnEnable(areaItemPanel->GetRadioButtonInList(line).get());
        ShowDescriptionWindow(true);
    }
    BackupCursor(GetCurrentPageNo(), line);
}

void iItemSellWindow::ActiveItemItem() {
    UIDebug::Log("iItemSellWindow ActiveItemItem");
    ListWindowBase::ActiveItemItem();
    abEnableObjectOther(IsSelectedSellable());
    SetDescriptionSellHave();
    ShowDescriptionWindow(true);
}

bool iItemSellWindow::IsSelectedSellable() {
    const Ref<ShopListItemOne> row = GetSelectShopListItemOne();
    return row && row->enable;
}

void iItemSellWindow::SetDescriptionSellHave() {
    if (!descriptionText) return;
    const Ref<ShopListItemOne> row = GetSelectShopListItemOne();
    if (!row) return descriptionText->set_text(u"");
    descriptionMsg = DescriptionMsg::AddLabel(*descriptionText);
    const int unit = GUIUtility::GetUnitIDByOrder(curCharId);
    const int item = row->item_no;
    if (!itemdata::IsEnableEquipItem(item)) {
        DescriptionMsg::ItemPrecious(*descriptionMsg, item);
    } else if (nameShop::sItemInfo::pUserMan().CheckNowEquip(unit, item)) {
        DescriptionMsg::ItemHaveEquip(*descriptionMsg, item, unit);
    } else if (nameShop::sItemInfo::CanPartyEquip(unit, item)) {
        DescriptionMsg::ItemHaveCanEquip(*descriptionMsg, item, unit);
    } else {
        DescriptionMsg::ItemHaveCanNotEquip(*descriptionMsg, item);
    }
}

int iItemSellWindow::abSetEnableItemPage(int page, UIAreaItemPanelRadioButton& panel) {
    UIDebug::Log("iItemSellWindow.abSetEnableItemPage()", page);
    // Any HP colour other than the default counts here, and it keeps all lines with an item bright
    // for that member.
    const bool coloured =
        GUIUtility::GetHPColor(GUIUtility::GetUnitIDByOrder(curCharId)) != UxGlobalSetting::COLOR_DEFAULT;
    return LightSellLines(GetListPageOne(page), panel, [&](int line, const Ref<ShopListItemOne>& row, bool present) {
        // Important items cannot be sold, nor can a cursed one while it is worn; the same cursed
        // item not worn can. The result goes into row->enable, which the button goes by. For a
        // member with an HP colour a worn cursed item is drawn bright, yet its flag is still
        // false. Only lines with an item can be touched.
        const auto& info = nameShop::sItemInfo::info();
        const bool sellable =
            present ? !info.IsImportant && !(info.IsCurse && row->equip != ShopListItemOne::kNotWorn) : line == 0;
        if (row) row->enable = sellable;
        SetEnableListLine(panel, line, (present && sellable) || (present && coloured), present);
    });
}

// The argument can only switch the button off: passing true still leaves the last word to the
// chosen row's own flag.
void iItemSellWindow::abEnableObjectOther(bool enable) {
    const Ref<ShopListItemOne> row = GetSelectShopListItemOne();
    if (const Link<UIButtonInvoke> button = SellButton())
        GUIUtility::EnableObject(button->object(), enable && row && row->enable);
}

// Turns to another page. The old choice is read before Draw makes another panel current. If a line
// was chosen, the new page starts on its first line; if none was, none is chosen.
void iItemSellWindow::SetPageOne(int /*current*/, int /*num*/, int setPhysicalPageIndex, int currentLogicalPageIndex) {
    UIDebug::Log("iItemSellWindow.SetPageOne()");
    mLastIndex = GetCurrentSelectIndex();
    Draw(setPhysicalPageIndex, currentLogicalPageIndex);
    if (mLastIndex == -1 || !listPageData || listPageData->totalPageNum() == 0) {
        SettingItemPanelDefault();
    } else {
        SelectBtn(0);
    }
    if (areaItemPanel) abSetEnableItemPage(currentLogicalPageIndex, *areaItemPanel);
    RestartCursorBlinkAll();
    // SelectBtn ran before this page's flags were written, so the button is set once more from the
    // flag as it is now.
    const Ref<ShopListItemOne> row = GetSelectShopListItemOne();
    if (row) abEnableObjectOther(row->enable);
}

// The bag's sell list.

void iItemSellBagWindow::Describe(engine::Class<iItemSellBagWindow>& c) {
    c.Base<ShopPartyBagWindow>();
    c.Operation("PressSellBtn", &iItemSellBagWindow::PressSellBtn);
    c.Operation("ActiveItemItem", &iItemSellBagWindow::ActiveItemItem);
    c.Operation("TwiceTapItem", &iItemSellBagWindow::TwiceTapItem);
}

void iItemSellBagWindow::Init() {
    isPageNoItem = false;
    ResetLastTouchListItem();
    InitCusrorRecord();
    // The bag has one record, with its tabs, instead of one for each member; it too is kept when
    // Init runs again.
    if (!recordLastCursor) {
        recordLastCursor = MakeRef<ToolPartyBagTabedCursorRecordData>();
        recordLastCursor->id = 0;
        recordLastCursor->type = TYPE_SHOP_PARTYBAG;
    }
    mpChildTagButton = windowPrefabTag ? engine::EntryOr(windowPrefabTag->prefabChildList, kChildButton) : nullptr;
    narrowDownItemBuf = ItemUtility::DimCreate<PARTYBAG_USER_ITEM_DATA>(ShopListUtility::kRowBuffer);
    // One flag for each row of the whole buffer, not just of the page in view. All start false, so
    // nothing can be sold until its page has been lit.
    mButtonEnable.assign(ShopListUtility::kRowBuffer, false);
    if (!windowPrefabTag) return;
    InitItemList(engine::EntryOr(windowPrefabTag->circularList, 0).get(), Panels(*windowPrefabTag));
    InitItemBagTab();
    ChangeCurrentUIAreaItemPanel(engine::EntryOr(windowPrefabTag->areaItemPanelList, kPanelPage0).get(), 0);
    if (mpChildTagButton) {
        descButtonTweener = engine::EntryOr(mpChildTagButton->tweenList, 1);
        if (const Link<engine::UILabel> caption = engine::EntryOr(mpChildTagButton->textList, 1))
            SetLabelText(caption.get(), iItemSellWindow::kSellCaption);
        PlayTween(engine::EntryOr(mpChildTagButton->tweenList, 2), true);
        if (const Link<UIButtonInvoke> sell = engine::EntryOr(mpChildTagButton->setInvokeList, kSellButton)) {
            if (const auto radio = sell->object().Get<UIRadioButton>()) radio->set_Value(true);
            UIButtonInvoke::SetInvokeParameter(sell.get(), this, BUTTON_INVOKE_FANC, 0.0f);
        }
    }
    if (circularManager) {
        circularManager->SetDelegateWhenMoveBack({this, &CommonItemWindow::SetPageBack});
        circularManager->SetDelegateWhenMoveForward({this, &CommonItemWindow::SetPageNext});
        // Where there is no further page in that direction, the move goes to the neighbouring tab
        // instead.
        circularManager->SetDelegateWhenNoMoveBack({this, &CommonItemWindow::SetTabBack});
        circularManager->SetDelegateWhenNoMoveForward({this, &CommonItemWindow::SetTabNext});
    }
    CreateInner();
}

Link<UIButtonInvoke> iItemSellBagWindow::SellButton() const {
    return mpChildTagButton ? engine::EntryOr(mpChildTagButton->setInvokeList, kSellButton) : nullptr;
}

void iItemSellBagWindow::ChangeList(int order) {
    // The recorded tab is brought back first, since SetItemList picks the items by selectTabIndex.
    TurnToRecordedBagTab(*this, recordLastCursor);
    if (windowPrefabTag) itemListItem.SetUIAreaItemPanel(engine::EntryOr(windowPrefabTag->areaItemPanelList, 0).get());
    SetItemList(order);
    ReselectLine();
}

// Rebuilds the bag's list for the chosen tab; any holder but the bag is ignored. Init must have
// run, as the cursor record is used without a test.
void iItemSellBagWindow::SetItemList(int order) {
    if (order != kBagHolder) return;
    SetCursorRecordData(recordLastCursor);
    const std::span<const ITEMTYPE> kinds =
        tabCtrl ? tabCtrl->GetTabITEMTYPEInfo(selectTabIndex) : std::span<const ITEMTYPE>();
    std::vector<ITEMTYPE> wanted(kinds.begin(), kinds.end());
    // A tab without kinds, or no tab control at all, asks for ITEMTYPE_NONE, so the list is never
    // built from an empty set of kinds.
    if (wanted.empty()) wanted.push_back(ITEMTYPE_NONE);
    ShopListUtility lists;
    listPageData = lists.ApplyItemListForShopBag(narrowDownItemBuf, ITEM_NUM_PAR_PAGE, wanted);
    InitBagPageList();
    ShopSellBagListPage page;
    page.SetGUIWindow(this);
    page.SetItemData(narrowDownItemBuf);
    ToolPartyBagTabedCursorRecordData& record = *recordLastCursor;
    // The remembered cursor is fitted to the new list before its page and line are read below.
    record.SettleCursor(page, *listPageData);
    const Link<UIAreaItemPanelRadioButton> first =
        windowPrefabTag ? engine::EntryOr(windowPrefabTag->areaItemPanelList, kPanelPage0) : nullptr;
    ChangeCurrentUIAreaItemPanel(first.get(), 0);
    itemListItem.SetUIAreaItemPanel(first.get());
    const int pageNo = std::max(record.GetPage(), 0);
    if (first) {
        // Whether the page came out empty is kept, because SetSelectTabIndexInner decides by it
        // after this call.
        isPageNoItem = page.SetUIAreaItemPanelFromListPageData(*first, *listPageData, pageNo,
                                                               {this, &iItemSellBagWindow::SetNoItemPageForBag});
    }
    if (first && record.GetCursor() >= 0) RestoreCursor(record.GetCursor());
    if (circularManager) {
        circularManager->SetPageNum();
        circularManager->RestartInitialPanel(circularManager->GetCircularPage(0).get(), pageNo);
    }
}

void iItemSellBagWindow::SetNoItemPageForBag(bool empty, int /*page*/) {
    const Link<engine::UILabel> label = EmptyPageLabel();
    if (!label) return;
    if (!empty) return label->set_text(u"");
    // Tells an empty tab from an empty bag: with 5 items in the bag but none on tab 2 the message
    // is asked for tab 2, with no items at all for -1.
    const int tab = nameShop::sItemInfo::pUserMan().CountNumChara(kBagHolder) > 0 ? selectTabIndex : -1;
    SetLabelText(label.get(), MsgUtility::GetMsgIDPartyBagIsEmpty(tab));
    if (child02ItemList) {
        if (const Link<engine::UILabel> price = engine::EntryOr(child02ItemList->textList, 3))
            ShopUtility::SetNullMoneyText(*this, *price);
    }
    if (areaItemPanel) areaItemPanel->ClearTouchInfo();
}

// After a touch, ActiveItemItem brings up the description and the buttons for the line, so
// selectButtonIndex must be set before it. Without one, the place is just saved and no window
// opens.
void iItemSellBagWindow::SelectBtn(int line) {
    if (!areaItemPanel) return;
    areaItemPanel->selectButtonIndex = line;
    if (IsTouchListItem()) {
        ActiveItemItem();
    } else {
        BackupCursor(GetCurrentPageNo(), line);
    }
    areaItemPanel->SetFirstActiveRadioButton(line);
    areaItemPanel->activeFirstButton = areaItemPanel->GetRadioButtonInList(line);
    areaItemPanel->SetTouchButtonOnEnable(areaItemPanel->GetRadioButtonInList(line).get());
}

void iItemSellBagWindow::ActiveItemItem() {
    UIDebug::Log("iItemSellWindow ActiveItemItem");
    ListWindowBase::ActiveItemItem();
    abEnableObjectOther(IsSelectedSellable());
    SetDescription();
    ShowDescriptionWindow(true);
    ShowButtonsWindow(true);
}

bool iItemSellBagWindow::IsSelectedSellable() {
    const int index = GetCurrentSelectIndex() + GetCurrentPageNo() * ITEM_NUM_PAR_PAGE;
    return engine::HasIndex(mButtonEnable, index) && mButtonEnable[static_cast<size_t>(index)];
}

void iItemSellBagWindow::SetDescription() {
    if (!descriptionText) return;
    const Ref<ShopListItemOne> row = GetSelectShopListItemOne();
    if (!row) return descriptionText->set_text(u"");
    descriptionMsg = DescriptionMsg::AddLabel(*descriptionText);
    // There is no worn or wearable text here, as an item in the bag is on nobody.
    if (itemdata::IsEnableEquipItem(row->item_no)) {
        DescriptionMsg::ItemInBag(*descriptionMsg, row->item_no);
    } else {
        DescriptionMsg::ItemPrecious(*descriptionMsg, row->item_no);
    }
}

void iItemSellBagWindow::ClearItemComment() {
    descriptionMsg = nullptr;
    if (descriptionText) descriptionText->set_text(u"");
    const Link<PrefabChildTag> two = windowPrefabTag ? engine::EntryOr(windowPrefabTag->prefabChildList, 2) : nullptr;
    if (const Link<engine::UILabel> label = two ? engine::EntryOr(two->textList, 0) : nullptr) label->set_text(u"");
}

// Only important items are barred from sale here; neither a curse nor an HP colour plays a part as
// in a member's list. Returns the number of lines with an item.
int iItemSellBagWindow::abSetEnableItemPage(int page, UIAreaItemPanelRadioButton& panel) {
    UIDebug::Log("Bag_abSetEnableItemPage()", page);
    return LightSellLines(GetListPageOne(page), panel,
                          [&](int line, const Ref<ShopListItemOne>& /*row*/, bool present) {
                              const bool sellable = present ? !nameShop::sItemInfo::info().IsImportant : line == 0;
                              SetEnableListLine(panel, line, present && sellable, present);
                              const int index = line + page * ITEM_NUM_PAR_PAGE;
                              if (engine::HasIndex(mButtonEnable, index))
                                  mButtonEnable[static_cast<size_t>(index)] = present && sellable;
                          });
}

// True means "as far as the flags allow", so callers can pass it without looking at the item. The
// button's colour is switched along with its state.
void iItemSellBagWindow::abEnableObjectOther(bool enable) {
    const bool on = enable && IsSelectedSellable();
    if (const Link<UIButtonInvoke> button = SellButton()) {
        GUIUtility::EnableObject(button->object(), on);
        GUIUtility::EnableObjectTweenColor(button->object(), on);
    }
}

void iItemSellBagWindow::SetPageOne(int current, int num, int setPhysicalPageIndex, int currentLogicalPageIndex) {
    mLastIndex = GetCurrentSelectIndex();
    CommonItemWindow::SetPageOne(current, num, setPhysicalPageIndex, currentLogicalPageIndex);
    // The new page's flags must be written before the button is set below, since
    // abEnableObjectOther reads them for the chosen line.
    if (areaItemPanel) abSetEnableItemPage(currentLogicalPageIndex, *areaItemPanel);
    RestartCursorBlinkAll();
    abEnableObjectOther(true);
}

void iItemSellBagWindow::CallBackChangeSelectTabIndex(int tab) {
    set_SelectTabIndex(tab);
    // With no line chosen or no pages to show, the window takes its default state and the
    // description is left alone.
    if (GetCurrentSelectIndex() < 0 || !listPageData || listPageData->totalPageNum() == 0) {
        SettingItemPanelDefault();
        return;
    }
    SetDescription();
    if (IsTouchListItem()) {
        SelectBtn(GetCurrentSelectIndex());
        ShowDescriptionWindow(true);
        ShowButtonsWindow(true);
    }
}

void iItemSellBagWindow::SetSelectTabIndexInner() {
    if (windowPrefabTag) itemListItem.SetUIAreaItemPanel(engine::EntryOr(windowPrefabTag->areaItemPanelList, 0).get());
    // SetItemList settles isPageNoItem for the new tab, so the test below must follow it. An empty
    // tab also has its panel's colours switched off.
    SetItemList(kBagHolder);
    if (!isPageNoItem) {
        SetEnableShop(true);
    } else {
        SettingItemPanelDefault();
        if (areaItemPanel) areaItemPanel->SetAllFalseColor();
    }
}

// The party's rows.

PrefabChildTag* iPartyItemStatusWindow::Row(int row) const {
    // Rows below kCharaCount are the members in party order, and InfoBag is the bag's row. Null if
    // the prefab has no such row, which the callers test for.
    return windowPrefabTag ? engine::EntryOr(windowPrefabTag->prefabChildList, row).get() : nullptr;
}

Link<engine::UILabel> iPartyItemStatusWindow::RowLabelOf(int row, int label) const {
    PrefabChildTag* const tag = Row(row);
    return tag ? engine::EntryOr(tag->textList, label) : nullptr;
}

void iPartyItemStatusWindow::Init() {
    ShopDelayWindow::Init();
    for (int order = 0; order < kCharaCount; ++order) {
        PrefabChildTag* const row = Row(order);
        if (!row) continue;
        const int unit = GUIUtility::GetUnitIDByOrder(order);
        // A negative unit means that nobody stands at this place, so its row is hidden and its
        // name is not written.
        row->object().set_active(unit >= 0);
        if (const Link<engine::UILabel> name = RowLabelOf(order, Name); name && unit >= 0)
            name->set_text(GUIUtility::GetNameByUnitID(unit).value_or(u""));
    }
}

// The row's states exclude one another: the tween whose place equals state plays forward and all
// the others play back. With state Equip, that tween runs forward while Number, EquipNow and the
// rest are withdrawn.
void iPartyItemStatusWindow::EnablePartyItemInfoTween(int row, int state) {
    PrefabChildTag* const tag = Row(row);
    if (!tag) return;
    for (int i = 0; i < NUM; ++i) PlayTween(engine::EntryOr(tag->tweenList, i), i == state);
}

void iPartyItemStatusWindow::SetPartyItemInfoNone(int row) {
    EnablePartyItemInfoTween(row, Nothing_);
    if (const Link<engine::UILabel> label = RowLabelOf(row, Nothing)) label->set_text(u"");
}

// Shows how many of an ordinary item the member holds, or a fixed message when there are none,
// rather than a count of 0.
void iPartyItemStatusWindow::SetPartyItemInfoItem(int row, int item) {
    const int unit = GUIUtility::GetUnitIDByOrder(row);
    const int held = nameShop::sItemInfo::GetPartyItemNum(unit, item);
    if (held > 0) {
        EnablePartyItemInfoTween(row, Number);
        if (const Link<engine::UILabel> point = RowLabelOf(row, Point))
            ShopUtility::SetNumberText(*this, *point, kHeldCount, 0, held);
    } else {
        EnablePartyItemInfoTween(row, Nothing_);
        if (const Link<engine::UILabel> label = RowLabelOf(row, Nothing)) SetLabelText(label.get(), kNoneHeld);
    }
}

// Picks one of four displays. Not held and not wearable gives a message; not held but wearable
// compares the value now with the value when wearing it; held and worn shows the present value;
// held but not worn gives another message. The comparison thus appears only for a member who has
// none yet.
void iPartyItemStatusWindow::SetPartyItemInfoEquip(int row, int item) {
    const int unit = GUIUtility::GetUnitIDByOrder(row);
    CUserData& party = nameShop::sItemInfo::pUserMan();
    std::u16string param;
    itemdata::GetItemSubCommentString2(item, param);
    // A negative kind means that the item's effect matches no member parameter; the values shown
    // are then 0 and no parameter is looked up.
    const int kind = user_param::convert_userparam_voltype(itemdata::GetItemEffectiveValue(item).type);
    const bool canWear = nameShop::sItemInfo::CanPartyEquip(unit, item);
    if (nameShop::sItemInfo::GetPartyItemNum(unit, item) == 0) {
        if (!canWear) {
            EnablePartyItemInfoTween(row, Nothing_);
            if (const Link<engine::UILabel> label = RowLabelOf(row, Nothing)) SetLabelText(label.get(), kNotWearable);
            return;
        }
        const int now = kind >= 0 ? party.GetCharaParamOne(unit, kind, true) : 0;
        // Same parameter as above, but with the item passed in, so next is the value to set
        // against now.
        const int next = kind >= 0 ? party.GetCharaParamOne(unit, kind, true, item) : 0;
        EnablePartyItemInfoTween(row, Equip);
        if (const auto label = RowLabelOf(row, Attack)) label->set_text(param);
        if (const auto label = RowLabelOf(row, BeforePoint)) label->set_text(engine::ToUtf16(std::to_string(now)));
        if (const auto label = RowLabelOf(row, AfterPoint)) {
            label->set_text(engine::ToUtf16(std::to_string(next)));
            // From 40 to 46 the new value is green, from 40 to 38 red, and an unchanged 40 white.
            // The colour is set each time, so none is left from the good shown before.
            label->color = next > now   ? Color(0.48f, 0.88f, 0.54f, 1.0f)
                           : next < now ? UxGlobalSetting::TOUCH_COLOR_RED
                                        : engine::kWhite;
        }
    } else if (canWear && nameShop::sItemInfo::IsPartyEquip(unit, item)) {
        EnablePartyItemInfoTween(row, EquipNow);
        if (const auto label = RowLabelOf(row, AttackNow)) {
            // Tags count from 0 while the names in the text count from 1: tag 1 fills <string_2>,
            // and tag 2 below fills <string_3>. The tag is set before the text that uses it.
            SetTagString(label.get(), 1, param, false);
            SetLabelText(label.get(), kWornParamText);
        }
        if (const auto label = RowLabelOf(row, AfterPointNow)) {
            SetTagString(label.get(), 2,
                         engine::ToUtf16(std::to_string(kind >= 0 ? party.GetCharaParamOne(unit, kind, true) : 0)),
                         false);
            SetLabelText(label.get(), kWornValueText);
        }
    } else {
        EnablePartyItemInfoTween(row, Nothing_);
        if (const Link<engine::UILabel> label = RowLabelOf(row, Nothing)) SetLabelText(label.get(), kHeldNotWorn);
    }
}

void iPartyItemStatusWindow::SetBagItemInfo(int item) {
    PrefabChildTag* const bag = Row(InfoBag);
    const Link<engine::UILabel> count = bag ? engine::EntryOr(bag->textList, 1) : nullptr;
    if (!count) return;
    // Item 0 means that no good is chosen and leaves the count blank; a real item that the bag
    // lacks shows a count of 0.
    if (item == 0) return count->set_text(u"");
    ShopUtility::SetNumberText(*this, *count, kHeldCount, 0, nameShop::sItemInfo::GetPartyItemNum(kBagHolder, item));
}

void iPartyItemStatusWindow::SetPartyItemInfo(int item) {
    nameShop::sItemInfo::GetInfo(item);
    // The type is copied out at once, so later calls that load another record cannot change the
    // choice made for the remaining rows.
    const ITEMTYPE type = nameShop::sItemInfo::info().itemType;
    for (int order = 0; order < kCharaCount; ++order) {
        if (GUIUtility::GetUnitIDByOrder(order) < 0) {
            SetPartyItemInfoNone(order);
        } else if (type == ITEMTYPE_NONE || type == ITEMTYPE_IMPORTANT) {
            EnablePartyItemInfoTween(order, Default);
        } else if (type == ITEMTYPE_ITEM) {
            SetPartyItemInfoItem(order, item);
        } else {
            SetPartyItemInfoEquip(order, item);
        }
    }
    SetBagItemInfo(item);
}

// Bit n stands for row n, with the bag's row last. Bits 0b101 turn rows 0 and 2 on and the others
// off, and the result is 2 if both rows exist; rows that the prefab lacks are not counted.
int iPartyItemStatusWindow::SetEnableParty(std::uint32_t bits) {
    int enabled = 0;
    for (int row = 0; row <= InfoBag; ++row) {
        PrefabChildTag* const tag = Row(row);
        if (!tag) continue;
        const bool on = (bits >> row & 1u) != 0;
        EnableObject(tag->object(), on);
        if (on) ++enabled;
    }
    return enabled;
}

}  // namespace kx
