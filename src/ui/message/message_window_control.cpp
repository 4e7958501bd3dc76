/*
 * Runs a message through two state machines that OnUpdate advances side by side: NowStatus for the
 * paging and nowTransition for the movement of the window. OpenCore queues the pages, copies the
 * owner's flags, starts a transition and puts the first page on show. After that a touch goes
 * through Input and CheckGoNextPage to GoNextPage, which takes pages from the window's buffer
 * until none is left and the status becomes End. Close sets the status to Idling at once, while
 * the closing transition runs on until FinishClose moves the window away and lets go of the owner.
 * A forced exit is merely noted when asked for and carried out in OnLateUpdate.
 */
#include "ui/message/message_window_control.hpp"

#include "app/input/touch_game_utility.hpp"
#include "app/input/virtual_pad_dir8.hpp"
#include "engine/core/clock.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/field/field_ux.hpp"
#include "port/debug.hpp"
#include "sound/front/gui_sound.hpp"
#include "sound/front/system_se_call.hpp"
#include "text/font/text_utility.hpp"
#include "text/message.hpp"
#include "ui/message/message_window_manager.hpp"
#include "ui/message/sp_selector_message_control.hpp"

namespace kx {
namespace {

using Style = MessageWindow::Style;
using InputStyle = MessageWindow::InputStyle;

constexpr float kPadLayerGap = 5.0f;  // how far behind the on-screen pad the full-screen touch area lies

/// The control of the manager, while it has one.
Link<MessageWindowControl> ManagerControl() {
    const auto manager = MessageWindowManager::Instance();
    return manager ? manager->Controller() : nullptr;
}

/// The on-screen pad while it can show its centre for a cause.
Link<VirtualPadDir8> MovablePad() {
    const auto pad = FieldGUIManager::GUIPad();
    return pad && pad->IsEnableSetBaseCenter() ? pad : nullptr;
}

}  // namespace

void MessageWindowControl::Describe(engine::Class<MessageWindowControl>& c) {
    c.Field("targetMessageWindow", &MessageWindowControl::targetMessageWindow);
}

// One instance may exist at a time; OnDestroy clears the mark so that another can be created
// later. LastSelectButton is static and outlives the instance, so a new one has to reset it here.
void MessageWindowControl::OnCreate() {
    Debug::Assert(!isInstanceCreated);
    isInstanceCreated = true;
    AutoClose = AUTO_CLOSE_DEFAULT_VALUE;
    LastSelectButton = INVALID_SELECT_BUTTON;
    object().root()->survivesLoad = true;
}

void MessageWindowControl::OnDestroy() { isInstanceCreated = false; }

// Works on the manager's control and merely leaves a request; the pages are fed by ExecForceExit
// in the next OnLateUpdate, so the message is still open when this returns. Clearing
// isForceExitEnd keeps GetInputStyle from reporting a forced close before it has been done.
void MessageWindowControl::ForceExit() {
    const auto control = ManagerControl();
    if (!control || control->NowStatus == Status::Idling) return;
    LastSelectButton = INVALID_SELECT_BUTTON;
    CloseTag = false;
    control->isForceExitRequest = true;
    control->isForceExitEnd = false;
}

void MessageWindowControl::SetEnableInput(bool on) {
    const auto control = ManagerControl();
    if (control && control->targetMessageWindow) control->targetMessageWindow->SetForceInputLock(!on);
}

// The message control.

int MessageWindowControl::DrawCount() const {
    return targetMessageWindow ? targetMessageWindow->DrawCount() : MessageWindow::DRAW_COUNT_MAX;
}

// An unchanged count is not passed on to the window.
void MessageWindowControl::set_DrawCount(int count) {
    if (targetMessageWindow && targetMessageWindow->DrawCount() != count) targetMessageWindow->set_DrawCount(count);
}

void MessageWindowControl::SetPos(engine::Vec3 position) {
    if (targetMessageWindow) targetMessageWindow->SetMessageWindowPosition(position);
}

void MessageWindowControl::SetScale(engine::Vec3 scale) {
    if (targetMessageWindow) targetMessageWindow->SetMessageWindowScale(scale);
}

void MessageWindowControl::SetLabelPosOfs(engine::Vec2 offset) {
    if (targetMessageWindow) targetMessageWindow->set_LabelPosOfs(offset);
}

void MessageWindowControl::SetDispFrame(bool shown) {
    if (targetMessageWindow) targetMessageWindow->EnableMessageWindowFrame(shown);
}

bool MessageWindowControl::IsDispFrame() const {
    return targetMessageWindow && targetMessageWindow->IsEnableMessageWindowFrame();
}

float MessageWindowControl::GetTextWidth(std::u16string_view text) const {
    const auto label = targetMessageWindow ? targetMessageWindow->TextLabel() : nullptr;
    return label ? TextUtility::GetTextWidth(*label, text) : 0.0f;
}

// Returns true even without a window: the page then goes nowhere, though pageNum still counts it.
bool MessageWindowControl::AddPage(std::u16string_view text) {
    AddMessage(text);
    return true;
}

std::u16string MessageWindowControl::GetText() const {
    return targetMessageWindow ? targetMessageWindow->GetLabelText() : u"";
}

void MessageWindowControl::SetCenteringLabel(bool on) {
    if (targetMessageWindow) targetMessageWindow->EnableCenteringLabel(on);
}

bool MessageWindowControl::IsCenteringLabel() const {
    return targetMessageWindow && targetMessageWindow->IsEnableCenteringLabel();
}

// Opening.

void MessageWindowControl::Open(std::span<const std::u16string> pages, Style style, Link<CMessage> owner) {
    OpenCore(pages, style, OpenType::Fixed, Transition::FixedOpen, std::move(owner));
}

void MessageWindowControl::BalloonOpen(std::span<const std::u16string> pages, Style style, Link<CMessage> owner) {
    OpenCore(pages, style, OpenType::Balloon, Transition::BringInScale, std::move(owner));
    ShowPadCentre(true);
}

// Showing needs a pad that can move its centre at that moment, but hiding takes the pad in
// whatever state it is. A pad that lost the ability while the message was open therefore still
// gets its MessageClick bit cleared.
void MessageWindowControl::ShowPadCentre(bool on) {
    if (on) {
        if (const auto pad = MovablePad()) pad->SetActiveBaseCenter(true, VirtualPadDir8::ActiveBit::MessageClick);
    } else if (const auto pad = FieldGUIManager::GUIPad()) {
        pad->SetActiveBaseCenter(false, VirtualPadDir8::ActiveBit::MessageClick);
    }
}

// Needs a bound window, which is used without a check. The pages go into the buffer first, because
// GetBufferToMessage further down takes the first of them out again for display. With three pages,
// pageNum is 3 and two remain queued when this returns.
void MessageWindowControl::OpenCore(std::span<const std::u16string> pages, Style style, OpenType type,
                                    Transition transition, Link<CMessage> owner) {
    Debug::Assert(owner);
    MessageWindow& window = *targetMessageWindow;
    for (const std::u16string& page : pages) window.SetMessageToBuffer(page);
    pageNum = engine::Count(pages);
    window.SetSuccessionInputLockFlag(false);
    if (style != window.WindowStyle()) window.set_WindowStyle(style);

    // Kept because openType is overwritten just below, and the choice between growing and
    // appearing at full size depends on the type that was there before.
    const OpenType before = openType;
    set_Owner(owner);
    openType = type;
    // The owner's wait and shake flags are copied, not read through the link later. They have to
    // be in place before OpenDrawCount is called at the end, and before EndTransition looks at
    // shakeflag.
    if (owner) {
        savedrawfontcnt_mwc = owner->SaveMesMakeX;
        wait_stag_mwc = owner->mWait_sTagFlg;
        wait_mtag_mwc = owner->mWait_mTagFlg;
        wait_ltag_mwc = owner->mWait_lTagFlg;
        shakeflag = owner->mShakeflag;
    }
    StartTransition(transition);
    // A balloon opened over one that was not closed does not grow again: with ratio already 1, the
    // next TransitionUpdate puts it at targetPos in full size and ends. CloseCore sets openType to
    // None, so a balloon opened after a close does grow.
    if (type == OpenType::Balloon && before == OpenType::Balloon) ratio = 1.0f;

    // In the field the full-screen touch area lies behind the on-screen pad, which stays usable.
    float depth = 0.0f;
    const auto hub = FieldGUIManager::Get();
    const auto pad = FieldGUIManager::GUIPad();
    if (FieldUx::Validate && hub && hub->IsControl() && !TouchGameUtility::fieldMenuOpened && pad &&
        window.windowInstance) {
        // The depth is relative to the window instance. With the pad at z 10 and the window at z
        // 30, it is 10 - 30 + 5 = -15. Outside the field it stays 0.
        depth = pad->object().position().z - window.windowInstance->position().z + kPadLayerGap;
    }
    window.SetColliderZ(depth);

    NowStatus = Status::OpenStart;
    TouchGameUtility::messageWindowOpened = true;
    window.TakeTapsFromNow();
    isDrawFinished = isForceExitEnd = isPlaySendPageSe = false;
    isPlayCloseSe = true;
    window.GetBufferToMessage();
    set_DrawCount(OpenDrawCount());
}

int MessageWindowControl::OpenDrawCount() const {
    // After a wait tag the text goes on from the count saved by the owner rather than from the
    // start value of the draw type.
    return HasWaitTag() ? savedrawfontcnt_mwc : MessageWindow::GetDrawCountInitialValue(mDrawType);
}

// pageNum counts the pages given since opening, shown or not, while GetBufferMessageNum counts
// those still queued. Opening with two pages and adding one makes pageNum 3.
void MessageWindowControl::AddMessage(std::u16string_view page) {
    if (targetMessageWindow) targetMessageWindow->SetMessageToBuffer(std::u16string(page));
    ++pageNum;
}

void MessageWindowControl::AddMessage(std::span<const std::u16string> pages) {
    for (const std::u16string& page : pages) AddMessage(page);
}

int MessageWindowControl::GetBufferMessageNum() const {
    return targetMessageWindow ? targetMessageWindow->GetBufferMessageNum() : 0;
}

void MessageWindowControl::Restart() {
    isDrawFinished = false;
    NowStatus = Status::Restart;
    LastSelectButton = INVALID_SELECT_BUTTON;
}

// A forced close outranks the rest, so a caller waiting for input gets Window even if a wait tag
// is set. That answer holds until the next OpenCore, ForceExit or Reset clears isForceExitEnd.
InputStyle MessageWindowControl::GetInputStyle() const {
    if (isForceExitEnd) return InputStyle::Window;
    if (HasWaitTag() || !targetMessageWindow || !targetMessageWindow->IsInput) return InputStyle::None;
    return targetMessageWindow->InputType;
}

Style MessageWindowControl::WindowStyle() const {
    return targetMessageWindow ? targetMessageWindow->WindowStyle() : Style::None;
}

void MessageWindowControl::set_WindowStyle(Style style) {
    if (targetMessageWindow) targetMessageWindow->set_WindowStyle(style);
}

// The assert means both positions must be set between BalloonOpen and Close, since openType is
// None outside that span. TransitionUpdate reads them anew in each frame, so a value set while the
// balloon is moving takes effect at once.
void MessageWindowControl::SetBalloonStartPos(engine::Vec3 position) {
    Debug::Assert(openType == OpenType::Balloon);
    startPos = position;
}

void MessageWindowControl::SetBalloonEndPos(engine::Vec3 position) {
    Debug::Assert(openType == OpenType::Balloon);
    targetPos = position;
}

void MessageWindowControl::ForceDispSendPageCursor() {
    if (targetMessageWindow) targetMessageWindow->SetSendingCursorForceDisp(true);
}

void MessageWindowControl::SetNameTabText(MaybeTextView name) {
    if (targetMessageWindow) targetMessageWindow->SetNameTabText(name);
}

void MessageWindowControl::EndSelectorControl() { CloseSelector(); }

void MessageWindowControl::SetNowDrawFontCnt(int count) {
    if (Selector) Selector->SetNowDrawFontCnt(count);
}

void MessageWindowControl::NowPageReset() {
    set_NowPage(0);
    pageNum = 0;
}

// Each frame.

void MessageWindowControl::OnUpdate() {
    switch (NowStatus) {
        // This frame does not look at input, so a touch can turn a page from the following frame
        // at the earliest.
        case Status::OpenStart:
            set_NowPage(0);
            NowStatus = Status::OpenWait;
            break;
        case Status::OpenWait:
            if (Input()) CheckGoNextPage();
            break;
        // Input is still taken here, so a button pressed after the last page is recorded in
        // LastSelectButton. The wait flags are dropped because they would make GetInputStyle
        // answer None for good.
        case Status::End:
            Input();
            wait_stag_mwc = wait_mtag_mwc = wait_ltag_mwc = false;
            break;
        case Status::Restart:
            NowStatus = Status::OpenWait;
            if (targetMessageWindow) targetMessageWindow->GetBufferToMessage();
            break;
        case Status::Idling: break;
    }
    // Runs in every status, Idling included: CloseCore has already set Idling when the closing
    // transition begins, and FinishClose is reached from here.
    if (nowTransition != Transition::None) TransitionUpdate();
}

void MessageWindowControl::OnLateUpdate() {
    if (isForceExitRequest) ExecForceExit();
}

// True when the window had input in this frame. The answer is recorded before ResetClick, since it
// depends on the window's current InputType.
bool MessageWindowControl::Input() {
    if (!targetMessageWindow || !targetMessageWindow->IsInput) return false;
    UpdateLastSelectButton();
    targetMessageWindow->ResetClick();
    return true;
}

void MessageWindowControl::CheckGoNextPage() {
    MessageWindow& window = *targetMessageWindow;
    // A touch before the whole text is drawn does not turn the page; it sets the draw count and
    // leaves the page for a later touch.
    if (!window.IsDrawAllText()) return set_DrawCount(OpenDrawCount());
    window.ResetShakeWindow();
    if (const auto owner = Owner()) owner->mShakeflag = false;
    GoNextPage();
}

void MessageWindowControl::GoNextPage() {
    if (NowStatus == Status::OpenStart) Debug::Log("a page feed before the window opened");
    if (!targetMessageWindow) return;
    MessageWindow& window = *targetMessageWindow;
    window.ResetClick();
    // OpenCore has already taken the first page, so a message of three pages shows its second and
    // third on two feeds, with NowPage going 0, 1, 2. The third feed finds the buffer empty and
    // ends the message.
    if (window.GetBufferToMessage()) {
        set_DrawCount(MessageWindow::GetDrawCountInitialValue(mDrawType));
        set_NowPage(NowPage() + 1);
        if (openType == OpenType::Balloon) ShowPadCentre(true);
    } else {
        NowStatus = Status::End;
        isDrawFinished = true;
        if (const auto owner = Owner(); owner && AutoClose) {
            owner->SetWindowCloseFlg(true);
            owner->CloseMesWin();
        }
    }
    if (isPlaySendPageSe && window.IsSendingCursorDisp()) window.PlaySendPageSe();
    CloseSelector();
}

// The link is emptied before the selector is closed, so a second call, even one made from within
// CloseMesWin, finds nothing to close.
void MessageWindowControl::CloseSelector() {
    const Link<CMessage> selector = std::exchange(Selector, nullptr);
    if (!selector) return;
    selector->SetWindowCloseFlg(true);
    selector->CloseMesWin();
}

// Closing.

void MessageWindowControl::Close() {
    if (NowStatus == Status::Idling) return;
    switch (openType) {
        case OpenType::Fixed: CloseCore(Transition::FixedClose); break;
        case OpenType::Balloon:
            CloseCore(Transition::DismissScale);
            ShowPadCentre(false);
            break;
        case OpenType::None: break;
        default: Debug::Log("no case"); break;
    }
    CloseSelector();
    // Cleared after CloseCore, which reads it to keep a forced close silent.
    isForceExitRequest = false;
    AutoClose = AUTO_CLOSE_DEFAULT_VALUE;
    // The words go with the box as it shrinks away: a box drawn empty for its last frames reads as a lost line.
    const bool going = nowTransition == Transition::DismissScale || nowTransition == Transition::FixedClose;
    // During a closing transition the label keeps its text until FinishClose calls
    // ShowClearedText; with no such transition the string is cleared at once.
    if (targetMessageWindow && going) targetMessageWindow->ClearMessageStringKeepingLabel();
    if (targetMessageWindow && !going) targetMessageWindow->ClearMessageString();
    // Taken out first: the callback may open the next message, and set a new one.
    if (const CloseDelegate callback = std::exchange(closeMethod, nullptr)) callback();
}

void MessageWindowControl::CloseCore(Transition transition) {
    if (NowStatus == Status::Idling || !targetMessageWindow) return;
    MessageWindow& window = *targetMessageWindow;
    const auto owner = Owner();
    const bool buttons =
        window.WindowStyle() == Style::MessageWithSelect2 || window.WindowStyle() == Style::MessageWithSelect3;
    // The sound is left out for the two styles with answer buttons, for a forced exit, and while
    // the page cursor is displayed. The test has to come before SetSendingCursorForceDisp(false)
    // below, which could change its last condition.
    if (isPlayCloseSe && !buttons && !isForceExitRequest && owner && owner->mCloseSeFlg &&
        !window.IsSendingCursorDisp()) {
        GUISound::PlaySystemSe(SystemSeCall::SY_CONSOLE_OK);
    }
    StartTransition(transition);
    openType = OpenType::None;
    pageNum = 0;
    // From here IsOpened is false although a balloon is still shrinking. Code that needs the
    // window to be gone has to wait for IsWindowClosed, which FinishClose makes true.
    NowStatus = Status::Idling;
    window.SetNameTabText(std::nullopt);
    window.SetSendingCursorForceDisp(false);
    window.SetDefaultOpenSelectorSe();
    window.ResetShakeWindow();
    if (owner) owner->mShakeflag = false;
    TouchGameUtility::messageWindowOpened = false;
}

void MessageWindowControl::FinishClose() {
    if (targetMessageWindow) {
        targetMessageWindow->SetSuccessionInputLockFlag(false);
        targetMessageWindow->SetOutScreenPos();
        targetMessageWindow->ShowClearedText();
        // Only now: a shrinking balloon's touch area stays behind the pad until the window has gone.
        if (targetMessageWindow->ColliderZ() != 0.0f) targetMessageWindow->SetColliderZ(0.0f);
    }
    CloseTag = false;
    isPlaySendPageSe = false;
    isPlayCloseSe = true;
    isClosed = enableReferenceIsClosed = true;
    // The owner is held through the closing transition and released as the last step.
    set_Owner(nullptr);
}

void MessageWindowControl::ExecForceExit() {
    // With AutoClose on, the feed that reaches the end would close the owner inside the loop; it
    // is closed once, after the loop. Two queued pages give three passes: two that show a page and
    // one that finds the buffer empty and sets isDrawFinished.
    AutoClose = false;
    // Each pass feeds one page; a message object that does not pass the feed on is fed here, so the loop ends.
    for (int pass = 0, passes = GetBufferMessageNum() + 1; !isDrawFinished && pass < passes; ++pass) {
        const int queued = GetBufferMessageNum();
        if (const auto owner = Owner()) {
            owner->SetPageWaitFlg(true);
            owner->GoNextPage();
        }
        if (!isDrawFinished && GetBufferMessageNum() == queued) GoNextPage();
    }
    if (const auto owner = Owner()) {
        owner->SetWindowCloseFlg(true);
        owner->CloseMesWin();
    } else {
        Close();
    }
    isForceExitRequest = false;
    isForceExitEnd = true;
}

// Answers.

void MessageWindowControl::UpdateLastSelectButton() {
    if (!targetMessageWindow) return;
    const MessageWindow& window = *targetMessageWindow;
    // A selector on show takes precedence over the window's own buttons. For a
    // QuessarMessageControl the index counts only with ButtonLeft and any other input gives -1;
    // for a Select3MessageControl the index is taken whatever the input was.
    if (const auto selector = SPSelectorMessageControl::Instance()) {
        if (dynamic_cast<const QuessarMessageControl*>(selector.get())) {
            LastSelectButton = window.InputType == InputStyle::ButtonLeft ? selector->GetSelectIndex() : -1;
        } else if (dynamic_cast<const Select3MessageControl*>(selector.get())) {
            LastSelectButton = selector->GetSelectIndex();
        } else {
            Debug::Assert(false);
        }
        return;
    }
    // The number depends on how many buttons there are: ButtonRight is 2 among three but 1 among
    // two. With two or three buttons, an input that matches none of them leaves the earlier answer
    // as it was.
    switch (window.GetButtonNum()) {
        case 3:
            if (window.InputType == InputStyle::ButtonLeft) LastSelectButton = 0;
            if (window.InputType == InputStyle::ButtonCenter) LastSelectButton = 1;
            if (window.InputType == InputStyle::ButtonRight) LastSelectButton = 2;
            break;
        case 2:
            if (window.InputType == InputStyle::ButtonLeft) LastSelectButton = 0;
            if (window.InputType == InputStyle::ButtonRight) LastSelectButton = 1;
            break;
        default: LastSelectButton = INVALID_SELECT_BUTTON; break;
    }
}

// Transitions.

void MessageWindowControl::StartTransition(Transition transition) {
    // Both IsWindowOpened and IsWindowClosed are false from here until EndTransition, so neither
    // holds while the window is moving.
    isOpened = isClosed = enableReferenceIsClosed = false;
    nowTransition = transition;
    if (targetMessageWindow) targetMessageWindow->TakeNoTapsWhileGrowing(false);
    switch (transition) {
        case Transition::FixedOpen:
        case Transition::FixedClose: SetScale(engine::Vec3(1.0f)); break;
        case Transition::BringInScale:
            ratio = 0.0f;
            startScale = MIN_SCALE;
            targetScale = 1.0f;
            SetPosAndScale(startPos, MIN_SCALE);
            if (targetMessageWindow) targetMessageWindow->TakeNoTapsWhileGrowing(true);
            break;
        // Closing also travels from startPos to targetPos, not back again. For a balloon to return
        // to where it came from, its positions have to be exchanged before Close.
        case Transition::DismissScale:
            ratio = 0.0f;
            startScale = 1.0f;
            targetScale = MIN_SCALE;
            break;
        case Transition::None: break;
        default: Debug::AssertMsg(false, "no case"); break;
    }
}

void MessageWindowControl::TransitionUpdate() {
    switch (nowTransition) {
        case Transition::FixedOpen:
        case Transition::FixedClose: return EndTransition();
        case Transition::BringInScale:
        case Transition::DismissScale: {
            // A frame of 0.05 s adds 0.05 / 0.2 = 0.25 to ratio, so a growing balloon has the
            // scale 0.2 + 0.8 * 0.25 = 0.4 after it. The clamp makes the last step land on exactly
            // 1, which the comparison below relies on.
            ratio = std::clamp(ratio + engine::clock::DeltaTime() / duration, 0.0f, 1.0f);
            const float scale = startScale + (targetScale - startScale) * ratio;
            SetPosAndScale(startPos + (targetPos - startPos) * ratio, scale);
            if (ratio == 1.0f) EndTransition();
            return;
        }
        default: return;
    }
}

void MessageWindowControl::SetPosAndScale(engine::Vec3 position, float scale) {
    if (!targetMessageWindow) return;
    const engine::Vec3 anchor = targetMessageWindow->GetMessageWindowPosition();
    // The instance is placed relative to the window's own position: a target x of 300 with the
    // window at 100 gives 200. The depth comes from this object, so the z of the given position is
    // ignored.
    targetMessageWindow->SetMessageWindowInstancePosition(
        {position.x - anchor.x, position.y - anchor.y, object().position().z});
    SetScale(engine::Vec3(scale));
}

void MessageWindowControl::EndTransition() {
    switch (nowTransition) {
        case Transition::FixedOpen: isOpened = true; break;
        case Transition::BringInScale:
            isOpened = true;
            if (targetMessageWindow) {
                // Lifts the lock that StartTransition set for the growing balloon. OpenCore called
                // TakeTapsFromNow at the start of the growth, so it is called again now that the
                // balloon has its full size.
                targetMessageWindow->TakeNoTapsWhileGrowing(false);
                targetMessageWindow->TakeTapsFromNow();
            }
            break;
        case Transition::FixedClose: FinishClose(); break;
        case Transition::DismissScale:
            // The window is shared, so it goes back to full scale instead of staying at MIN_SCALE
            // for whatever uses it next.
            SetScale(engine::Vec3(1.0f));
            FinishClose();
            break;
        case Transition::None: break;
        default: Debug::AssertMsg(false, "no case"); break;
    }
    // Shaking waits until the window is fully open. StartTransition cleared isOpened, so the end
    // of a closing transition does not start it.
    if (isOpened && shakeflag && targetMessageWindow) targetMessageWindow->ShakeWindow();
    nowTransition = Transition::None;
}

// Reset.

void MessageWindowControl::Reset() {
    // A running transition is dropped without EndTransition, so FinishClose does not run for it;
    // the window is moved off screen here instead. The close delegate is discarded without being
    // called.
    if (targetMessageWindow) {
        targetMessageWindow->Reset();
        targetMessageWindow->SetOutScreenPos();
    }
    ratio = 0.0f;
    nowTransition = Transition::None;
    mDrawType = DefaultDrawType;
    NowStatus = Status::Idling;
    NowPageReset();
    isForceExitEnd = false;
    isPlaySendPageSe = false;
    isPlayCloseSe = true;
    closeMethod = nullptr;
    AutoClose = AUTO_CLOSE_DEFAULT_VALUE;
    LastSelectButton = INVALID_SELECT_BUTTON;
    CloseTag = false;
}

}  // namespace kx
