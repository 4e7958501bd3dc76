#pragma once

#include "engine/core/delegate.hpp"
#include "engine/scene/object.hpp"
#include "port/debug.hpp"
#include "port/types.hpp"

namespace kx {

using StateExitDelegate = engine::Delegate<void()>;

/// Lets code outside the screens dim the one on top without knowing its class.
class IControlTouchObject {
public:
    virtual void ChangeScreenBrightness(bool sw) = 0;

protected:
    ~IControlTouchObject() = default;
};

/// What every screen's state machine, its flow, has in common. Screens derive from StateFlowBaseTemplate.
class StateFlowBase : public engine::Component, public IControlTouchObject {
public:
    static void Describe(engine::Class<StateFlowBase>& c);

    virtual void StartMenu() {}
    /// Lets the flow be asked to quit, and run its exit handler, once more. It does not set `updateStatus`.
    virtual void Begin() { IsQuitCalled = isRunFinishDelegate = false; }
    virtual void End() { updateStatus = false; }

    /// The screen above has gone back, with this code.
    virtual void BringInBack(int /*type*/) {}
    virtual void BackButton() {}
    virtual void CloseButton() { CallQuit(); }
    virtual void MoveWindowAndDisablePanelFinish() { EnableUIPanel(false); }

    virtual void DownScreenBrightness() {}
    virtual void AddDownScreenBrightness() {}
    virtual void ResetScreenBrightness() {}
    virtual void ForceResetScreenBrightness() {}
    void ChangeScreenBrightness(bool sw) override { sw ? DownScreenBrightness() : ResetScreenBrightness(); }

    /// What was last written, false at first; only a change reaches the component's enabled switch.
    bool enableState() const { return enableStateComponent; }
    void set_enableState(bool enable);

    /// Asks the screen to close its windows, once for each Begin.
    void CallQuit();
    /// Asks a screen that was asked already once more, for the windows it has made since; nothing for one never asked.
    void CallQuitAgain() {
        if (IsQuitCalled) Quit();
    }
    /// True also when it was never asked.
    bool CheckQuitEnd() { return !IsQuitCalled || IsQuitEnd(); }

    void SetExitDelegate(StateExitDelegate handler) { finishDelegate = std::move(handler); }

    bool updateStatus = false;  ///< whether UpdateStatus runs each frame
    StateExitDelegate finishDelegate;

protected:
    void OnUpdate() override;

    virtual void UpdateStatus() {}
    virtual void Quit() {}
    virtual bool IsQuitEnd() { return true; }
    virtual void EnableUIPanel(bool /*sw*/) {}

    /// For the final status: runs the exit handler, once for each Begin.
    void RunFinishDelegate();

    bool isRunFinishDelegate = false;

private:
    bool enableStateComponent = false;
    bool IsQuitCalled = false;
};

/// The flow of the screen class `TClass`, with the statuses `TStatus`. A screen calls InitInstance in OnCreate, sets
/// its first status directly, and ends each UpdateStatus with ChangeNextStatus.
template <class TClass, class TStatus>
class StateFlowBaseTemplate : public StateFlowBase {
public:
    /// The one live flow of the class, or null.
    static Link<TClass> Get() { return instance; }

    virtual bool IsStatusReadyToUse() { return currentStatus != noneStatus && currentStatus == GetStatusReadyToUse(); }

protected:
    /// Stands for "no request", so the status of value 0 can be entered only by assigning `currentStatus`.
    static constexpr TStatus noneStatus{};

    virtual TStatus GetStatusReadyToUse() { return noneStatus; }
    virtual void OnDestroyInner() {}

    /// Keeps a flow that is registered already.
    void InitInstance(TClass* t) {
        if (instance) return Debug::LogError("Instance is Exist.");
        instance = t;
    }

    /// Replaces an earlier request.
    void SetNextStatus(TStatus next) {
        if (nextStatus != noneStatus) Debug::LogWarning("override Next Status: {0} {1}", nextStatus, next);
        nextStatus = next;
    }

    /// Whether the flow runs and waits in this status with no other one asked for. A button that acts only then is
    /// not heard from a screen that the page below has ended while it slides out, nor in the frame it moves on.
    bool Awaits(TStatus status) const { return updateStatus && currentStatus == status && nextStatus == noneStatus; }

    void ChangeNextStatus() {
        if (nextStatus != noneStatus) oldStatus = std::exchange(currentStatus, std::exchange(nextStatus, noneStatus));
    }

    /// Runs the status machine from its Init status, as a flow's Begin does once its window is loading.
    void StartStatusFromInit() {
        currentStatus = TStatus::Init;
        oldStatus = TStatus::Idling;
        updateStatus = true;
    }

    /// The statuses that close a flow: Finish goes on to Exit, and Exit runs the exit handler, once for each Begin.
    /// Any other status is left alone, so that a status switch can end with this as its default.
    void UpdateFinishAndExit() {
        if (currentStatus == TStatus::Finish) {
            SetNextStatus(TStatus::Exit);
        } else if (currentStatus == TStatus::Exit) {
            RunFinishDelegate();
        }
    }

    TStatus currentStatus{}, oldStatus{}, nextStatus{};

private:
    void OnDestroy() final {
        UIDebug::Log(object().name, ": OnDestroy()");
        OnDestroyInner();
        if (instance.get() == this) instance = nullptr;
    }

    static inline Link<TClass> instance;
};

}  // namespace kx
