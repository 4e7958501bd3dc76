/*
 * Wires up the shared back button and title heading and chooses which tween each of their slides
 * plays. The back button loads its own template, and its flag drops a slide towards the side it
 * was last sent to. The heading keeps one tween per mode, so its slides go through named calls
 * instead of the plain MoveWindow.
 */
#include "ui/framework/common_windows.hpp"

#include "port/debug.hpp"

namespace kx {

void BackButtonWindow::Describe(engine::Class<BackButtonWindow>& c) {
    c.Base<GUIDelayWindow>();
    c.Operation("WhenClick", &BackButtonWindow::WhenClick);
}

engine::Routine BackButtonWindow::Start() {
    // The wait ends on failure too, so a template that cannot be read does not hold the routine
    // for ever.
    Load();
    while (!IsLoaded() && !IsLoadFailed()) co_yield engine::nextFrame;
}

void BackButtonWindow::PostCreate() {
    GUIDelayWindow::PostCreate();
    const auto button = windowInstance->Get<UIButtonInvoke>();
    Debug::Assert(button);
    UIButtonInvoke::SetInvokeParameter(button, this, "WhenClick", 0.0f);
    MoveWindowImmediate(false);
}

void BackButtonWindow::MoveWindow(bool sw) {
    if (sw != _isDisp) GUIDelayWindow::MoveWindow(sw);
    // The flag holds the last request, not the slide's progress: a second MoveWindow(true) during
    // the slide does not restart it.
    _isDisp = sw;
}

void BackButtonWindow::MoveWindowImmediate(bool sw) {
    if (sw != _isDisp) GUIDelayWindow::MoveWindowImmediate(sw);
    _isDisp = sw;
}

void CommonTitleScreen::PostCreate() { titleLabel = engine::At(windowPrefabTag->textList, TitleLabel); }

void CommonTitleScreen::EnableFieldCommandLabel(bool sw) {
    engine::At(windowPrefabTag->tweenList, FieldCommandTween)->Play(sw);
}

void CommonTitleScreen::EnableBattleCommandLabel(bool sw) {
    UIDebug::Log("EnableBattleCommandLabel:", sw);
    engine::At(windowPrefabTag->tweenList, NewBattleTween)->Play(sw);
}

void CommonTitleScreen::SetCommonTitleBarText(int msgId) {
    if (titleLabel && labelMsgDic) SetLabelText(titleLabel, msgId);
}

void CommonTitleScreen::MoveWindow(bool) { UIDebug::LogError("Do not use this method."); }

void CommonTitleScreen::MoveWindowAndDisablePanel(bool sw) {
    // Tween 1 is played here, since tween 0, the base's slide, is the battle heading in this
    // window.
    PlayTagTween(FieldCommandTween, sw, &object(), "TweenMoveBackFinished");
}

void WindowFunctionalPartBase::SetActiveListItemDelegate(engine::Component* obj, std::string_view method) {
    activeObject = obj;
    activeMethod = method;
}

void WindowFunctionalPartBase::SetTwiceTapListItemDelegate(engine::Component* obj, std::string_view method) {
    twiceTapObject = obj;
    twiceTapMethod = method;
}

}  // namespace kx
