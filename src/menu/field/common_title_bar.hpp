#pragma once

#include "menu/field/field_menu_flow.hpp"
#include "menu/field/field_small_types.hpp"
#include "ui/framework/common_windows.hpp"

namespace kx {

using CommonTitleBarStatus = FieldMenuPartStatus;

/// The title bar across the top of every field menu page: the screen's name and the command being chosen. The menu
/// host begins it with each opening and closes it with the menu.
class CommonTitleBar : public FieldMenuFlow<CommonTitleBar, CommonTitleBarStatus> {
public:
    static void Describe(engine::Class<CommonTitleBar>& c);

    /// Loads the bar's window and starts the flow.
    void Begin() override;
    void End() override;
    /// The screens show, hide and label the bar through this; null while there is no window.
    IUICommonSpecification01* GetBar() const { return titleBar.get(); }

    Link<CommonTitleScreen> titleBar;

protected:
    void UpdateStatus() override;
    void Quit() override;
    bool IsQuitEnd() override;
    CommonTitleBarStatus GetStatusReadyToUse() override { return CommonTitleBarStatus::WaitCommand; }
};

}  // namespace kx
