/*
 * Loads and builds a talk balloon's window, then shows and hides it by playing tweens picked by
 * their index in the window's list. A gradual hide ends later than the call that starts it: the
 * hiding tweens report back by method name, a counter set beforehand drops with each report, and
 * the object goes inactive at zero. The normal look and the talk active look share one counter,
 * while the other active look has its own. The show calls play tweens but do not activate the
 * object, so that is up to the caller.
 */
#include "ui/message/balloon/talk_balloon_window.hpp"

#include "engine/ui/active_animation.hpp"
#include "engine/ui/tweens.hpp"
#include "ui/framework/ux_resident_resource.hpp"

namespace kx {
namespace {

// Clearing the receiver and method name, not just disabling, keeps a stopped tween from reporting
// into a hiding counter if it is enabled again later.
void Stop(engine::UITweener& tween) {
    tween.set_enabled(false);
    tween.eventReceiver = nullptr;
    tween.callWhenFinished.clear();
}

}  // namespace

void TalkBalloonWindow::Describe(engine::Class<TalkBalloonWindow>& c) {
    c.Base<GUIDelayWindow>();
    c.Operation("TweenFinishedOther", &TalkBalloonWindow::TweenFinishedOther);
}

engine::Routine TalkBalloonWindow::Start() {
    LoadType = UxResidentResource::LoadType;
    Load();
    // Checks once a frame; a failed load leaves before CreateStart, so no window is built.
    while (!IsLoaded()) {
        if (IsLoadFailed()) co_return;  // reported by the loader
        co_yield engine::nextFrame;
    }
    CreateStart();
}

void TalkBalloonWindow::PostCreate() {
    balloonCollider = windowInstance->GetInTree<engine::BoxCollider>(engine::Search::InactiveToo);
    object().set_active(false);
}

// A missing tag gives an empty list, so loops over the result do nothing and index checks fail.
std::vector<Link<engine::UITweener>> TalkBalloonWindow::Tweens() const {
    return windowPrefabTag ? windowPrefabTag->tweenList : std::vector<Link<engine::UITweener>>{};
}

std::vector<Link<engine::UISprite>> TalkBalloonWindow::Sprites() const {
    return windowInstance ? windowInstance->GetAllInTree<engine::UISprite>(engine::Search::InactiveToo)
                          : std::vector<Link<engine::UISprite>>{};
}

void TalkBalloonWindow::EnableCollider(bool sw) {
    if (balloonCollider) balloonCollider->set_enabled(sw);
}

// One pair of tweens serves both ways here: played forward it shows the window, played backward it
// hides it.
void TalkBalloonWindow::SetFadeDisplay(bool sw, bool isQuick) {
    const auto tweens = Tweens();
    if (sw) {
        for (int i = 0; i < std::min(2, engine::Count(tweens)); ++i) {
            if (!tweens[i]) continue;
            // Drops the report set by an earlier hide; otherwise the end of this show would count
            // finishedCounter down and could hide the window.
            GUIWindow::SetTweenFinished(tweens[i].get(), nullptr, "");
            tweens[i]->PlayImmediate(false);
            tweens[i]->Play(true);
            if (isQuick) tweens[i]->PlayImmediate(true);
        }
        return;
    }
    finishedCounter = 2;
    for (int i = 0; i < std::min(2, engine::Count(tweens)); ++i) {
        if (!tweens[i]) continue;
        tweens[i]->PlayImmediate(true);
        GUIWindow::SetTweenFinished(tweens[i].get(), &object(), "TweenFinished");
        tweens[i]->Play(false);
        if (isQuick) tweens[i]->PlayImmediate(false);
    }
    // A jump sends no finish message, so a quick hide ends here.
    if (isQuick || engine::Count(tweens) < 2) object().set_active(false);
}

// The counter is set before any tween starts: 5 tweens with `first` 3 give 2. These tweens run
// forward from their start, unlike the backward hide of SetFadeDisplay.
bool TalkBalloonWindow::PlayHiding(int first, int& counter, std::string_view method) {
    const auto tweens = Tweens();
    counter = std::max(0, engine::Count(tweens) - first);
    for (int i = first; i < engine::Count(tweens); ++i) {
        if (!tweens[i]) continue;
        tweens[i]->PlayImmediate(false);
        GUIWindow::SetTweenFinished(tweens[i].get(), &object(), method);
        tweens[i]->Play(true);
    }
    return counter > 0;
}

void TalkBalloonWindow::SetFadeDisplayActive(bool sw) {
    const auto tweens = Tweens();
    for (int i = 0; i < engine::Count(tweens); ++i) {
        if (!tweens[i]) continue;
        // On a hide this stops the whole list, showing tweens included; PlayHiding then restarts
        // those from index 3 on with their receiver set anew.
        if (i >= kTalkActiveShowTweens || !sw) Stop(*tweens[i]);
        if (i < kTalkActiveShowTweens && sw) tweens[i]->set_enabled(true);
    }
    if (!sw && !PlayHiding(kTalkActiveShowTweens, finishedCounter, "TweenFinished")) object().set_active(false);
}

void TalkBalloonWindow::SetFadeDisplayOtherActive(bool sw) {
    const auto tweens = Tweens();
    for (int i = 0; i < engine::Count(tweens); ++i) {
        if (!tweens[i]) continue;
        if (i >= kOtherActiveShowTweens || !sw) Stop(*tweens[i]);
        if (i < kOtherActiveShowTweens && sw) tweens[i]->set_enabled(true);
    }
    // With 2 tweens the counter starts at 1, so a single report hides the window; with 1 there is
    // nothing to wait for and it hides at once.
    if (!sw && !PlayHiding(kOtherActiveShowTweens, otherFinishedCounter, "TweenFinishedOther"))
        object().set_active(false);
}

void TalkBalloonWindow::EndHiding() {
    for (const auto& tween : Tweens()) {
        if (!tween || !tween->enabled() || tween->eventReceiver.get() != &object()) continue;
        // Jumps to the end the tween was heading for: forward in the active looks, backward in the
        // normal one. The jump sends no report, so the counter is zeroed and the object hidden by
        // hand.
        tween->PlayImmediate(tween->direction() == engine::PlayDirection::Forward);
        (tween->callWhenFinished == "TweenFinishedOther" ? otherFinishedCounter : finishedCounter) = 0;
    }
    object().set_active(false);
}

void TalkBalloonWindow::TweenFinished() {
    if (--finishedCounter <= 0) object().set_active(false);
}

void TalkBalloonWindow::TweenFinishedOther() {
    if (--otherFinishedCounter <= 0) object().set_active(false);
}

void TalkBalloonWindow::SetColliderPosZ(int camera_near_no) {
    // Each rank moves the collider by 0.01, so rank 5 gives 0.05.
    if (balloonCollider) balloonCollider->center.z = static_cast<float>(camera_near_no) * 0.01f;
}

void TalkBalloonWindow::SetSpriteDepth(int camera_near_no, const TalkBalloonWindow& base_window) {
    const auto sprites = Sprites();
    const auto base = base_window.Sprites();
    for (int i = 0; i < std::min(engine::Count(sprites), engine::Count(base)); ++i) {
        // Sprites are paired by their place in the two lists, and extra ones keep their depth. A
        // base depth of 20 at rank 2 gives 14.
        if (sprites[i] && base[i]) sprites[i]->depth = base[i]->depth - 3 * camera_near_no;
    }
}

void TalkBalloonWindow::PlayClickAnimation() {
    if (!windowInstance) return;
    if (const auto click = windowInstance->GetInTree<engine::UIButtonPlayAnimation>(engine::Search::InactiveToo))
        click->StartPlay(true);
}

void TalkBalloonWindow::SetEnableTweenScale(bool enable) {
    const auto tweens = Tweens();
    if (!engine::HasIndex(tweens, kPulseTween)) return;
    const auto pulse = tweens[kPulseTween].As<engine::TweenScale>();
    if (!pulse) return;
    pulse->set_enabled(enable);
    // A pulse stopped midway would leave the window at an in-between scale, so it goes back to the
    // pulse's starting one.
    if (!enable && windowInstance) windowInstance->set_localScale(pulse->from);
}

bool TalkBalloonWindow::IsEnableTweenScale() const {
    const auto tweens = Tweens();
    if (!engine::HasIndex(tweens, kPulseTween)) return false;
    const auto pulse = tweens[kPulseTween].As<engine::TweenScale>();
    return pulse && pulse->enabled();
}

}  // namespace kx
