/*
 * Fills and draws the rows of two list pages: the stacks in the bag, and the bag itself as a place
 * to pass an item to. Stacks are copied into narrowDownItemBuf, handed out wrapped in std::any,
 * and unpacked by SetListDataOne into list entries, which the draw method reads back to set
 * labels, icon and row state. The item number carries the meaning of a row: 0 is a disabled row in
 * the bag list but the bag itself in the pass list, where -1 marks a closed row.
 */
#include "menu/field/party_bag_list_pages.hpp"

#include "engine/core/text.hpp"
#include "engine/scene/object.hpp"
#include "save/item_utility.hpp"
#include "save/itemdata.hpp"
#include "sound/front/system_se_call.hpp"
#include "text/desc/msg_utility.hpp"
#include "text/label/label_msg_dictionary.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/gui_window.hpp"
#include "ui/framework/list_page_data.hpp"
#include "ui/framework/list_row_parts.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"
#include "ui/framework/ui_radio_button.hpp"

namespace kx {
namespace {

constexpr int kCountMessage = 60132;  // "×{0}"
constexpr int kNoItem = -1;

Link<engine::UILabel> LabelAt(const ListItemTag& tag, int index) {
    return engine::HasIndex(tag.textList, index) ? tag.textList[static_cast<size_t>(index)] : nullptr;
}

Link<engine::UISprite> SpriteAt(const ListItemTag& tag, int index) {
    return engine::HasIndex(tag.spriteList, index) ? tag.spriteList[static_cast<size_t>(index)] : nullptr;
}

// The limit is totalDataNum, so a blank row below the data gives null. An entry of another type
// also gives null, through dynamic_cast, and the bag page draws both cases as an empty row.
template <class Entry>
const Entry* EntryAt(const ListPageOne* page, int index) {
    const Ref<ListDataOne> entry = page && index >= 0 && index < page->totalDataNum ? page->GetData(index) : nullptr;
    return dynamic_cast<const Entry*>(entry.get());
}

using list_row_parts::EnableRow;
using list_row_parts::ShowIcon;
using list_row_parts::StoreRow;

void SetText(const Link<engine::UILabel>& label, std::u16string_view text) {
    if (label) label->set_text(std::u16string(text));
}

/// A stack's count, "×N", through the window's message of the label, which the label joins the first time; the
/// message takes the value once it is the label's own.
void SetCount(GUIWindow& window, engine::UILabel& label, int count) {
    if (window.LabelMsgDic() && !window.LabelMsgDic()->GetMessage(label)) window.LabelMsgDic()->AddLabel(label);
    window.SetLabelText(&label, kCountMessage);
    window.SetTagValue(&label, 0, count, true);
}

/// An empty row's count: no text, and no message that a change of language would write again.
void ClearCount(GUIWindow* window, engine::UILabel& label) {
    // A label that has no message in the dictionary skips the window call and just has its text
    // emptied.
    if (window && window->LabelMsgDic() && window->LabelMsgDic()->GetMessage(label)) window->SetLabelText(&label, -1);
    label.set_text(u"");
}

}  // namespace

// The bag.

void PartyBagListPage::SetNarrowDownItemData(std::span<const PARTYBAG_USER_ITEM_DATA> orgBuf) {
    narrowDownItemBuf.assign(orgBuf.begin(), orgBuf.end());
}

std::any PartyBagListPage::GetPartyBagNarrowDownItemData(int index) const {
    if (!engine::HasIndex(narrowDownItemBuf, index)) return {};
    return narrowDownItemBuf[static_cast<size_t>(index)];
}

bool PartyBagListPage::SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                                      int currentIndex) {
    ListPartyBagItemOne* const entry = dynamic_cast<ListPartyBagItemOne*>(orginalDat);
    if (!entry) return false;
    const std::any source = getDat(getDatIndex);
    // The pointer form of any_cast gives null for another type or an empty value and does not
    // throw. The entry is then left untouched and false is returned.
    const PARTYBAG_USER_ITEM_DATA* const item = std::any_cast<PARTYBAG_USER_ITEM_DATA>(&source);
    if (!item) return false;
    entry->item_no = item->item_no;
    entry->itemType = static_cast<int>(itemdata::GetItemType(item->item_no));
    entry->optValue = item->item_no;
    // optIndex is the index the list passes in, while hukuroIndex keeps the index stored with the
    // stack, so the two need not agree.
    entry->optIndex = currentIndex;
    entry->num = item->num;
    entry->hukuroIndex = item->hukuroIdx;
    return true;
}

