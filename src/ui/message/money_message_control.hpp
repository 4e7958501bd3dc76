#pragma once

#include "engine/scene/component.hpp"
#include "text/basic_message_control.hpp"

namespace kx {

class iMoneyWindow;

/// Drives the money window as a message: the legacy gold display opens it through the message engine. It loads and
/// builds its window when it starts, and hides the window's instance while it is neither open nor sliding.
class MoneyMessageControl : public engine::Component, public BasicMessageControl {
public:
    static constexpr float kReserveCloseDelay = 0.5f;  // real seconds after the count has settled

    static void Describe(engine::Class<MoneyMessageControl>& c);

    /// Null while none exists.
    static engine::Link<MoneyMessageControl> Instance() { return _instance; }

    void Open();
    /// Closes the window once its own count has settled, and half a second more has passed.
    void ReserveClose();
    /// The money window has been created.
    bool IsUsable() const;
    /// Whether the window counts the amount up and down by itself.
    void SetAutoAnimation(bool on);

    bool IsOpened() const override;
    void Close() override;
    bool IsDispFrame() const override { return true; }
    int GetPageNum() const override { return 1; }
    bool IsDrawFinished() const override { return IsOpened(); }
    bool UseReplaceTag() const override { return true; }

    engine::Link<iMoneyWindow> _targetWindow;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    engine::Routine Build();

    bool _reserveClose = false;
    float _reserveCloseDelay = kReserveCloseDelay;
    float _autoCountFinishTime = 0.0f;  // real seconds; 0 until recorded
    static inline engine::Link<MoneyMessageControl> _instance;
};

}  // namespace kx
