/*
 * Receives presses, drags and clicks on UI objects and turns them into calls by name. A TouchParam
 * holds such a call; AnyTouchInput plays one for each armed type after a tap, and
 * PartyMemberTouchInput plays its own on a click. Relays send their presses and drags to another
 * object, and a shared flag lets AnyTouchInput tell a relayed tap from a direct one. Both box
 * owners switch their collider off at the start, and it has to be enabled afterwards.
 */
#include "app/input/touch_receivers.hpp"

#include "app/input/touch_input_event_base.hpp"
#include "engine/ui/ui_touch.hpp"
#include "sound/front/gui_sound.hpp"
#include "sound/front/system_se_call.hpp"

namespace kx {

void TouchParam::Describe(engine::Class<TouchParam>& c) {
    c.Field("scriptWithMethodToInvoke", &TouchParam::scriptWithMethodToInvoke);
    c.Field("methodToInvoke", &TouchParam::methodToInvoke);
    c.Field("delay", &TouchParam::delay);
}

void TouchParam::Play() const {
    if (!scriptWithMethodToInvoke) return;
    // A delayed call goes to the component itself, an immediate one to its whole object as a
    // message.
    if (delay != 0.0f) {
        scriptWithMethodToInvoke->CallLater(methodToInvoke, delay);
    } else {
        scriptWithMethodToInvoke->object().Send(std::string(methodToInvoke));
    }
}

void AnyTouchInput::Describe(engine::Class<AnyTouchInput>& c) {
    c.Base<UIControl>();
    c.Field("touchParam", &AnyTouchInput::touchParam);
    // Relays send "OnPress" and "OnDrag" by name, so these strings have to match theirs.
    c.Operation("OnPress", &AnyTouchInput::OnPress);
    c.Operation("OnDrag", &AnyTouchInput::OnDrag);
    c.Operation("PlayInvoke", &AnyTouchInput::PlayInvoke);
}

void AnyTouchInput::OnStart() {
    box = object().Get<engine::BoxCollider>();
    box->set_enabled(false);
    // A tap anywhere: beside, or above and below, the layout too where the screen has another shape.
    if (!object().Get<engine::UIReachesPastView>()) object().Add<engine::UIReachesPastView>();
    CoverWholeScreen();
    enableBoxCollider = false;
    // Types armed before the start are forgotten here.
    touchTypeStatus = 0;
    ClearTap();
}

void AnyTouchInput::EnableAnyTouchInput(bool on, TouchType type) {
    // None and Num are no index of touchParam, so they change no bit. With both types armed the
    // status is 3; disarming Balloon leaves 2, and the collider stays on.
    if (engine::HasIndex(touchParam, type)) {
        const int bit = 1 << static_cast<int>(type);
        touchTypeStatus = on ? touchTypeStatus | bit : touchTypeStatus & ~bit;
    }
    const bool armed = touchTypeStatus != 0;
    // Goes on only when the first type is armed or the last disarmed.
    if (!box || std::exchange(enableBoxCollider, armed) == armed) return;
    if (armed) {
        ClearTap();
        CoverWholeScreen();
    }
    box->set_enabled(armed);
}

void AnyTouchInput::PlayInvoke() {
    for (int type = 0; type < engine::Count(touchParam); ++type) {
        // The status is read again for each type, so one that an earlier call disarmed is skipped.
        if (touchTypeStatus >> type & 1) touchParam[type].Play();
    }
}

void AnyTouchInput::OnPress(bool pressed) {
    if (pressed) {
        isPressTrue |= !mBlockInputCounter.IsBlock();
        return;
    }
    // The block is checked at press and at release. Movement adds up without sign, so 10 pixels
    // out and 10 back count as 20 and are no tap. This has to be worked out before ClearTap wipes
    // it.
    const bool tapped = isPressTrue && !mBlockInputCounter.IsBlock() && glm::length(integratingMove) <= touchMoveLimit;
    ClearTap();
    if (!tapped) return;
    // The old value is put back afterwards, so a nested tap does not disturb the outer one.
    // Delayed calls run after that and do not see the flag.
    const bool outer = std::exchange(s_playingRelayed, RelayMessageBase::Forwarding());
    PlayInvoke();
    s_playingRelayed = outer;
}

void AnyTouchInput::CoverWholeScreen() {
    const Rect screen = TouchInputEventBase::WholeScreenInGUI();
    const Vec3 local = object().localPosition();
    // The box's centre is relative to the object, so its position is taken off: an object at x 100
    // needs -100 to centre on 0.
    box->center = {screen.center().x - local.x, screen.center().y - local.y, 0.0f};
    box->size = {screen.width, screen.height, 1.0f};
}

void AnyTouchInput::ClearTap() {
    isPressTrue = false;
    integratingMove = Vec2();
}

void PartyMemberTouchInput::Describe(engine::Class<PartyMemberTouchInput>& c) {
    c.Base<UIControl>();
    c.Operation("OnClick", &PartyMemberTouchInput::OnClick);
}

void PartyMemberTouchInput::OnStart() {
    box = object().Get<engine::BoxCollider>();
    box->set_enabled(enableBoxCollider = false);
    SetCollider(Vec3(), Vec3());
    // A call set before the start is lost.
    call = {};
}

void PartyMemberTouchInput::EnableCollider(bool enable) {
    // Before the start there is no box, and the request is not remembered.
    if (box && std::exchange(enableBoxCollider, enable) != enable) box->set_enabled(enable);
}

void PartyMemberTouchInput::SetCollider(Vec3 center, Vec3 size) {
    if (!box) return;
    box->center = center;
    box->size = size;
}

void PartyMemberTouchInput::OnClick() {
    if (mBlockInputCounter.IsBlock()) return;
    call.Play();
    // The sound plays even when the call has no target.
    GUISound::PlaySystemSe(SystemSeCall::SY_OK);
}

void RelayMessageBase::Describe(engine::Class<RelayMessageBase>& c) {
    c.Base<UIControl>();
    c.Field("target", &RelayMessageBase::target);
    c.Operation("OnPress", &RelayMessageBase::OnPress);
    c.Operation("OnDrag", &RelayMessageBase::OnDrag);
}

void RelayMessageBase::Forward(std::string_view message, const engine::Argument& argument) {
    if (!TakesInput() || !target) return;
    // Set only while the target handles the message, then restored, so one relay may feed another.
    const bool outer = std::exchange(s_forwarding, true);
    target->Send(message, argument);
    s_forwarding = outer;
}

}  // namespace kx
