/*
 * Turns touch events into the on, off or disabled state of a grouped button and shows that state
 * through sprite, tween colours and transitions. The input handlers lead to UpdateHoldParam or
 * ResetHoldParam, and a new hold switches the value on through SetValue. SetValue stores the
 * value, switches the rest of the group off, refreshes the look through SetButtonState and
 * ShowState, and then reports a change. OnStart joins the group and OnDestroy leaves it; members
 * reach each other through the group's button list.
 */
#include "ui/framework/ui_radio_button.hpp"

#include "app/input/touch_input_event_base.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_camera.hpp"
#include "sound/front/gui_sound.hpp"

namespace kx {
namespace {

using State = UIRadioButton::CONTROL_STATE;

/// For two different looks.
UIRadioButtonTrigger TransitionOf(State from, State to) {
    using enum UIRadioButtonTrigger;
    if (to == State::True) return from == State::False ? True_From_False : True_From_Disabled;
    if (to == State::False) return from == State::True ? False_From_True : False_From_Disabled;
    return from == State::True ? Disabled_From_True : Disabled_From_False;
}

}  // namespace

std::span<const engine::EnumName<UIRadioButton::InputTrigger>> EnumNames(UIRadioButton::InputTrigger) {
    using enum UIRadioButton::InputTrigger;
    // Static storage, because the returned span points at these entries instead of copying them.
    static constexpr engine::EnumName<UIRadioButton::InputTrigger> kNames[] = {{"OnHold", OnHold},
                                                                               {"OnClick", OnClick}};
    return kNames;
}

void UIRadioButton::ColorFromTo::Describe(engine::Class<ColorFromTo>& c) {
    c.Field("from", &ColorFromTo::from);
    c.Field("to", &ColorFromTo::to);
}

void UIRadioButton::Describe(engine::Class<UIRadioButton>& c) {
    using Self = UIRadioButton;
    c.Field("trigger", &Self::trigger);
    c.Field("target", &Self::target);
    c.Field("trueSprite", &Self::trueSprite);
    c.Field("falseSprite", &Self::falseSprite);
    c.Field("disabledSprite", &Self::disabledSprite);
    c.Field("usePixelPerfect", &Self::usePixelPerfect);
    c.Field("tweenColorLoopAnime", &Self::tweenColorLoopAnime);
    c.Field("targetTweenColor", &Self::targetTweenColor);
    c.Field("trueColor", &Self::trueColor);
    c.Field("falseColor", &Self::falseColor);
    c.Field("disabledColor", &Self::disabledColor);
    c.Field("HoldSeTrueFromFalse", &Self::HoldSeTrueFromFalse);
    c.Field("CancelSEReleaseOff", &Self::CancelSEReleaseOff);
    c.Field("soundOnTwiceTap", &Self::soundOnTwiceTap);
    // Bound to the member itself, so writing the field does not run set_controlIsEnabled; OnStart
    // picks the value up through WantedState.
    c.Field("controlIsEnabled", &Self::m_controlIsEnabled);
    c.Field("useParentForGrouping", &Self::useParentForGrouping);
    c.Field("radioGroup", &Self::radioGroup);
    c.Field("defaultValue", &Self::defaultValue);
    c.Field("data", &Self::data);
    c.Operation("OnPress", &Self::OnPress);
    c.Operation("OnClick", &Self::OnClick);
    c.Operation("OnMove", &Self::OnMove);
    c.Operation("OnReleaseOff", &Self::OnReleaseOff);
}

void UIRadioButton::OnCreate() {
    // Filed by trigger, so that ShowState can play the whole list that belongs to one change of
    // state.
    for (const auto& transition : object().GetAll<RadioButtonTransitionObject>()) {
        engine::At(transitionList, transition->trigger).push_back(transition);
    }
    btnValue = defaultValue;
}

void UIRadioButton::OnEnable() {
    // SetButtonState kept state up to date while the object was inactive, so this call normally
    // finds no difference and applies sprite and colours without a transition.
    if (std::exchange(stateChangeWhileDeactivated, false)) SetButtonState();
}

void UIRadioButton::OnStart() {
    if (!target) target = object().GetInTree<engine::UISprite>();
    // Must come before SetValue, because SetButtonState returns early without it.
    m_started = true;
    state = WantedState();
    SetValue(btnValue, true);
    const auto parent = object().parent();
    // An id passed to SetGroup before the start survives only through radioGroup, so it is
    // replaced when the parent is used for grouping.
    SetGroup(useParentForGrouping && parent ? RadioButtonGroup::IdOf(*parent) : radioGroup);
}

void UIRadioButton::SetGroup(int groupID) {
    LeaveGroup();
    radioGroup = groupID;
    group = RadioButtonGroup::GetGroup(groupID);
    group->buttons.emplace_back(this);
    // If two buttons start switched on, the later one to join wins: A joins and stays on, then B
    // joins and switches A off.
    if (btnValue) PopOtherButtonsInGroup();
}

void UIRadioButton::LeaveGroup() {
    // Clearing the member first makes a repeated call return at once, while the local reference
    // keeps the group alive for the steps below.
    const auto left = std::exchange(group, nullptr);
    if (!left) return;
    std::erase(left->buttons, this);
    // Nobody can name the group of a parent that is gone, so an empty group would stay for ever.
    if (left->buttons.empty() && RadioButtonGroup::SearchGroup(left->groupID) == left) {
        RadioButtonGroup::DestroyRadioButtonGroup(left->groupID);
    }
}

std::vector<Link<UIRadioButton>> UIRadioButton::OtherMembers() const {
    // A copy, so that callbacks which join or leave the group do not disturb a loop over the
    // result.
    auto others = group ? group->buttons : std::vector<Link<UIRadioButton>>();
    std::erase(others, this);
    return others;
}

void UIRadioButton::PopOtherButtonsInGroup() {
    for (const auto& other : OtherMembers()) {
        // SetValue comes back to this method only for true, so switching a member off does not go
        // round the group again.
        if (other) other->set_Value(false);
    }
}

void UIRadioButton::SetValue(bool val, bool suppressTransition) {
    const bool before = std::exchange(btnValue, val);
    if (val) PopOtherButtonsInGroup();
    SetButtonState(suppressTransition);
    // Compares the current value, not val: if a callback of another member has switched this
    // button off again, the nested call has reported that and the outer one, back at its old
    // value, stays silent.
    if (btnValue != before) changeDelegate(*this);
}

State UIRadioButton::WantedState() const {
    if (!m_controlIsEnabled) return State::Disabled;
    return btnValue ? State::True : State::False;
}

void UIRadioButton::SetButtonState(bool suppressTransition) {
    if (!m_started) return;
    const State previous = std::exchange(state, WantedState());
    if (object().activeInScene()) {
        ShowState(previous, suppressTransition);
    } else {
        stateChangeWhileDeactivated = true;
    }
}

void UIRadioButton::set_controlIsEnabled(bool enable) {
    m_controlIsEnabled = enable;
    enable ? SetButtonState() : DisableMe();
}

// Leaves m_controlIsEnabled alone, so after a direct call the next SetButtonState can bring the on
// or off look back. Unlike SetButtonState it shows the look at once, even before the start or on
// an inactive object.
void UIRadioButton::DisableMe() { ShowState(std::exchange(state, State::Disabled), false); }

void UIRadioButton::ShowState(State previous, bool suppressTransition) {
    ChanageSTATESprite(state);
    SetTweenColor(state == State::Disabled ? disabledColor : state == State::True ? trueColor : falseColor);
    // Sprite and colours are reapplied even without a change, but a transition needs two different
    // states, as TransitionOf has no entry for equal ones.
    if (suppressTransition || previous == state) return;
    for (const auto& transition : engine::At(transitionList, TransitionOf(previous, state))) {
        if (transition) transition->PlayTransition();
    }
}

void UIRadioButton::SetTweenColor(const ColorFromTo& colors) {
    if (!tweenColorLoopAnime || !targetTweenColor) return;
    targetTweenColor->from = colors.from;
    targetTweenColor->to = colors.to;
}

void UIRadioButton::ChanageSTATESprite(State look) {
    // The order must follow CONTROL_STATE, whose value is the index: Disabled is 2 and picks
    // disabledSprite. Over and Active lie past the end and change nothing.
    const std::array names{&trueSprite, &falseSprite, &disabledSprite};
    if (!engine::HasIndex(names, look)) return;
    const std::string& spriteName = *engine::At(names, look);
    SetDisplaySprite(!spriteName.empty());
    if (!spriteName.empty()) SetDisplaySprite(spriteName);
}

void UIRadioButton::SetDisplaySprite(bool show) {
    // Hiding twice must not get past this line, or the zero scale of the hidden target would be
    // recorded and showing it would restore zero.
    if (enableDisplaySprite == show || !target) return;
    if (!show) recordLocalScale = target->object().localScale();
    target->object().set_localScale(show ? recordLocalScale : Vec3());
    target->visible = enableDisplaySprite = show;
}

void UIRadioButton::SetDisplaySprite(const std::string& spriteName) {
    if (!target) return;
    target->spriteName = spriteName;
    if (usePixelPerfect) target->MakePixelPerfect();
}

void UIRadioButton::OnPress(bool isPressed) {
    if (isPressed) onPressTrueDelegate(*this);
    // A press counts as the finger moving in and a release as moving out. With OnHold the release
    // ends the hold but leaves the value on.
    OnMove(isPressed);
}

void UIRadioButton::OnClick() {
    if (trigger == InputTrigger::OnClick) UpdateHoldParam();
}

void UIRadioButton::OnMove(bool into) {
    if (trigger == InputTrigger::OnHold) into ? UpdateHoldParam() : ResetHoldParam();
}

void UIRadioButton::OnReleaseOff() {
    // The hold ends in every case; the cancel sound is for a finger lifted away from all members,
    // so lifting it over a neighbour is silent.
    ResetHoldParam();
    if (CancelSEReleaseOff == SystemSeCall::NONE) return;
    if (!IsOverGroup(TouchInputEventBase::ConvertAxisStageToGUI(
            TouchInputEventBase::ConvertRealToBasePos(engine::UICamera::lastTouchPosition)))) {
        GUISound::PlaySystemSe(CancelSEReleaseOff);
    }
}

bool UIRadioButton::IsOverGroup(Vec2 point) const {
    // Without a group the answer is false, and members without a collider do not count. Depth is
    // ignored, as only x and y of the bounds are compared.
    return group && std::ranges::any_of(group->buttons, [point](const Link<UIRadioButton>& member) {
               const auto collider = member ? member->object().Get<engine::BoxCollider>() : nullptr;
               if (!collider) return false;
               const Bounds box = collider->bounds();
               return Rect{box.min().x, box.min().y, box.size.x, box.size.y}.Contains(point);
           });
}

void UIRadioButton::set_isHold(bool hold) {
    // Tested before _ishold is overwritten, so the sound marks the start of a hold and does not
    // repeat while it lasts.
    if (trigger == InputTrigger::OnHold && hold && !_ishold) GUISound::PlaySystemSe(HoldSeTrueFromFalse);
    _ishold = hold;
}

void UIRadioButton::UpdateHoldParam() {
    for (const auto& other : OtherMembers()) {
        if (other) other->set_isHold(false);
    }
    set_isHold(true);
    // Listeners run before touchPos and the value are updated, so they still read the old ones.
    if (EnableHoldDelegate) onHoldDelegate(true);
    touchPos = engine::UICamera::lastTouchPosition;
    // A button that is already on is not set again, which spares the group another round of
    // updates.
    if (!Value()) set_Value(true);
}

void UIRadioButton::ResetHoldParam() {
    set_isHold(false);
    if (EnableHoldDelegate) onHoldDelegate(false);
}

void UIRadioButtonNPC::OnReleaseOff() {
    UIRadioButton::OnReleaseOff();
    // Comes after the base call, so the hold has ended when value listeners run. The group may be
    // left with no button on.
    set_Value(false);
}

}  // namespace kx
