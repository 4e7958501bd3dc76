/*
 * Drives the download window: it slides it in and out, fills its labels and progress bar, and
 * records which button was pressed. Buttons and the slide's end reach the code through operations
 * registered by name in Describe, and Init ties the buttons to those names. A press is only stored
 * in m_pressBtn, for the owner to poll and clear. Init must run before the progress bar is used,
 * and tags in texts are resolved only between Init and Destroy.
 */
#include "app/download/download_window.hpp"

#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_slider.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "text/label/label_msg_dictionary.hpp"
#include "text/message.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/message/talk_msg_manager.hpp"
#include "ui/message/temp_message_control.hpp"

namespace kx {
namespace {

using Window = iDownloadWindow;

// Describe and Init both read this table, so the registered name and the one a button invokes
// cannot drift apart. The slot is stated because it is not the row number: the fourth row uses
// slot 4, as slot 3 is Invoke_None.
constexpr struct {
    Window::ListIndex slot;
    const char* operation;
    Window::ePressBtn button;
} kButtons[] = {
    {Window::Invoke_BtnOK, "PressCommonOK", Window::ePressBtn::CommonOK},
    {Window::Invoke_BtnYes, "PressCommonYes", Window::ePressBtn::CommonYes},
    {Window::Invoke_BtnNo, "PressCommonNo", Window::ePressBtn::CommonNo},
    {Window::Invoke_BtnTopInput, "PressCommonTopInput", Window::ePressBtn::CommonTopInput},
    {Window::Invoke_BtnTopGet, "PressCommonTopGet", Window::ePressBtn::CommonTopGet},
};

}  // namespace

void iDownloadWindow::Describe(engine::Class<iDownloadWindow>& c) {
    c.Base<GUIWindow>();
    c.Operation("MoveFinishCallback", &iDownloadWindow::MoveFinishCallback);
    for (const auto& row : kButtons) {
        c.Operation(row.operation, [button = row.button](iDownloadWindow& window) { window.m_pressBtn = button; });
    }
}

void iDownloadWindow::Init() {
    const PrefabChildTag& common = commonWindow();
    if (const auto labelMessage = LabelMsgDic()->GetMessage(*engine::At(common.textList, Text_Message))) {
        labelMessage->SetBuff(TalkMsgManager::GetMsgData());
    }
    for (const auto& row : kButtons) {
        UIButtonInvoke::SetInvokeParameter(engine::At(common.setInvokeList, row.slot), this, row.operation, 0.0f);
    }
    mpUISlider = engine::At(common.otherGameObjectList, 0)->Get<engine::UISlider>();
    // The control comes first because the message is built on it and writes its text there.
    mMsgCtrl = MakeRef<TempMessageControl>();
    mMsg = MakeRef<CMessage>(mMsgCtrl);
    mMsg->InitAll();
}

// An old press is dropped even when the window is already open, so it cannot answer the next
// question.
bool iDownloadWindow::Open() {
    ClearPressBtn();
    return Slide(true);
}

bool iDownloadWindow::Slide(bool open) {
    // The exchange stores the new state and compares the old one: closing a window that was never
    // opened returns false and starts no slide.
    if (std::exchange(openFlg, open) == open) return false;
    const Link<engine::UITweener> tween = engine::At(windowPrefabTag->tweenList, 0);
    // The name must match the one registered in Describe, as that callback is what clears moveFlg.
    SetTweenFinished(tween, &object(), "MoveFinishCallback");
    tween->Play(open);
    moveFlg = true;
    return true;
}

void iDownloadWindow::Destroy() {
    DestroyInstanceDelay(0.0f);
    IsCreateWindow = false;
    mMsg = nullptr;
    mMsgCtrl = nullptr;
}

void iDownloadWindow::SetText(std::u16string_view text) {
    // Without a message object the text goes to the label as it is, tags included.
    if (!mMsg) return SetLabel(Text_Message, text);
    // Cleared first so that a text which yields nothing blanks the label instead of leaving the
    // previous one.
    mMsgCtrl->Text.clear();
    mMsg->MakeMesWin(text);
    SetLabel(Text_Message, mMsgCtrl->Text.empty() ? u"" : mMsgCtrl->Text.front());
}

void iDownloadWindow::SetTagStr(int tag, std::u16string_view value) {
    if (mMsg) mMsg->SetStr(tag, value);
}

void iDownloadWindow::SetTagVal(int tag, int value) {
    if (mMsg) mMsg->SetValue(tag, value);
}

void iDownloadWindow::SetLabel(ListIndex index, std::u16string_view text) {
    engine::At(commonWindow().textList, index)->set_text(text);
}

void iDownloadWindow::SetFont(Link<engine::UIFont> font) {
    // The replacement is set on the font object the label uses, so other labels with that same
    // object share it.
    engine::At(commonWindow().textList, Text_Message)->font->replacement = std::move(font);
}

void iDownloadWindow::SetTypeCommonWindow(eCommonWindowType type) {
    const auto& tweens = commonWindow().tweenList;
    for (int i = 0; i < engine::Count(tweens); ++i) {
        // The enum values are positions in this list: YesNo is 1, so tween 1 is switched on and
        // the others off. None is -1, which matches no position and switches all of them off.
        if (tweens[i]) tweens[i]->PlayImmediate(i == static_cast<int>(type));
    }
}

void iDownloadWindow::SetProgressBar(std::int64_t progress, std::int64_t total) {
    mpUISlider->set_sliderValue(GUIUtility::CalcRate(progress, total));
}

}  // namespace kx
