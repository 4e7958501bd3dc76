/*
 * Draws the battery gauge and the clock by putting tweens at one end or the other and by rewriting
 * a label. In both windows dispInScreen says whether the window is shown: showing refreshes the
 * content, and UpdateInner refreshes it again only while shown. The gauge compares each reading
 * with the last drawn one and the clock compares the minute, so unchanged values cost no redraw.
 * PostCreate fills each window once and leaves it hidden until Enable or EnableImmediate brings it
 * in.
 */
#include "menu/field/common_battery.hpp"

#include <fmt/format.h>

#include "engine/core/clock.hpp"
#include "port/debug.hpp"

namespace kx {

// The battery gauge.

void CommonBattery::Describe(engine::Class<CommonBattery>& c) { c.Base<GUIDelayWindow>(); }

// Each step of 0.2 adds a bar: 0.79 gives 4 and 0.8 gives 5. The lowest answer is 1, even for 0,
// so an empty gauge comes from SetCharging, not from here.
int CommonBattery::GetBatteryLevel(float level) {
    if (level >= 0.8f) return 5;
    if (level >= 0.6f) return 4;
    if (level >= 0.4f) return 3;
    if (level >= 0.2f) return 2;
    return 1;
}

void CommonBattery::PutTween(int index, bool atEnd) {
    if (!HasInstance() || !engine::HasIndex(windowPrefabTag->tweenList, index)) return;
    if (engine::UITweener* tween = windowPrefabTag->tweenList[static_cast<std::size_t>(index)].get()) {
        tween->PlayImmediate(atEnd);
    }
}

void CommonBattery::Enable(bool show) {
    if (show == dispInScreen) return;
    if (HasInstance() && engine::HasIndex(windowPrefabTag->tweenList, MoveTween)) {
        PlayTagTween(MoveTween, !show, nullptr, "");
    }
    if (show) {
        UpdateBatteryInfo(engine::clock::RealTime());
    } else {
        // Without a held reading the next show redraws in full, even when state and level are the
        // same as before.
        holdOldInfo = false;
    }
    dispInScreen = show;
}

void CommonBattery::EnableImmediate(bool show) {
    if (show == dispInScreen) return;
    PutTween(MoveTween, !show);
    if (show) UpdateBatteryInfo(engine::clock::RealTime());
    dispInScreen = show;
}

void CommonBattery::MoveWindow(bool) { UIDebug::LogError("CommonBattery: slide it with Enable."); }

void CommonBattery::SetBatteryBar(int n) {
    n = std::clamp(n, 0, MaxBarNum);
    // A tween at its start is a lit bar: for n = 3, tweens 1 to 3 go to the start, 4 and 5 to the
    // end.
    for (int bar = 1; bar <= MaxBarNum; ++bar) PutTween(BatteryBar1Tween + bar - 1, bar > n);
}

void CommonBattery::SetBatteryColor(bool warning) {
    PutTween(BatteryFrameColorTween, warning);
    PutTween(BatteryBar1ColorTween, warning);
}

void CommonBattery::SetChargeMark(bool on) { PutTween(BatteryChargeTween, on); }

void CommonBattery::SetCharging(bool on) {
    if (on) {
        SetBatteryColor(false);
        SetBatteryBar(0);
    }
    SetChargeMark(on);
}

void CommonBattery::UpdateBatteryInfo(float time) {
    if (!HasInstance()) {
        lastTime = time;
        return;
    }
    currentInfo = BatteryAPI::GetBatteryInfo();
    // The level matters only in state 0: 0.75 and 0.65 both give 4 bars and nothing is drawn,
    // while 0.59 gives 3 and goes on. In any other state a changed level alone draws nothing.
    if (holdOldInfo && currentInfo.state == oldInfo.state &&
        (currentInfo.state != 0 || GetBatteryLevel(currentInfo.level) == GetBatteryLevel(oldInfo.level))) {
        lastTime = time;
        return;
    }
    const bool newState = !holdOldInfo || currentInfo.state != oldInfo.state;
    if (currentInfo.state == 1 && newState) {
        SetCharging(true);
    } else {
        // The warning colour stays until the charging display clears it.
        SetChargeMark(false);
        const int bars = GetBatteryLevel(currentInfo.level);
        SetBatteryBar(bars);
        if (bars == 1) SetBatteryColor(true);
    }
    holdOldInfo = true;
    oldInfo = currentInfo;
    lastTime = time;
}

void CommonBattery::PostCreate() {
    lastTime = 0.0f;
    // Set before the hide below, since EnableImmediate returns at once when the flag already
    // equals its argument.
    dispInScreen = true;
    holdOldInfo = false;
    UpdateBatteryInfo(0.0f);
    EnableImmediate(false);
}

void CommonBattery::UpdateInner() {
    if (!dispInScreen || !HasInstance()) return;
    const float now = engine::clock::RealTime();
    if (now - lastTime >= UpdateInterval) UpdateBatteryInfo(now);
}

// The clock.

void CommonCurrentTime::Describe(engine::Class<CommonCurrentTime>& c) { c.Base<GUIDelayWindow>(); }

void CommonCurrentTime::Enable(bool show) {
    if (show == dispInScreen) return;
    if (windowPrefabTag && engine::HasIndex(windowPrefabTag->tweenList, MoveTween)) {
        PlayTagTween(MoveTween, !show, nullptr, "");
    }
    // The label is not kept up while hidden, so it is refreshed as the clock comes in.
    if (show) UpdateCurrentTime();
    dispInScreen = show;
}

void CommonCurrentTime::EnableImmediate(bool show) {
    if (show == dispInScreen) return;
    if (windowPrefabTag && engine::HasIndex(windowPrefabTag->tweenList, MoveTween)) {
        if (engine::UITweener* tween = windowPrefabTag->tweenList[MoveTween].get()) tween->PlayImmediate(!show);
    }
    if (show) UpdateCurrentTime();
    dispInScreen = show;
}

void CommonCurrentTime::MoveWindow(bool) { UIDebug::LogError("CommonCurrentTime: slide it with Enable."); }

void CommonCurrentTime::UpdateCurrentTime() {
    const engine::clock::Date now = engine::clock::Now();
    if (now.hour == sHour && now.minute == sMin) return;
    sHour = now.hour;
    sMin = now.minute;
    if (!windowPrefabTag || !engine::HasIndex(windowPrefabTag->textList, TimeLabel)) return;
    if (engine::UILabel* label = windowPrefabTag->textList[TimeLabel].get()) {
        label->set_text(std::string_view(fmt::format("{:02}:{:02}", sHour, sMin)));
    }
}

void CommonCurrentTime::PostCreate() {
    // A window built anew has the prefab's label, whatever minute the last one showed.
    sHour = sMin = -1;
    dispInScreen = true;
    UpdateCurrentTime();
    EnableImmediate(false);
}

void CommonCurrentTime::UpdateInner() {
    if (dispInScreen && windowInstance) UpdateCurrentTime();
}

}  // namespace kx
