#pragma once

#include "ui/framework/abstract_get_set_list_page.hpp"

namespace kx {

/// The rows of `Page`, of which an empty one never takes a touch: the flag is cleared before each row is drawn.
template <class Page>
class EmptyRowsClosed : public Page {
public:
    bool SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                         const ListPageOne* dat, int dataIndex) override {
        this->canTouchEmptyToolItem = false;
        return Page::SetUIRadioButtonFromListDataOne(setArea, listItemTag, dat, dataIndex);
    }
};

}  // namespace kx
