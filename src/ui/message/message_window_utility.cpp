/*
 * Opens, fills, polls and closes the message window for the screens, and dims the widgets around
 * it. An open runs PreOpen, which resets the control and swaps in the facility's table, then makes
 * the first page and adds the rest, then runs PostOpen for position, style and flags. Most message
 * calls go to whatever GetCMessage picks, and Update steps the shared message only while that is
 * the one picked. The MessageBox overloads share one Box, a small state machine that
 * MessageBoxMain advances by one poll a call. Without a manager the control and window are null,
 * and calls that need them do nothing or give a neutral answer.
 */
#include "ui/message/message_window_utility.hpp"

#include "engine/core/clock.hpp"
#include "engine/ui/ui_camera.hpp"
#include "save/itemdata.hpp"
#include "text/message.hpp"
#include "text/table/message_manager.hpp"
#include "ui/message/message_window_manager.hpp"
#include "ui/message/talk_msg_manager.hpp"

namespace kx::MessageWindowUtility {
namespace {

using engine::UICamera;

constexpr std::string_view kLockName = "MessageWindowUtility";
constexpr int kQuessarTalk = 9502;

// Lives across calls. _isReset carries a reset from AddMessage to the next open, _addCount feeds
// the page count of text boxes, and _storeMsgBuff holds the table that ReloadMsgBuff gives back.
struct State {
    Ref<CMessage> _cmsg;
    ColorChanger _colorChanger;
    bool _isReset = false;
    int _addCount = 0;
    std::optional<MessageTable> _storeMsgBuff;
    int _waitUnlockCount = 0, _startLockCount = 0;
    bool _isLockedInput = false;
};

State& state() { return engine::Immortal<State>(); }

/// Made at the first use after the manager exists.
CMessage& Shared() {
    State& s = state();
    if (!s._cmsg) {
        s._cmsg = MakeRef<CMessage>(MessageControlHandle(Control()));
        s._cmsg->InitAll();
    } else if (!s._cmsg->Control() && Control()) {
        s._cmsg->SetControl(Control());  // made before the manager was
    }
    return *s._cmsg;
}

/// The message box that runs. Only one runs at a time.
struct Box {
    // Between calls the state is None or Disp; Term is entered and left within the call that ends
    // the box.
    enum class Seq { None, Disp, Term };

