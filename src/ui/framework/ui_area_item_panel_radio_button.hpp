#pragma once

#include "ui/framework/ui_area_item_panel_radio_button_base.hpp"

namespace kx {

/// The item panel that screens use: it reads the input camera's hits and drives its entries as radio buttons.
class UIAreaItemPanelRadioButton : public UIAreaItemPanelRadioButtonBase {
public:
    using OnActiveDelegate = engine::Delegate<void()>;

    bool CheckTouch() override;
    bool IsTouchNow() const override;
    void SetButtonActive(UIRadioButton& target, bool sw) override { target.set_Value(sw); }
    bool GetControlIsEnabled(const UIRadioButton& target) const override;
    void SetControlIsEnabled(UIRadioButton& target, bool sw) override;
    /// Changes nothing: a radio button has its own disabled look.
    void SetColor(UIRadioButton& target, Color c) override;
    void OnOnceTapTriggerActive() override { onceTapDelegate(); }
    void OnTwiceTapTriggerActive() override { twiceTapDelegate(); }

    // Despite the name, true enables the collider and the control.
    void DisableListbaseItem(bool sw);
    void DisableListbaseItem(int index, bool sw);

    /// Switches on the first enabled entry from `index` on, wrapping, and returns its place or -1. It becomes neither
    /// touched nor selected.
    int SetFirstActiveRadioButton(int index);
    /// Nothing selected, every entry enabled.
    void Reset();

    void SetOnceTapDelegate(OnActiveDelegate dlg) { onceTapDelegate = std::move(dlg); }
    void SetTwiceTapDelegate(OnActiveDelegate dlg) { twiceTapDelegate = std::move(dlg); }

private:
    enum class CheckTouchStatus { ContinueNoTouch, JustTouchOn, ContinueTouch, JustTouchOff };

    /// Where the first touch that is on an entry is; the entry and the point on it are kept for `FollowEntry`.
    std::optional<Vec2> FindTouchOnEntry();
    /// A point that was on the entry last touched, moved as far as that entry has moved since.
    Vec2 FollowEntry(Vec2 position) const;
    bool CheckTouchOn();
    bool CheckTouchOff();

    CheckTouchStatus checkTouchStatus = CheckTouchStatus::ContinueNoTouch;
    int lastInputCount = 0;
    std::optional<Vec2> lastTouchPos;  // none while the finger is on no entry
    int touchedEntry = -1;             // the entry a finger was last on, and where on it from its corner
    Vec2 touchedOffset{};
    bool pressedOnEntry = false;  // a finger held on an entry in the last check
    OnActiveDelegate onceTapDelegate, twiceTapDelegate;
};

}  // namespace kx
