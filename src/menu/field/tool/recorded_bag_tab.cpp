/*
 * Points a bag window at a cursor record and opens the tab stored there, falling back to tab 0.
 */
#include "menu/field/tool/recorded_bag_tab.hpp"

#include "menu/field/tool/common_item_window.hpp"
#include "menu/field/tool/field_tool_common_item_windows_tab_ctrl.hpp"
#include "ui/framework/cursor_record.hpp"

namespace kx {

void TurnToRecordedBagTab(CommonItemWindow& window, const Ref<ToolPartyBagTabedCursorRecordData>& record) {
    window.SetCursorRecordData(record);
    const int tab = record && record->IsSet() ? record->GetTab() : 0;
    const int safeTab = tab >= 0 && tab < FieldToolCommonItemWindowsTabCtrl::TAB_NUM ? tab : 0;
    if (window.tabCtrl) {
        window.tabCtrl->ChangeSelectTabMethod = {};
        window.tabCtrl->set_SelectIndex(safeTab);
        window.tabCtrl->ChangeSelectTabMethod = {&window, &CommonItemWindow::CallBackChangeSelectTabIndex};
    }
    // The handler was detached during the turn, so the window's own index is set by hand, even
    // when there is no tab control.
    window.selectTabIndex = safeTab;
}

}  // namespace kx
