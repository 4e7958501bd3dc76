/*
 * Builds, slides and tears down the windows around the menu: the party's status and tabs, the
 * bag's tab and the two close buttons. Begin starts the loads; UpdateStatus then waits for them,
 * creates the windows, links status and tabs to each other, waits until they exist and slides them
 * in before WaitCommand. These loops go through Windows(), whose content depends on btnEnable, and
 * IsReady marks the end of building. The methods that slide the buttons or switch tab input skip
 * windows that are not built yet.
 */
#include "menu/field/field_character_tab.hpp"

#include "engine/ui/box_collider.hpp"
#include "engine/ui/tweens.hpp"
#include "ui/framework/ui_button_invoke.hpp"
#include "ui/framework/ui_radio_button.hpp"

namespace kx {
namespace {

using Status = FieldCharacterTabStatus;

bool Exists(const GUIDelayWindow* window) { return window && window->IsCreateWindow && window->windowInstance; }
// Being in takes a move factor of at least 1, so a window still sliding at 0.9 does not count.
bool FullyIn(GUIDelayWindow* window) {
    return Exists(window) && window->windowPrefabTag && window->GetMoveWindowFactor() >= 1.0f;
}

UIButtonInvoke* FirstInvoke(const GUIWindow* window) {
    if (!window || !window->windowPrefabTag || window->windowPrefabTag->setInvokeList.empty()) return nullptr;
    return window->windowPrefabTag->setInvokeList.front().get();
}

void ClearFinished(GUIDelayWindow& window) {
    if (window.windowPrefabTag && !window.windowPrefabTag->tweenList.empty()) {
        window.SetPrefabTagTweenWhinished(GUIDelayWindow::ListIndexMoveTween, nullptr, "");
    }
}

void SetBagInput(CharacterTabWindowBase* bag, bool on) {
    if (!Exists(bag)) return;
    // Inactive children are included, so one that is activated later already has the right input
    // state.
    for (const auto& box : bag->windowInstance->GetAllInTree<engine::BoxCollider>(engine::Search::InactiveToo)) {
        box->set_enabled(on);
    }
    for (const auto& radio : bag->windowInstance->GetAllInTree<UIRadioButton>(engine::Search::InactiveToo)) {
        radio->set_controlIsEnabled(on);
    }
}

// How far a window that is sliding in, or is `due` to slide in, has still to go, in world space: nothing once it rests,
// or while it slides out. A slide that stands still brings no other window in, wherever its last run left it: the
// bag's tab, parked above the screen while the menu's first page shows, stays there.
engine::Vec3 SlideStillToGo(const GUIDelayWindow& window, bool due) {
    if (!window.windowPrefabTag || window.windowPrefabTag->tweenList.empty()) return {};
    const auto slide = window.windowPrefabTag->tweenList.front().As<engine::TweenPosition>();
    if (!slide || (!slide->enabled() && !due) || slide->direction() != engine::PlayDirection::Forward) return {};
    const engine::Object& moved = slide->object();
    const auto parent = moved.parent();
    if (!parent) return {};
    // Subtracting two converted points cancels the parent's own position and keeps its scale:
    // under an unscaled, unrotated parent, a target x of 0 and a current x of -200 give 200 still
    // to go.
    return parent->ToWorld(slide->to) - parent->ToWorld(moved.localPosition());
}

}  // namespace

void FieldCharacterTab::Describe(engine::Class<FieldCharacterTab>& c) {
    c.Base<StateFieldFlowBase>();
    c.Field("characterTabStatus", &FieldCharacterTab::characterTabStatus);
    c.Field("characterTab", &FieldCharacterTab::characterTab);
    c.Field("backCloseBtn", &FieldCharacterTab::backCloseBtn);
    c.Field("closeBtn", &FieldCharacterTab::closeBtn);
    c.Field("partyBag", &FieldCharacterTab::partyBag);
    c.Operation("MoveWindowAndDestroyFinish", &FieldCharacterTab::MoveWindowAndDestroyFinish);
}

// Entries can be null, so each caller checks them. With btnEnable there are five, otherwise three.
std::vector<GUIDelayWindow*> FieldCharacterTab::Windows() const {
    std::vector<GUIDelayWindow*> windows{characterTabStatus.get(), characterTab.get()};
    if (btnEnable) {
        windows.push_back(backCloseBtn.get());
        windows.push_back(closeBtn.get());
    }
    windows.push_back(partyBag.get());
    return windows;
}

void FieldCharacterTab::Begin() {
    StateFieldFlowBase::Begin();
    // Has to be cleared, because the Begin status does nothing while IsReady is set and the flow
    // would not get on to WaitCommand.
    IsReady = false;
    btnEnable = true;
    for (GUIDelayWindow* window : Windows()) {
        if (window) window->Load();
    }
    StartStatusFromInit();
    EnableUIPanel(true);
}

void FieldCharacterTab::BeginNoBtn() {
    Begin();
    // Comes after Begin, which sets btnEnable to true. From here Windows() leaves the two buttons
    // out, so they are neither created nor waited for, though their Load has been called.
    btnEnable = false;
}

void FieldCharacterTab::End() {
    StateFieldFlowBase::End();
    updateStatus = false;
}

void FieldCharacterTab::Quit() {
    for (GUIDelayWindow* window : Windows()) {
        if (window && window->IsCreateWindow) window->MoveWindowAndDestroy();
    }
}

bool FieldCharacterTab::IsQuitEnd() {
    for (GUIDelayWindow* window : Windows()) {
        if (window && window->IsCreateWindow) return false;
    }
    return true;
}

void FieldCharacterTab::MoveWindowAndDestroyFinish() {
    // The count starts from 0 in the Init status; the call that brings it to FinishWindowCount
    // turns the panel off.
    if (++finishCallCount >= FinishWindowCount) EnableUIPanel(false);
}

void FieldCharacterTab::UpdateStatus() {
    switch (currentStatus) {
        case Status::Init: {
            // A window whose layout cannot be read has been reported; the menu goes on without it.
            bool settled = true;
            for (GUIDelayWindow* window : Windows()) {
                if (window && !window->IsLoadFailed() && !window->IsLoaded()) settled = false;
            }
            if (!settled) break;
            finishCallCount = 0;
            for (GUIDelayWindow* window : Windows()) {
                if (window && !window->IsLoadFailed() && !window->IsCreateWindow) window->CreateStart();
            }
            if (characterTabStatus && characterTab) characterTabStatus->tabWindow = characterTab;
            if (characterTab && characterTabStatus) characterTab->_statusWindow = characterTabStatus;
            SetNextStatus(Status::Begin);
            break;
        }
        case Status::Begin: {
            if (IsReady) break;
            bool built = true;
            for (GUIDelayWindow* window : Windows()) {
                // Windows whose load failed are passed over here as in Init; waiting for one would
                // hold the menu in this status for good.
                if (window && !window->IsLoadFailed() && !Exists(window)) built = false;
            }
            if (!built) break;
            IsReady = true;
            // With moveStart off nothing is slid in, yet the flow still goes on to WaitCommand.
            // The back button is not started here; it comes in through SetOutCloseInBackClose.
            if (moveStart) {
                if (Exists(characterTabStatus.get())) characterTabStatus->MoveWindow(true);
                if (Exists(characterTab.get())) characterTab->MoveWindow(true);
                if (btnEnable && Exists(closeBtn.get())) closeBtn->MoveWindow(true);
            }
            SetNextStatus(Status::WaitCommand);
            break;
        }
        default: UpdateFinishAndExit(); break;
    }
    ChangeNextStatus();
}

void FieldCharacterTab::SetOutCloseInBackClose() {
    if (!btnEnable) return;
    if (Exists(closeBtn.get())) closeBtn->MoveWindow(false);
    if (Exists(backCloseBtn.get())) backCloseBtn->MoveWindow(true);
}

void FieldCharacterTab::SetInCloseOutBackClose() {
    if (!btnEnable) return;
    if (Exists(closeBtn.get())) closeBtn->MoveWindow(true);
    if (Exists(backCloseBtn.get())) backCloseBtn->MoveWindow(false);
}

void FieldCharacterTab::SetOutCloseOutBackClose() {
    if (!btnEnable) return;
    if (Exists(closeBtn.get())) closeBtn->MoveWindow(false);
    if (Exists(backCloseBtn.get())) backCloseBtn->MoveWindow(false);
}

bool FieldCharacterTab::IsThereCloseOrBackClose() const {
    return FullyIn(closeBtn.get()) || FullyIn(backCloseBtn.get());
}

bool FieldCharacterTab::CanOpenQuitDialog() const {
    const bool close = closeBtn && closeBtn->windowInstance, closeLayout = closeBtn && closeBtn->windowPrefabTag;
    const bool back = backCloseBtn && backCloseBtn->windowInstance,
               backLayout = backCloseBtn && backCloseBtn->windowPrefabTag;
    // Three outcomes: with both buttons built, the answer is yes only when neither is fully in;
    // with no trace of either, it is yes; in a mixed state, such as a window without its layout,
    // it is no.
    if (close && closeLayout && back && backLayout) return !IsThereCloseOrBackClose();
    return !close && !closeLayout && !back && !backLayout;
}

std::optional<engine::Bounds> FieldCharacterTab::TabsBounds() const {
    std::optional<engine::Bounds> covered;
    for (const GUIDelayWindow* window :
         {static_cast<const GUIDelayWindow*>(characterTab.get()), static_cast<const GUIDelayWindow*>(partyBag.get())}) {
        if (!Exists(window)) continue;
        // The party's tabs slide in once every window of the menu is built.
        const bool due = window == characterTab.get() && moveStart && !IsReady;
        const engine::Vec3 toGo = SlideStillToGo(*window, due);
        // Inactive boxes are not asked for here, unlike in SetBagInput; if no box is found, the
        // result stays empty.
        for (const auto& box : window->windowInstance->GetAllInTree<engine::BoxCollider>()) {
            engine::Bounds tab = box->bounds();
            // Moves the box to where its window will rest, so the covered area does not shift
            // during the slide: a box centred at x -150 with 200 to go is counted at 50.
            tab.center += toGo;
            covered = covered ? engine::Bounds::FromMinMax(glm::min(covered->min(), tab.min()),
                                                           glm::max(covered->max(), tab.max()))
                              : tab;
        }
    }
    return covered;
}

void FieldCharacterTab::RevertCharacterTabStatus(int position) {
    RevertOnlyCharacterTabStatus(position);
    RevertOnlyBagTabStatus();
}

void FieldCharacterTab::RevertOnlyCharacterTabStatus(int position) {
    if (!Exists(characterTab.get())) return;
    characterTab->ResetCharacterTabDefaultColor();
    characterTab->InputEnabled(true);
    // A position outside the tabs, such as -1, restores colour and input but leaves the selection
    // as it is.
    if (position >= 0 && position < CharacterTabWindow::kTabs) characterTab->Selected(position);
}

void FieldCharacterTab::RevertOnlyBagTabStatus() { SetBagInput(partyBag.get(), true); }

void FieldCharacterTab::DisableAndDarknessCharacterTab() {
    DisableAndDarknessOnlyCharacterTab();
    DisableAndDarknessOnlyBagTab();
}

void FieldCharacterTab::DisableAndDarknessOnlyCharacterTab() {
    if (!Exists(characterTab.get())) return;
    characterTab->InputEnabled(false);
    characterTab->SetDisableColor();
}

// The bag's tab loses only its input; unlike the party's tabs, its colour is not changed.
void FieldCharacterTab::DisableAndDarknessOnlyBagTab() { SetBagInput(partyBag.get(), false); }

// Gives the close button the back button's action without touching closeBtn->invokeInf, from which
// SetCloseButtonIsClose later restores its own. The slide's finished handler is cleared even when
// no button is found.
void FieldCharacterTab::SetCloseButtonIsBack() {
    if (!closeBtn || !backCloseBtn || backCloseBtn->invokeInf.empty()) return;
    if (UIButtonInvoke* button = FirstInvoke(closeBtn.get())) {
        UIButtonInvoke::SetInvokeParameter(button, backCloseBtn->invokeInf.front());
    }
    ClearFinished(*closeBtn);
}

void FieldCharacterTab::SetCloseButtonIsClose() {
    if (!closeBtn || closeBtn->invokeInf.empty()) return;
    if (UIButtonInvoke* button = FirstInvoke(closeBtn.get())) {
        UIButtonInvoke::SetInvokeParameter(button, closeBtn->invokeInf.front());
    }
    ClearFinished(*closeBtn);
}

}  // namespace kx
