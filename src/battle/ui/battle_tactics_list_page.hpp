#pragma once

#include "ui/framework/abstract_get_set_list_page.hpp"

namespace kx {

/// The tactics to choose from.
class BattleTacticsListPage : public AbstractGetSetListPage {
public:
    std::any GetAITypeListData(int index) const;
    bool SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                        int currentIndex) override;
    bool SetListDataNone(ListDataOne* orginalDat) override;
    bool SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                         const ListPageOne* dat, int dataIndex) override;
};

}  // namespace kx
