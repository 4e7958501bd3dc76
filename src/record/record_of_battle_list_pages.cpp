/*
 * Fills, draws and searches the monster list of the battle record, and holds small helpers for
 * record list lines and the sort question. A line first gets its numbers from the source data;
 * when it is drawn, its item_no is looked up in the current subdue list to find the name. Since
 * lines hold positions and not text, what appears depends on that list at drawing time. The search
 * goes the opposite way, from a monster's ID to its page and line.
 */
#include "record/record_of_battle_list_pages.hpp"

#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "record/mons_dic.hpp"
#include "record/record_of_battle_window.hpp"
#include "text/desc/msg_utility.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message_grammar.hpp"
#include "ui/framework/list_page_data.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {

namespace {

constexpr int kLangEnglish = 1;

}  // namespace

// The two arrays are checked separately, so an index that only one of them has still updates that
// one, and an index outside both changes nothing.
void SetRecordListLineOption(UIAreaItemPanelRadioButton& area, int index, int opt, int place) {
    if (engine::HasIndex(area.listItemsOpt, index)) area.listItemsOpt[static_cast<size_t>(index)] = opt;
    if (engine::HasIndex(area.listItemsIndex, index)) area.listItemsIndex[static_cast<size_t>(index)] = place;
}

// Gives null for a missing page or an index at or past totalDataNum; the index must not be
// negative. The pointer is borrowed and stays good only while the page keeps the line.
const ListDataOne* RecordListEntry(const ListPageOne* page, int index) {
    return page && index < page->totalDataNum ? page->GetData(index).get() : nullptr;
}

// Without an entry the line's stored values stay as they were, but the tap mode is still set,
// since it belongs to the whole area.
void BindRecordListLine(UIAreaItemPanelRadioButton& area, int index, const ListDataOne* entry) {
    if (entry) SetRecordListLineOption(area, index, entry->item_no, entry->optIndex);
    area.tapDecideAction = AreaItemTAPACTIVE::TWICE;
}

void nsRecordOfBattle::OpenSortQuestion(int message, int byName, int byNumber, int cancel) {
    using Style = MessageWindowUtility::Style;
    const int lang = lang_func::GetLanguageCode();
    const bool two = lang == LANG_KAN || lang == LANG_HAN;
    const Style style = two ? Style::MessageWithSelect2 : Style::MessageWithSelect3;
    MessageWindowUtility::Open(message, style, MessageWindowUtility::Position::Upper);
    // byName goes unused in the two-button box, which moves byNumber from second place to first.
    // Code that reads the answer must allow for this shift.
    if (two) {
        const std::array buttons{byNumber, cancel};
        MessageWindowUtility::SetButtonString(style, buttons);
    } else {
        const std::array buttons{byName, byNumber, cancel};
        MessageWindowUtility::SetButtonString(style, buttons);
    }
}

bool RecordOfBattleGetSetMonsterListPage::SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat,
                                                         int getDatIndex, int currentIndex) {
    return CopyLine(orginalDat, getDat, getDatIndex, currentIndex,
                    [](RecordOfBattleMonsterListData& line, const RecordOfBattleMonsterListData& from) {
                        // item_no is a position in the displayed subdue list, while optValue is
                        // the monster ID that SearchItemInList compares. Swapping them would break
                        // both drawing and searching.
                        line.item_no = line.itemType = from.item_no;
                        line.optValue = from.optValue;
                    });
}

bool RecordOfBattleGetSetMonsterListPage::SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea,
                                                                          ListItemTag& listItemTag,
                                                                          const ListPageOne* dat, int dataIndex) {
    const RecordOfBattleMonsterListData* const entry = BindLine(setArea, dat, dataIndex);
    // Either widget may be missing; it then becomes null and its updates below are skipped.
    engine::UILabel* const label = listItemTag.textList.empty() ? nullptr : listItemTag.textList.front().get();
    engine::UISprite* const icon = listItemTag.spriteList.empty() ? nullptr : listItemTag.spriteList.front().get();

    const CSudueMonsterList* const list = mons_dic::SudueMonsterList();
    // The count is kept within the real list size: a mDispNum of 50 over 40 entries gives 40, and
    // -1 gives 0. Without a list it is 0, so every line is drawn blank.
    const int shown = list ? std::clamp(list->mDispNum, 0, engine::Count(list->mpDispList)) : 0;
    // Valid positions run from 0 to shown - 1, and this test is what makes the indexing further
    // down valid. A blank line still returns true, because clearing it counts as drawing it.
    if (!entry || entry->optIndex < 0 || entry->item_no < 0 || entry->item_no >= shown) {
        if (label) label->set_text(u"");
        if (icon) icon->object().set_active(false);
        if (engine::HasIndex(setArea.listItems, dataIndex)) setArea.DisableListbaseItem(dataIndex, false);
        return true;
    }
    const SUBDUE_MONSTER_LIST& monster = list->mpDispList[static_cast<size_t>(entry->item_no)];
    std::u16string text;
    // A monster not yet defeated keeps its line and icon but shows the placeholder text, or
    // nothing if there is none.
    if (monster.kill < 1) {
        text = MsgUtility::GetInvalidListItemString().value_or(u"");
    } else {
        text = RecordOfBattleWindowUtility::ParseTag(monster.mons_name);
        if (lang_func::GetLanguageCode() == kLangEnglish) message::CapSyori(text);
    }
    if (label) label->set_text(text);
    if (icon) {
        icon->spriteName = kMonsterIcon;
        // Needed because an earlier blank drawing of the same line may have hidden the icon.
        icon->object().set_active(true);
    }
    // The flag is true for a filled line and false for a blank one.
    if (engine::HasIndex(setArea.listItems, dataIndex)) setArea.DisableListbaseItem(dataIndex, true);
    return true;
}

bool RecordOfBattleGetSetMonsterListPage::SearchItemInList(int& existpage, int& existindex, const ListPageData& dat,
                                                           int monsID) {
    for (int page = 0; page < dat.totalPageNum(); ++page) {
        const Ref<ListPageOne> one = dat.GetPage(page);
        if (!one) continue;
        for (int line = 0; line < one->totalDataNum; ++line) {
            const Ref<ListDataOne> data = one->GetData(line);
            const auto* const entry = dynamic_cast<const RecordOfBattleMonsterListData*>(data.get());
            // Lines with a negative optIndex are passed over, so a leftover optValue in an
            // unfilled line cannot match. A hit on the third line of the second page gives 1 and
            // 2.
            if (entry && entry->optIndex >= 0 && entry->optValue == monsID) {
                existpage = page;
                existindex = line;
                return true;
            }
        }
    }
    // Both outputs are overwritten on failure too, so check the result before using them as
    // indices.
    existpage = existindex = -1;
    return false;
}

}  // namespace kx
