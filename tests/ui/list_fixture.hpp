/*
 * Turns plain numbers into list rows for the tests. Make supplies index + 1 wrapped in std::any,
 * SetListDataOne unwraps it into item_no, and the radio button step copies that number to the
 * panel and into the row's label.
 */
#pragma once

#include "ui/framework/abstract_get_set_list_page.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"

namespace kx::test {

/// A list of jars, numbered from 1.
class JarListPage : public AbstractGetSetListPage {
public:
    Ref<ListPageData> Make(int pages, int count) {
        const auto data = ListPageData::Create(pages, 6, &ListItemOne::Create);
        SetListPageData(
            *data, [](int index) { return std::any(index + 1); }, count);
        return data;
    }

    bool SetListDataOne(ListDataOne* entry, const GetSourceData& source, int index, int) override {
        // The cast must name exactly the type Make stored; a source holding anything but int
        // throws std::bad_any_cast.
        entry->item_no = std::any_cast<int>(source(index));
        return true;
    }
    bool SetListDataNone(ListDataOne* entry) override {
        entry->Init();
        return true;
    }
    bool SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& panel, ListItemTag& tag, const ListPageOne* page,
                                         int row) override {
        panel.listItemsOpt[row] = page->GetData(row)->item_no;
        tag.textList[Text_Name]->set_text(fmt::format("Jar of plums no. {}", panel.listItemsOpt[row]));
        return true;
    }
};

}  // namespace kx::test
