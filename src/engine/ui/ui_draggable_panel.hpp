#pragma once

#include "engine/ui/ui_panel.hpp"
#include "engine/ui/ui_slider.hpp"

namespace engine {

/// Scrolls the contents of the clipping UIPanel on its object: the object moves, and the clip range moves back.
class UIDraggablePanel : public Component {
public:
    static void Describe(Class<UIDraggablePanel>& c);

    Vec2 scale{0.0f, 1.0f};  ///< how far the contents follow the finger along each axis
    Link<UIScrollBar> verticalScrollBar;

    /// The contents' extent in the panel's space: that of its active widgets, unless one was set.
    Bounds bounds() const;
    void set_bounds(const Bounds& bounds) { m_bounds = bounds; }

    /// Scrolls to a share of the way from the left and from the top.
    void SetDragAmount(float x, float y);

    /// Forgets any bounds that were set, and scrolls to the top left.
    void ResetPosition();

    /// Moves the contents, but not out of view.
    void MoveRelative(Vec2 movement);

    void Press(bool pressed);
    /// `delta` is in screen pixels.
    void Drag(Vec2 delta);

private:
    void OnStart() override { MoveRelative({}); }
    void OnLateUpdate() override;

    /// The clip centres that show the top left and the bottom right of the contents.
    std::pair<Vec2, Vec2> ScrollRange(const UIPanel& panel) const;
    void ScrollTo(UIPanel& panel, Vec2 centre);

    std::optional<Bounds> m_bounds;
    Vec2 m_velocity;  // units a second
    bool m_pressed = false;
    bool m_dragged = false;  // in this frame
};

/// Passes the presses and drags on its object's collider to a UIDraggablePanel.
class UIDragPanelContents : public Component {
public:
    static void Describe(Class<UIDragPanelContents>& c);

    Link<UIDraggablePanel> draggablePanel;  ///< the nearest above if unset

private:
    UIDraggablePanel* panel();
};

}  // namespace engine
