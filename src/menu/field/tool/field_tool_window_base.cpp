/*
 * Links a list window's selected row and action buttons to the running tools flow. The four Press
 * operations are registered by name and end in Invoke, which does nothing when no FieldTool is
 * live. The selection getters share the panel's selectButtonIndex: SelectedEntry uses it on the
 * current page's data, the others on the panel itself. Row colouring needs InitFontColorByRate
 * first, since SetFontColorByRate returns early without commonSpec03.
 */
#include "menu/field/tool/field_tool_window_base.hpp"

#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "menu/field/field_tool.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/ux_global_setting.hpp"

namespace kx {

void FieldToolWindowBase::Describe(engine::Class<FieldToolWindowBase>& c) {
    c.Base<ListWindowBase>();
    c.Operation("PressUse", &FieldToolWindowBase::PressUse);
    c.Operation("PressPass", &FieldToolWindowBase::PressPass);
    c.Operation("PressEquip", &FieldToolWindowBase::PressEquip);
    c.Operation("PressUnEquip", &FieldToolWindowBase::PressUnEquip);
}

void FieldToolWindowBase::Invoke(FieldMenuCommand::Sub sub) {
    if (FieldTool* const tool = FieldTool::Get()) tool->InvokeFieldTool(sub);
}

Ref<ListDataOne> FieldToolWindowBase::SelectedEntry() const {
    if (!areaItemPanel || areaItemPanel->selectButtonIndex < 0 || !circularManager) return nullptr;
    return GetListDataOne(circularManager->currentPanelIndex(), areaItemPanel->selectButtonIndex);
}

// The result 0 is ambiguous: ToolItemListPage also stores 0 in listItemsOpt for an empty but valid
// slot.
int FieldToolWindowBase::GetSelectedCarryItemID() const {
    if (!areaItemPanel) return 0;
    const int row = areaItemPanel->selectButtonIndex;
    return engine::HasIndex(areaItemPanel->listItemsOpt, row) ? engine::At(areaItemPanel->listItemsOpt, row) : 0;
}

int FieldToolWindowBase::GetSelectedCarryItemIndex() const {
    return areaItemPanel ? areaItemPanel->selectButtonIndex : INVALID_INDEX;
}

int FieldToolWindowBase::GetSelectedCarryItemInsideIndex() const {
    if (!areaItemPanel) return INVALID_INDEX;
    const int row = areaItemPanel->selectButtonIndex;
    return engine::HasIndex(areaItemPanel->listItemsIndex, row) ? engine::At(areaItemPanel->listItemsIndex, row)
                                                                : INVALID_INDEX;
}

// The row marked is the panel's current one. RestoreLastIndex(int, bool) uses its saved index only
// as a yes or no, so a saved 3 with the panel on row 1 marks row 1.
void FieldToolWindowBase::TakeOverLastIndex(bool force) {
    if (!areaItemPanel || areaItemPanel->selectButtonIndex < 0) return;
    if (force || IsTouchListItem()) areaItemPanel->SetNowTouchButtonFromOutside(areaItemPanel->selectButtonIndex);
}

void FieldToolWindowBase::EnableList(bool sw) {
    ListWindowBase::EnableList(sw);
    if (circularManager)
        if (const auto counter = circularManager->GetUICommonSpecification09()) counter->EnablePageChanger(sw);
}

void FieldToolWindowBase::EnableListCollider(bool on) {
    if (!areaItemPanel) return;
    const Ref<ListPageOne> page = circularManager ? GetListPageOne(circularManager->currentPanelIndex()) : nullptr;
    for (int row = 0; row < engine::Count(areaItemPanel->listItems); ++row) {
        const Ref<ListDataOne> entry = page ? page->GetData(row) : nullptr;
        // With `on` set, rows holding items 12, 0 and -1 come out enabled, enabled and disabled.
        // Rows past the page's data have no entry and are disabled too.
        areaItemPanel->ListItemEnable(row, page && on && entry && entry->item_no >= 0);
    }
}

void FieldToolWindowBase::SetEnable(bool on) {
    if (windowInstance) GUIUtility::EnableObject(*windowInstance, on);
}

void FieldToolWindowBase::InitFontColorByRate() { commonSpec03 = std::make_unique<UICommonSpecification03>(); }

void FieldToolWindowBase::SetFontColorByRate(float rate) {
    if (!commonSpec03 || !areaItemPanel) return;
    // The target is set again on each call, so the colouring follows the panel bound at that
    // moment.
    commonSpec03->SetTarget(areaItemPanel);
    commonSpec03->SetFontColorByRate(rate);
}

void FieldToolWindowBase::ResetFontColorByRate() { SetFontColorByRate(UxGlobalSetting::HP_RATE_DEFAULT); }

// Copies the whole array whatever `count` is, so `to` can be longer than the returned number;
// callers must go by the return value.
int FieldToolWindowBase::CopyButtons(const ToolMethod::Buttons& from, int count, std::vector<ButtonType>& to) {
    to.assign(from.begin(), from.end());
    return count;
}

}  // namespace kx
