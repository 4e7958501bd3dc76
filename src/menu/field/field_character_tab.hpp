#pragma once

#include "menu/field/field_small_types.hpp"
#include "ui/framework/gui_delay_window.hpp"
#include "ui/framework/state_field_flow_base.hpp"

namespace kx {

using FieldCharacterTabStatus = FieldMenuPartStatus;

/// The tabs of the party members.
class CharacterTabWindow : public GUIDelayWindow {
public:
    void SetColorFromOutside(bool sw, float rate);
    /// Slides the tabs in or out.
    void ShowChar(bool on);
    /// Whether the tabs take taps and look enabled; slides them in and fills them again.
    void ChangeTabKind(bool input, bool enabled);
    /// Refreshes the level, HP and MP of the tab at that party order.
    void UpdateLvHpMp(int order);
    /// Every tab's touch area.
    void InputEnabled(bool on);
    /// That party order's tab becomes enabled; every other one is disabled and darkened.
    void EnableCharacterTab(int order);
    void DisableCharacterTab();
    /// Restores every colour that the tabs' colour changer changed.
    void ResetCharacterTabDefaultColor();
    /// The name label's object of the tab at that party order; null when the window does not exist.
    engine::Object* GetNameObject(int order) const;
};

/// The status rows over the character tabs: a member's ailment, in place of its name and level.
class CharacterTabPlayerStatusWindow : public GUIDelayWindow {
public:
    /// Redraws the rows when the window exists.
    void UpdateDisp();
    /// What the row of that character shows; false for nothing.
    virtual bool GetDispStatusInfo(int /*charaId*/, MaybeText& /*text*/, std::string& /*spriteName*/) { return false; }

    /// The tabs the rows belong to.
    Link<CharacterTabWindow> tabWindow;
    /// Redraws by itself every frame.
    bool autoUpdate = true;
};

class FieldCharacterTabWindow : public CharacterTabWindow {};

class FieldCharacterTab : public StateFieldFlowBase<FieldCharacterTab, FieldCharacterTabStatus> {
public:
    Link<FieldCharacterTabWindow> characterTab;
    /// The close button that the field's screens share.
    Link<FieldCloseButtonWindow> closeBtn;
    Link<FieldBackCloseButtonWindow> backCloseBtn;

    /// Loads the tabs, the status rows, the two buttons and the bag's tab, and starts the flow.
    void Begin() override;

    /// The close button slides in and the back-close button out.
    void SetInCloseOutBackClose();
    /// Both slide out.
    void SetOutCloseOutBackClose();

    /// Its close button or back button is fully in view.
    bool IsThereCloseOrBackClose() const;
    /// Whether the back key may open the quit dialog now.
    bool CanOpenQuitDialog() const;

protected:
    FieldCharacterTabStatus GetStatusReadyToUse() override { return FieldCharacterTabStatus::WaitCommand; }
};

}  // namespace kx
