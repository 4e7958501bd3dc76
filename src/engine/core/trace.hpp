#pragma once

#include <fmt/format.h>

#include <string_view>

/// A trace of what the game receives and does, frame by frame, for faults met only in a real window. Silent unless the
/// environment variable KX_TRACE names its channels, parted by commas (`touch,balloon`), or is `all`:
///
/// - `touch`: the host's pointer events as they arrive, and the touches each frame reads; a window's host also says
///   once what a replay of its run must know (its seed, its sizes) and then each frame's time;
/// - `ui`: what the touch router presses, clicks and releases, and why a release clicks nothing;
/// - `balloon`: the balloons' presses, their delayed calls and what the navigator makes of them, and what a still hero
///   (also one that the pad holds pressed against a wall) has in reach that no balloon offers, and why;
/// - `talk`: the talk requests, the events they start and end, and their messages and taps;
/// - `battle`: each line of the battle narration shown, and for how many frames it stood;
/// - `find`: what the hero lifts and throws, where it breaks, what it held and whether it was told.
///
/// Each line goes to standard error as `trace F T CHANNEL: what`, F the frame and T the real seconds.
namespace engine::trace {

enum class Channel { Touch, Ui, Balloon, Talk, Battle, Find };

bool On(Channel channel);

void Write(Channel channel, std::string_view what);

template <typename... Args>
void Line(Channel channel, fmt::format_string<Args...> format, Args&&... args) {
    if (On(channel)) Write(channel, fmt::format(format, std::forward<Args>(args)...));
}

/// Reads KX_TRACE again: for tests.
void Reset();

}  // namespace engine::trace
