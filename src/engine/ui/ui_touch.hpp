#pragma once

#include "engine/scene/object.hpp"

// What the input camera knows of a touch, and the markers that change how it treats one.
namespace engine {

enum class UIFlickDir { Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft, Num, None };

/// The direction of a movement, each 45 degrees wide.
UIFlickDir FlickDirectionOf(Vec2 movement);

/// Positions are screen pixels from the lower left.
struct UITouch {
    Vec2 pos;
    Vec2 delta;       ///< since the last frame
    Vec2 totalDelta;  ///< since the press
    Vec2 pressPos;
    float pressTime = 0.0f;  ///< real time at which the finger went down
    /// Where and when, in real time, the finger went down, even while input was blocked and nothing was pressed.
    Vec2 fingerDownPos;
    float fingerDownTime = 0.0f;
    /// The last frame whose picture was on the screen as the finger went down: what the finger was aimed at.
    int pressSawFrame = 0;
    int pressFrame = 0;    ///< the frame that delivered its press
    Link<Object> current;  ///< what lies under it
    Link<Object> pressed;
    Link<Object> hovered;
    bool down = false;      ///< its press was delivered, and its release not yet
    bool mayClick = false;  ///< it has stayed near its press
};

/// A held touch that slides from one object to another under groups of the same id gives that one "OnMove" too.
class UIColliderGroup : public Component {
public:
    enum class ID { None, CharacterTab_ListMenu };

    static void Describe(Class<UIColliderGroup>& c);

    ID id = ID::None;
};

std::span<const EnumName<UIColliderGroup::ID>> EnumNames(UIColliderGroup::ID);

/// Touches on objects below this marker are handled side by side. Any other touch is handled alone.
class UIMultiTouchOk : public Component {};

/// The box collider of an object so marked takes a touch only where no input camera has anything else under it: a
/// catcher of taps anywhere, or a drag area over the whole view, that must not stand in front of what a camera asked
/// after its own shows, such as the talk balloons under the interface. A disabled marker stands in front as any other.
class UIInputBehind : public Component {};

/// Whether the object's collider stands behind every other, by an enabled `UIInputBehind`.
inline bool StandsBehind(const Object& object) {
    const auto marker = object.Get<UIInputBehind>();
    return marker && marker->enabled();
}

/// The box collider of an object so marked is a drag area in front of the field, such as the camera's bar at the foot
/// of the screen: a drag whose finger went down where it stands while it was away, as a window over the field closed,
/// goes to it once it is back, as to the drag areas marked `UIInputBehind`.
class UITakesLateDrags : public Component {};

/// The box collider of an object so marked, while the marker is enabled, also takes the touches beside the view of its
/// input camera that its box reaches: a drag area over the whole screen, where a screen of another shape than the
/// layout's shows the field beside the layout or above and below it.
class UIReachesPastView : public Component {};

}  // namespace engine
