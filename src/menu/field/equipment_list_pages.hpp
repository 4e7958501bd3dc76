#pragma once

#include "save/party_item_data.hpp"
#include "ui/framework/abstract_get_set_list_page.hpp"

namespace kx {

/// What a member wears.
class CharacterEquipmentList : public AbstractGetSetListPage {
public:
    void SetUserItemList(int charIndex, std::span<const PICKUP_ITEMINFO> list);
    std::any GetPickUpItemData(int index) const;
    bool SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                        int currentIndex) override;
    bool SetListDataNone(ListDataOne* orginalDat) override;
    bool SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                         const ListPageOne* dat, int dataIndex) override;
};

/// What a member could wear in one place.
class CharacterEquipableItemListPage : public AbstractGetSetListPage {
public:
    void SetUserItemList(int charIndex, std::span<const PICKUP_ITEMINFO> list);
    std::any GetPickUpItemData(int index) const;
    bool SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                        int currentIndex) override;
    bool SetListDataNone(ListDataOne* orginalDat) override;
    bool SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                         const ListPageOne* dat, int dataIndex) override;
};

class CharacterEquipableItemNoTouchEmptyListPage : public CharacterEquipableItemListPage {};

}  // namespace kx
