#pragma once

#include <vector>

#include "save/party_item_data.hpp"
#include "ui/framework/abstract_get_set_list_page.hpp"

namespace kx {

/// What a member wears, one row a place: the item's name with the worn mark, the none mark for an empty place. It
/// fills the equipment screen's slot list, and the five slot rows beside the list of what could be worn.
class CharacterEquipmentList : public AbstractGetSetListPage {
public:
    /// Places in a slot row's tag: the item's name, the separator, the mark.
    enum ChildIndex { Text_Name = 0, Text_Semicolon = 1, Sprite_Icon = 0 };

    void SetUserItemList(int charIndex, std::span<const PICKUP_ITEMINFO> list);
    /// Empty outside the list.
    std::any GetPickUpItemData(int index) const;
    bool SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                        int currentIndex) override;
    bool SetListDataNone(ListDataOne* orginalDat) override;
    bool SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                         const ListPageOne* dat, int dataIndex) override;

    /// Fills each slot row that exists from the page, one entry a row; the item panel is not touched.
    void SetTacticsEquipmentFromListPageData(std::span<const Link<PrefabChildTag>> childRows, const ListPageData& dat,
                                             int pageNo);
    /// `dat` is null for a missing page.
    void SetTacticsEquipmentFromListDataOne(const PrefabChildTag& child, const ListPageOne* dat, int dataIndex);
    // Null when the row lacks them.
    static Link<engine::UILabel> GetItemNameUILabel(const PrefabTagBase& row);
    static Link<engine::UILabel> GetSemicolonUILabel(const PrefabTagBase& row);
    static Link<engine::UISprite> GetItemIconUISprite(const PrefabChildTag& row);

    std::vector<PICKUP_ITEMINFO> userlist;
    bool setInvalidData = false;
};

/// What a member could wear in the place the item command is at, six rows a page: name and the kind's icon, or the
/// worn mark; rows past the list are blank and take no touch.
class CharacterEquipableItemListPage : public AbstractGetSetListPage {
public:
    static constexpr int NumPerPage = 6;

    void SetUserItemList(int charIndex, std::span<const PICKUP_ITEMINFO> list);
    /// Empty outside the list.
    std::any GetPickUpItemData(int index) const;
    bool SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                        int currentIndex) override;
    bool SetListDataNone(ListDataOne* orginalDat) override;
    bool SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                         const ListPageOne* dat, int dataIndex) override;

    std::vector<PICKUP_ITEMINFO> userlist;
    bool setInvalidData = false;
    bool canTouchEmptyToolItem = true;  ///< whether a row of item 0 takes a touch
};

/// The same rows; a row of item 0 never takes a touch.
class CharacterEquipableItemNoTouchEmptyListPage : public CharacterEquipableItemListPage {
public:
    bool SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                         const ListPageOne* dat, int dataIndex) override {
        canTouchEmptyToolItem = false;
        return CharacterEquipableItemListPage::SetUIRadioButtonFromListDataOne(setArea, listItemTag, dat, dataIndex);
    }
};

}  // namespace kx