    Seq _seq = Seq::None;
    InputResult _result = InputResult::None;
    int _msgCnt = 0;
};

Box& box() { return engine::Immortal<Box>(); }

std::vector<std::u16string> Texts(std::span<const int> msgNos) {
    std::vector<std::u16string> texts;
    // A number without a message becomes an empty text, so text i still belongs to number i.
    for (const int msgNo : msgNos) texts.push_back(TalkMsgManager::GetMsg(msgNo).value_or(u""));
    return texts;
}

void PreOpen(CMessage& m) {
    State& s = state();
    // A reset already done by AddMessage must not be repeated, or its count would be lost.
    // AddMessage(a, true) leaves _addCount at 1; opening one text then keeps that 1, and a text
    // box counts 1 + 1 = 2 pages.
    if (!s._isReset) {
        if (const auto control = Control()) control->Reset();
        s._addCount = 0;
    }
    // Taken before SetBuff replaces it, since ReloadMsgBuff has no other source for the earlier
    // table.
    s._storeMsgBuff = m.GetBuff();
    m.SetBuff(TalkMsgManager::GetMsgData());
    m.SetWindowMode(message::MESWIN_TOUCH_NORMAL);
}

void PostOpen(Style style, Position position, bool is_page_cursor, bool is_auto_close) {
    SetPosition(position);
    const auto control = Control();
    if (const auto window = control ? control->WindowControl() : nullptr) {
        if (style != window->WindowStyle()) window->set_WindowStyle(style);
        // Only ever switched on here: opening without the flag leaves the window's forced mark as
        // it was.
        if (is_page_cursor) window->SetSendingCursorForceDisp(true);
        // Plain Message is the one style that turns the window's collider off.
        window->set_EnableCollider(style != Style::Message);
    }
    if (control) {
        control->AutoClose = is_auto_close;
        control->SetPlaySendPageSe(true);
    }
    // Uses up the early reset, so the next open resets the control again unless AddMessage has
    // done so in between.
    state()._isReset = false;
}

void OpenTexts(std::span<const MaybeTextView> texts, Style style, Position position, bool is_page_cursor,
               bool is_auto_close) {
    CMessage& m = GetCMessage();
    PreOpen(m);
    // The window is made even for an empty list, with no text. Further texts become pages through
    // AddMessage, one call each, so opening three texts after a reset leaves _addCount at 2.
    m.MakeMesWin(texts.empty() ? std::nullopt : texts.front());
    for (std::size_t i = 1; i < texts.size(); ++i) AddMessage(texts[i], false);
    PostOpen(style, position, is_page_cursor, is_auto_close);
}

// The views point into the given strings, which must outlive the call that uses them.
std::vector<MaybeTextView> Views(std::span<const std::u16string> texts) { return {texts.begin(), texts.end()}; }

/// The first line of a text that is the window's whole page, or a number that the set has.
void MakeNumbered(CMessage& m, int msgNo) {
    // A number that the table lacks opens an empty page instead of leaving the window without one.
    if (m.CheckMesNo(msgNo)) return m.MakeMesWin(msgNo);
    m.MakeMesWin(MaybeTextView(u""));
}

Link<MessageWindow> Window() {
    const auto control = Control();
    return control ? control->WindowControl() : nullptr;
}

std::vector<Link<engine::UIWidget>> WindowWidgets() {
    const auto window = Window();
    if (!window) return {};
    // Inactive widgets count too, so parts of the window that are hidden during a fade are spared
    // as well.
    return window->object().GetAllInTree<engine::UIWidget>(engine::Search::InactiveToo);
}

// The original colours are remembered in the changer, so a fade must be undone with the same one
// that made it.
ColorChanger& Changer(ColorChanger* cc) { return cc ? *cc : state()._colorChanger; }

// The message box.

enum class Form { Text, Number };

/// Whether the touch just counted ends the box, after switching to `end_style` on the last page.
bool CountTouch(Form form, int texts, Style style, Style end_style) {
    Box& b = box();
    // Counts first, so the first touch is number 1. With three pages in Number form, touch 2 sets
    // `last` and touch 3 sets `end`.
    ++b._msgCnt;
    bool last = false, end = false;
    if (form == Form::Number) {
        const int pages = GetCMessage().GetPageNum();
        last = b._msgCnt >= pages - 1;
        end = b._msgCnt >= pages;
    } else {
        // One text plus one AddMessage call makes 2 pages: touch 1 gives 1 + 1 == 2, the last
        // page, and touch 2 ends the box.
        const int pages = state()._addCount + texts;
        last = b._msgCnt + 1 == pages;
        end = b._msgCnt >= pages;
    }
    if (end_style != Style::None && end_style != style && last) {
        if (const auto control = Control()) control->set_WindowStyle(end_style);
        // Ends without waiting for another touch: in Number form with three pages that is touch 2
        // instead of touch 3.
        if (end_style == Style::Message) return true;
    }
    return end;
}

bool MessageBoxMain(Form form, int texts, const std::function<void()>& open, bool fade, Style style, Style end_style,
                    bool is_play_close_se) {
    Box& b = box();
    bool ended = false;
    // The first call only opens and returns false; answers are read from the second call on. The
    // answer of the box before stays readable until then.
    if (b._seq == Box::Seq::None) {
        if (fade) FadeBg(false);
        open();
        if (const auto control = Control()) control->SetPlayCloseSe(is_play_close_se);
        b._msgCnt = 0;
        b._seq = Box::Seq::Disp;
        return false;
    }
    if (b._seq == Box::Seq::Disp) {
        b._result = GetInputResult();
        const auto control = Control();
        if (b._result == InputResult::None) {
            // A window that failed to open, or that someone closed, will never answer.
            if (control && control->NowStatus != MessageWindowControl::Status::Idling) return false;
            ended = true;
        } else {
            ended = CountTouch(form, texts, style, end_style);
        }
    }
    if (!ended) return false;
    b._seq = Box::Seq::Term;
    if (fade) FadeBg(true);
    b._seq = Box::Seq::None;
    return true;
}

}  // namespace

Link<MessageWindowControl> Control() {
    const auto manager = MessageWindowManager::Instance();
    return manager ? manager->Controller() : nullptr;
}

CMessage& GetCMessage() {
    const auto control = Control();
    // An idle control has no open message, so its owner is not asked; a busy one without an owner
    // also falls through to the shared message.
    if (control && control->NowStatus != MessageWindowControl::Status::Idling) {
        if (const auto owner = control->Owner()) return *owner;
    }
    return Shared();
}

void Update() {
    State& s = state();
    // Checked before the return below, so the lock ends on time even when no window is usable. A
    // lock of 10 frames begun at frame 100 ends at the first Update from frame 110 on.
    if (s._isLockedInput && engine::clock::FrameCount() >= s._startLockCount + s._waitUnlockCount) {
        UICamera::UnlockInput(kLockName);
        s._isLockedInput = false;
    }
    if (!MessageWindowManager::IsMessageWindowUsable()) return;
    CMessage& shared = Shared();
    // While another message object owns the open window, stepping it is not done here, and the
    // shared one rests.
    if (&GetCMessage() != &shared) return;
    shared.Step();
    shared.Draw();
}

void StartLockInput(int frames) {
    State& s = state();
    // A call during a lock neither extends nor shortens it; the first frame count stands.
    if (s._isLockedInput) return;
    UICamera::LockInput(kLockName);
    s._waitUnlockCount = frames;
    s._startLockCount = engine::clock::FrameCount();
    s._isLockedInput = true;
}

// Opening.

void Open(Style style, Position position, bool is_page_cursor, bool is_auto_close) {
    // Passes one absent text, which reaches MakeMesWin the same way as an empty list of texts
    // does.
    Open(MaybeTextView(), style, position, is_page_cursor, is_auto_close);
}

void Open(MaybeTextView text, Style style, Position position, bool is_page_cursor, bool is_auto_close) {
    OpenTexts(std::span(&text, 1), style, position, is_page_cursor, is_auto_close);
}

void Open(std::span<const std::u16string> texts, Style style, Position position, bool is_page_cursor,
          bool is_auto_close) {
    OpenTexts(Views(texts), style, position, is_page_cursor, is_auto_close);
}

void Open(int msgNo, Style style, Position position, bool is_page_cursor, bool is_auto_close) {
    Open(std::span(&msgNo, 1), style, position, is_page_cursor, is_auto_close);
}

void Open(std::span<const int> msgNos, Style style, Position position, bool is_page_cursor, bool is_auto_close) {
    CMessage& m = GetCMessage();
    PreOpen(m);
    // An empty list makes no page here, unlike the text form, though PreOpen and PostOpen still
    // run.
    if (!msgNos.empty()) MakeNumbered(m, msgNos.front());
    for (std::size_t i = 1; i < msgNos.size(); ++i) AddMessage(msgNos[i], false);
    PostOpen(style, position, is_page_cursor, is_auto_close);
}

void AddMessage(MaybeTextView text, bool is_reset) {
    // An absent text is added as an empty page, not skipped.
    const std::u16string page(text.value_or(u""));
    AddMessage(std::span(&page, 1), is_reset);
}

void AddMessage(std::span<const std::u16string> texts, bool is_reset) {
    State& s = state();
    CMessage& m = GetCMessage();
    if (is_reset) {
        if (const auto control = Control()) control->Reset();
        // Tells the next PreOpen to leave the control and the count alone; PostOpen clears it.
        s._isReset = true;
        s._addCount = 0;
    }
    if (!texts.empty()) m.AddMessage(texts);
    // Counts calls, not texts: a list of three raises it by 1, and so does an empty list.
    ++s._addCount;
}

void AddMessage(int msgNo, bool is_reset) { AddMessage(std::span(&msgNo, 1), is_reset); }

void AddMessage(std::span<const int> msgNos, bool is_reset) {
    std::vector<std::u16string> texts = Texts(msgNos);
    // Must run before the texts are added, because it may take the first one out.
    CheckQuessarTalk(msgNos, texts);
    AddMessage(std::span<const std::u16string>(texts), is_reset);
}

void CheckQuessarTalk(std::span<const int> msgNos, std::vector<std::u16string>& texts) {
    // Applies only when the number stands first in the list. For 9502 followed by 20, text 0 goes
    // to CorrectQuessarMes and only the text of 20 is left to add as a page.
    if (msgNos.empty() || msgNos.front() != kQuessarTalk || texts.empty()) return;
    GetCMessage().CorrectQuessarMes(texts.front(), 0);
    texts.erase(texts.begin());
}

int GetAddCount() { return state()._addCount; }

void SetPosition(Position position) {
    const engine::Vec2 ratio = MessageWindow::GetPosRatioFromPosition(position);
    GetCMessage().SetKXWinCP(ratio.x, ratio.y);
}

// Tags.

void SetTagString(int no, MaybeTextView text) { GetCMessage().SetStr(no, text); }
void SetTagValue(int no, int value) { GetCMessage().SetValue(no, value); }
void SetTagItem(int no, int itemNameNo) { GetCMessage().SetItemNo(no, itemNameNo); }
// Takes an item number and turns it into the name number that SetTagItem expects directly.
void SetGameItemNo(int no, int itemNo) { GetCMessage().SetItemNo(no, itemdata::GetItemNameSystemNo(itemNo)); }

void SetButtonString(Style style, std::span<const int> msgNos) {
    const auto window = Window();
    if (!window) return;
    // Captions go by position, and a common message that is not found gives an empty caption.
    for (int i = 0; i < engine::Count(msgNos); ++i)
        window->SetButtonString(style, i, MessageManager::GetCommonMsgBody(msgNos[i]).value_or(u""));
}

// Closing and the rest.

void Close(bool is_play_close_se) {
    // The sound choice and the close flag are set before CloseMesWin, so both are in place when
    // closing starts.
    SetPlayCloseSe(is_play_close_se);
    CMessage& m = GetCMessage();
    m.SetWindowCloseFlg(true);
    m.CloseMesWin();
}

void SetPlayCloseSe(bool on) {
    if (const auto control = Control()) control->SetPlayCloseSe(on);
}

void CloseSECheck() {
    const auto window = Window();
    // Without a window the sound is turned off, not left as it was.
    SetPlayCloseSe(window && !window->IsSendingCursorDisp());
}

void SetOpenSelectorSe(int se) {
    if (const auto window = Window()) window->SetOpenSelectorSe(se);
}

void Restart() {
    if (const auto control = Control()) control->Restart();
}

void SetStyle(Style style) {
    // Goes through the control, whereas ChangeStyle sets the window itself.
    if (const auto control = Control()) control->set_WindowStyle(style);
}

void ChangeStyle(Style style) {
    if (const auto window = Window()) window->set_WindowStyle(style);
}

bool IsDrawFinished() {
    const auto control = Control();
    return control && control->IsDrawFinished();
}

bool IsWindowClosed() {
    const auto control = Control();
    // False without a control, so a loop that waits for closing needs a manager to ever finish.
    return control && control->IsWindowClosed();
}

InputResult GetInputResult() {
    const auto control = Control();
    if (!control) return InputResult::None;
    // The style decides what a side button means: the left one is Yes with two buttons and
    // LeftOfSelect3 under any other style.
    const bool two = control->WindowStyle() == Style::MessageWithSelect2;
    switch (control->GetInputStyle()) {
        case MessageWindow::InputStyle::Window: return InputResult::Window;
        case MessageWindow::InputStyle::ButtonLeft: return two ? InputResult::Yes : InputResult::LeftOfSelect3;
        case MessageWindow::InputStyle::ButtonRight: return two ? InputResult::No : InputResult::RightOfSelect3;
        case MessageWindow::InputStyle::ButtonCenter: return InputResult::CenterOfSelect3;
        default: return InputResult::None;
    }
}

void ResetInput() {
    if (const auto window = Window()) window->ResetClick();
}

void SetMessageString(std::u16string_view text) {
    if (const auto window = Window()) window->SetMessageString(text);
}

void ClearMessage() {
    if (const auto window = Window()) window->ClearMessageString();
}

void ReloadMsgBuff() {
    State& s = state();
    if (!s._storeMsgBuff) return;
    GetCMessage().SetBuff(std::move(*s._storeMsgBuff));
    // A moved-from optional still holds a value, so this reset is what makes a second call do
    // nothing until the next open.
    s._storeMsgBuff.reset();
}

void PlaySendPageSe() {
    if (const auto window = Window()) window->PlaySendPageSe();
}

void SetCloseDelegate(MessageWindowControl::CloseDelegate callback) {
    if (const auto control = Control()) control->SetCloseDelegate(std::move(callback));
}

void ResetMessageTable() {
    // Works on the shared message even while another object owns the window, but the page reset
    // goes to the control whoever owns it.
    Shared().InitMesWinTbl();
    if (const auto control = Control()) control->ResetPage();
    state()._addCount = 0;
}

void SetOutScreenPopupWindow() {
    if (const auto window = Window()) window->SetOutScreenPos();
}

bool HasNextMessage() { return GetRemainingMessage() > 0; }

int GetRemainingMessage() {
    const auto window = Window();
    // Zero without a window, which makes HasNextMessage false.
    return window ? window->GetBufferMessageNum() : 0;
}

// Message boxes.

bool MessageBox(MaybeTextView text, bool fade, Style style, Style end_style, Position position, bool is_page_cursor,
                bool is_auto_close, bool is_play_close_se) {
    // Capturing by reference is enough, because MessageBoxMain runs the lambda before it returns
    // and only on the call that starts a box. The opening arguments of later calls are therefore
    // not applied.
    const auto open = [&] { Open(text, style, position, is_page_cursor, is_auto_close); };
    return MessageBoxMain(Form::Text, 1, open, fade, style, end_style, is_play_close_se);
}

bool MessageBox(std::span<const std::u16string> texts, bool fade, Style style, Style end_style, Position position,
                bool is_page_cursor, bool is_auto_close, bool is_play_close_se) {
    const auto open = [&] { Open(texts, style, position, is_page_cursor, is_auto_close); };
    return MessageBoxMain(Form::Text, engine::Count(texts), open, fade, style, end_style, is_play_close_se);
}

bool MessageBox(int msgNo, bool fade, Style style, Style end_style, Position position, bool is_page_cursor,
                bool is_auto_close, bool is_play_close_se) {
    // A single number takes the list path, so it also runs in Number form, where the message's own
    // page count decides the end.
    return MessageBox(std::span(&msgNo, 1), fade, style, end_style, position, is_page_cursor, is_auto_close,
                      is_play_close_se);
}

bool MessageBox(std::span<const int> msgNos, bool fade, Style style, Style end_style, Position position,
                bool is_page_cursor, bool is_auto_close, bool is_play_close_se) {
    const auto open = [&] { Open(msgNos, style, position, is_page_cursor, is_auto_close); };
    // Number form asks the message for its pages, so the count passed here does not affect when
    // the box ends.
    return MessageBoxMain(Form::Number, engine::Count(msgNos), open, fade, style, end_style, is_play_close_se);
}

InputResult GetMessageBoxResult() { return box()._result; }

// After the poll that counted the second touch, IsMessageClick(2) is true and IsMessageClick(1)
// false; a later poll without an answer makes both false.
bool IsMessageClick(int count) { return box()._result != InputResult::None && box()._msgCnt == count; }

// Darkening.

void FadeBg(bool fsw, ColorChanger* cc) { FadeBg(fsw, {}, cc); }

void FadeBg(bool fsw, ColorChanger::Widgets extra, ColorChanger* cc) {
    // The list holds the window's widgets first and then the caller's extras; a widget found in it
    // is neither dimmed nor reverted.
    std::vector<Link<engine::UIWidget>> spared = WindowWidgets();
    spared.insert(spared.end(), extra.begin(), extra.end());
    ColorChanger& changer = Changer(cc);
    const float rate = ColorChangerSettings::DEFAULT_DARKNESS_RATE();
    // Colours go through HSV and back, so a comparison allows for the last bits.
    const auto stillDimmed = [rate](const engine::UIWidget& widget, Color before) {
        const Color dimmed = ColorChanger::GetChangeBrightnessColor(before, rate, true);
        // The margin is about half a step of an 8-bit channel, and all four components must lie
        // within it; a larger change in one counts as recoloured.
        return glm::all(glm::lessThanEqual(glm::abs(widget.color.vector() - dimmed.vector()), Vec4(1.0f / 512.0f)));
    };
    // Each widget is dimmed to the rate of its own brightness, and brightened back to the colour it had: a value set
    // to the rate outright would lighten a dark cell, and a value set to 1 would wash it out to its hue at full
    // strength and a grey button to white. A widget dims once however often the screen is darkened, and one that the
    // screen recolours while it is dim keeps its new colour.
    for (engine::UIWidget* widget : FindAllExcept<engine::UIWidget>(spared)) {
        const Color* before = changer.RegisteredWidgetColor(widget);
        const bool recoloured = before && !stillDimmed(*widget, *before);
        // Comes before both branches: on brightening, Revert then gives the new colour, and on
        // darkening, the new colour is the one dimmed and remembered.
        if (recoloured) changer.RewriteRegisteredWidgetColor(widget, widget->color);
        if (fsw) {
            changer.Revert(widget);
        } else if (!before || recoloured) {
            changer.ChangeBrightness(widget, rate, true);
        }
    }
}

void FadeBgWithRevert(bool fsw, ColorChanger* cc) {
    // Reverts without searching the scene, unlike FadeBg, which looks up each widget again and
    // checks it for a new colour first.
    if (fsw) return Changer(cc).Revert();
    Changer(cc).ChangeBrightnessAutoSearchExclude(WindowWidgets(), ColorChangerSettings::DEFAULT_DARKNESS_RATE(),
                                                  false);
}

void Revert(ColorChanger* cc) { Changer(cc).Revert(WindowWidgets()); }

}  // namespace kx::MessageWindowUtility
