#include "ui/message/balloon/balloon_manager.hpp"

#include "app/input/touch_receivers.hpp"
#include "app/input/virtual_pad_dir8.hpp"
#include "engine/ui/ui_camera.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "port/debug.hpp"
#include "ui/message/balloon/talk_balloon_control.hpp"
#include "ui/message/balloon/talk_balloon_window.hpp"

namespace kx {

void BalloonManager::Describe(engine::Class<BalloonManager>& c) { c.Field("target", &BalloonManager::target); }

void BalloonManager::OnCreate() {
    if (instance) {
        Debug::AssertMsg(false, "BalloonManager instance is already exist.");
    } else {
        instance = this;
    }
    for (int set = 0; set < BALLOON_MAX; ++set) {
        for (int kind = 0; kind < TEMPLATE_NUM; ++kind) {
            const auto source = target[kind];
            if (!source) continue;
            const auto copy = source->Instantiate(&object());
            copy->name = source->name + std::to_string(set);
            targetSet[set].target[kind] = copy;
        }
    }
}

void BalloonManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

Link<TalkBalloonWindow> BalloonManager::Window(int set, int kind) const {
    if (set < 0 || set >= BALLOON_MAX || kind < 0 || kind >= TEMPLATE_NUM) return nullptr;
    const auto copy = targetSet[set].target[kind];
    return copy ? copy->Get<TalkBalloonWindow>() : nullptr;
}

bool BalloonManager::IsInScreen(const engine::Object* window) const {
    if (!window || !window->activeInScene()) return false;
    return inScreen.Contains(Vec2(object().ToLocal(window->position())));
}

bool BalloonManager::IsTouchable(const engine::Object* window) const {
    if (!IsInScreen(window)) return false;
    const auto balloon = window->Get<TalkBalloonWindow>();
    return balloon && balloon->windowInstance && balloon->balloonCollider && balloon->balloonCollider->enabled();
}

int BalloonManager::GetBalloonInScreenNum() const {
    int count = 0;
    for (const auto& source : target) count += IsTouchable(source.get());
    const auto control = TalkBalloonControl::Instance();
    for (int set = 0; set < BALLOON_MAX; ++set) {
        if (!control || !control->IsAnyTouchOk(set)) continue;
        for (const auto& copy : targetSet[set].target) count += IsTouchable(copy.get());
    }
    return count;
}

int BalloonManager::GetTotalBalloonNum() const {
    int count = 0;
    for (const auto& source : target) count += source && source->activeInScene();
    for (const TargetSet& set : targetSet) {
        for (const auto& copy : set.target) count += copy && copy->activeInScene();
    }
    return count;
}

bool BalloonManager::IsBalloonInScreenAnyTouch(int index) const {
    const auto control = TalkBalloonControl::Instance();
    if (index < 0 || index >= BALLOON_MAX || !control || !control->IsAnyTouchOk(index)) return false;
    return std::ranges::any_of(targetSet[index].target, [&](const auto& copy) { return IsInScreen(copy.get()); });
}

namespace {

// Whether a tap is on its way to a balloon or has pressed one that still shows: the centre's click reaches the
// any-touch input some frames after the finger lifts, and the pressed balloon keeps input locked until it goes.
bool PressOnItsWay(const VirtualPadDir8& pad) {
    const auto control = TalkBalloonControl::Instance();
    if (control && (control->IsPressPending() || control->IsLocked())) return true;
    const auto anyTouch = FieldGUIManager::GUIAnyTouch();
    return pad.HasDelayedCall("OnClickCenterButton") || (anyTouch && anyTouch->HasDelayedCall("PlayInvoke"));
}

}  // namespace

void BalloonManager::OnUpdate() {
    const bool sw = GetBalloonInScreenNum() > 0;
    const auto pad = FieldGUIManager::GUIPad();
    // A tap on the centre puts its light out; one that pressed nothing, as a tap that still read a text on, leaves the
    // balloons on offer, and the next tap there is for them.
    if (pad && (sw != lastInScr || (sw && lastInScr && !pad->IsActiveBaseCenter(VirtualPadDir8::ActiveBit::AnyTouch) &&
                                    !PressOnItsWay(*pad))))
        pad->SetActiveBaseCenter(sw, VirtualPadDir8::ActiveBit::AnyTouch);
    // The pad drops every cause of its lit centre while a fade holds input back, so what it was last told is gone: a
    // balloon still on offer when the picture comes back must light it again.
    lastInScr = sw && !engine::UICamera::IsFadeBlockInput();
    if (const auto anyTouch = FieldGUIManager::GUIAnyTouch())
        anyTouch->EnableAnyTouchInput(sw, AnyTouchInput::TouchType::Balloon);
}

}  // namespace kx
