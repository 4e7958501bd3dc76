#pragma once

#include "save/item_def.hpp"
#include "save/party_item_data.hpp"
#include "ui/framework/list_page_data.hpp"

namespace kx {

/// Builds the filled list data of each game list from the save data. `charIndex` is a party order.
class ListUtility {
public:
    enum class MagicListType { Default, Field, Battle };
    using SkillListType = MagicListType;

    /// 0 for a `numPerPage` below 1.
    static int GetNeedPage(int totalDataCount, int numPerPage);

    static Ref<ListPageData> ApplyItemList(int charIndex, int numPerPage);
    static Ref<ListPageData> ApplyItemListForPass(int charIndex, int numPerPage);
    /// The bag as the one place to pass to.
    static Ref<ListPageData> ApplyPartyBagForPass(int numPerPage);
    /// Also leaves the listed stacks in `shiborikomiDat`. Types that begin with ITEMTYPE_NONE list the whole bag.
    static Ref<ListPageData> ApplyItemListForBag(std::span<PARTYBAG_USER_ITEM_DATA> shiborikomiDat, int numPerPage,
                                                 std::span<const ITEMTYPE> narrowDownType);
    static Ref<ListPageData> ApplyBattleTacticsList(int numPerPage);
    /// Without the last tactics.
    static Ref<ListPageData> ApplyBattleTacticsListForBattle(int numPerPage);
    static Ref<ListPageData> ApplyRecallDestinationList(int numPerPage);

    // These give null for an order that is no member's.
    static Ref<ListPageData> ApplyMagicSpellList(MagicListType sortType, int charIndex, int numPerPage);
    static Ref<ListPageData> ApplySkillList(SkillListType sortType, int charIndex, int numPerPage);
    static Ref<ListPageData> ApplyCharacterEquipmentList(int charIndex);
    /// What the item command has gathered, whatever `itemtype` is.
    static Ref<ListPageData> ApplyCharacterEquipableItemList(int charIndex, int itemtype);
};

}  // namespace kx
