/*
 * Plays sets of UI tweens. TweenDelayPlay starts the entries of its list after their own delays:
 * PlayForward and PlayReverse only leave a request, which OnUpdate takes up and StartPlays turns
 * into one routine per enabled entry. TweenPlayGroup takes the same kind of request, plays the
 * tweens of one group on a target, and then watches them so that it can hide the target when they
 * stop. TweenPauser switches tweens on or off and later gives them back the state it remembered.
 */
#include "ui/framework/tween_players.hpp"

#include "port/debug.hpp"
#include "ui/framework/gui_window.hpp"

namespace kx {

void TweenPlayBase::Describe(engine::Class<TweenPlayBase>& c) {
    c.Field("type", &TweenPlayBase::type);
    c.Field("goPlay", &TweenPlayBase::goPlay);
    c.Field("reversePlay", &TweenPlayBase::reversePlay);
    c.Operation("PlayForward", &TweenPlayBase::PlayForward);
    c.Operation("PlayReverse", &TweenPlayBase::PlayReverse);
}

void TweenDelayPlay::TweenList::Describe(engine::Class<TweenList>& c) {
    c.Field("tween", &TweenList::tween);
    c.Field("delay", &TweenList::delay);
    c.Field("playReverse", &TweenList::playReverse);
    c.Field("enable", &TweenList::enable);
}

void TweenDelayPlay::Describe(engine::Class<TweenDelayPlay>& c) {
    c.Base<TweenPlayBase>();
    c.Field("delayPlayTweenList", &TweenDelayPlay::delayPlayTweenList);
    c.Operation("TweenFinished", &TweenDelayPlay::TweenFinished);
}

void TweenDelayPlay::FindDelayRange() {
    for (int i = 0; i < engine::Count(delayPlayTweenList); ++i) {
        const float delay = delayPlayTweenList[i].delay;
        // Strict comparisons keep the index already found when delays tie, and a repeated call
        // changes nothing while the delays stay the same.
        if (delay > maxDelay) std::tie(maxDelay, maxDelayIndex) = std::pair(delay, i);
        if (delay < minDelay) std::tie(minDelay, minDelayIndex) = std::pair(delay, i);
    }
}

void TweenDelayPlay::OnUpdate() {
    if (std::exchange(goPlay, false)) StartPlays();
}

void TweenDelayPlay::Request(bool reverse) {
    // Two requests before the next update give one play, in the direction of the later one.
    goPlay = true;
    reversePlay = reverse;
}

void TweenDelayPlay::SetReceiver(DelayIndex index, bool reverse, engine::Object* receiver, std::string_view method) {
    FindDelayRange();  // a window may be played in the frame in which it is made
    int entry = 0;
    // Max means the entry that starts last and Min the one that starts first; how long a tween
    // runs is not considered. Reverse play mirrors the delays: with 0, 0.2 and 0.5, entry 2 starts
    // last going forward, but entry 0 does in reverse, after 0.5 - 0.
    if (index == DelayIndex::Max) entry = reverse ? minDelayIndex : maxDelayIndex;
    if (index == DelayIndex::Min) entry = reverse ? maxDelayIndex : minDelayIndex;
    if (engine::HasIndex(delayPlayTweenList, entry))
        GUIWindow::SetTweenFinished(delayPlayTweenList[entry].tween, receiver, method);
}

void TweenDelayPlay::PlayForward() {
    ResetTweenFinish();
    Request(false);
}

void TweenDelayPlay::PlayForward(DelayIndex index, engine::Object* receiver, std::string_view method, bool reset) {
    // Unlike the overload without arguments, this leaves the finish receivers of the other entries
    // in place.
    SetReceiver(index, false, receiver, method);
    if (reset) JumpAll(false);
    Request(false);
}

void TweenDelayPlay::PlayReverse() {
    ResetTweenFinish();
    Request(true);
}

void TweenDelayPlay::PlayReverse(DelayIndex index, engine::Object* receiver, std::string_view method) {
    SetReceiver(index, true, receiver, method);
    Request(true);
}

void TweenDelayPlay::PlayForwardImmediate() {
    ResetTweenFinish();
    JumpAll(false);
    reversePlay = false;
    // Starts the routines in this call instead of at the next update; each entry still waits its
    // own delay, shown at its start by the jump above.
    StartPlays();
}

void TweenDelayPlay::PlayForwardImmediate2() {
    ResetTweenFinish();
    JumpAll(false);
    // Leaves the tweens at their end without starting a routine, so no delay applies. Entries that
    // are not enabled jump too.
    JumpAll(true);
}

void TweenDelayPlay::PlayReverseImmediate() {
    ResetTweenFinish();
    reversePlay = true;
    StartPlays();
}

void TweenDelayPlay::JumpAll(bool toEnd) {
    for (const TweenList& entry : delayPlayTweenList) {
        if (entry.tween) entry.tween->PlayImmediate(toEnd);
    }
}

void TweenDelayPlay::ResetTweenFinish() {
    for (const TweenList& entry : delayPlayTweenList) GUIWindow::SetTweenFinished(entry.tween, nullptr, "");
}

void TweenDelayPlay::ResetTweenPlay() {
    // Goes backwards so that the first entry is reset last and has the final word where several
    // act on the same thing.
    for (auto entry = delayPlayTweenList.rbegin(); entry != delayPlayTweenList.rend(); ++entry) {
        if (entry->tween) entry->tween->Reset();
    }
}

void TweenDelayPlay::ResetAndStopAllTween() {
    ResetTweenPlay();
    for (const TweenList& entry : delayPlayTweenList) {
        if (entry.tween) entry.tween->SetEnable(false);
    }
}

void TweenDelayPlay::TweenFinished() { UIDebug::Log("Delay Play finished."); }

void TweenDelayPlay::StartPlays() {
    // The reverse wait in PlayLater is computed from maxDelay, so the range has to be known before
    // a routine starts.
    FindDelayRange();
    for (int i = 0; i < engine::Count(delayPlayTweenList); ++i) {
        if (delayPlayTweenList[i].enable) StartRoutine(PlayLater(i));
    }
}

engine::Routine TweenDelayPlay::PlayLater(int index) {
    const float delay = delayPlayTweenList[index].delay;
    // In reverse the entry that started last comes first: with a maxDelay of 0.5, a delay of 0.5
    // waits 0 and one of 0.2 waits 0.3.
    co_yield engine::WaitSeconds{reversePlay ? maxDelay - delay : delay};
    // Looked up again by index, as the list may have changed during the wait; an entry switched
    // off meanwhile does not play.
    const TweenList& entry = engine::At(delayPlayTweenList, index);
    // Equal flags play forward, different ones backward. An entry marked playReverse therefore
    // runs backward in a forward play and forward in a reverse one.
    if (entry.enable && entry.tween) entry.tween->Play(entry.playReverse == reversePlay);
}

void TweenPlayGroup::Describe(engine::Class<TweenPlayGroup>& c) {
    c.Base<TweenPlayBase>();
    c.Field("tweenTarget", &TweenPlayGroup::tweenTarget);
    c.Field("tweenGroup", &TweenPlayGroup::tweenGroup);
    c.Field("playDirection", &TweenPlayGroup::playDirection);
    c.Field("resetOnPlay", &TweenPlayGroup::resetOnPlay);
    c.Field("ifDisabledOnPlay", &TweenPlayGroup::ifDisabledOnPlay);
    c.Field("disableWhenFinished", &TweenPlayGroup::disableWhenFinished);
    c.Field("includeChildren", &TweenPlayGroup::includeChildren);
    c.Field("eventReceiver", &TweenPlayGroup::eventReceiver);
    c.Field("callWhenFinished", &TweenPlayGroup::callWhenFinished);
}

void TweenPlayGroup::Play(bool forward) {
    engine::Object& target = Target();
    // An inactive target is played only when the condition says to enable it first; otherwise the
    // request is dropped.
    if (!target.activeInScene()) {
        if (ifDisabledOnPlay != engine::EnableCondition::EnableThenPlay) return;
        target.set_active(true);
    }
    const auto tweens = includeChildren ? target.GetAllInTree<engine::UITweener>() : target.GetAll<engine::UITweener>();
    // The watch list holds the tweens of other groups as well, so one of those still running also
    // delays the hiding.
    mTweens = tweens;
    if (tweens.empty() && disableWhenFinished != engine::DisableCondition::DoNotDisable) target.set_active(false);

    for (const auto& tween : tweens) {
        if (tween->tweenGroup != tweenGroup) continue;
        if (playDirection == engine::PlayDirection::Toggle) {
            tween->Toggle();
        } else {
            // Any direction other than Forward inverts the request: asking for reverse then plays
            // the tween forward.
            tween->Play(forward == (playDirection == engine::PlayDirection::Forward));
        }
        // Comes after Play or Toggle, so the direction is already chosen when the tween is reset.
        if (resetOnPlay) tween->Reset();
        if (eventReceiver && !callWhenFinished.empty())
            GUIWindow::SetTweenFinished(tween, eventReceiver, callWhenFinished);
    }
}

void TweenPlayGroup::OnUpdate() {
    if (std::exchange(goPlay, false)) Play(!reversePlay);
    if (disableWhenFinished == engine::DisableCondition::DoNotDisable || !mTweens) return;
    // Removes links that have become null before the tests below dereference them.
    std::erase(*mTweens, nullptr);
    if (std::ranges::any_of(*mTweens, [](const engine::UITweener* tween) { return tween->enabled(); })) return;

    const auto ended = [this](const engine::UITweener* tween) {
        return DisablesAfter(disableWhenFinished, tween->direction());
    };
    // The target is hidden only if every tween ended in a direction that the condition accepts. An
    // empty list passes too, so it is also hidden when all the tweens are gone.
    const bool hide = std::ranges::all_of(*mTweens, ended);
    // Ends the watch whether or not the target is hidden, so each play is judged once.
    mTweens.reset();
    if (hide) Target().set_active(false);
}

void TweenPauser::SetPause(engine::UITweener* tween, bool pause) {
    if (!tween) return;
    // Has to precede SetEnable, since it records whether the tween was disabled before this
    // change.
    _originalInfo.Remember(*tween, !tween->enabled());
    tween->SetEnable(!pause);
}

void TweenPauser::SetPause(Tweens tweens, bool pause) {
    for (engine::UITweener* tween : tweens) SetPause(tween, pause);
}

void TweenPauser::SetPauseAutoSearchExclude(Tweens excluded, bool pause) { SetPause(FindAllExcept(excluded), pause); }

void TweenPauser::Revert(engine::UITweener* tween) {
    // The remembered value is "was disabled", hence the negation. A tween with nothing remembered
    // is left alone, which lets the overload without arguments pass in every tween it finds.
    if (const auto wasDisabled = _originalInfo.Take(tween)) tween->SetEnable(!*wasDisabled);
}

void TweenPauser::Revert(Tweens tweens) {
    for (engine::UITweener* tween : tweens) Revert(tween);
}

void TweenPauser::Revert() { Revert(engine::scene::FindAll<engine::UITweener>()); }

}  // namespace kx
