#pragma once

#include <map>

#include "engine/host/input.hpp"
#include "engine/ui/ui_touch.hpp"

namespace engine {

/// The part of UICamera that follows each touch from press to release and sends its messages.
class UITouchRouter {
public:
    void RouteTouches();

    /// Gives a release, without a click, for every touch that has ended unhandled, so that nothing stays pressed.
    void ReleaseEndedTouches();

    /// See UICamera::HoldBlockedTaps.
    void HoldBlockedTaps(int frames);
    /// Follows a held touch in a frame in which no camera routes touches.
    void FollowHeldOnly() {
        Follow(m_held);
        Follow(m_waitingDrag);
    }

    const UITouch& TouchOf(int id) { return m_touches[id]; }
    bool IsHovered(const Object& object) const;
    /// Whether a touch that is down went down on it.
    bool IsPressed(const Object& object) const;
    /// The fingers down on `from` are down on `to` from now on, which stands in its place: their release clicks it.
    void HandOverPress(const Object& from, const Link<Object>& to);

private:
    /// A finger kept for later: the touch held while input is blocked, for what comes up once it is free, or the drag
    /// that no control took, as a window over the field closed and the field's drag areas (the camera's drag area
    /// behind every control, the camera's bar) were not yet back, which a drag area takes up once it stands where the
    /// finger went down.
    struct KeptTouch {
        int id = -1;
        Vec2 position;
        /// Where the finger went down.
        Vec2 downPosition;
        int beganFrame = 0;
        bool lifted = false;
    };

    void Hold(const input::Touch& raw);
    /// Follows a kept touch's finger, wherever the frame's touches go.
    static void Follow(std::optional<KeptTouch>& kept);
    /// With `now`, it goes to what stands under it at once, as once it is late.
    void DeliverHeld(bool now = false);
    void Handle(const input::Touch& raw, const Link<Object>& under);
    void DeliverWaitingDrag();
    /// Presses `taker` with a touch that went down on nothing, where it went down, to drag from there.
    void TakeUpDrag(UITouch& touch, const Link<Object>& taker);
    void Press(UITouch& touch, std::optional<float> downAt);
    void Drag(UITouch& touch);
    void Release(UITouch& touch, bool blocked);
    void Click(const Link<Object>& target);
    static void Hover(UITouch& touch, const Link<Object>& target);
    static void Notify(const Link<Object>& target, std::string_view message, const Argument& argument = {});
    static void NotifyAndCopy(const Link<Object>& target, std::string_view message, const Argument& argument = {});

    std::map<int, UITouch> m_touches;
    int m_holdUntilFrame = -1;
    std::optional<KeptTouch> m_held;
    std::optional<KeptTouch> m_waitingDrag;
    Link<Object> m_lastClicked;
    float m_lastClickTime = 0.0f;
};

}  // namespace engine
