/*
 * Follows one held touch and makes a call when the hold is long enough, at each interval after
 * that, and when the count is over. Touches come from OnPress and OnDrag or, in noColliderMode,
 * from ReadGlobalTouch, and both ways set isPressStart. StepState reads that flag on each update
 * and moves status from Idling through WaitStart and CountUp to End. EndPress clears both, so a
 * finger that stays down after End starts no second run until it has been lifted.
 */
#include "ui/framework/ui_button_long_press.hpp"

#include "app/input/game_input_manager.hpp"
#include "app/input/touch_input_event_base.hpp"
#include "engine/ui/ui_camera.hpp"
#include "sound/front/gui_sound.hpp"
#include "ui/framework/invoke_param.hpp"

namespace kx {

void UIButtonLongPress::Describe(engine::Class<UIButtonLongPress>& c) {
    using Self = UIButtonLongPress;
    c.Field("countSe", &Self::countSe);
    c.Field("noColliderMode", &Self::noColliderMode);
    c.Field("threshold", &Self::threshold);
    c.Field("whenPressSec", &Self::whenPressSec);
    c.Field("countUpSec", &Self::countUpSec);
    c.Field("intervalSec", &Self::intervalSec);
    c.Field("scriptWithMethodToInvoke", &Self::scriptWithMethodToInvoke);
    c.Field("methodToInvoke", &Self::methodToInvoke);
    c.Field("delay", &Self::delay);
    c.Field("countUpMono", &Self::countUpMono);
    c.Field("countUpInvoke", &Self::countUpInvoke);
    c.Field("countDelay", &Self::countDelay);
    c.Field("countStopMono", &Self::countStopMono);
    c.Field("countStopInvoke", &Self::countStopInvoke);
    c.Field("countStopDelay", &Self::countStopDelay);
    c.Operation("OnPress", &Self::OnPress);
    c.Operation("OnDrag", &Self::OnDrag);
}

void UIButtonLongPress::OnStart() {
    longPressCollider = object().Get<engine::BoxCollider>();
    if (longPressCollider) {
        // The touch tests use these copies and not the collider, so they still work once it is
        // off, and a later change of its size does not reach them.
        size = longPressCollider->size;
        touchAreaOffset = longPressCollider->center;
        if (noColliderMode) longPressCollider->set_enabled(false);
    }
    // With a collider, an area set before this point has just been overwritten, so callers can
    // wait for IsStartEnd before they call SetArea.
    isStartEnd = true;
}

void UIButtonLongPress::OnUpdate() {
    // The touch is read first, so that a press or release counts in the same update.
    if (noColliderMode) ReadGlobalTouch();
    StepState();
}

void UIButtonLongPress::SetArea(const Rect& area, bool directCoord) {
    size = {area.width, area.height, size.z};
    touchAreaOffset = {area.center(), touchAreaOffset.z};
    isDirectCoordMode = directCoord;
}

Rect UIButtonLongPress::GetArea() const {
    return {touchAreaOffset.x - size.x * 0.5f, touchAreaOffset.y - size.y * 0.5f, size.x, size.y};
}

void UIButtonLongPress::SetNoColliderMode(bool on) {
    noColliderMode = on;
    if (longPressCollider) longPressCollider->set_enabled(!on);
}

void UIButtonLongPress::EndPress() {
    status = LongPressState::Idling;
    isPressStart = false;
}

bool UIButtonLongPress::UpdateOnPress(Vec2 touchPos) const {
    if (isDirectCoordMode) {
        // Taking off the whole size, not half, moves the centre to the corner. SetArea with x 80,
        // y 40, width 40 and height 20 stores the centre (100, 50); the area tested here runs from
        // (60, 30) to (100, 50), around (80, 40).
        const Vec3 corner = touchAreaOffset - size + _posOffset;
        return Rect{corner.x, corner.y, size.x, size.y}.Contains(touchPos);
    }
    // Here the area follows the object. It is built in the interface's coordinates and then
    // converted to real screen pixels, because touchPos is given in those.
    const Vec3 corner = object().position() + touchAreaOffset + _posOffset - size * 0.5f;
    Rect area{corner.x, corner.y, size.x, size.y};
    area = TouchInputEventBase::AdjustPos(area, true);
    return TouchInputEventBase::ConvertBaseToRealRect(TouchInputEventBase::ConvertAxisGUIToStage(area))
        .Contains(touchPos);
}

void UIButtonLongPress::OnPress(bool isPressed) {
    isPressStart = isPressed && UpdateOnPress(engine::UICamera::lastTouchPosition);
    // A press outside the area resets the state just as a release does.
    if (!isPressStart) EndPress();
}

void UIButtonLongPress::OnDrag(Vec2) {
    if (isPressStart) KeepHoldingIf(engine::UICamera::lastTouchPosition, engine::UICamera::currentTouch().totalDelta);
}

void UIButtonLongPress::KeepHoldingIf(Vec2 touchPos, Vec2 movement) {
    // Each axis has its own limit, so with limits of 50 a movement of (40, 40) still holds.
    // Leaving the area ends the press for good: coming back does not resume it, only a new press
    // does.
    if (std::abs(movement.x) > threshold.x || std::abs(movement.y) > threshold.y || !UpdateOnPress(touchPos))
        EndPress();
}

bool UIButtonLongPress::IsCoveredAt(Vec2 touchPos) const {
    const auto hit = engine::UICamera::Raycast(touchPos);
    // Something with a greater z than this object takes the touch, except an object named
    // AnyTouch. This check is needed because the global touch state does not tell what lies under
    // the finger.
    return hit && hit->object().name != "AnyTouch" && hit->object().position().z > object().position().z;
}

void UIButtonLongPress::ReadGlobalTouch() {
    const auto input = GameInputManager::Get();
    if (!input || !input->IsAnywherePress()) return EndPress();
    // Only the point where the touch began can start a press, so a finger that slides in from
    // outside does not count.
    if (input->IsAnywhereNewPress() && !isPressStart) {
        const Vec2 start = input->GetBeginTouchPos();
        if (!UpdateOnPress(start) || IsCoveredAt(start)) return EndPress();
        noColliderModeFirstTouchPos = start;
        isPressStart = true;
    }
    const Vec2 now = input->GetNowTouchPos();
    // The distance is measured from the first touch, like totalDelta in OnDrag, so the threshold
    // limits the whole movement and not that of one frame.
    KeepHoldingIf(now, now - noColliderModeFirstTouchPos);
}

void UIButtonLongPress::StepState() {
    const float now = engine::clock::RealTime();
    // Each update takes at most one step, so even with whenPressSec at 0 the first call waits for
    // a later update.
    if (status == LongPressState::Idling && isPressStart) {
        startSec = now;
        status = LongPressState::WaitStart;
    } else if (status == LongPressState::WaitStart && now - startSec > whenPressSec) {
        pressSec = now;
        prevCountUpTime = 0.0f;
        status = LongPressState::CountUp;  // before the call, which may end the press
        StartInvoke();
    } else if (status == LongPressState::CountUp) {
        StepCount(now - pressSec);
    }
}

void UIButtonLongPress::StepCount(float elapsed) {
    // The end is tested before the interval, so the stop call replaces a count due at the same
    // time. With countUpSec 1 and intervalSec 0.5 there is one count at about 0.5 seconds, then
    // the stop at 1.
    if (elapsed >= countUpSec) {
        PlayCountSe();
        CountStopInvoke();
        status = LongPressState::End;
    } else if (elapsed >= prevCountUpTime + intervalSec) {
        // Storing the real time and not the planned one means that a late frame shifts the later
        // counts instead of bunching them.
        prevCountUpTime = elapsed;
        PlayCountSe();
        CountUpInvoke();
    }
    // Switching the collider off elsewhere cuts the count short without CountStopInvoke. In
    // noColliderMode it is off on purpose, so it says nothing there.
    if (!noColliderMode && longPressCollider && !longPressCollider->enabled()) status = LongPressState::End;
}

void UIButtonLongPress::StartInvoke() { InvokeByName(scriptWithMethodToInvoke, methodToInvoke, delay); }

void UIButtonLongPress::CountUpInvoke() {
    if (countUpMono) countUpMono->CallLater(countUpInvoke, countDelay);
}

void UIButtonLongPress::CountStopInvoke() {
    if (countStopMono) countStopMono->CallLater(countStopInvoke, countStopDelay);
}

void UIButtonLongPress::PlayCountSe() const { GUISound::PlaySystemSe(countSe); }

}  // namespace kx
