/*
 * Runs a window's life from loading its template to destroying its instance. Load and Unload keep
 * at most one use of the template, CreateStart builds from it, and the slides share one tween
 * whose receiver is set anew for each. Two flags tie the steps together: one for an instance asked
 * for but not yet made, one for a slide that ends in destruction.
 */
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
    // Set before the early returns, so a template that is loaded already still counts as an
    // instance asked for.
    m_awaitsInstance = !windowInstance;
    if (isCallLoad || realWindowPrefabFilename.empty()) return;
    // No use is taken here, and `isCallLoad` stays false so that Unload gives none back.
    if (UxResource::Instance->IsLoaded(realWindowPrefabFilename)) return;
    UxResource::Instance->Load(LoadType, realWindowPrefabFilename);
    isCallLoad = true;
}

void GUIDelayWindow::Unload() {
    // Clearing the flag as it is read makes a second Unload do nothing.
    if (!std::exchange(isCallLoad, false)) return;
    if (UxResource::Instance) UxResource::Instance->Unload(realWindowPrefabFilename);
}

bool GUIDelayWindow::HasMovedOnFrom(const engine::Object& instance) const {
    // With instance B present, the answer is true for A and false for B. With none, it is true
    // only between Load and CreateStart.
    return windowInstance ? windowInstance != &instance : m_awaitsInstance;
}

void GUIDelayWindow::CreateStart() {
    Debug::Assert(IsLoaded() && !IsCreateWindow);
    m_awaitsInstance = m_destroying = false;
    PreCreate();
    CreateFromTemplate();
    // A stored object that read but holds nothing to build from leaves no instance: the owner sees it and gives up.
    if (IsCreateWindow) PostWindowCreate();
}

void GUIDelayWindow::DestroyWindow(float delay) {
    delay == 0.0f ? DestroyInstanceImmediate() : DestroyInstanceDelay(delay);
    // Cleared even when the destruction is delayed, so the owner may call CreateStart again
    // without waiting for it.
    IsCreateWindow = m_destroying = false;
}

void GUIDelayWindow::DestroyImmediateWindow() {
    DestroyInstanceImmediate();
    IsCreateWindow = m_destroying = false;
}

void GUIDelayWindow::PlayTagTween(int index, bool forward, engine::Object* receiver, std::string_view method) {
    // A window sliding out to be destroyed stays on that way: a later slide would take its end, and the owner waits
    // for the window to go.
    if (index == ListIndexMoveTween && m_destroying) return;
    // Replacing the receiver, even with null, keeps an earlier slide's call from being made when
    // this one ends.
    SetPrefabTagTweenWhinished(index, receiver, method);
    engine::At(windowPrefabTag->tweenList, index)->Play(forward);
}

void GUIDelayWindow::MoveWindow(bool sw) { PlayTagTween(ListIndexMoveTween, sw, nullptr, ""); }

void GUIDelayWindow::MoveWindowAndFinished(bool sw, engine::Object* callTarget, std::string_view callMethod) {
    PlayTagTween(ListIndexMoveTween, sw, callTarget, callMethod);
}

void GUIDelayWindow::MoveWindowImmediate(bool sw) {
    if (m_destroying) return;
    SetPrefabTagTweenWhinished(ListIndexMoveTween, nullptr, "");
    MoveTween().PlayImmediate(sw);
}

void GUIDelayWindow::MoveWindowAndDestroy() {
    if (m_destroying) return;
    // A slide that cannot run would never end: the window goes at once, as under an inactive panel.
    if (!IsActiveParentUIPanel() || !windowPrefabTag || !MoveTween().object().activeInScene())
        return DestroyImmediateWindow();
    PlayTagTween(ListIndexMoveTween, false, &object(), "TweenFinished");
    // Set only after the slide has begun: PlayTagTween would otherwise take it for a later slide
    // and ignore it.
    m_destroying = true;
}

void GUIDelayWindow::TweenFinished() {
    m_destroying = false;
    GUIWindow::TweenFinished();
    DestroyInstanceDelay(DelayNextFrame);
    IsCreateWindow = false;
    // Last, so that those called find the window no longer marked as created or destroying, and
    // can start it again.
    FinishedInvoke();
}

float GUIDelayWindow::GetMoveWindowFactor() { return MoveTween().tweenFactor; }

void GUIDelayWindow::MoveWindowAndDisablePanel(bool sw) {
    PlayTagTween(ListIndexMoveTween, sw, &object(), "TweenMoveBackFinished");
}

void GUIDelayWindow::TweenMoveBackFinished() {
    // Sent after a slide in either direction; without a `stateFlowBase` the end goes unreported.
    if (stateFlowBase) stateFlowBase->object().Send("MoveWindowAndDisablePanelFinish");
}

bool GUIDelayWindow::IsActiveParentUIPanel() const {
    // Only the direct parent is looked at; a panel further up does not count.
    const auto parent = object().parent();
    return parent && parent->Get<engine::UIPanel>() && parent->active();
}

}  // namespace kx
