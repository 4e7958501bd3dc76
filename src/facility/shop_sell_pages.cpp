/*
 * Builds the paged rows of the two sell lists, a member's and the bag's, and draws them.
 * ShopListUtility first collects the items in a caller's buffer, then a page object copies them
 * into paged records, and later the same kind of page writes a record into its labels and icon.
 * Item details travel through the one record behind nameShop::sItemInfo, so GetInfo has to run
 * before info() is read. The last part dims and lights the bag's sell window, whose companion
 * object must be made by CreateInner first.
 */
#include "facility/shop_sell_pages.hpp"

#include "app/field/kx_main_save.hpp"
#include "engine/scene/class.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "facility/item_info.hpp"
#include "save/item_utility.hpp"
#include "save/user_param.hpp"
#include "text/desc/msg_utility.hpp"
#include "text/label/label_msg_dictionary.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/list_row_parts.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"
#include "ui/framework/ux_circular_list_manager.hpp"

namespace kx {
namespace {

// Common messages of the lines.
constexpr int kPriceMessage = 60138;      // "<val_1> G"
constexpr int kCountMessage = 60144;      // "×<val_1>"
constexpr int kImportantMessage = 63070;  // cannot be sold
constexpr int kCursedMessage = 63071;     // worn and cursed: cannot be taken off

// An index the layout does not have gives null, and the row code tests each label before using it,
// so a layout with fewer parts leaves those parts out.
Link<engine::UILabel> LabelAt(const ListItemTag& tag, int index) {
    return engine::HasIndex(tag.textList, index) ? tag.textList[static_cast<size_t>(index)] : nullptr;
}

Link<engine::UISprite> SpriteAt(const ListItemTag& tag, int index) {
    return engine::HasIndex(tag.spriteList, index) ? tag.spriteList[static_cast<size_t>(index)] : nullptr;
}

using list_row_parts::EnableRow;
using list_row_parts::ShowIcon;
using list_row_parts::StoreRow;

/// A message with one number, through the window's label messages when there is a window.
void SetNumber(const Link<GUIWindow>& window, const Link<engine::UILabel>& label, int message, int value) {
    if (!label) return;
    if (!window) return label->set_text(engine::ToUtf16(std::to_string(value)));
    ShopUtility::SetNumberText(*window, *label, message, 0, value);
}

// A label that the window's dictionary has no message for is added to it before the text is set,
// because row labels need not be among the window's own. Without a window nothing is written,
// while SetNumber still shows the bare number.
void SetMessage(const Link<GUIWindow>& window, const Link<engine::UILabel>& label, int message) {
    if (!label || !window) return;
    if (window->LabelMsgDic() && !window->LabelMsgDic()->GetMessage(*label)) window->LabelMsgDic()->AddLabel(*label);
    window->SetLabelText(label.get(), message);
}

// The dictionary entry is reset to -1 before the text is emptied. With the empty text written
// last, the label ends blank whatever the reset put there.
void Clear(const Link<GUIWindow>& window, const Link<engine::UILabel>& label) {
    if (!label) return;
    if (window && window->LabelMsgDic() && window->LabelMsgDic()->GetMessage(*label))
        window->SetLabelText(label.get(), -1);
    label->set_text(u"");
}

/// Fills a sell row with its item's name, price, count and mark, or clears it and takes it out of touch. A member's
/// worn item has the equipment mark, and a cursed one says it cannot be taken off in place of its price. The page
/// names the places of the row's parts.
template <class Page>
void ShowSellRow(const Link<GUIWindow>& guiWindow, UIAreaItemPanelRadioButton& setArea, const ListItemTag& listItemTag,
                 const ListPageOne* dat, int dataIndex, bool member) {
    const Link<engine::UILabel> name = LabelAt(listItemTag, Page::Text_Name),
                                price = LabelAt(listItemTag, Page::Text_Price),
                                count = LabelAt(listItemTag, Page::Text_Count);
    const Link<engine::UISprite> icon = SpriteAt(listItemTag, Page::Sprite_Icon);
    const Ref<ListDataOne> data = dat && dataIndex < dat->totalDataNum ? dat->GetData(dataIndex) : nullptr;
    const auto* const row = dynamic_cast<const ShopListItemOne*>(data.get());
    // An empty record is stored too, with item 0, and then takes the clearing branch below.
    // GetInfo refills the shared item record, so it must stay ahead of the info() reads for this
    // row.
    if (row) {
        StoreRow(setArea, dataIndex, row->item_no, row->optIndex);
        nameShop::sItemInfo::GetInfo(row->item_no, true);
    }
    if (row && row->item_no != 0) {
        const auto& info = nameShop::sItemInfo::info();
        // Only a member's row can count as worn. Bag records also carry an equipment place, but
        // there it tells the item's kind, so neither the worn mark nor the cursed message may
        // follow from it.
        const bool worn = member && row->equip != ShopListItemOne::kNotWorn;
        if (name) name->set_text(info.itemName);
        // The first reason that fits wins: an important item that is also worn and cursed shows
        // the important message, and a cursed item that is not worn shows its price.
        if (info.IsImportant) {
            SetMessage(guiWindow, price, kImportantMessage);
        } else if (info.IsCurse && worn) {
            SetMessage(guiWindow, price, kCursedMessage);
        } else {
            SetNumber(guiWindow, price, kPriceMessage, info.sellMoney);
        }
        SetNumber(guiWindow, count, kCountMessage, row->num);
        ShowIcon(icon, worn ? ItemUtility::GetEquipIconName() : std::string_view(info.iconName));
        EnableRow(setArea, dataIndex, true);
    } else {
        if (name) name->set_text(u"");
        Clear(guiWindow, count);
        if (price && guiWindow) ShopUtility::SetNullMoneyText(*guiWindow, *price);
        ShowIcon(icon, {});
        EnableRow(setArea, dataIndex, false);
    }
}

Ref<ListPageData> MakePages(int total, int numPerPage) {
    return ListPageData::Create(ListUtility::GetNeedPage(total, numPerPage), numPerPage, ShopListItemOne::Create);
}

}  // namespace

// The lists.

Ref<ListPageData> ShopListUtility::ApplyItemList(std::span<Ref<ShopListItemOne>> rows, int numPerPage, int orderIndex) {
    // Worn items go in first, one row each, then the rest with like items merged. Slots holding 5,
    // 9 (worn, place 1), 5 and 7 (worn, place 0) give the rows 7, 9 and 5 with a count of 2.
    const int unit = GUIUtility::GetUnitIDByOrder(orderIndex);
    const CPartyItemData& items = nameShop::sItemInfo::pPartyItemData();
    // The whole buffer is reset, not just the part filled now, so nothing of the previously listed
    // member stays behind. Each Ref must already hold a row object, as the rows are filled in
    // place.
    for (const Ref<ShopListItemOne>& row : rows) row->Init();
    const auto slots = items.GetItemAdr(unit);
    int filled = 0;
    for (int slot = 0; slot < engine::Count(slots) && filled < engine::Count(rows); ++slot) {
        if (slots[slot].item_no <= 0 || !items.CheckEquipListNo(unit, slot)) continue;
        rows[filled++]->Set(slots[slot].item_no, 1,
                            static_cast<std::uint8_t>(user_param::equip_type_convert2(slots[slot].item_no)));
    }
    // Marks the border between worn rows and the others. The sort below stays before it, and the
    // merging search starts from it.
    const int worn = filled;
    for (int i = 0; i + 1 < worn; ++i) {
        for (int j = i + 1; j < worn; ++j) {
            if (rows[j]->equip < rows[i]->equip) std::swap(rows[i], rows[j]);
        }
    }
    for (int slot = 0; slot < engine::Count(slots) && filled < engine::Count(rows); ++slot) {
        const int item = slots[slot].item_no;
        if (item <= 0 || items.CheckEquipListNo(unit, slot)) continue;
        // Searching from the border keeps worn rows at a count of 1: a spare copy of a worn item
        // gets its own row, which can then be sold apart from the worn one.
        if (const int same = GetSameItemListPos(item, worn, filled, rows); same >= 0) {
            ++rows[same]->num;
        } else {
            rows[filled++]->Set(item, 1, ShopListItemOne::kNotWorn);
        }
    }
    // Set leaves the item type alone, so it is filled in here for both kinds of rows, before the
    // pages copy it.
    for (int i = 0; i < filled; ++i) rows[i]->itemType = itemdata::GetItemType(rows[i]->item_no);
    Ref<ListPageData> pages = MakePages(filled, numPerPage);
    ShopSellListPage page;
    page.SetItemData(rows);
    // The value handed over must hold exactly a Ref to ShopListItemOne, since SetListDataOne casts
    // to that type and refuses a row when it differs.
    page.SetListPageData(
        *pages, [&rows](int index) -> std::any { return rows[index]; }, filled);
    return pages;
}

int ShopListUtility::GetSameItemListPos(int itemNo, int first, int end, std::span<const Ref<ShopListItemOne>> rows) {
    for (int p = std::max(first, 0); p < std::min(end, engine::Count(rows)); ++p) {
        if (rows[p]->item_no == itemNo) return p;
    }
    return -1;
}

Ref<ListPageData> ShopListUtility::ApplyItemListForShopBag(std::span<PARTYBAG_USER_ITEM_DATA> rows, int numPerPage,
                                                           std::span<const ITEMTYPE> types) {
    for (PARTYBAG_USER_ITEM_DATA& row : rows) row.Init();
    // An empty type list and one that starts with ITEMTYPE_NONE both mean no filter, which is
    // passed on as no value instead of an empty list.
    const bool all = types.empty() || types.front() == ITEMTYPE_NONE;
    const int total =
        ItemUtility::HUKURO_SHIBORIKOMI_EXE(rows, all ? std::nullopt : std::optional<std::span<const ITEMTYPE>>(types));
    Ref<ListPageData> pages = MakePages(total, numPerPage);
    ShopSellBagListPage page;
    page.SetItemData(rows);
    // Here the source is a pointer into the caller's buffer, of the exact type that the bag page's
    // SetListDataOne casts to. A const pointer would fail that cast.
    page.SetListPageData(
        *pages, [&rows](int index) -> std::any { return &rows[index]; }, total);
    return pages;
}

// The rows of both lists.

bool ShopSellRowsPage::SetListDataNone(ListDataOne* orginalDat) {
    if (orginalDat) orginalDat->Init();
    return true;
}

// A member's rows.

Ref<ShopListItemOne> ShopSellListPage::GetPersonItemData(int index) const {
    return engine::HasIndex(pItemBuf, index) ? pItemBuf[index] : nullptr;
}

// Copies the source row field by field, so the record does not follow later changes to the buffer.
// The source index is kept in optIndex and is the index GetPersonItemData takes. A wrong type or a
// null source returns false with the record untouched.
bool ShopSellListPage::SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                                      int /*currentIndex*/) {
    auto* const row = dynamic_cast<ShopListItemOne*>(orginalDat);
    const std::any source = getDat(getDatIndex);
    const auto* from = std::any_cast<Ref<ShopListItemOne>>(&source);
    if (!row || !from || !*from) return false;
    row->item_no = (*from)->item_no;
    row->itemType = (*from)->itemType;
    row->num = (*from)->num;
    row->equip = (*from)->equip;
    row->enable = (*from)->enable;
    row->optValue = row->item_no;
    row->optIndex = getDatIndex;
    return true;
}

