/*
 * Shows one context button at a time for the current control type and keeps its sprites, caption
 * and colours in step with a pressed flag. PostCreate gathers the template's parts by index, then
 * SetButtonPanelType picks the button that the later calls work on. Visibility goes through bit 0
 * of dispObjPatturn, which SetDispObjs writes to the current button. A slow fade-out keeps that
 * bit set until the tween calls TweenFinished by name.
 */
#include "menu/field/auto_panel_window.hpp"

#include "app/input/touch_game_utility.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_buttons.hpp"
#include "engine/ui/ui_label.hpp"
#include "port/debug.hpp"
#include "text/table/message_manager.hpp"

namespace kx {

using engine::Search;

void AutoPanelWindow::Describe(engine::Class<AutoPanelWindow>& c) {
    c.Base<GUIDelayWindow>();
    c.Operation("TweenFinished", &AutoPanelWindow::TweenFinished);
}

// The template's root is where the button rests: the pad glides it up and back while auto-run is on.
AutoPanelWindow::AutoPanelWindow() { IgnoreRootTrs = false; }
AutoPanelWindow::~AutoPanelWindow() = default;

// Types other than Fennik use their own enum value, so the order of FieldControllerType must keep
// matching Index. The result can lie outside the arrays for None, so callers test the type or the
// range.
int AutoPanelWindow::GetIndex(FieldControllerType type) {
    return type == FieldControllerType::Fennik ? Fennik : static_cast<int>(type);
}

Link<engine::Object> AutoPanelWindow::Button(int index) const {
    if (!windowPrefabTag || !engine::HasIndex(windowPrefabTag->otherGameObjectList, index)) return nullptr;
    return windowPrefabTag->otherGameObjectList[index];
}

engine::UITweener* AutoPanelWindow::FadeTween(int index) const {
    if (!windowPrefabTag || !engine::HasIndex(windowPrefabTag->tweenList, index)) return nullptr;
    return windowPrefabTag->tweenList[index].get();
}

void AutoPanelWindow::PostCreate() {
    for (int i = 0; i < Num; ++i) {
        const auto button = Button(i);
        if (!button) continue;
        buttonWrapper[i] = std::make_unique<ButtonUtility>(button.get());
        const auto box = button->Get<engine::BoxCollider>();
        // Records the collider state at creation, which set_InputLock puts back when a lock ends.
        colliderEnableBits[i] = box && box->enabled();
    }
    for (int i = 0; i < Num; ++i) {
        const auto button = Button(i);
        if (!button) continue;
        // The first match wins; a button without such a background keeps a null link, which
        // ChangeButtonDetail skips.
        for (const auto& image : button->GetAll<engine::UIImageButton>()) {
            if (image->target && image->target->object().name == kSecondBackground) {
                bg2ImageButton[i] = image;
                break;
            }
        }
    }
    for (int i = 0; i < Num; ++i) {
        if (const auto button = Button(i)) btnColor[i] = button->Get<engine::UIButtonColor>();
    }
    // Comes last because it draws the released state through the wrappers, images and colours
    // gathered above. currentSetType is still None here, so the call is not dropped as a repeat.
    SetButtonPanelType(FieldControllerType::Default);
}

void AutoPanelWindow::SetButtonPanelType(FieldControllerType type) {
    // A repeated type changes nothing, so the pressed state survives it.
    if (type == currentSetType) return;
    // A type past Fennik has no button.
    if (!IsValidControllerType(type)) {
        Debug::LogError("no-impl");
        return;
    }
    for (int i = 0; i < Num; ++i) {
        if (const auto button = Button(i)) button->set_active(false);
    }
    dispObjPatturn = 0;
    if (type == FieldControllerType::None) {
        currentGameObject = nullptr;
        currentSetType = type;
        isAutoPanelPressed = false;
        return;
    }
    // The current button must be replaced before SetDispObjs, which acts on it alone, and the type
    // must be set before ChangeButtonDetail, which takes its index from it.
    currentGameObject = Button(GetIndex(type));
    dispObjPatturn = 1;
    SetDispObjs();
    currentSetType = type;
    isAutoPanelPressed = false;
    ChangeButtonDetail(false);
}

void AutoPanelWindow::set_InputLock(bool lock) {
    if (lock == _inputLock) return;
    const auto box =
        currentGameObject ? currentGameObject->GetInTree<engine::BoxCollider>(Search::InactiveToo) : nullptr;
    const int index = GetIndex(currentSetType);
    if (box && index >= 0 && index < Num) box->set_enabled(lock ? false : colliderEnableBits[index]);
    _inputLock = lock;
}

void AutoPanelWindow::SetEnableAutoButton(bool enable) {
    dispObjPatturn = enable ? dispObjPatturn | 1 : dispObjPatturn & ~1;
    SetDispObjs();
}

void AutoPanelWindow::SetPressed(bool pressed) {
    isAutoPanelPressed = pressed;
    if (currentSetType != FieldControllerType::None) ChangeButtonDetail(pressed);
}

void AutoPanelWindow::Mirror() {
    for (int i = 0; i < Num; ++i) {
        if (const auto button = Button(i)) TouchGUICommon::TransformMirror(*button);
    }
}

// Showing sets the visibility bit before the fade plays. Hiding slowly leaves the bit at 1 while
// the fade runs, then TweenFinished clears it to 0; without a fade tween the button goes at once.
void AutoPanelWindow::StartDisplayTransition(bool sw, bool quick) {
    if (currentSetType == FieldControllerType::None || !currentGameObject) return;
    engine::UITweener* const fade = FadeTween(GetIndex(currentSetType));
    if (quick || sw) {
        dispObjPatturn = sw ? dispObjPatturn | 1 : dispObjPatturn & ~1;
        SetDispObjs();
        if (fade) {
            // Drops the callback of an earlier fade-out, which would otherwise hide the button
            // when this fade-in ends.
            fade->callWhenFinished.clear();
            quick ? fade->PlayImmediate(sw) : fade->Play(true);
        }
    } else if (fade) {
        fade->eventReceiver = &object();
        fade->callWhenFinished = "TweenFinished";
        fade->Play(false);
    } else {
        TweenFinished();
    }
    // Holds the requested state from the start of the fade, not from its end.
    IsDisp = sw;
}

void AutoPanelWindow::TweenFinished() {
    dispObjPatturn &= ~1;
    SetDispObjs();
}

void AutoPanelWindow::SetDispObjs() {
    if (currentGameObject) currentGameObject->set_active((dispObjPatturn & 1) != 0);
}

void AutoPanelWindow::ChangeButtonDetail(bool pressed) {
    if (currentSetType == FieldControllerType::None) return;
    const int index = GetIndex(currentSetType);
    if (index < 0 || index >= Num) return;
    if (const auto& wrapper = buttonWrapper[index]) {
        // Without an image button a press leaves the sprite alone, while a release restores the
        // default in either case.
        if (pressed && wrapper->Components().ImageButton()) {
            wrapper->ChangeToSelectedSprite();
        } else if (!pressed) {
            wrapper->ChangeToDefaultSprite();
        }
    }
    ChangeButtonText(index, pressed);
    if (const auto& image = bg2ImageButton[index]) {
        // The resting sprite itself is swapped, so the background's look follows the flag and not
        // just the touch.
        image->normalSprite = pressed ? image->pressedSprite : "_air";
        image->StartOnPress(pressed);
    }
}

void AutoPanelWindow::ChangeButtonText(int index, bool pressed) {
    if (index < 0 || index >= Num) return;
    if (MessageManager::GetCommonMsg() && windowPrefabTag && engine::HasIndex(windowPrefabTag->textList, index)) {
        // Button 3 when pressed takes message 61033, and button 0 when released takes 61030.
        // Without the message table the caption stays, but the colour below still changes.
        const auto text = MessageManager::GetCommonMsgBody(autoBtnMsgIDTBL[index][pressed ? 1 : 0], true);
        if (const auto& label = windowPrefabTag->textList[index]; label && text) SetLabelText(label.get(), *text);
    }
    if (const auto& color = btnColor[index]) {
        color->set_defaultColor(pressed ? color->pressed : color->hover);
        color->StartOnPress(pressed);
    }
}

}  // namespace kx
