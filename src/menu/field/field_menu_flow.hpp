#pragma once

#include <initializer_list>

#include "ui/framework/gui_delay_window.hpp"
#include "ui/framework/state_field_flow_base.hpp"

namespace kx {

namespace field_menu_flow {

/// The menu host goes back to the page below the one on top; nothing while the field's interface is down.
void BackToPageBelow();

}  // namespace field_menu_flow

/// What the field menu's flows share over the field flow: the one live flow of the class, made with no status, and,
/// for a screen, the opening of its windows and the way back when they cannot be shown.
template <class TClass, class TStatus>
class FieldMenuFlow : public StateFieldFlowBase<TClass, TStatus> {
public:
    TStatus Status() const { return this->currentStatus; }

protected:
    void OnCreate() override {
        this->InitInstance(static_cast<TClass*>(this));
        this->currentStatus = TStatus::None;
    }

    /// For the Init status: once every window has loaded, starts making those not made yet, goes on to Begin and
    /// gives true. A window whose layout cannot be read has been reported by its loader, and the screen leaves
    /// unshown rather than wait for it.
    bool CreateWindowsOnceLoaded(std::initializer_list<GUIDelayWindow*> windows) {
        for (const GUIDelayWindow* window : windows) {
            if (!window || window->IsLoadFailed()) {
                LeaveUnshown();
                return false;
            }
        }
        for (const GUIDelayWindow* window : windows) {
            if (!window->IsLoaded()) return false;
        }
        for (GUIDelayWindow* window : windows) {
            if (!window->IsCreateWindow) window->CreateStart();
        }
        this->SetNextStatus(TStatus::Begin);
        return true;
    }

    /// For the Begin status: every window is made and has its instance.
    static bool WindowsCreated(std::initializer_list<const GUIDelayWindow*> windows) {
        for (const GUIDelayWindow* window : windows) {
            if (!window || !window->IsCreateWindow || !window->windowInstance) return false;
        }
        return true;
    }

    /// A screen whose windows cannot be shown gives its input lock back and the menu to the page below.
    virtual void LeaveUnshown() {
        this->UnlockInputFieldFlow();
        field_menu_flow::BackToPageBelow();
        this->SetNextStatus(TStatus::End);
    }
};

}  // namespace kx
