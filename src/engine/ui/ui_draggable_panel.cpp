/*
 * Scrolls by moving the panel's object one way and its clip centre the other, so the window stays
 * still while the contents pass behind it. Drags, glides and direct jumps all meet in ScrollTo,
 * which keeps the centre in range and updates the scroll bar. A drag also records a speed, and the
 * late update lets that speed carry the contents on after the finger lifts.
 */
#include "engine/ui/ui_draggable_panel.hpp"

#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_tools.hpp"

namespace engine {
namespace {

constexpr float kGlideDecay = 5.0f;  // the speed falls to 1/e this often a second
constexpr float kSlowestGlide = 10.0f;

}  // namespace

void UIDraggablePanel::Describe(Class<UIDraggablePanel>& c) {
    c.Field("scale", &UIDraggablePanel::scale);
    c.Field("verticalScrollBar", &UIDraggablePanel::verticalScrollBar);
}

Bounds UIDraggablePanel::bounds() const {
    return m_bounds ? *m_bounds : ui_tools::CalculateRelativeWidgetBounds(object());
}

// With contents whose top is at y = 0 and 1000 high in a view of 400, the centre runs from -200 to
// -800. Contents smaller than the view give two equal ends, which pins them to the top left.
std::pair<Vec2, Vec2> UIDraggablePanel::ScrollRange(const UIPanel& panel) const {
    const Bounds contents = bounds();
    const Vec2 view(panel.clipRange.z, panel.clipRange.w);
    const Vec2 down(1.0f, -1.0f);
    const Vec2 first = Vec2(contents.min().x, contents.max().y) + view * 0.5f * down;
    return {first, first + glm::max(Vec2(contents.size) - view, 0.0f) * down};
}

void UIDraggablePanel::ScrollTo(UIPanel& panel, Vec2 centre) {
    const auto [first, last] = ScrollRange(panel);
    // The y axis points up, so the last centre is below the first; clamp needs its bounds in
    // ascending order.
    centre = glm::clamp(centre, glm::min(first, last), glm::max(first, last));
    const Vec2 before(panel.clipRange);
    const Vec3 shift(scale.x != 0.0f ? centre.x - before.x : 0.0f, scale.y != 0.0f ? centre.y - before.y : 0.0f, 0.0f);
    panel.clipRange += Vec4(shift, 0.0f);
    // The clip range is in the object's own space but the position is in its parent's, hence the
    // local scale.
    object().set_localPosition(object().localPosition() - shift * object().localScale());

    const float travel = first.y - last.y;
    if (verticalScrollBar) {
        verticalScrollBar->Set((first.y - centre.y) / travel, panel.clipRange.w / (panel.clipRange.w + travel));
    }
}

void UIDraggablePanel::SetDragAmount(float x, float y) {
    m_velocity = {};
    const auto panel = object().Get<UIPanel>();
    if (!panel) return;
    const auto [first, last] = ScrollRange(*panel);
    ScrollTo(*panel, glm::mix(first, last, Vec2(x, y)));
}

void UIDraggablePanel::ResetPosition() {
    // This must come before the scroll, whose range is worked out from the bounds.
    m_bounds.reset();
    SetDragAmount(0.0f, 0.0f);
}

void UIDraggablePanel::MoveRelative(Vec2 movement) {
    if (const auto panel = object().Get<UIPanel>()) ScrollTo(*panel, Vec2(panel->clipRange) - movement);
}

void UIDraggablePanel::Press(bool pressed) {
    m_pressed = pressed;
    if (pressed) m_velocity = {};
}

void UIDraggablePanel::Drag(Vec2 delta) {
    // Both ends of the drag go through the camera into local space, which turns pixels into the
    // units of the clip range.
    const auto to = UICamera::WorldPointOf(UICamera::lastTouchPosition, object().layer);
    const auto from = UICamera::WorldPointOf(UICamera::lastTouchPosition - delta, object().layer);
    if (!running() || !to || !from) return;
    const Vec2 movement = Vec2(object().ToLocal(*to) - object().ToLocal(*from)) * scale;
    MoveRelative(movement);
    if (clock::RealDeltaTime() > 0.0f) m_velocity = movement / clock::RealDeltaTime();
    m_dragged = true;
}

void UIDraggablePanel::OnLateUpdate() {
    // A frame with a drag has already moved the contents and keeps its speed for the glide. A
    // finger held still for a frame reaches the lines below and zeroes the speed, so lifting it
    // then starts no glide.
    if (std::exchange(m_dragged, false)) return;
    // The exponential makes the decay independent of the frame rate: 0.2 seconds leave about 37%
    // of the speed, however many frames they take.
    m_velocity *= std::exp(-kGlideDecay * clock::RealDeltaTime());
    if (m_pressed || glm::length(m_velocity) < kSlowestGlide) {
        m_velocity = {};
    } else {
        MoveRelative(m_velocity * clock::RealDeltaTime());
    }
}

void UIDragPanelContents::Describe(Class<UIDragPanelContents>& c) {
    c.Field("draggablePanel", &UIDragPanelContents::draggablePanel);
    c.Operation("OnPress", [](UIDragPanelContents& self, bool pressed) {
        if (auto* panel = self.panel()) panel->Press(pressed);
    });
    c.Operation("OnDrag", [](UIDragPanelContents& self, Vec2 delta) {
        if (auto* panel = self.panel()) panel->Drag(delta);
    });
}

UIDraggablePanel* UIDragPanelContents::panel() {
    if (!draggablePanel) draggablePanel = object().GetInParents<UIDraggablePanel>();
    return enabled() ? draggablePanel.get() : nullptr;
}

}  // namespace engine
