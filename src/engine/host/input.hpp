#pragma once

#include <optional>
#include <span>

#include "engine/core/math.hpp"

/// Touches and keys. What is read here stays the same for a whole frame.
namespace engine::input {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A touch is listed from the frame in which it begins to the frame in which it ends, which is never the same one.
struct Touch {
    int id = 0;     // the lowest id that was free when it began; the mouse is 0
    Vec2 position;  // screen pixels from the lower left
    Vec2 delta;     // since the last frame
    TouchPhase phase = TouchPhase::Began;
    /// When the finger went down, in real time, where the host could tell; else it is timed by the frame that reads it.
    std::optional<float> downAt;
};

/// Escape is the device's back key.
enum class Key { Escape = 27, S = 115 };

/// In the order in which they began.
std::span<const Touch> Touches();
int TouchCount();

bool IsKeyHeld(Key key);
bool WasKeyPressed(Key key);
bool WasKeyReleased(Key key);

/// Mouse buttons 0 (primary), 1 (secondary) and 2 (middle). The primary one is touch 0, which the mouse gives; the
/// other two come only from a desktop mouse. Any other number is never held.
bool IsMouseButtonHeld(int button);
bool WasMouseButtonPressed(int button);
bool WasMouseButtonReleased(int button);
/// Any key or mouse button held, or any touch on the screen.
bool IsAnyKeyHeld();

/// While off, a touch that begins during another is ignored. On at first.
bool IsMultiTouchEnabled();
void SetMultiTouchEnabled(bool enabled);

/// The host's side. Events take effect at the next BeginFrame, or later where one would hide another. A press may say
/// when it happened, in real time: a platform's event does, and it comes before the frame that reads it, perhaps
/// while the last frame was still being made.
void PressTouch(int id, Vec2 position, std::optional<float> realTime = std::nullopt);
void MoveTouch(int id, Vec2 position);
void ReleaseTouch(int id);
void SetKey(Key key, bool held);
/// For buttons 1 and 2.
void SetMouseButton(int button, bool held);
void BeginFrame();
/// Forgets every touch, held key and queued event, and turns multi-touch on: the start of a host's run.
void Restart();

}  // namespace engine::input
