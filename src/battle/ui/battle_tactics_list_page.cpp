/*
 * Turns the fixed list of tactics into list rows, draws those rows into a radio button panel and
 * keeps the cursor on a usable one. The AI type travels through the whole path: GetAITypeListData
 * yields it, SetListDataOne stores it as the row's item_no, and SetUIRadioButtonFromListDataOne
 * converts it back into a tactic for the caption. When CheckCursorPosition finds a cursor
 * unusable, CorrectCursorPosition sends it back to the initial place.
 */
#include "battle/ui/battle_tactics_list_page.hpp"

#include "battle/ui/battle_utility.hpp"
#include "engine/scene/object.hpp"
#include "sound/front/system_se_call.hpp"
#include "text/desc/msg_utility.hpp"
#include "ui/framework/list_page_data.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"
#include "ui/framework/ui_radio_button.hpp"

namespace kx {
namespace {

constexpr const char* kTacticsIcon = "_iconMagic_attack";

}  // namespace

std::any BattleTacticsListPage::GetAITypeListData(int index) const {
    if (!engine::HasIndex(index2PlayerAIType, index)) return {};
    return engine::At(index2PlayerAIType, index);
}

bool BattleTacticsListPage::SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                                           int currentIndex) {
    if (!orginalDat) return false;
    const std::any source = getDat(getDatIndex);
    // The pointer form of any_cast gives null for an empty value instead of throwing, so an index
    // outside the list ends here with false and the entry unchanged.
    const PLAYER_AI_TYPE* const type = std::any_cast<PLAYER_AI_TYPE>(&source);
    if (!type) return false;
    orginalDat->item_no = static_cast<int>(*type);
    orginalDat->itemType = 0;
    orginalDat->optValue = static_cast<int>(*type);
    orginalDat->optIndex = currentIndex;
    return true;
}

bool BattleTacticsListPage::SetListDataNone(ListDataOne* orginalDat) {
    if (!orginalDat) return false;
    orginalDat->Init();
    orginalDat->item_no = NONE_ITEM_NO;
    return true;
}

bool BattleTacticsListPage::SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea,
                                                            ListItemTag& listItemTag, const ListPageOne* dat,
                                                            int dataIndex) {
    const Link<engine::UILabel> label = listItemTag.textList.empty() ? nullptr : listItemTag.textList[Text_Name];
    const Link<engine::UISprite> icon = listItemTag.spriteList.empty() ? nullptr : listItemTag.spriteList[Sprite_Icon];
    // A row at or past totalDataNum is an empty row: with 5 entries, row 4 has data and row 5 is
    // drawn blank.
    const Ref<ListDataOne> entry = dat && dataIndex < dat->totalDataNum ? dat->GetData(dataIndex) : nullptr;
    const bool inPanel =
        engine::HasIndex(setArea.listItemsOpt, dataIndex) && engine::HasIndex(setArea.listItemsIndex, dataIndex);

    // The panel's option arrays may be shorter than the page, so both are checked before either is
    // written. An empty row gets NONE_ITEM_NO and index -1, which tells it from a row with a
    // tactic.
    if (inPanel) {
        setArea.listItemsOpt[static_cast<size_t>(dataIndex)] = entry ? entry->item_no : NONE_ITEM_NO;
        setArea.listItemsIndex[static_cast<size_t>(dataIndex)] = entry ? entry->optIndex : -1;
    }
    if (entry) {
        const auto tactics = BattleUtility::ConvertTacticsType(static_cast<PLAYER_AI_TYPE>(entry->item_no));
        if (label) label->set_text(MsgUtility::GetBattleTacticsString(static_cast<int>(tactics)).value_or(u""));
        if (icon) {
            icon->spriteName = kTacticsIcon;
            icon->object().set_active(true);
        }
        if (engine::HasIndex(setArea.listItems, dataIndex))
            if (const Link<UIRadioButton> row = setArea.listItems[static_cast<size_t>(dataIndex)])
                row->SetSeTwiceTap(true, SystemSeCall::SY_OK, SystemSeCall::SY_NG);
        if (inPanel) setArea.DisableListbaseItem(dataIndex, true);
    } else {
        if (label) label->set_text(MsgUtility::MarkNone);
        if (icon) icon->object().set_active(false);
        if (inPanel) setArea.DisableListbaseItem(dataIndex, canTouchEmptyToolItem);
    }
    return true;
}

bool BattleTacticsListPage::DecideInitialCursorPosition(const ListPageData& dat, CursorRecordData& cursorDat) {
    const Ref<ListPageOne> first = dat.GetPage(0);
    const Ref<ListDataOne> entry = first && first->totalDataNum > 0 ? first->GetData(0) : nullptr;
    if (!entry) return false;
    // An entry of itemType 1 cannot hold the cursor, so the cursor starts one row further on.
    // SetListDataOne writes itemType 0, so its rows start at 0.
    cursorDat.Set(0, entry->itemType == 1 ? 1 : 0);
    return true;
}

int BattleTacticsListPage::CheckCursorPosition(const ListPageData& dat, const CursorRecordData& cursorDat) {
    // An unset cursor is reported before the page is looked at; a missing page or entry then
    // counts as success, since there is nothing to hold the cursor against.
    if (!cursorDat.IsSet()) return NODATA;
    const Ref<ListPageOne> first = dat.GetPage(0);
    if (!first) return SUCCESS;
    if (cursorDat.GetCursor() < 0 || cursorDat.GetCursor() >= first->totalDataNum) return CURSOR_OUT_OF_RANGE;
    const Ref<ListDataOne> entry = first->GetData(cursorDat.GetCursor());
    if (!entry) return SUCCESS;
    return entry->itemType == 1 ? CURSOR_OUT_OF_RANGE : SUCCESS;
}

bool BattleTacticsListPage::CorrectCursorPosition(int result, const ListPageData& dat, CursorRecordData& cursorDat) {
    // A result outside this range is not one that the check gives for the cursor, so the cursor is
    // left where it is.
    if (result < NODATA || result > CURSOR_OUT_OF_RANGE) return false;
    return DecideInitialCursorPosition(dat, cursorDat);
}

}  // namespace kx
