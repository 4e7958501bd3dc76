#pragma once

#include <any>
#include <span>
#include <vector>

#include "save/party_item_data.hpp"
#include "ui/framework/abstract_get_set_list_page.hpp"

namespace kx {

/// A list page filled from a copy of a member's picked-up items, the source of the tools and equipment lists.
class PickUpItemListPage : public AbstractGetSetListPage {
public:
    /// Keeps a copy of the list; the page holds valid data again.
    void SetUserItemList(int charIndex, std::span<const PICKUP_ITEMINFO> list);
    /// Empty outside the list.
    std::any GetPickUpItemData(int index) const;
    /// Clears the entry and marks the page as holding invalid data.
    bool SetListDataNone(ListDataOne* orginalDat) override;

    std::vector<PICKUP_ITEMINFO> userlist;
    bool setInvalidData = false;
};

}  // namespace kx
