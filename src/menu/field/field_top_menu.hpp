#pragma once

#include "menu/field/field_menu_flow.hpp"
#include "ui/framework/gui_delay_window.hpp"

namespace engine {
class UIWidget;
}

namespace kx {

enum class FieldTopMenuStatus {
    None = 0,
    Idling = 1,
    Init = 2,
    Begin = 3,
    WaitCommand = 4,
    WaitSyncFlow = 5,
    InitInvalidMsg = 6,
    WaitInvalidMsg = 7,
    End = 8,
    Finish = 9,
    Exit = 10,
};

/// The window of the top menu's entry buttons.
class FieldTopMenuWindow : public GUIDelayWindow {
public:
    enum ListIndex {
        BtnLabel01 = 0,
        BtnLabel02 = 1,
        BtnLabel03 = 2,
        BtnLabel04 = 3,
        BtnLabel05 = 4,
        BtnLabel06 = 5,
        BtnLabel07 = 6,
        BtnLabel08 = 7,
        ExLabel = 8,
        TitleLabel = 9,
        MoveTween = 0,
        Btn08RenkinTween = 1,
        BtnInvoke01 = 0,
        BtnInvoke02 = 1,
        BtnInvoke03 = 2,
        BtnInvoke04 = 3,
        BtnInvoke05 = 4,
        BtnInvoke06 = 5,
        BtnInvoke07 = 6,
        BtnInvoke08 = 7,
    };
    /// The sixth button is the suspend save.
    static constexpr int SuspendSaveIndex = BtnLabel06;

    static void Describe(engine::Class<FieldTopMenuWindow>& c);

    /// Its collider, and a white or grey label.
    void EnableSuspendSaveButton(bool enable);
    bool IsSuspendSaveButtonEnabled() const;
    /// Every widget under the sixth label's button.
    std::vector<Link<engine::UIWidget>> GetSuspendSaveButtonWidget() const;
};

/// The first page of the field menu: tools, spells, strength, party talk, strategy and the suspend save. An entry
/// starts its screen's flow and, for tools and spells, drives the command menu's "k_fld_main" to it.
class FieldTopMenu : public FieldMenuFlow<FieldTopMenu, FieldTopMenuStatus> {
public:
    static constexpr int kInvalidTalkMessage = 1008;

    static void Describe(engine::Class<FieldTopMenu>& c);

    /// Registers itself with the menu host, at the bottom of the back stack, and begins.
    void StartMenu() override;
    void Begin() override;
    void End() override;
    void BringInBack(int type) override;
    void BackButton() override;
    void CloseButton() override;

    void PressTool();
    void PressMagic();
    void PressStrength();
    void PressPartyTalk();
    void PressStrategy();
    void PressSuspended();

    /// The reduced display while the companion is talked to from the menu.
    void SetDisplayInExceptionalTalkMode(bool on);
    void MoveWindowAndDestroyFinish();
    static void SetConsoleSelectMainMenu(int entry);
    static void ResetSetConsoleData();

    bool canMoveStart() const { return moveStart; }
    void set_canMoveStart(bool move) { moveStart = move; }

    Link<FieldTopMenuWindow> windowControl;
    bool IsReady = false;

protected:
    void UpdateStatus() override;
    void Quit() override;
    bool IsQuitEnd() override;
    std::string GetTargetActiveKey() override { return "k_fld_main"; }
    void BranchFlow() override;

private:
    /// Leaves the top page for an entry's screen.
    void LeaveForEntry(int command);
    bool IsCommandMenuReady() const;
    bool moveStart = true;
};

}  // namespace kx
