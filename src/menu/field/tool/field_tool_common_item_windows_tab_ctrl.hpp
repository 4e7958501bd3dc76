#pragma once

#include <array>
#include <vector>

#include "save/item_def.hpp"
#include "ui/framework/tab_control.hpp"

namespace engine {
class UITweener;
}  // namespace engine

namespace kx {

/// The five item-kind tabs of every bag window. Tab i is the tab set's invoke i, its selected look is position i and
/// its tween is tween i.
class FieldToolCommonItemWindowsTabCtrl : public TabControl {
public:
    static constexpr int TAB_NUM = 5;
    enum TagIndex {
        TweenTab01 = 0,
        TweenTab02 = 1,
        TweenTab03 = 2,
        TweenTab04 = 3,
        TweenTab05 = 4,
        Position_Tab01 = 0,
        Position_Tab05 = 4,
        Invoke_DeActive01 = 0,
        Invoke_DeActive05 = 4,
    };
    struct TabInf {
        void Clear() { valid = false; }
        bool valid = false;
    };

    static void Describe(engine::Class<FieldToolCommonItemWindowsTabCtrl>& c);

    /// The control's reset, then five tabs.
    void Init() override;
    /// Only the first tag counts: binds the tab buttons and takes each tab's look and tween.
    void SetPrefabChildTag(PrefabChildTag* tag) override;
    /// For a tab other than -1 and a status of 0 or 1.
    void SetTabStatus(int tabIndex, int tabStatus) override;
    /// The selected look shows, and the button takes no touch, on the selected tab; its tween runs backward.
    void SetTabDisplay(int tabIndex, bool selected);
    void PressDeActiveCommon(int tab) { set_SelectIndex(tab); }

    void InitTabInf();
    void UpdateTabInf();
    void TermTabInf() {}
    /// The next (or previous) valid tab from `start`, wrapping round; -1 when there is none.
    int GetValidTab(bool next, int start) const;
    /// The item kinds that the tab shows; empty outside 0 to 4.
    std::span<const ITEMTYPE> GetTabITEMTYPEInfo(int tab) const;

    std::array<Link<engine::Object>, TAB_NUM> tabSelectedObj{};
    std::array<Link<engine::UITweener>, TAB_NUM> tabTween{};
    std::array<std::vector<ITEMTYPE>, TAB_NUM> tabITEMTYPETbl{{
        {ITEMTYPE_ITEM},
        {ITEMTYPE_WEP},
        {ITEMTYPE_DRESS, ITEMTYPE_SHIELD, ITEMTYPE_HEAD},
        {ITEMTYPE_ACCES},
        {ITEMTYPE_IMPORTANT},
    }};
    std::vector<TabInf> tabInfList;
};

}  // namespace kx
