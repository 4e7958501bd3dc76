/*
 * Shows the pad sizes as list rows and passes the player's decision to the SettingVirtualPad flow.
 * The shared state is cursorIndex: it is seeded from the save, follows the panel's selection and
 * is turned into a size through padSizeTBL when the flow asks. Applying the size is left to the
 * flow.
 */
#include "menu/field/setting_virtual_pad_window.hpp"

#include "app/field/kx_main_save.hpp"
#include "menu/field/setting_virtual_pad.hpp"
#include "save/kx_save_data.hpp"

namespace kx {

void SettingVirtualPadWindow::Describe(engine::Class<SettingVirtualPadWindow>& c) {
    c.Base<ListWindowBase>();
    c.Operation("PressDecide", &SettingVirtualPadWindow::PressDecide);
}

VirtualPadSize SettingVirtualPadWindow::GetVirtualPadSize() const {
    // The list has more rows than there are sizes.
    return engine::HasIndex(padSizeTBL, cursorIndex) ? padSizeTBL[cursorIndex] : VirtualPadSize::Large;
}

void SettingVirtualPadWindow::Init() {
    // The cursor is read from the save first, because RestoreCursor at the end places it on the
    // freshly built list.
    InitCusrorRecord();
    if (!windowPrefabTag || !engine::HasIndex(windowPrefabTag->areaItemPanelList, AreaPanel6x1Page1)) return;
    UIAreaItemPanelRadioButton* area = windowPrefabTag->areaItemPanelList[AreaPanel6x1Page1].get();
    if (!area) return;
    InitItemList(nullptr, area);
    ChangeCurrentUIAreaItemPanel(area, 0);
    InitDisplayTagIndex();
    SetButtonStyle();
    RestoreCursor(cursorIndex);
}

void SettingVirtualPadWindow::InitCusrorRecord() {
    // The save may hold any number; it is a row only when it is a size.
    const int stored = kx_main::SaveData().UiOption.PadSize;
    // With two sizes in the table, a stored 1 stays row 1, which is small, while a stored 2 falls
    // back to large.
    cursorIndex = engine::HasIndex(padSizeTBL, stored) ? stored : static_cast<int>(VirtualPadSize::Large);
}

void SettingVirtualPadWindow::SetButtonStyle() {
    if (!windowPrefabTag || !engine::HasIndex(windowPrefabTag->setInvokeList, btnDecide)) return;
    // The button names its method by this string, so it must stay the same as the operation name
    // in Describe.
    UIButtonInvoke::SetInvokeParameter(windowPrefabTag->setInvokeList[btnDecide].get(), this, "PressDecide", 0.0f);
}

void SettingVirtualPadWindow::RestoreCursor(int index) {
    if (!areaItemPanel) return;
    areaItemPanel->DisableListbaseItem(true);
    areaItemPanel->Reset();
    const Link<UIRadioButton> entry = areaItemPanel->GetRadioButtonInList(index);
    if (!entry) return;
    areaItemPanel->SetTouchButton(entry.get(), false, false, false);
    areaItemPanel->activeFirstButton = entry;
    areaItemPanel->SetTouchButtonOnEnable(entry.get());
}

void SettingVirtualPadWindow::ActiveItemItem() {
    ListWindowBase::ActiveItemItem();
    SetSelectSize();
}

void SettingVirtualPadWindow::SetSelectSize() {
    if (areaItemPanel) cursorIndex = areaItemPanel->selectButtonIndex;
}

void SettingVirtualPadWindow::DecisePadSize() {
    // The selection is read again before the flow is told, because DecidePadSize asks this window
    // for its size at once through GetVirtualPadSize.
    SetSelectSize();
    if (const auto flow = SettingVirtualPad::Get()) flow->DecidePadSize();
}

}  // namespace kx