bool ShopSellListPage::SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                                       const ListPageOne* dat, int dataIndex) {
    ShowSellRow<ShopSellListPage>(guiWindow, setArea, listItemTag, dat, dataIndex, true);
    // The colour goes on all of the row's labels and sprites, including ones ShowSellRow did not
    // fill. It stays white until set_HPColor is called.
    for (const Link<engine::UILabel>& label : listItemTag.textList) {
        if (label) label->color = mHPColor;
    }
    for (const Link<engine::UISprite>& sprite : listItemTag.spriteList) {
        if (sprite) sprite->color = mHPColor;
    }
    return true;
}

// The bag's rows.

PARTYBAG_USER_ITEM_DATA ShopSellBagListPage::GetBagItemData(int index) const {
    return engine::HasIndex(pItemBuf, index) ? pItemBuf[index] : PARTYBAG_USER_ITEM_DATA{};
}

bool ShopSellBagListPage::SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                                         int /*currentIndex*/) {
    auto* const row = dynamic_cast<ShopListItemOne*>(orginalDat);
    const std::any source = getDat(getDatIndex);
    const auto* from = std::any_cast<PARTYBAG_USER_ITEM_DATA*>(&source);
    if (!row || !from || !*from) return false;
    row->item_no = (*from)->item_no;
    row->itemType = itemdata::GetItemType(row->item_no);
    row->optValue = row->item_no;
    row->optIndex = getDatIndex;
    row->num = (*from)->num;
    // The place comes from the item alone, since nobody wears what lies in the bag. ShowSellRow is
    // told this is no member's row and does not read it as worn.
    row->equip = static_cast<std::uint8_t>(user_param::equip_type_convert2(row->item_no));
    return true;
}

