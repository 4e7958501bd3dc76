#pragma once

#include <map>

#include "app/input/physical_button_manager.hpp"
#include "ui/framework/state_flow_base.hpp"

namespace kx {

using BackMethod = engine::Delegate<void()>;
using CloseMethod = engine::Delegate<void()>;
/// Takes the code with which the screen above went back.
using BringBackMethod = engine::Delegate<void(int)>;

/// Hosts a menu of several screens, one opened from another. The screen on top of the back stack has the back and
/// close buttons.
class StateMenu : public engine::Component, public IPhysicalBackButton {
public:
    struct menuBack {
        std::string name;
        BackMethod backMethod;
        CloseMethod closeMethod;
        BringBackMethod bringBackMethod;
    };

    static constexpr int BACKSTATE_RETURN = 0;   ///< the screen was cancelled
    static constexpr int BACKSTATE_CONFIRM = 1;  ///< it was left with a decision

    static void Describe(engine::Class<StateMenu>& c);

    virtual void Open() {}
    virtual engine::Routine Close() { return {}; }
    virtual void EnableCloseButton(bool /*sw*/) {}
    virtual void EnableBackCloseButton(bool /*sw*/) {}
    virtual void EnableBackButton(bool /*sw*/) {}
    virtual void CallBackButton() { PressBack(); }
    virtual void CallCloseButton() { PressClose(); }
    void OnClickPhysicalBackButton() override;
    bool CanOpenQuitDialog() override;

    /// Empty when no screen is open.
    virtual std::string GetCurrentMenuName() const;
    /// The flow on top, or null.
    Link<IControlTouchObject> GetControlInterface() const;

    /// Puts a screen on top. A name that is known keeps its first flow.
    void SetStateFlow(std::string name, StateFlowBase* menuFlow, BackMethod backMethod, CloseMethod closeMethod,
                      BringBackMethod bringBackMethod);
    /// The screen on top leaves, and the one below is told `type`. The bottom screen stays.
    void BackStateFlow(int type = BACKSTATE_CONFIRM, bool removeDic = false);

    /// The first step of closing the whole menu.
    void EndMenuFlow();

protected:
    virtual void PressBack();
    virtual void PressClose();
    virtual void StartCloseButtonDelegate() {}

    void InitFlowParam() { ResetFlowParam(); }
    void ResetFlowParam();
    void TermFlowParam() { ResetFlowParam(); }

    /// The second step, and what to poll after it.
    void CloseMenuFlowWindows();
    /// Asks the flows that were asked already and have not finished once more, for the windows made since.
    void QuitMenuFlowWindowsAgain();
    bool WaitCloseMenuFlowWindows();

    std::map<std::string, Link<StateFlowBase>> menuFlowDic;  ///< every flow opened since the last reset
    std::vector<menuBack> menuBackFlowStack;
};

}  // namespace kx
