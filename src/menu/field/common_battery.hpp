#pragma once

#include "online/device_apis.hpp"
#include "ui/framework/gui_delay_window.hpp"

namespace kx {

/// The device's battery in the field menu's corner: five bars, a warning colour at one bar and a charging mark. Its
/// slide runs forward to hide. It polls the device once a second of real time while shown.
class CommonBattery : public GUIDelayWindow {
public:
    enum ListIndex {
        BatteryFrameColorTween = 0,
        BatteryBar1Tween = 1,
        BatteryBar2Tween = 2,
        BatteryBar3Tween = 3,
        BatteryBar4Tween = 4,
        BatteryBar5Tween = 5,
        MoveTween = 6,
        BatteryChargeTween = 7,
        BatteryBar1ColorTween = 8,
    };
    static constexpr float UpdateInterval = 1.0f;  // real seconds
    static constexpr int MaxBarNum = 5;

    static void Describe(engine::Class<CommonBattery>& c);

    /// The number of bars for a level from 0 to 1.
    static int GetBatteryLevel(float level);

    /// Nothing when it is already so; showing takes a reading at once, hiding forgets the drawn one.
    void Enable(bool show);
    /// Without the slide; hiding keeps the drawn reading.
    void EnableImmediate(bool show);
    void MoveWindowAndDisablePanel(bool sw) override { Enable(sw); }
    /// Not to be used: the gauge slides by Enable.
    void MoveWindow(bool sw) override;

    /// Bars 1 to `n` lit, `n` clamped to 0 to 5.
    void SetBatteryBar(int n);
    void SetBatteryColor(bool warning);
    void SetChargeMark(bool on);
    void SetCharging(bool on);
    void UpdateBatteryInfo(float time);

    bool dispInScreen = false;
    float lastTime = 0.0f;
    BatteryInfo currentInfo, oldInfo;
    bool holdOldInfo = false;

protected:
    void PostCreate() override;
    void UpdateInner() override;

private:
    /// Puts a tween of the tag at its start or its end at once.
    void PutTween(int index, bool atEnd);
    bool HasInstance() const { return windowInstance && windowPrefabTag; }
};

/// The time of day in the field menu's corner, as HH:MM on the 24-hour clock.
class CommonCurrentTime : public GUIDelayWindow {
public:
    enum ListIndex { TimeLabel = 0, MoveTween = 0 };

    static void Describe(engine::Class<CommonCurrentTime>& c);

    void Enable(bool show);
    void EnableImmediate(bool show);
    void MoveWindowAndDisablePanel(bool sw) override { Enable(sw); }
    void MoveWindow(bool sw) override;
    /// Rewrites the label only when the minute has changed.
    void UpdateCurrentTime();

    bool dispInScreen = false;
    int sHour = -1, sMin = -1;

protected:
    void PostCreate() override;
    void UpdateInner() override;
};

}  // namespace kx
