#pragma once

#include <string>

#include "debug/performance_counter.hpp"
#include "engine/gui/gui.hpp"

/// The meters that a test scene carries, drawn on the immediate-mode interface.
namespace kx {

/// The frame-time and memory meter: a reading five times a second, shown at the top left.
class PerformanceMeter : public engine::gui::Drawer {
public:
    static void Describe(engine::Class<PerformanceMeter>& c);

    float updateInterval = PerformanceCounter::Counter::kDefaultInterval;
    engine::Color textColor = engine::kWhite;
    float minMaxSpfRecordTime = 10.0f;
    bool minmaxVisible = true;
    bool memoryVisible = true;

    const PerformanceCounter::Counter& counter() const { return m_counter; }
    void Visible(bool visible) { set_enabled(visible); }

private:
    void OnStart() override { m_counter.Start(minMaxSpfRecordTime, updateInterval); }
    void OnUpdate() override { m_counter.Update(minmaxVisible, memoryVisible); }
    void OnGui() override;

    PerformanceCounter::Counter m_counter;
};

/// The same meter without a display: the reading stays in its counter.
class PerformanceCounterNoText : public engine::Component {
public:
    static void Describe(engine::Class<PerformanceCounterNoText>& c);

    float updateInterval = PerformanceCounter::Counter::kDefaultInterval;
    float minMaxSpfRecordTime = 10.0f;
    bool minmaxVisible = true;
    bool memoryVisible = true;

    const PerformanceCounter::Counter& counter() const { return m_counter; }
    void Visible(bool visible) { set_enabled(visible); }
    /// The screen has black borders.
    static bool IsBlackLine();

private:
    void OnStart() override { m_counter.Start(minMaxSpfRecordTime, updateInterval); }
    void OnUpdate() override { m_counter.Update(minmaxVisible, memoryVisible); }

    PerformanceCounter::Counter m_counter;
};

/// A stopwatch in a line of text; started and stopped by its operations.
class StopWatchDisplay : public engine::gui::Drawer {
public:
    static void Describe(engine::Class<StopWatchDisplay>& c);

    void Clear() { m_watch.Clear(); }
    void WatchStart();
    void WatchStop();

private:
    void OnGui() override;
    StopWatch m_watch;
};

/// A frame counter and a log over the screen.
class DrawTouchInput : public engine::gui::Drawer {
public:
    static void Describe(engine::Class<DrawTouchInput>& c);
    static std::string& drawLog();
    int counter = 0;

private:
    void OnCreate() override { drawLog().clear(); }
    void OnUpdate() override { ++counter; }
    void OnGui() override;
};

}  // namespace kx
