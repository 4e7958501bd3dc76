#pragma once

#include "ui/framework/gui_delay_window.hpp"
#include "ui/framework/state_field_flow_base.hpp"

namespace kx {

class UIRadioButton;

enum class AccompaniedNPCStatus { None, Idling, Init, Begin, WaitCommand, End, Finish, Exit };

/// The round button with the guest's face. Its stored object has the radio button at its root, the button's call as
/// its first invoke entry, the face sprite as its first other object, and the slide as tween 0.
class AccompaniedNPCButtonWindow : public GUIDelayWindow {
public:
    static void Describe(engine::Class<AccompaniedNPCButtonWindow>& c);

    /// The face of each guest, by its place in the table of guests.
    static constexpr std::array<std::string_view, 9> villager_npc_faceSpriteNameTBL{
        "_SFaceTumbel", "_SFaceTumbel",  "_SFaceVessra", "_SFaceBarrow",  "_SFaceDunmo",
        "_SFacePirro",  "_SFaceWendrel", "_SFaceHalvek", "_SFaceBrannock"};

    void PressTalk();
    void OnPressTrueANPC(UIRadioButton& button);
    /// Nothing for a guest that the table lacks.
    void SetButtonFace(int npcId);
    void ClearToggleStatus();
    /// Switches the button's touch area; nothing before the window is built.
    void EnableCollider(bool on);
    bool IsVisible() const { return visibleBtn; }
    bool IsEnableMove() const { return visibleBtn; }
    /// On a change, switches the collider and the window.
    void SetVisible(bool visible);
    void ClearVisible() { visibleBtn = true; }
    /// For the left-handed layout.
    void Mirror();

    Link<UIRadioButton> radioBtn;
    bool visibleBtn = true;

protected:
    void PostCreate() override;
};

/// The flow that owns the companion's talk button: it shows the face of the guest that walks with the party, and a
/// press asks the field to start the companion talk. Pressed in the field menu, the talk runs in an exceptional mode.
class AccompaniedNPC : public StateFieldFlowBase<AccompaniedNPC, AccompaniedNPCStatus> {
public:
    static void Describe(engine::Class<AccompaniedNPC>& c);

    void StartMenu() override;
    void Begin() override;
    void CloseButton() override { StateFieldFlowBase::CloseButton(); }
    void BackButton() override {}
    void BringInBack(int /*type*/) override {}
    void MoveWindowAndDestroyFinish() {}

    /// Applied once the flow waits for commands.
    void SetDisplayNPCTalkButton(bool show, int npcId);
    void SetRequest();
    bool IsRequestTalkNPC() const { return requestToTalk; }
    void ClearRequest() { requestToTalk = false; }
    bool IsExceptionalTalkMode() const { return exceptionalTalkMode; }
    void ClearExceptionalTalkMode() { exceptionalTalkMode = false; }
    /// Whether the button can be used; off while a companion talk runs.
    void SetUIVisibility(bool on);
    bool IsVisibleUI() const { return visibleUI; }
    void ClearVisibility(bool on) { visibleUI = on; }
    bool IsVisibleNPCTalkButton() const { return visibleNPCTalkButton; }
    void ClearNPCTalkButton() { visibleNPCTalkButton = false, visibleNpcId = -1; }
    void SetNPCTalkButtonFace(int npcId);
    void SetVisibleTemporarily(bool on);
    void Mirror();
    bool IsReadyToUse() const { return currentStatus == AccompaniedNPCStatus::WaitCommand; }
    Link<AccompaniedNPCButtonWindow> currentWindow() const { return m_currentWindow; }

    Link<AccompaniedNPCButtonWindow> m_currentWindow;
    bool requestToTalk = false;
    bool exceptionalTalkMode = false;
    bool visibleUI = true;
    bool updateNPCTalk = false;
    bool requestTalkButton = false;
    int requestNpcId = -1;
    bool visibleNPCTalkButton = false;
    int visibleNpcId = -1;

protected:
    void OnCreate() override;
    void UpdateStatus() override;
    void Quit() override;
    AccompaniedNPCStatus GetStatusReadyToUse() override { return AccompaniedNPCStatus::WaitCommand; }

private:
    void UpdateNPCTalkButton();
    void Reset();
};

}  // namespace kx
