#pragma once

#include "save/party_item_data.hpp"
#include "ui/framework/abstract_get_set_list_page.hpp"

namespace kx {

/// A member's items.
class ToolItemListPage : public AbstractGetSetListPage {
public:
    void SetUserItemList(int charIndex, std::span<const PICKUP_ITEMINFO> list);
    std::any GetPickUpItemData(int index) const;
    bool SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                        int currentIndex) override;
    bool SetListDataNone(ListDataOne* orginalDat) override;
    bool SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                         const ListPageOne* dat, int dataIndex) override;
};

}  // namespace kx