bool PartyBagListPage::SetListDataNone(ListDataOne* orginalDat) {
    if (orginalDat) orginalDat->Init();
    return true;
}

bool PartyBagListPage::SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                                       const ListPageOne* dat, int dataIndex) {
    const Link<engine::UILabel> name = LabelAt(listItemTag, Text_Name), count = LabelAt(listItemTag, Text_Point);
    const Link<engine::UISprite> icon = SpriteAt(listItemTag, Sprite_Icon);
    const ListPartyBagItemOne* const entry = EntryAt<ListPartyBagItemOne>(dat, dataIndex);
    // The row's widgets keep what was last drawn, so name, count and icon are each cleared.
    // StoreRow is not called on this path.
    if (!entry) {
        SetText(name, u"");
        if (count) ClearCount(guiWindow.get(), *count);
        ShowIcon(icon, {});
        EnableRow(setArea, dataIndex, false);
        return true;
    }
    StoreRow(setArea, dataIndex, entry->item_no, entry->optIndex);
    SetText(name, MsgUtility::GetNameStringForItem(entry->item_no));
    if (count) {
        // An entry with item 0 is still stored and drawn, but it gets no count and its row ends up
        // disabled.
        if (entry->item_no == 0) {
            ClearCount(guiWindow.get(), *count);
        } else if (guiWindow) {
            SetCount(*guiWindow, *count, entry->num);
        } else {
            // Without a window there is no message to fill, so a stack of 12 reads as a bare 12,
            // without the multiplication sign.
            count->set_text(engine::ToUtf16(std::to_string(entry->num)));
        }
    }
    ShowIcon(icon, ItemUtility::GetIconNameByItemType(entry->itemType));
    EnableRow(setArea, dataIndex, entry->item_no != 0);
    return true;
}

// The search stops at the first match, so of two stacks of one item the earlier is found. A
// missing page is skipped but keeps its number: a match on the page after a missing page 0 gives
// pageNo 1.
bool PartyBagListPage::SearchItemInList(int& pageNo, int& cursorNo, const ListPageData& dat, int itemNo) {
    for (int page = 0; page < dat.totalPageNum(); ++page) {
        const Ref<ListPageOne> one = dat.GetPage(page);
        if (!one) continue;
        for (int row = 0; row < one->totalDataNum; ++row) {
            const Ref<ListDataOne> entry = one->GetData(row);
            if (entry && entry->item_no == itemNo) {
                pageNo = page;
                cursorNo = row;
                return true;
            }
        }
    }
    pageNo = cursorNo = -1;
    return false;
}

// The bag as a pass destination.

bool ItemForPassToBagListPage::SetListDataOne(ListDataOne* orginalDat, const GetSourceData&, int, int) {
    // The source is not consulted. The 0 alone tells the draw method that this row is the bag and
    // can be chosen.
    if (orginalDat) orginalDat->item_no = 0;
    return true;
}

bool ItemForPassToBagListPage::SetListDataNone(ListDataOne* orginalDat) {
    if (orginalDat) {
        orginalDat->Init();
        // Written after Init, so the closed-row mark stands whatever Init leaves in the field.
        orginalDat->item_no = kNoItem;
    }
    return true;
}

bool ItemForPassToBagListPage::SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea,
                                                               ListItemTag& listItemTag, const ListPageOne* dat,
                                                               int dataIndex) {
    const Link<engine::UILabel> name = LabelAt(listItemTag, Text_Name);
    const Link<engine::UISprite> icon = SpriteAt(listItemTag, Sprite_Icon);
    // The limit is the page's row capacity, not its filled count, so entries cleared by
    // SetListDataNone can be read too. Their -1 leads to the same closed row as having no entry.
    const Ref<ListDataOne> entry =
        dat && dataIndex >= 0 && dataIndex < dat->dataPerPage() ? dat->GetData(dataIndex) : nullptr;
    const int item = entry ? entry->item_no : kNoItem;
    StoreRow(setArea, dataIndex, item, entry ? entry->optIndex : -1);
    if (item == kNoItem) {
        SetText(name, u"");
        ShowIcon(icon, {});
        EnableRow(setArea, dataIndex, false);
        return true;
    }
    SetText(name, GUIUtility::GetStringSystem(GUIUtilityString::FUKURO_NO_NAKA).value_or(u""));
    ShowIcon(icon, ItemUtility::GetIconNameByItemType(ITEMTYPE_ITEM));
    EnableRow(setArea, dataIndex, true);
    return true;
}

}  // namespace kx