bool ShopSellBagListPage::SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                                          const ListPageOne* dat, int dataIndex) {
    ShowSellRow<ShopSellBagListPage>(guiWindow, setArea, listItemTag, dat, dataIndex, false);
    return true;
}

// The bag window's companion.

void PartyBagShopInner::SetEnable(bool enable) {
    // Dimming goes through this object's own colour changer, unlike SetEnableShop, which uses
    // GUIUtility for the window and leaves the lines to LightSellList.
    if (thisComponent && thisComponent->windowInstance) EnableObject(*thisComponent->windowInstance, enable);
    if (enable) {
        UIDebug::Log("RestartAnimation");
        RestartCursorBlinkAll();
    } else {
        UIDebug::Log("StopAnimation");
    }
}

bool PartyBagShopInner::RestartCursorBlinkAll() {
    return RestartShopListBlink(itemListItem ? itemListItem->areaItemPanel.get() : nullptr);
}

// The bag window's base.

void ShopPartyBagWindow::Describe(engine::Class<ShopPartyBagWindow>& c) {
    c.Base<CommonItemWindow>();
    c.Operation("MoveFinishCallback", &ShopPartyBagWindow::MoveFinishCallback);
}

ShopPartyBagWindow::~ShopPartyBagWindow() = default;

// The companion keeps plain pointers to the window's layout, list and panel as they are at this
// moment, so those must exist by now and this must run again if one is replaced. EnableObject and
// SetEnableListLine of the window need it to have run.
void ShopPartyBagWindow::CreateInner() {
    inner = std::make_unique<PartyBagShopInner>(this, windowPrefabTag.get(), circularManager.get(), &itemListItem);
}

void ShopPartyBagWindow::SetEnableShop(bool enable) {
    // The whole window comes first because lighting it covers the lines too. LightSellList then
    // lets the current page set its lines again, which would be lost in the other order.
    if (windowInstance) GUIUtility::EnableObject(*windowInstance, enable);
    LightSellList(*this, enable);
}

void ShopPartyBagWindow::InitItemList(UxCircularListManager* list,
                                      std::span<const Link<UIAreaItemPanelRadioButton>> panels) {
    ListWindowBase::InitItemList(list, panels);
    // A fresh utility is made each time the list is set up, so pointers to the former one do not
    // outlive this call.
    mSLUtility = std::make_unique<ShopListUtility>();
}

}  // namespace kx
