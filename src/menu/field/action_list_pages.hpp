#pragma once

#include "ui/framework/abstract_get_set_list_page.hpp"

namespace kx {

/// A member's spells.
class MagicSpellListPage : public AbstractGetSetListPage {
public:
    void SetPlayerMagicList(int charIndex, std::span<const int> actions);
    std::any GetPlayerMagicListData(int index) const;
    bool SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                        int currentIndex) override;
    bool SetListDataNone(ListDataOne* orginalDat) override;
    bool SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                         const ListPageOne* dat, int dataIndex) override;
};

class MagicSpellNoTouchEmptyListPage : public MagicSpellListPage {};

/// A member's skills.
class AbilityListPage : public AbstractGetSetListPage {
public:
    void SetPlayerAbilityList(int charIndex, std::span<const int> actions);
    std::any GetPlayerAbilityListData(int index) const;
    bool SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                        int currentIndex) override;
    bool SetListDataNone(ListDataOne* orginalDat) override;
    bool SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                         const ListPageOne* dat, int dataIndex) override;
};

/// Where the return spell can lead.
class RecallDestinationListPage : public AbstractGetSetListPage {
public:
    std::any GetRecallDestinationData(int index) const;
    bool SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                        int currentIndex) override;
    bool SetListDataNone(ListDataOne* orginalDat) override;
    bool SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                         const ListPageOne* dat, int dataIndex) override;
};

}  // namespace kx
