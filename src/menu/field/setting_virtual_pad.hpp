#pragma once

#include <string_view>

#include "menu/field/field_menu_flow.hpp"

namespace kx {

class SettingVirtualPadWindow;

enum class SettingVirtualPadStatus { None, Idling, Init, Begin, WaitCommand, Decide, End, Finish, Exit };

/// The field menu's screen that chooses the size of the on-screen pad. The strategy page opens it; a decision hands
/// the menu back to the command menu, which returns to the field.
class SettingVirtualPad : public FieldMenuFlow<SettingVirtualPad, SettingVirtualPadStatus> {
public:
    /// The prompt while the player chooses, in the menu's message set.
    static constexpr int MES_SIZE_CHANGE = 1140;
    static constexpr int INVALID_INDEX = -1;
    /// The name under which the menu host keeps the screen.
    static constexpr std::string_view kFlowName = "SettingVirtualPad";
    /// With which the screen goes back to the one below.
    static constexpr int kBackCode = 13;

    static void Describe(engine::Class<SettingVirtualPad>& c);

    /// Puts the screen on the menu's back stack and begins it.
    void StartMenu() override;
    void Begin() override;
    /// Only while the player chooses.
    void BackButton() override;
    void CloseButton() override;

    /// Applies and stores the chosen size, and lets the command menu leave for the field.
    void DecidePadSize();

    Link<SettingVirtualPadWindow> windowControl;

protected:
    void UpdateStatus() override;
    /// Slides the window out and destroys it.
    void Quit() override;
    /// Leaves through the End status, which gives the menu back.
    void LeaveUnshown() override;

private:
    void BeginProc();
    void EndProc();
};

}  // namespace kx
