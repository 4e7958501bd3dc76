#include "ui/framework/gui_delay_window.hpp"

#include "engine/ui/ui_panel.hpp"
#include "port/debug.hpp"
#include "ui/framework/state_flow_base.hpp"
#include "ui/framework/ux_resident_resource.hpp"

namespace kx {

void GUIDelayWindow::Describe(engine::Class<GUIDelayWindow>& c) {
    c.Base<GUIWindow>();
    c.Field("finishedInvoke", &GUIDelayWindow::finishedInvoke);
    c.Field("stateFlowBase", &GUIDelayWindow::stateFlowBase);
    c.Operation("TweenMoveBackFinished", &GUIDelayWindow::TweenMoveBackFinished);
    c.Operation("MoveWindowAndDestroy", &GUIDelayWindow::MoveWindowAndDestroy);
}

engine::Routine GUIDelayWindow::Start() {
    LoadType = UxResidentResource::LoadType;
    co_return;
}

void GUIDelayWindow::OnDestroyInner() {
    Unload();
    GUIWindow::OnDestroyInner();
}

void GUIDelayWindow::Load() {
    m_awaitsInstance = !windowInstance;
    if (isCallLoad || realWindowPrefabFilename.empty()) return;
    if (UxResource::Instance->IsLoaded(realWindowPrefabFilename)) return;
    UxResource::Instance->Load(LoadType, realWindowPrefabFilename);
    isCallLoad = true;
}

void GUIDelayWindow::Unload() {
    if (!std::exchange(isCallLoad, false)) return;
    if (UxResource::Instance) UxResource::Instance->Unload(realWindowPrefabFilename);
}

bool GUIDelayWindow::HasMovedOnFrom(const engine::Object& instance) const {
    return windowInstance ? windowInstance != &instance : m_awaitsInstance;
}

void GUIDelayWindow::CreateStart() {
    Debug::Assert(IsLoaded() && !IsCreateWindow);
    m_awaitsInstance = false;
    PreCreate();
    CreateFromTemplate();
    // A stored object that read but holds nothing to build from leaves no instance: the owner sees it and gives up.
    if (IsCreateWindow) PostWindowCreate();
}

void GUIDelayWindow::DestroyWindow(float delay) {
    delay == 0.0f ? DestroyInstanceImmediate() : DestroyInstanceDelay(delay);
    IsCreateWindow = false;
}

void GUIDelayWindow::DestroyImmediateWindow() {
    DestroyInstanceImmediate();
    IsCreateWindow = false;
}

void GUIDelayWindow::PlayTagTween(int index, bool forward, engine::Object* receiver, std::string_view method) {
    SetPrefabTagTweenWhinished(index, receiver, method);
    engine::At(windowPrefabTag->tweenList, index)->Play(forward);
}

void GUIDelayWindow::MoveWindow(bool sw) { PlayTagTween(ListIndexMoveTween, sw, nullptr, ""); }

void GUIDelayWindow::MoveWindowAndFinished(bool sw, engine::Object* callTarget, std::string_view callMethod) {
    PlayTagTween(ListIndexMoveTween, sw, callTarget, callMethod);
}

void GUIDelayWindow::MoveWindowImmediate(bool sw) {
    SetPrefabTagTweenWhinished(ListIndexMoveTween, nullptr, "");
    MoveTween().PlayImmediate(sw);
}

void GUIDelayWindow::MoveWindowAndDestroy() {
    if (!IsActiveParentUIPanel()) return DestroyImmediateWindow();
    PlayTagTween(ListIndexMoveTween, false, &object(), "TweenFinished");
}

void GUIDelayWindow::TweenFinished() {
    GUIWindow::TweenFinished();
    DestroyInstanceDelay(DelayNextFrame);
    IsCreateWindow = false;
    FinishedInvoke();
}

float GUIDelayWindow::GetMoveWindowFactor() { return MoveTween().tweenFactor; }

void GUIDelayWindow::MoveWindowAndDisablePanel(bool sw) {
    PlayTagTween(ListIndexMoveTween, sw, &object(), "TweenMoveBackFinished");
}

void GUIDelayWindow::TweenMoveBackFinished() {
    if (stateFlowBase) stateFlowBase->object().Send("MoveWindowAndDisablePanelFinish");
}

bool GUIDelayWindow::IsActiveParentUIPanel() const {
    const auto parent = object().parent();
    return parent && parent->Get<engine::UIPanel>() && parent->active();
}

}  // namespace kx
