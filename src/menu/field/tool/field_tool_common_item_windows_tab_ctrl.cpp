/*
 * Drives the row of five bag tabs, from a press on a tab's button to the look of the selected one.
 * Describe registers one press operation per tab, and SetPrefabChildTag binds the tag's buttons to
 * those names, so both read the same table. A press sets the selected index, and SetTabStatus
 * turns a status into the look, touch area and tween of one tab. The bag window asks here which
 * item kinds a tab lists.
 */
#include "menu/field/tool/field_tool_common_item_windows_tab_ctrl.hpp"

#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/ui_button_invoke.hpp"

namespace kx {
namespace {

// The order is the tab number: entry i is registered with tab i and bound to invoke i.
constexpr std::array<std::string_view, FieldToolCommonItemWindowsTabCtrl::TAB_NUM> kTabPresses{
    "PressDeActive01", "PressDeActive02", "PressDeActive03", "PressDeActive04", "PressDeActive05"};

}  // namespace

void FieldToolCommonItemWindowsTabCtrl::Describe(engine::Class<FieldToolCommonItemWindowsTabCtrl>& c) {
    for (int tab = 0; tab < TAB_NUM; ++tab) {
        c.Operation(std::string(engine::At(kTabPresses, tab)),
                    [tab](FieldToolCommonItemWindowsTabCtrl& control) { control.PressDeActiveCommon(tab); });
    }
}

void FieldToolCommonItemWindowsTabCtrl::Init() {
    TabControl::Init();
    // Set after the base reset, so that the reset cannot overwrite it.
    TabNum = TAB_NUM;
}

void FieldToolCommonItemWindowsTabCtrl::SetPrefabChildTag(PrefabChildTag* tag) {
    if (Tag || !tag) return;
    TabControl::SetPrefabChildTag(tag);
    // A tag with fewer buttons binds just those it has: three invokes give the range 0 to 2. Looks
    // and tweens that are missing become null, which SetTabDisplay tests for.
    const int invokes = std::min(TAB_NUM, engine::Count(tag->setInvokeList));
    SetTabInvoke(0, invokes - 1, this, kTabPresses, 0.0f);
    for (int tab = 0; tab < TAB_NUM; ++tab) {
        tabSelectedObj[static_cast<size_t>(tab)] =
            engine::HasIndex(tag->positionList, tab) ? engine::At(tag->positionList, tab) : nullptr;
        tabTween[static_cast<size_t>(tab)] =
            engine::HasIndex(tag->tweenList, tab) ? engine::At(tag->tweenList, tab) : nullptr;
    }
}

void FieldToolCommonItemWindowsTabCtrl::SetTabStatus(int tabIndex, int tabStatus) {
    if (tabIndex == INVALID_INDEX || (tabStatus != TAB_OFF && tabStatus != TAB_ON)) return;
    SetTabDisplay(tabIndex, tabStatus == TAB_ON);
}

void FieldToolCommonItemWindowsTabCtrl::SetTabDisplay(int tabIndex, bool selected) {
    if (!engine::HasIndex(tabSelectedObj, tabIndex)) return;
    if (const Link<engine::Object> look = engine::At(tabSelectedObj, tabIndex)) look->set_active(selected);
    // The selected tab's collider is switched off, so pressing it again does not select it anew.
    if (Tag && engine::HasIndex(Tag->setInvokeList, tabIndex))
        if (const Link<UIButtonInvoke> button = engine::At(Tag->setInvokeList, tabIndex))
            GUIUtility::SetEnableCollider(&button->object(), !selected);
    if (const Link<engine::UITweener> tween = engine::At(tabTween, tabIndex)) tween->Play(!selected);
}

void FieldToolCommonItemWindowsTabCtrl::InitTabInf() {
    // Until this has run the list is empty and GetValidTab finds nothing.
    tabInfList.assign(TAB_NUM, TabInf{});
    UpdateTabInf();
}

void FieldToolCommonItemWindowsTabCtrl::UpdateTabInf() {
    for (TabInf& tab : tabInfList) tab.valid = true;
}

int FieldToolCommonItemWindowsTabCtrl::GetValidTab(bool next, int start) const {
    const auto valid = [&](int tab) { return engine::HasIndex(tabInfList, tab) && engine::At(tabInfList, tab).valid; };
    // Searches from the neighbour to the end, then from the other end back towards start, which is
    // itself left out. With all tabs valid, next from 4 gives 0 and previous from 0 gives 4; if
    // start is the sole valid tab, the result is -1.
    if (next) {
        for (int tab = start + 1; tab < TAB_NUM; ++tab)
            if (valid(tab)) return tab;
        for (int tab = 0; tab < start; ++tab)
            if (valid(tab)) return tab;
    } else {
        for (int tab = start - 1; tab >= 0; --tab)
            if (valid(tab)) return tab;
        for (int tab = TAB_NUM - 1; tab > start; --tab)
            if (valid(tab)) return tab;
    }
    return INVALID_INDEX;
}

std::span<const ITEMTYPE> FieldToolCommonItemWindowsTabCtrl::GetTabITEMTYPEInfo(int tab) const {
    // The result views this control's table, so it must not outlive the control.
    if (!engine::HasIndex(tabITEMTYPETbl, tab)) return {};
    return engine::At(tabITEMTYPETbl, tab);
}

}  // namespace kx
