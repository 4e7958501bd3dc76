/*
 * Draws the test scenes' meters: frame time and memory, a stopwatch, and a log with a frame
 * counter. The components keep their own counters and watches and turn them into text at each
 * drawing pass. The touch log is the exception: it is one string for the whole process, which
 * other code can write to through its accessor.
 */
#include "debug/meters.hpp"

#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "engine/host/screen.hpp"
#include "engine/scene/class.hpp"

namespace kx {

namespace {
constexpr engine::Rect kMeterRect{8.0f, 8.0f, 420.0f, 140.0f};
// The meter's box ends at y 148, so the stopwatch at 150 sits just below it and both can be shown
// together.
constexpr engine::Rect kWatchRect{8.0f, 150.0f, 420.0f, 24.0f};
// A share of the screen's width for each side, so that the box keeps its shape on every screen.
constexpr engine::Rect kTouchBox{0.05f, 0.05f, 0.9f, 0.6f};
}  // namespace

void PerformanceMeter::Describe(engine::Class<PerformanceMeter>& c) {
    // The interval and the record time are handed to the counter once, in OnStart; changing them
    // later does nothing to a running meter. The two visibility flags are read at every update.
    c.Field("updateInterval", &PerformanceMeter::updateInterval);
    c.Field("textColor", &PerformanceMeter::textColor);
    c.Field("minMaxSpfRecordTime", &PerformanceMeter::minMaxSpfRecordTime);
    c.Field("minmaxVisible", &PerformanceMeter::minmaxVisible);
    c.Field("memoryVisible", &PerformanceMeter::memoryVisible);
}

void PerformanceMeter::OnGui() {
    // The colour applies to what is drawn after it, so it has to be set before the label.
    engine::gui::set_color(textColor);
    engine::gui::Label(kMeterRect, m_counter.Text());
}

void PerformanceCounterNoText::Describe(engine::Class<PerformanceCounterNoText>& c) {
    c.Field("updateInterval", &PerformanceCounterNoText::updateInterval);
    c.Field("minMaxSpfRecordTime", &PerformanceCounterNoText::minMaxSpfRecordTime);
    c.Field("minmaxVisible", &PerformanceCounterNoText::minmaxVisible);
    c.Field("memoryVisible", &PerformanceCounterNoText::memoryVisible);
}

bool PerformanceCounterNoText::IsBlackLine() {
    // Without a camera manager the answer is false and the width is not asked for.
    return App::cameraManager && AppCameraManager::GetBlackBeltWidth() > 0.0f;
}

void StopWatchDisplay::Describe(engine::Class<StopWatchDisplay>& c) {
    c.Operation("Clear", &StopWatchDisplay::Clear);
    c.Operation("WatchStart", &StopWatchDisplay::WatchStart);
    c.Operation("WatchStop", &StopWatchDisplay::WatchStop);
}

// The watch is given the time from outside; start, stop and display must all use the same clock
// for the reading to make sense.
void StopWatchDisplay::WatchStart() { m_watch.WatchStart(engine::clock::RealTime()); }
void StopWatchDisplay::WatchStop() { m_watch.WatchStop(engine::clock::RealTime()); }
void StopWatchDisplay::OnGui() { engine::gui::Label(kWatchRect, m_watch.Text(engine::clock::RealTime())); }

void DrawTouchInput::Describe(engine::Class<DrawTouchInput>& /*c*/) {}

// All instances share this log, and each new one clears it on creation, so a second component also
// empties the first one's text.
std::string& DrawTouchInput::drawLog() { return engine::Immortal<std::string>(); }

void DrawTouchInput::OnGui() {
    const float width = static_cast<float>(engine::screen::Width());
    // Height and y are scaled by the width too: a screen 1000 wide gives a box at 50, 50 of 900 by
    // 600, whatever the screen's height.
    const engine::Rect box{kTouchBox.x * width, kTouchBox.y * width, kTouchBox.width * width, kTouchBox.height * width};
    engine::gui::Box(box, fmt::format("TimeCounter={}\n", counter) + drawLog());
}

}  // namespace kx
