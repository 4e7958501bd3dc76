/*
 * Loads the pad's window, then passes size, place and button presses on to the VirtualPadDir8
 * inside it. PostCreate fetches that pad, and the other methods need it, so they may be called
 * only after the window has been created.
 */
#include "app/input/virtual_pad_window.hpp"

#include "app/input/touch_receivers.hpp"
#include "menu/field/auto_panel_window.hpp"
#include "menu/field/field_controller.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "ui/framework/prefab_tag.hpp"

namespace kx {
namespace {

// By VirtualPadSize.
constexpr float sizeTBL[] = {1.0f, VirtualPadWindow::PadSmallRate};

// By place: the small pad moves into the corner that the large one filled, and then a little up.
constexpr float kShift = 74.386505f;
// The shift is half the difference between Pad2R and SPad2R: (250 - 101.22699) / 2 = 74.386505.
constexpr Vec3 reposTBL[] = {{-kShift, -kShift, 0.0f}, {0.0f, -kShift, 0.0f}, {kShift, -kShift, 0.0f}};
constexpr Vec3 kLift{0.0f, VirtualPadWindow::ADJUST_VALUE_Y, 0.0f};
constexpr Vec3 adjustPosTBL[] = {kLift, kLift, kLift};

}  // namespace

void VirtualPadWindow::Describe(engine::Class<VirtualPadWindow>& c) {
    c.Base<GUIDelayWindow>();
    c.Operation("PressAutoRun", &VirtualPadWindow::PressAutoRun);
    c.Operation("PressSpeedUp", &VirtualPadWindow::PressSpeedUp);
}

engine::Routine VirtualPadWindow::Start() {
    Load();
    while (!IsLoaded()) {
        // A failed load ends the routine, so CreateStart is not reached.
        if (IsLoadFailed()) co_return;
        co_yield engine::nextFrame;
    }
    CreateStart();
}

void VirtualPadWindow::PostCreate() {
    vpadDir = windowInstance->Get<VirtualPadDir8>();
    const auto relay = windowInstance->GetInTree<RelayBaseCenterToAnyTouchInput>(engine::Search::InactiveToo);
    // Links the relay only when both ends exist.
    if (const auto catcher = FieldGUIManager::GUIAnyTouch(); relay && catcher) relay->target = &catcher->object();
}

void VirtualPadWindow::PressAutoRun() {
    vpadDir->PressAutoRun();
    // Read after the toggle, so the panel shows the new state.
    FieldGUIManager::Controller()->AutoPanel()->SetPressed(vpadDir->isAutorun);
}

void VirtualPadWindow::PressSpeedUp() {
    vpadDir->PressSpeedUp();
    FieldGUIManager::Controller()->AutoPanel()->SetPressed(vpadDir->isSpeedUp);
}

void VirtualPadWindow::ChangeSize(int posIndex, VirtualPadSize size) {
    const float scale = engine::At(sizeTBL, size);
    const Vec3 place = engine::At(windowInstance->Get<PrefabTag>()->positionList, posIndex)->localPosition();
    const Vec3 shift = size == VirtualPadSize::Small ? engine::At(reposTBL, posIndex) + adjustPosTBL[posIndex] : Vec3();
    windowInstance->set_localScale({scale, scale, 1.0f});
    windowInstance->set_localPosition(place + shift);
    // The unshifted height is used, so the button glides to the same level for both sizes.
    vpadDir->SetAutoRunButtonPosition(place.y);
}

void VirtualPadWindow::Mirror(int posIndex, VirtualPadSize size, bool mirrored) {
    // The window moves first, because the pad's Mirror measures its area and middle from where it
    // now stands.
    ChangeSize(posIndex, size);
    vpadDir->Mirror(mirrored);
}

}  // namespace kx
