#pragma once

#include <vector>

#include "ui/framework/abstract_get_set_list_page.hpp"
#include "ui/framework/color_changer.hpp"
#include "ui/framework/empty_rows_closed.hpp"

namespace kx {

/// A member's spells: name and icon in the member's HP colour, an unusable one dimmed and refused on a double tap.
class MagicSpellListPage : public AbstractGetSetListPage {
public:
    static constexpr int fieldMagicListNumPerPage = 12, battleMagicListNumPerPage = 6;

    /// Keeps the actions and takes the member's unit id and HP colour.
    void SetPlayerMagicList(int charIndex, std::span<const int> actions);
    std::any GetPlayerMagicListData(int index) const;
    bool SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                        int currentIndex) override;
    bool SetListDataNone(ListDataOne* orginalDat) override;
    bool SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                         const ListPageOne* dat, int dataIndex) override;
    static void SetUxWidgetColor(engine::UIWidget* widget, Color color);

    int unit_id = -1;
    Color mHPColor = engine::kWhite;
    ColorChanger colorChanger;
    std::vector<int> magicList;
    bool canTouchEmptyToolItem = true;
};

/// The same rows; an empty one never takes a touch.
class MagicSpellNoTouchEmptyListPage : public EmptyRowsClosed<MagicSpellListPage> {};

/// A member's skills: usable ones in the usable colour, the others greyed; both take touches.
class AbilityListPage : public AbstractGetSetListPage {
public:
    static constexpr int fieldAbilityListNumPerPage = 12, battleAbilityListNumPerPage = 6;

    void SetPlayerAbilityList(int charIndex, std::span<const int> actions);
    std::any GetPlayerAbilityListData(int index) const;
    bool SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                        int currentIndex) override;
    bool SetListDataNone(ListDataOne* orginalDat) override;
    bool SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                         const ListPageOne* dat, int dataIndex) override;

    int unit_id = -1;
    std::vector<int> abilityList;
    bool canTouchEmptyToolItem = true;
};

/// The same rows; an empty one never takes a touch.
class AbilityNoTouchEmptyListPage : public EmptyRowsClosed<AbilityListPage> {};

/// Skills' rules for the lists.
namespace AbilityUtility {
/// The member's equipment lets it use the skill.
bool CheckUseActionEquip(int unit, int action);
}  // namespace AbilityUtility

/// Where the return spell can lead.
class RecallDestinationListPage : public AbstractGetSetListPage {
public:
    static constexpr int NumPerPage = 6;

    std::any GetRecallDestinationData(int index) const;
    bool SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                        int currentIndex) override;
    bool SetListDataNone(ListDataOne* orginalDat) override;
    bool SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                         const ListPageOne* dat, int dataIndex) override;
};

}  // namespace kx
