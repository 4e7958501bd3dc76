#pragma once

#include "menu/field/pick_up_item_list_page.hpp"
#include "ui/framework/empty_rows_closed.hpp"

namespace kx {

/// What a member wears, one row a place: the item's name with the worn mark, the none mark for an empty place. It
/// fills the equipment screen's slot list, and the five slot rows beside the list of what could be worn.
class CharacterEquipmentList : public PickUpItemListPage {
public:
    /// Places in a slot row's tag: the item's name, the separator, the mark.
    enum ChildIndex { Text_Name = 0, Text_Semicolon = 1, Sprite_Icon = 0 };

    bool SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                        int currentIndex) override;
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
};

/// What a member could wear in the place the item command is at, six rows a page: name and the kind's icon, or the
/// worn mark; rows past the list are blank and take no touch.
class CharacterEquipableItemListPage : public PickUpItemListPage {
public:
    static constexpr int NumPerPage = 6;

    bool SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                        int currentIndex) override;
    bool SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                         const ListPageOne* dat, int dataIndex) override;

    bool canTouchEmptyToolItem = true;  ///< whether a row of item 0 takes a touch
};

/// The same rows; a row of item 0 never takes a touch.
class CharacterEquipableItemNoTouchEmptyListPage : public EmptyRowsClosed<CharacterEquipableItemListPage> {};

}  // namespace kx
