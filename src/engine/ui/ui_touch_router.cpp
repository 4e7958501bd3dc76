#include "engine/ui/ui_touch_router.hpp"

#include "engine/core/trace.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_touch.hpp"

namespace engine {
namespace {

using input::TouchPhase;

Link<Object> ObjectAt(Vec2 screenPoint) {
    const auto collider = UICamera::Raycast(screenPoint);
    return collider ? Link(&collider->object()) : UICamera::fallThrough;
}

/// The field and the panels that stand behind every control (the camera's drag area), which are there before the
/// buttons and balloons come back over them.
bool IsBackground(const Link<Object>& object) {
    return !object || object == UICamera::fallThrough || StandsBehind(*object);
}

/// What takes up a drag that went down before it was back: what stands behind every control and takes the drags that
/// miss them (the camera's drag area), and the drag areas in front of the field marked so (the camera's bar).
bool TakesDrags(const Link<Object>& object) {
    return object && object != UICamera::fallThrough &&
           (StandsBehind(*object) || object->Get<UITakesLateDrags>() != nullptr);
}

/// Whether a drag that began that frame may still be taken up by a drag area that comes back under it: over the frames
/// in which the field's controls come back once a window over the field has closed.
bool MayStillBeTakenUp(int beganFrame) { return clock::FrameCount() - beganFrame <= UICamera::kHeldTouchFrames; }

/// Whether the drag area that a drag went to has gone from the screen under it while it may still be taken up, as the
/// field's parts are put away for a frame between a window over the field and the talk that closes after it. The drag
/// waits for it to come back, and goes on from where the finger was as it went: what came before it has turned the
/// camera already.
bool LeftUnderDrag(const UITouch& touch, Vec2 fingerAt) {
    return (!touch.mayClick || fingerAt != touch.pressPos) && TakesDrags(touch.pressed) &&
           !touch.pressed->activeInScene() && MayStillBeTakenUp(touch.pressFrame);
}

bool InSameGroup(const Object& a, const Object& b) {
    const auto first = a.GetInParents<UIColliderGroup>(), second = b.GetInParents<UIColliderGroup>();
    return first && second && first->id == second->id;
}

bool FollowsFinger(const UITouch& touch) {
    if (!touch.pressed || !touch.current) return false;
    return touch.current == touch.pressed || touch.pressed == UICamera::fallThrough ||
           InSameGroup(*touch.pressed, *touch.current);
}

// A finger that stayed where it went down and is lifted once the control it pressed has been carried from under it,
// as a balloon that the easing camera moves, still means that control while it can be touched. One emptied, switched
// off or gone from the screen in the meantime is not for a tap any more.
bool CarriedFromUnder(const UITouch& touch) {
    if (!touch.pressed || touch.pressed == UICamera::fallThrough || !touch.mayClick) return false;
    const UICamera::Reach reach = UICamera::ReachOf(touch.pressed->Get<BoxCollider>(), touch.pos);
    return reach.touchable && !reach.under;
}

std::string_view NameOf(const Link<Object>& object) {
    if (!object) return "nothing";
    return object == UICamera::fallThrough ? "the field" : std::string_view(object->name);
}

// The locks that keep a touch from pressing or clicking, as the trace names them.
std::string Blocks() {
    return fmt::format("locks {}, system blocks {:#x}{}", UICamera::GetLockCount(), UICamera::GetSystemBlockStatus(),
                       UICamera::IsFadeBlockInput() ? ", faded" : "");
}

/// The lift of `touch`, now, which goes on the run of quick taps of the lift before it when it is a second tap of it.
UITouchLift LiftAfter(const UITouchLift& before, const UITouch& touch) {
    UITouchLift lift{.pressPosition = touch.fingerDownPos,
                     .pressTime = touch.fingerDownTime,
                     .liftTime = clock::RealTime(),
                     .pressSawFrame = touch.pressSawFrame,
                     .liftFrame = clock::FrameCount()};
    const bool second = before.liftTime > 0.0f && lift.pressTime > before.pressTime &&
                        lift.pressTime - before.liftTime <= UICamera::kDoubleClickSec &&
                        glm::distance(lift.pressPosition, before.pressPosition) <= UICamera::ClickSlopPixels();
    lift.run = second ? before.run : before.run + 1;
    return lift;
}

}  // namespace

void UITouchRouter::HoldBlockedTaps(int frames) {
    m_holdUntilFrame = std::max(m_holdUntilFrame, clock::FrameCount() + frames);
}

void UITouchRouter::Hold(const input::Touch& raw) {
    m_held = KeptTouch{
        .id = raw.id, .position = raw.position, .downPosition = raw.position, .beganFrame = clock::FrameCount()};
    trace::Line(trace::Channel::Ui, "touch {} held at {:.0f},{:.0f} until input is free", raw.id, raw.position.x,
                raw.position.y);
}

void UITouchRouter::Follow(std::optional<KeptTouch>& kept) {
    if (!kept || kept->lifted) return;
    const auto all = input::Touches();
    const auto raw = std::ranges::find(all, kept->id, &input::Touch::id);
    // A finger gone without its end being seen was lifted where it was last.
    kept->lifted = raw == all.end() || raw->phase == TouchPhase::Ended;
    if (raw != all.end()) kept->position = raw->position;
}

void UITouchRouter::DeliverHeld(bool now) {
    Follow(m_held);
    if (!m_held) return;
    const bool late = now || clock::FrameCount() - m_held->beganFrame >= UICamera::kHeldTouchFrames;
    if (UICamera::BlockInput()) {
        if (late) {
            trace::Line(trace::Channel::Ui, "touch {} held too long, dropped ({})", m_held->id, Blocks());
            m_held.reset();
        }
        return;
    }
    // A finger that has moved off where it went down drags rather than taps, and waits for no button or balloon: it
    // goes from there as soon as anything stands where it went down, as the camera's drag area does once it is back,
    // and turns the camera as far as it has come.
    const float moved = glm::distance(m_held->position, m_held->downPosition);
    const bool dragged = moved > UICamera::ClickSlopPixels();
    // One that has moved less than that on a drag area that is back, as the camera's bar, has begun to drag it, and
    // goes from where it went down too, so that none of its way is lost.
    const bool nudged = !dragged && moved > 0.0f && TakesDrags(ObjectAt(m_held->downPosition));
    const Vec2 pressAt = dragged || nudged ? m_held->downPosition : m_held->position;
    const Link<Object> under = ObjectAt(pressAt);
    if (!late && (dragged ? !under : IsBackground(under))) return;
    const KeptTouch held = *std::exchange(m_held, std::nullopt);
    UITouch& touch = m_touches[held.id];
    if (touch.down) return;
    touch.delta = {};
    touch.pos = pressAt;
    touch.current = under;
    UICamera::currentTouchID = held.id;
    UICamera::lastTouchPosition = pressAt;
    trace::Line(trace::Channel::Ui, "touch {} held {} frames goes to {}{}{}", held.id,
                clock::FrameCount() - held.beganFrame, NameOf(under), dragged ? ", dragged" : "",
                held.lifted ? ", lifted" : "");
    // It is for what is on the screen now, which it waits for.
    Press(touch, std::nullopt);
    if (!held.lifted) return;
    if (dragged || nudged) {
        touch.delta = held.position - touch.pos;
        touch.pos = held.position;
        touch.current = ObjectAt(held.position);
        touch.totalDelta = touch.pos - touch.pressPos;
        touch.mayClick = !dragged;
        UICamera::lastTouchPosition = held.position;
        Drag(touch);
    }
    Release(touch, false);
}

void UITouchRouter::TakeUpDrag(UITouch& touch, const Link<Object>& taker) {
    trace::Line(trace::Channel::Ui, "drag {} frames old taken up by {}", clock::FrameCount() - touch.pressFrame,
                NameOf(taker));
    touch.pressed = taker;
    UICamera::lastTouchPosition = touch.pressPos;
    Notify(taker, "OnPress", true);
    UICamera::lastTouchPosition = touch.pos;
    touch.delta = touch.pos - touch.pressPos;
}

void UITouchRouter::DeliverWaitingDrag() {
    if (!m_waitingDrag) return;
    Follow(m_waitingDrag);
    const KeptTouch& waiting = *m_waitingDrag;
    UITouch& touch = m_touches[waiting.id];
    // A finger down again under its number is a touch of its own.
    if (touch.down || !MayStillBeTakenUp(waiting.beganFrame)) {
        m_waitingDrag.reset();
        return;
    }
    if (UICamera::BlockInput()) return;
    if (glm::distance(waiting.position, waiting.downPosition) <= UICamera::ClickSlopPixels()) return;
    const Link<Object> taker = ObjectAt(waiting.downPosition);
    if (!TakesDrags(taker)) return;
    const KeptTouch drag = *std::exchange(m_waitingDrag, std::nullopt);
    touch.down = true;
    touch.mayClick = false;
    touch.pressPos = drag.downPosition;
    touch.pos = drag.position;
    touch.totalDelta = touch.pos - touch.pressPos;
    touch.current = ObjectAt(touch.pos);
    touch.pressTime = touch.fingerDownTime;
    touch.pressSawFrame = clock::FrameOnShowAt(touch.pressTime);
    touch.pressFrame = drag.beganFrame;
    UICamera::currentTouchID = drag.id;
    TakeUpDrag(touch, taker);
    Drag(touch);
    // One still down drags on from here as any other.
    if (drag.lifted) Release(touch, false);
}

void UITouchRouter::RouteTouches() {
    DeliverHeld();
    DeliverWaitingDrag();
    const auto all = input::Touches();
    bool markedSeen = false;
    for (const input::Touch& raw : all.first(std::min<size_t>(all.size(), UICamera::touchMax))) {
        const Link<Object> under = ObjectAt(raw.position);
        const UITouch& touch = m_touches[raw.id];
        const Link<Object> concerned = touch.down && touch.pressed ? touch.pressed : under;
        const bool marked = concerned && concerned->GetInParents<UIMultiTouchOk>();
        const bool exclusive = concerned && !marked;
        if (exclusive && markedSeen) continue;

        const Link<Object> recorded = raw.phase == TouchPhase::Ended ? concerned : under;
        if (recorded) UICamera::GetRayHitInf().SetRayHitObject(raw.id, recorded, {raw.position, 0.0f});
        Handle(raw, under);
        if (exclusive) break;
        markedSeen |= marked;
    }
    ReleaseEndedTouches();
}

void UITouchRouter::ReleaseEndedTouches() {
    for (auto& [id, touch] : m_touches) {
        const auto held = [id = id](const input::Touch& raw) { return raw.id == id && raw.phase != TouchPhase::Ended; };
        if (std::ranges::any_of(input::Touches(), held)) continue;
        if (touch.down) {
            UICamera::currentTouchID = id;
            UICamera::NoteLift(LiftAfter(UICamera::lastLift, touch));
            Release(touch, true);
        }
        Hover(touch, nullptr);
    }
}

bool UITouchRouter::IsHovered(const Object& object) const {
    return std::ranges::any_of(m_touches, [&](const auto& entry) { return entry.second.hovered == &object; });
}

bool UITouchRouter::IsPressed(const Object& object) const {
    return std::ranges::any_of(m_touches,
                               [&](const auto& entry) { return entry.second.down && entry.second.pressed == &object; });
}

void UITouchRouter::HandOverPress(const Object& from, const Link<Object>& to) {
    for (auto& [id, touch] : m_touches) {
        if (!touch.down || touch.pressed != &from) continue;
        trace::Line(trace::Channel::Ui, "the press of {} goes over to {}", NameOf(touch.pressed), NameOf(to));
        // The one let go looks released and the one taken up pressed, as if the finger had gone down on it.
        const Link<Object> before = std::exchange(touch.pressed, to);
        Notify(before, "OnPress", false);
        Notify(to, "OnPress", true);
    }
}

void UITouchRouter::Handle(const input::Touch& raw, const Link<Object>& under) {
    UITouch& touch = m_touches[raw.id];
    if (touch.down && LeftUnderDrag(touch, raw.position)) {
        trace::Line(trace::Channel::Ui, "{} goes from under the drag at {:.0f},{:.0f}", NameOf(touch.pressed),
                    touch.pos.x, touch.pos.y);
        touch.pressed = nullptr;
        touch.pressPos = touch.pos;
    }
    touch.delta = raw.phase == TouchPhase::Began ? Vec2() : raw.position - touch.pos;
    touch.pos = raw.position;
    touch.current = under;
    UICamera::currentTouchID = raw.id;
    UICamera::lastTouchPosition = raw.position;

    const bool began = raw.phase == TouchPhase::Began;
    const bool blocked = UICamera::BlockInput();
    if (blocked && (began || raw.phase == TouchPhase::Ended)) {
        trace::Line(trace::Channel::Ui, "touch {} {} on {} while blocked ({})", raw.id, began ? "began" : "ended",
                    NameOf(under), Blocks());
    }
    Hover(touch, UICamera::reportHover && !blocked ? under : nullptr);
    if (began) {
        touch.fingerDownPos = raw.position;
        touch.fingerDownTime = std::min(raw.downAt.value_or(clock::RealTime()), clock::RealTime());
    }
    if (raw.phase == TouchPhase::Ended) UICamera::NoteLift(LiftAfter(UICamera::lastLift, touch));
    // Through a hold, a touch that input would drop, or that finds nothing but the background yet, waits for what
    // comes.
    const bool holds = began && !m_held && clock::FrameCount() <= m_holdUntilFrame && (blocked || IsBackground(under));
    if (holds) Hold(raw);
    if (began && blocked && !holds && !m_waitingDrag) {
        m_waitingDrag = KeptTouch{
            .id = raw.id, .position = raw.position, .downPosition = raw.position, .beganFrame = clock::FrameCount()};
    }
    // A finger that goes down after the held one was lifted, under the same number, is a touch of its own: the held
    // one has its say first.
    if (began && !holds && m_held && m_held->id == raw.id && m_held->lifted) {
        DeliverHeld(true);
        touch.pos = raw.position;
        touch.current = under;
        UICamera::currentTouchID = raw.id;
        UICamera::lastTouchPosition = raw.position;
    }
    if (m_held && m_held->id == raw.id) return;
    if (began && !blocked) Press(touch, raw.downAt);
    if (!touch.down) return;

    touch.totalDelta = touch.pos - touch.pressPos;
    if (glm::length(touch.totalDelta) > UICamera::ClickSlopPixels()) touch.mayClick = false;
    // A drag pressed on nothing goes to the drag area that has come back under where it went down since.
    const bool mayBeTakenUp = !blocked && !touch.pressed && !touch.mayClick && MayStillBeTakenUp(touch.pressFrame);
    const Link<Object> taker = mayBeTakenUp ? ObjectAt(touch.pressPos) : nullptr;
    const bool takenUp = TakesDrags(taker);
    if (takenUp) TakeUpDrag(touch, taker);
    if (raw.phase == TouchPhase::Ended) {
        if (takenUp) Drag(touch);
        // Lifted before that, it waits for it a few frames more.
        if (mayBeTakenUp && !takenUp && !m_waitingDrag) {
            m_waitingDrag = KeptTouch{.id = raw.id,
                                      .position = touch.pos,
                                      .downPosition = touch.pressPos,
                                      .beganFrame = touch.pressFrame,
                                      .lifted = true};
        }
        Release(touch, blocked);
    } else if (!blocked && touch.delta != Vec2()) {
        Drag(touch);
    }
}

void UITouchRouter::Press(UITouch& touch, std::optional<float> downAt) {
    touch.pressPos = touch.pos;
    // A finger is timed from when it went down, which may lie inside the last frame, while a picture that had not
    // yet been shown was being made; a host that cannot tell times it by this frame.
    touch.pressTime = std::min(downAt.value_or(clock::RealTime()), clock::RealTime());
    touch.pressSawFrame = clock::FrameOnShowAt(touch.pressTime);
    touch.pressFrame = clock::FrameCount();
    touch.totalDelta = {};
    touch.pressed = touch.current;
    touch.down = touch.mayClick = true;
    trace::Line(trace::Channel::Ui, "press {} at {:.0f},{:.0f}, down {:.3f} s ago over the picture of frame {}",
                NameOf(touch.pressed), touch.pos.x, touch.pos.y, clock::RealTime() - touch.pressTime,
                touch.pressSawFrame);
    NotifyAndCopy(touch.pressed, "OnPress", true);
}

void UITouchRouter::Drag(UITouch& touch) {
    if (touch.current != touch.pressed) Notify(touch.pressed, "OnMove", false);
    NotifyAndCopy(touch.pressed, "OnDrag", touch.delta);
    if (FollowsFinger(touch)) Notify(touch.current, "OnMove", true);
}

void UITouchRouter::Release(UITouch& touch, bool blocked) {
    UICamera::liftedTouchPressTime = touch.pressTime;
    UICamera::liftedTouchSawFrame = touch.pressSawFrame;
    const bool carried = touch.current != touch.pressed && CarriedFromUnder(touch);
    const bool stillOver = touch.current == touch.pressed || carried;
    const bool flicked = glm::length(touch.totalDelta) >= UICamera::flickLength &&
                         clock::RealTime() - touch.pressTime <= UICamera::flickSec;
    if (flicked && !blocked) Notify(touch.pressed, "OnFlick", FlickDirectionOf(touch.totalDelta));
    if (touch.current != touch.pressed && !carried) Notify(touch.pressed, "OnReleaseOff");
    NotifyAndCopy(touch.pressed, "OnPress", false);
    const bool clicks = stillOver && touch.mayClick && !flicked && !blocked;
    if (trace::On(trace::Channel::Ui)) {
        trace::Line(trace::Channel::Ui, "release {} over {} after {:.3f} s, moved {:.0f} px: {}", NameOf(touch.pressed),
                    NameOf(touch.current), clock::RealTime() - touch.pressTime, glm::length(touch.totalDelta),
                    clicks && carried ? "a click, carried from under the finger"
                    : clicks          ? "a click"
                    : !stillOver      ? "no click, off what it pressed"
                    : !touch.mayClick ? "no click, moved too far"
                    : flicked         ? "no click, a flick"
                                      : "no click, blocked");
    }
    if (clicks) Click(touch.pressed);
    touch.down = false;
    touch.pressed = nullptr;
}

void UITouchRouter::Click(const Link<Object>& target) {
    const bool second = target == m_lastClicked && clock::RealTime() - m_lastClickTime <= UICamera::kDoubleClickSec;
    m_lastClicked = second ? nullptr : target;
    m_lastClickTime = clock::RealTime();
    if (!target || target == UICamera::fallThrough) ++UICamera::clicksOnNothing;
    NotifyAndCopy(target, "OnClick");
    if (second) Notify(target, "OnDoubleClick");
}

void UITouchRouter::Hover(UITouch& touch, const Link<Object>& target) {
    const Link<Object> before = std::exchange(touch.hovered, target);
    if (before == target) return;
    if (before) before->Send("OnHover", false);
    if (target) target->Send("OnHover", true);
}

void UITouchRouter::Notify(const Link<Object>& target, std::string_view message, const Argument& argument) {
    if (!target) return;
    ++UICamera::countNotify;
    target->Send(message, argument);
}

void UITouchRouter::NotifyAndCopy(const Link<Object>& target, std::string_view message, const Argument& argument) {
    Notify(target, message, argument);
    if (UICamera::genericEventHandler != target) Notify(UICamera::genericEventHandler, message, argument);
}

}  // namespace engine
