/*
 * Drives a small prompt that grows out of the balloons' place and shrinks back into it, and
 * separately a yes or no question in the message window. Begin waits for the prompt's window and
 * collects its parts; until then Open and Close do nothing. Both then set the wanted state and
 * start a transition, which OnUpdate carries on and EndTransition settles, switching updates off
 * until the next one. Pressing OK runs the delegate and then closes.
 */
#include "ui/message/balloon/field_gui_small_message.hpp"

#include "app/input/touch_game_utility.hpp"
#include "engine/core/clock.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_camera.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "sound/front/gui_sound.hpp"
#include "sound/front/system_se_call.hpp"
#include "ui/message/balloon/talk_balloon_control.hpp"
#include "ui/message/message_window_utility.hpp"
#include "ui/message/navigation_window.hpp"
#include "ui/message/talk_msg_manager.hpp"

namespace kx {

void FieldGUISmallMessage::Describe(engine::Class<FieldGUISmallMessage>& c) {
    c.Field("windowControl", &FieldGUISmallMessage::windowControl);
    c.Field("okColliderOffset", &FieldGUISmallMessage::okColliderOffset);
    c.Field("okColliderSize", &FieldGUISmallMessage::okColliderSize);
    c.Operation("PressOK", &FieldGUISmallMessage::PressOK);
    c.Operation("PressClose", &FieldGUISmallMessage::PressClose);
    // A tap anywhere whose finger went down before the prompt stood whole was for what stood there before it.
    c.Operation("PressFromAnyTouch", [](FieldGUISmallMessage& prompt) {
        if (engine::UICamera::LiftedTouchSaw(prompt.stoodIn)) prompt.PressFromAnyTouch();
    });
}

engine::Routine FieldGUISmallMessage::Begin() {
    while (!windowControl || !windowControl->windowInstance) {
        // After a failed load isStartEnd stays false, so the calls that test it remain without
        // effect instead of reaching for a null panel.
        if (IsUnreadable()) co_return;
        co_yield engine::nextFrame;
    }
    transitionExec = false;
    isStartEnd = true;
    panelBase = windowControl->GetPanelBase();
    spriteText = windowControl->GetTextField();
    okLabel = windowControl->GetOKLabel();
    buttonClose = windowControl->GetButtonClose();
    buttonOK = windowControl->GetButtonButtonOK();
    if (const auto box = buttonOK ? buttonOK->Get<engine::BoxCollider>() : nullptr) {
        box->center = kOKColliderCentre;
        box->size = kOKColliderSize;
    }
    panelBase->set_active(false);
    set_enabled(false);
}

bool FieldGUISmallMessage::IsUnreadable() const { return windowControl && windowControl->IsLoadFailed(); }

Vec3 FieldGUISmallMessage::BalloonPosition() const {
    const auto balloons = FieldGUIManager::GUIBalloon();
    return balloons ? balloons->GetPosition() : Vec3();
}

void FieldGUISmallMessage::Open(std::u16string_view msg, bool close, std::u16string_view okCaption) {
    if (!isStartEnd) return;
    // Repeating the text on show does not restart the growth, but a changed caption or close flag
    // is passed over with it.
    if (isOpened && spriteText && spriteText->text() == msg) return;
    isOpened = true;
    if (spriteText) spriteText->set_text(msg);
    if (okLabel) {
        if (layoutCaption.empty()) layoutCaption = okLabel->text();  // none of its own written over it yet
        okLabel->set_text(okCaption.empty() ? std::u16string_view(layoutCaption) : okCaption);
    }
    closeEnable = close;
    StartTransition();
    const auto hub = FieldGUIManager::Get();
    // Comes after StartTransition, which has just activated the panel. Visible(false) finishes the
    // growth and hides the panel but leaves isOpened set, so a later Visible(true) shows it at
    // full size.
    if (hub && !hub->IsShowEnabled(kShowBit)) Visible(false);
}

void FieldGUISmallMessage::StartTransition() {
    ratio = 0.0f;
    // A grow or shrink that breaks into one still running goes on from where the panel stands, so that a prompt
    // closed while it grows, or asked again while it shrinks, never jumps to full size or back to the balloon.
    const bool midway = transitionExec && panelBase->active();
    // Both ends are fixed here, so a balloon that moves later does not bend the path. A prompt
    // asked again while it shrinks, say at scale 0.6, grows from 0.6 to 1; as ratio is back at 0,
    // that takes the whole duration.
    if (isOpened) {
        const bool wasShrinking = midway && targetScale == MinScale;  // a new text while it grows starts afresh
        startScale = wasShrinking ? panelBase->localScale().x : MinScale, targetScale = 1.0f;
        startPos = wasShrinking ? panelBase->localPosition() : BalloonPosition(), targetPos = Vec3();
        Place(startPos, startScale);
        ActivatePanel(true);
    } else {
        startScale = midway ? panelBase->localScale().x : 1.0f, targetScale = MinScale;
        startPos = panelBase->localPosition(), targetPos = BalloonPosition();
        Place(startPos, startScale);
    }
    transitionExec = true;
    set_enabled(true);
}

void FieldGUISmallMessage::Place(Vec3 position, float scale) {
    // The panel moves in its own plane, which is the prompt's own depth in the interface: not that depth again below
    // it, which would lift it over the message window, so that a prompt still shrinking away as a line opens there
    // would be drawn across the line's text.
    const float depth = panelBase->localPosition().z + object().position().z - panelBase->position().z;
    // Only x and y of the position given are used. With the panel at local depth 5 and scene depth
    // 12, and the prompt at scene depth 10, depth is 5 + 10 - 12 = 3, which puts the panel level
    // with the prompt as long as no parent scales or turns it.
    panelBase->set_localPosition({position.x, position.y, depth});
    panelBase->set_localScale(Vec3(scale));
}

void FieldGUISmallMessage::ActivatePanel(bool on) {
    panelBase->set_active(on);
    // Set at each activation, because closeEnable may differ from one opening to the next.
    if (on && buttonClose) buttonClose->set_active(closeEnable);
}

void FieldGUISmallMessage::OnUpdate() {
    if (!isStartEnd || !transitionExec) return;
    // With a duration of 0.2 s, a frame of 0.05 s adds 0.25. The clamp stops a long frame from
    // overshooting and makes the last value exactly 1, which the equality test below relies on.
    ratio = std::clamp(ratio + engine::clock::DeltaTime() / duration, 0.0f, 1.0f);
    Place(startPos + (targetPos - startPos) * ratio, startScale + (targetScale - startScale) * ratio);
    if (ratio == 1.0f) EndTransition();
}

// Reached from OnUpdate at ratio 1, or earlier from Visible(false), in which case the panel first
// jumps to its target.
void FieldGUISmallMessage::EndTransition() {
    if (!transitionExec) return;
    if (ratio < 1.0f) {
        ratio = 1.0f;
        Place(targetPos, targetScale);
    }
    transitionExec = false;
    set_enabled(false);
    // A closing panel stays active until here, so that its shrinking can be seen.
    if (!isOpened) panelBase->set_active(false);
    // The frame against which the any-touch operation checks a touch, so it is taken only once
    // growth is over.
    if (isOpened) stoodIn = engine::clock::FrameCount();
}

void FieldGUISmallMessage::Visible(bool visible) {
    if (!isStartEnd) return;
    // A hidden prompt is never left halfway: a growing one is finished before it is hidden, and a
    // closing one is put away for good.
    if (!visible) EndTransition();
    if (isOpened) ActivatePanel(visible);
}

void FieldGUISmallMessage::CloseOpen() {
    if (!isOpened) return;
    // Cleared before StartTransition, which reads it to choose between growing and shrinking.
    isOpened = false;
    StartTransition();
    // Dropped so that it cannot answer for the next prompt; each opening needs its delegate set
    // anew.
    pressOKDelegate = nullptr;
}

void FieldGUISmallMessage::Close() {
    if (isStartEnd) CloseOpen();
}

void FieldGUISmallMessage::PressClose() { Close(); }

void FieldGUISmallMessage::PressOK() {
    // Runs before Close, which clears the delegate.
    if (pressOKDelegate) pressOKDelegate();
    Close();
}

void FieldGUISmallMessage::PressFromAnyTouch() {
    // A tap while the panel grows or shrinks is ignored, so a closing prompt cannot be answered a
    // second time this way.
    if (!isStartEnd || transitionExec) return;
    GUISound::PlaySystemSe(SystemSeCall::SY_CONSOLE_OK);
    PressOK();
}

void FieldGUISmallMessage::Mirror() {
    if (!panelBase) return;
    for (const auto& child : panelBase->Children()) TouchGUICommon::TransformMirror(*child);
    if (!isOpened || !buttonOK) return;
    // A centre at x = 30 goes to -30, and a second call brings it back.
    if (const auto box = buttonOK->Get<engine::BoxCollider>()) box->center.x = -box->center.x;
}

namespace VezivuzLandingMsgWindow {

constexpr int kQuestion = 9052;

void Open() {
    TalkMsgManager::Init(TalkMsgManager::PlaceID::Shop);
    MessageWindowUtility::Open(kQuestion, MessageWindow::Style::MessageWithSelect2, MessageWindow::Position::Upper,
                               false, true);
    if (const auto hub = FieldGUIManager::Get()) hub->HideRequest(FieldGUIManager::HideRequestPatturn::HideAll);
}

// None stands for a missing window as well as for a question not yet answered; IsOpened tells
// these apart.
InputResult GetInputResult() {
    const auto control = MessageWindowUtility::Control();
    if (!control) return InputResult::None;
    switch (control->GetInputStyle()) {
        case MessageWindow::InputStyle::ButtonLeft: return InputResult::Yes;
        case MessageWindow::InputStyle::ButtonRight: return InputResult::No;
        default: return InputResult::None;
    }
}

bool IsOpened() {
    const auto control = MessageWindowUtility::Control();
    return control && control->IsOpened();
}

void Close() {
    // Read before the window closes, since the answer comes from the window's own input state.
    const InputResult answer = GetInputResult();
    if (const auto control = MessageWindowUtility::Control()) control->Close();
    const auto hub = FieldGUIManager::Get();
    // Only a No takes back the hiding that Open asked for; after a Yes, or without an answer, that
    // request is left standing.
    if (answer == InputResult::No && hub) hub->RestoreRequest(FieldGUIManager::HideRequestPatturn::HideAll);
}

}  // namespace VezivuzLandingMsgWindow
}  // namespace kx
