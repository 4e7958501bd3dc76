/*
 * Turns a value into the size and place of a bar, and for the slider a touch back into a value.
 * Touches and callers both go through set_sliderValue, which clamps, redraws and then notifies.
 */
#include "engine/ui/ui_slider.hpp"

#include "engine/ui/ui_camera.hpp"

namespace engine {

void UISlider::Describe(Class<UISlider>& c) {
    c.Field("foreground", &UISlider::foreground);
    c.Field("thumb", &UISlider::thumb);
    c.Field("sliderValue", &UISlider::m_value);
    c.Copied(&UISlider::m_fullWidth);
    c.Operation("OnPress", &UISlider::FollowTouch);
    c.Operation("OnDrag", &UISlider::FollowTouch);
}

void UISlider::set_sliderValue(float value) {
    const float before = std::exchange(m_value, Clamp01(value));
    Show();
    // Compared after clamping, so dragging on past an end stays silent.
    if (m_value != before) onValueChange(m_value);
}

void UISlider::Show() {
    if (!foreground) return;
    Object& bar = foreground->object();
    Vec3 scale = bar.localScale();
    // Taken once, before the bar is first shortened. At value 0.25 a bar of 200 becomes 50, and a
    // later reading would take 50 for the full width.
    if (!m_fullWidth) m_fullWidth = scale.x;
    scale.x = *m_fullWidth * Clamp01(m_value);
    bar.set_localScale(scale);
    if (thumb)
        thumb->set_localPosition({bar.localPosition().x + scale.x, thumb->localPosition().y, thumb->localPosition().z});
}

void UISlider::FollowTouch() {
    const auto world = UICamera::WorldPointOf(UICamera::lastTouchPosition, object().layer);
    if (!enabled() || !world || !foreground || !m_fullWidth) return;
    const Object& bar = foreground->object();
    // The bar's position is relative to its parent, so the touch has to be brought into that space
    // too.
    const Vec3 local = bar.parent() ? bar.parent()->ToLocal(*world) : *world;
    set_sliderValue((local.x - bar.localPosition().x) / *m_fullWidth);
}

void UIScrollBar::Describe(Class<UIScrollBar>& c) {
    c.Field("background", &UIScrollBar::background);
    c.Field("foreground", &UIScrollBar::foreground);
}

void UIScrollBar::Set(float value, float size) {
    m_value = Clamp01(value);
    if (!background || !foreground) return;
    const Object& track = background->object();
    Object& bar = foreground->object();
    const float length = track.localScale().y * Clamp01(size);
    // The bar's top moves only through the room that the bar leaves: on a track of 400 with size
    // 0.25 it is 100 long and sinks by 300 at value 1, where the lower ends meet.
    const float top = track.localPosition().y - (track.localScale().y - length) * m_value;
    bar.set_localScale({bar.localScale().x, length, bar.localScale().z});
    bar.set_localPosition({bar.localPosition().x, top, bar.localPosition().z});
}

}  // namespace engine
