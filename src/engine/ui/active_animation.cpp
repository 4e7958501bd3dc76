/*
 * Runs a clip by hand: Play picks the state and direction, OnUpdate advances m_time each frame,
 * and Show writes it to the state and samples the pose. m_time outlives a run, and its comparison
 * with endTime() decides whether the next Play resumes or starts over. The button turns clicks and
 * presses into such runs, and sets its receiver and message only after Play, which clears both.
 */
#include "engine/ui/active_animation.hpp"

namespace engine {

Link<ActiveAnimation> ActiveAnimation::Play(Animation& animation, std::string_view clipName, PlayDirection direction,
                                            EnableCondition ifDisabled, DisableCondition whenFinished) {
    Object& object = animation.object();
    if (!object.activeInScene()) {
        if (ifDisabled == EnableCondition::DoNothing) return nullptr;
        if (ifDisabled == EnableCondition::EnableThenPlay) object.set_active(true);
    }
    const auto state = animation.State(clipName.empty() ? animation.defaultClip : clipName);
    if (!state) return nullptr;

    const auto player = object.GetOrAdd<ActiveAnimation>();
    if (direction == PlayDirection::Toggle) {
        // m_direction starts as Reverse, so the first toggle on a new player runs Forward.
        direction = player->m_direction == PlayDirection::Forward ? PlayDirection::Reverse : PlayDirection::Forward;
    }
    const bool sameClip = player->m_state == state;
    player->m_animation = &animation;
    player->m_state = state;
    player->m_direction = direction;
    player->m_disableWhenFinished = whenFinished;
    player->eventReceiver = nullptr;
    player->callWhenFinished.clear();
    player->set_enabled(true);

    // This class keeps the time, so that it sees the end; the Animation only poses.
    animation.Play(state->name());
    state->speed = 0.0f;
    state->wrapMode = WrapMode::Hold;
    // After a finished forward run of a clip of length 2, m_time is 2: another Forward play
    // restarts at 0, while a Reverse one, whose end is 0, goes on from 2.
    if (!sameClip || player->m_time == player->endTime()) {
        player->Reset();
    } else {
        player->Show(player->m_time);
    }
    return player;
}

void ActiveAnimation::Reset() {
    // The start is the opposite end: with length 2, Forward gives 2 - 2 = 0 and Reverse 2 - 0 = 2.
    if (m_state) Show(m_state->length() - endTime());
}

void ActiveAnimation::Stop() {
    set_enabled(false);
    m_time = 0.0f;
    if (!m_state) return;
    m_animation->Stop(m_state->name());
    // Play set the speed to 0, which would otherwise stay on the state for whoever plays it next.
    m_state->speed = 1.0f;
}

void ActiveAnimation::Show(float time) {
    m_state->time = m_time = time;
    m_animation->Sample();
}

void ActiveAnimation::OnUpdate() {
    if (!m_state || !m_state->isPlaying()) return Stop();  // stopped through the Animation
    // The clamp lands exactly on 0 or the length, so the equality test below is exact: a step to
    // 1.03 in a clip of length 1 gives 1.
    Show(std::clamp(m_time + static_cast<float>(m_direction) * clock::DeltaTime(), 0.0f, m_state->length()));
    if (m_time != endTime()) return;

    Stop();
    // Stop() has just set the time to 0; the end is put back so that the next Play sees a finished
    // run.
    m_time = endTime();
    // Read before the message goes out, since its receiver may call Play, which replaces both
    // fields. For the same reason the message is sent as a copy, and the object is left active if
    // the player has been enabled again.
    const bool deactivate = DisablesAfter(m_disableWhenFinished, m_direction);
    if (!callWhenFinished.empty())
        (eventReceiver ? *eventReceiver : object()).Send(std::string(callWhenFinished), this);
    if (deactivate && !enabled()) object().set_active(false);
}

void UIButtonPlayAnimation::Describe(Class<UIButtonPlayAnimation>& c) {
    using Self = UIButtonPlayAnimation;
    c.Base<UIControl>();
    c.Field("target", &Self::target);
    c.Field("clipName", &Self::clipName);
    c.Field("trigger", &Self::trigger);
    c.Field("playDirection", &Self::playDirection);
    c.Field("resetOnPlay", &Self::resetOnPlay);
    c.Field("ifDisabledOnPlay", &Self::ifDisabledOnPlay);
    c.Field("disableWhenFinished", &Self::disableWhenFinished);
    c.Field("eventReceiver", &Self::eventReceiver);
    c.Field("callWhenFinished", &Self::callWhenFinished);
    c.Operation("OnClick", [](Self& self) { self.PlayIf(self.trigger == UITrigger::OnClick, true); });
    c.Operation("OnDoubleClick", [](Self& self) { self.PlayIf(self.trigger == UITrigger::OnDoubleClick, true); });
    // A release counts as backward, except with OnPressFalse, where the release plays forward.
    c.Operation("OnPress", [](Self& self, bool pressed) {
        self.PlayIf(IsTriggeredByPress(self.trigger, pressed), pressed || self.trigger == UITrigger::OnPressFalse);
    });
}

void UIButtonPlayAnimation::PlayIf(bool triggered, bool forward) {
    if (triggered && TakesInput()) StartPlay(forward);
}

void UIButtonPlayAnimation::StartPlay(bool forward) {
    if (!target) target = object().GetInTree<Animation>();
    if (!target) return;
    const auto player = ActiveAnimation::Play(*target, clipName, Oriented(playDirection, forward), ifDisabledOnPlay,
                                              disableWhenFinished);
    if (!player) return;
    if (resetOnPlay) player->Reset();
    player->eventReceiver = eventReceiver;
    player->callWhenFinished = callWhenFinished;
}

void UIButtonPlayAnimation::Stop() {
    if (const auto player = target ? target->object().Get<ActiveAnimation>() : nullptr) player->Stop();
}

}  // namespace engine
