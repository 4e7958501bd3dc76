/*
 * Turns finger drags into movement of the zoom bar's button and of the zoomed map, and a double
 * tap into a press of the zoom toggle. The button works out its limits from the track's length at
 * start, and dragged moves are clamped to them; the slider passes the reset and the reading
 * through to the button. Both drags rebuild the previous touch point from the last one and the
 * delta, so they rely on the shared last touch position being current.
 */
#include "mapscreen/gui_scale_map.hpp"

#include "engine/scene/class.hpp"
#include "engine/ui/ui_camera.hpp"
#include "mapscreen/gui_map_detail.hpp"
#include "port/debug.hpp"

namespace kx {

void GUIScaleMapSlideButton::Describe(engine::Class<GUIScaleMapSlideButton>& c) {
    c.Field("slideBar", &GUIScaleMapSlideButton::slideBar);
    c.Operation("OnDrag", &GUIScaleMapSlideButton::OnDrag);
}

void GUIScaleMapSlideButton::OnCreate() {
    // Until OnStart sets the limits both are 0, so SetSlideButtonPos would put the button at x 0.
    mSlideLeft = mSlideRight = 0.0f;
    slideButtonPosDefault = object().localPosition();
}

void GUIScaleMapSlideButton::OnStart() {
    Debug::AssertMsg(slideBar != nullptr, "slideBar not exist!");
    if (!slideBar) return;
    // Half the difference of the two lengths keeps the button's ends on the track: a track of 200
    // and a button of 40 give limits of -80 and 80.
    const float d = (slideBar->object().localScale().x - object().localScale().x) * 0.5f;
    mSlideLeft = -d;
    mSlideRight = d;
}

// The toolkit reports the drag in screen pixels; the button follows the finger in its track's own units, so that it
// stays under the finger at any screen size.
void GUIScaleMapSlideButton::OnDrag(Vec2 delta) {
    Vec3 at = object().localPosition();
    const Link<engine::Object> track = object().parent();
    const auto to = engine::UICamera::WorldPointOf(engine::UICamera::lastTouchPosition, object().layer);
    const auto from = engine::UICamera::WorldPointOf(engine::UICamera::lastTouchPosition - delta, object().layer);
    // Subtracting the two converted points cancels the track's own position and leaves the
    // finger's travel in track units. Without a parent or one of the points, the raw pixel delta
    // is used.
    if (track && to && from) {
        at.x += track->ToLocal(*to).x - track->ToLocal(*from).x;
    } else {
        at.x += delta.x;
    }
    SetSlideButtonPos(at.x);
}

void GUIScaleMapSlideButton::SetSlideButtonPos(float x) {
    Vec3 at = object().localPosition();
    if (x > mSlideRight) {
        at.x = mSlideRight;
    } else if (x < mSlideLeft) {
        at.x = mSlideLeft;
    } else {
        at.x = x;
    }
    object().set_localPosition(at);
}

float GUIScaleMapSlideButton::GetSlideButtonPos() const { return object().localPosition().x; }

// Restores all three coordinates as they were at creation, without the clamp.
void GUIScaleMapSlideButton::InitSlideButtonPos() { object().set_localPosition(slideButtonPosDefault); }

void GUIScaleMapSlider::Describe(engine::Class<GUIScaleMapSlider>& c) {
    c.Field("slideButton", &GUIScaleMapSlider::slideButton);
}

void GUIScaleMapSlider::InitSlidePos() {
    Debug::AssertMsg(slideButton != nullptr, "slideButton not exist!");
    if (slideButton) slideButton->InitSlideButtonPos();
}

float GUIScaleMapSlider::GetSlidePos() const {
    Debug::AssertMsg(slideButton != nullptr, "slideButton not exist!");
    return slideButton ? slideButton->GetSlideButtonPos() : 0.0f;
}

void GUIScaleMapTapCllider::Describe(engine::Class<GUIScaleMapTapCllider>& c) {
    c.Operation("OnDoubleClick", &GUIScaleMapTapCllider::OnDoubleClick);
    c.Operation("OnDrag", &GUIScaleMapTapCllider::OnDrag);
}

void GUIScaleMapTapCllider::OnDrag(Vec2 delta) {
    if (!dragTarget) return;
    const int layer = object().layer;
    const auto to = engine::UICamera::WorldPointOf(engine::UICamera::lastTouchPosition, layer);
    const auto from = engine::UICamera::WorldPointOf(engine::UICamera::lastTouchPosition - delta, layer);
    if (to && from) dragTarget->DragMap(*from, *to);
}

void GUIScaleMapTapCllider::OnCreate() {
    if (const Link<engine::Object> parent = object().parent()) mPlusMinus = parent->Find("btn_PlusMinus");
}

void GUIScaleMapTapCllider::OnDoubleClick() {
    if (!mPlusMinus || !mPlusMinus->activeInScene()) return;
    // The release is sent before the click, in the order in which a real tap ends.
    mPlusMinus->Send("OnPress", false);
    mPlusMinus->Send("OnClick");
}

}  // namespace kx
