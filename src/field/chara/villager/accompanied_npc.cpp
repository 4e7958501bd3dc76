/*
 * Runs the companion's talk button as a small state machine. Init waits for the window to load,
 * Begin waits until it is created and clears old state, and WaitCommand then applies the latest
 * request to show or hide the button. Callers leave such requests in fields rather than moving the
 * window themselves. A press travels the other way, from the window's PressTalk to the flow's
 * SetRequest, which raises a flag that stays up until ClearRequest or Reset lowers it.
 */
#include "field/chara/villager/accompanied_npc.hpp"

#include "app/field/kx_main.hpp"
#include "app/input/touch_game_utility.hpp"
#include "engine/scene/class.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "field/chara/villager/npcload.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/field/field_top_menu.hpp"
#include "port/debug.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/ui_button_invoke.hpp"
#include "ui/framework/ui_radio_button.hpp"

namespace kx {
namespace {

using Status = AccompaniedNPCStatus;
using Pattern = FieldGUIManager::HideRequestPatturn;

constexpr int kTalkInvoke = 0;
constexpr int kFaceObject = 0;

}  // namespace

void AccompaniedNPCButtonWindow::Describe(engine::Class<AccompaniedNPCButtonWindow>& c) {
    c.Base<GUIDelayWindow>();
    // PostCreate binds the button to this operation by its name, so the two strings must stay the
    // same.
    c.Operation("PressTalk", &AccompaniedNPCButtonWindow::PressTalk);
}

void AccompaniedNPCButtonWindow::PostCreate() {
    GUIDelayWindow::PostCreate();
    if (!windowInstance) return;
    radioBtn = windowInstance->GetInTree<UIRadioButton>();
    // A stored object whose invoke list is too short is left unbound; the window still works, but
    // a press then has no call to make from here.
    if (windowPrefabTag && engine::HasIndex(windowPrefabTag->setInvokeList, kTalkInvoke)) {
        UIButtonInvoke::SetInvokeParameter(windowPrefabTag->setInvokeList[kTalkInvoke], this, "PressTalk", 0.0f);
    }
    if (radioBtn) radioBtn->SetOnPressTrueDelegate([this](UIRadioButton& button) { OnPressTrueANPC(button); });
}

void AccompaniedNPCButtonWindow::PressTalk() {
    if (const Link<AccompaniedNPC> flow = AccompaniedNPC::Get()) {
        Debug::Log("Talk to NPC");
        flow->SetRequest();
    }
}

void AccompaniedNPCButtonWindow::OnPressTrueANPC(UIRadioButton& button) { button.Call("UpdateHoldParam"); }

void AccompaniedNPCButtonWindow::SetButtonFace(int npcId) {
    const int index = npcload::GetPartyNPCVillagerInfoTBLIndex(npcId);
    // A guest outside the table, or a window without its list of objects, keeps the face already
    // shown. Index 3, for example, gives "_SFaceBarrow".
    if (index < 0 || !windowPrefabTag || windowPrefabTag->otherGameObjectList.empty()) return;
    const Link<engine::Object> face = windowPrefabTag->otherGameObjectList[kFaceObject];
    if (const auto sprite = face ? face->Get<engine::UISprite>() : nullptr) {
        sprite->spriteName = villager_npc_faceSpriteNameTBL[index];
    }
}

void AccompaniedNPCButtonWindow::ClearToggleStatus() {
    if (radioBtn) radioBtn->set_Value(false);
}

// The touch area is the button's, which the window's root holds or carries below it.
void AccompaniedNPCButtonWindow::EnableCollider(bool on) {
    if (!windowInstance) return;
    // The search takes in inactive objects because SetVisible switches the collider on before it
    // activates the window; otherwise the collider could be missed at that point.
    const auto collider = windowInstance->GetInTree<engine::BoxCollider>(engine::Search::InactiveToo);
    if (collider) collider->set_enabled(on);
}

void AccompaniedNPCButtonWindow::SetVisible(bool visible) {
    // The flag starts out true, so a first call with true changes nothing. UpdateNPCTalkButton
    // reads the same flag through IsVisible and holds its request back while it is false.
    if (visibleBtn == visible) return;
    visibleBtn = visible;
    EnableCollider(visible);
    if (windowInstance) windowInstance->set_active(visible);
}

void AccompaniedNPCButtonWindow::Mirror() {
    if (!IsCreateWindow || !windowInstance) {
        UIDebug::LogWarning(object().name, " is not Create.");
        return;
    }
    TouchGUICommon::TransformMirror(*windowInstance);
    if (!windowPrefabTag) return;
    // The slide's own positions are mirrored along with the window, since a tween left as it was
    // would still run between the old ones. Tweens of other kinds are passed over.
    for (const Link<engine::UITweener>& tween : windowPrefabTag->tweenList) {
        if (const auto position = tween ? tween->object().Get<engine::TweenPosition>() : nullptr) {
            TouchGUICommon::TweenPositionMirror(*position);
        }
    }
}

void AccompaniedNPC::Describe(engine::Class<AccompaniedNPC>& c) {
    c.Base<StateFieldFlowBase>();
    c.Field("currentWindow", &AccompaniedNPC::m_currentWindow);
}

void AccompaniedNPC::OnCreate() {
    InitInstance(this);
    // UpdateStatus has no case for None, so the flow idles until Begin starts it.
    currentStatus = Status::None;
}

void AccompaniedNPC::StartMenu() { Begin(); }

void AccompaniedNPC::Begin() {
    StateFieldFlowBase::Begin();
    // The load is asked for before the status goes to Init, where its outcome is polled.
    if (m_currentWindow) m_currentWindow->Load();
    StartStatusFromInit();
    EnableUIPanel(true);
}

void AccompaniedNPC::Reset() {
    // A pending display request is left alone on purpose of order: one made during Init outlives
    // this call from Begin and is applied in WaitCommand. With the button recorded as not shown, a
    // request to show it counts as a change.
    requestToTalk = exceptionalTalkMode = false;
    ClearNPCTalkButton();
}

void AccompaniedNPC::Quit() {
    visibleUI = true;
    Reset();
    if (m_currentWindow) m_currentWindow->MoveWindowAndDestroy();
}

void AccompaniedNPC::UpdateStatus() {
    switch (currentStatus) {
        case Status::Init:
            // A missing window or a failed load moves on as well, so the flow still reaches
            // WaitCommand and reports itself ready, only without a usable button. That is why the
            // other methods test the window first.
            if (!m_currentWindow || m_currentWindow->IsLoadFailed()) {
                SetNextStatus(Status::Begin);
            } else if (m_currentWindow->IsLoaded()) {
                if (!m_currentWindow->IsCreateWindow) m_currentWindow->CreateStart();
                SetNextStatus(Status::Begin);
            }
            break;
        case Status::Begin:
            // CreateStart need not have finished by now, so this waits for the window to exist,
            // but not for one whose load failed.
            if (m_currentWindow && !m_currentWindow->IsCreateWindow && !m_currentWindow->IsLoadFailed()) break;
            Reset();
            visibleUI = true;
            SetNextStatus(Status::WaitCommand);
            break;
        case Status::WaitCommand: UpdateNPCTalkButton(); break;
        case Status::Finish: SetNextStatus(Status::Exit); break;
        case Status::Exit:
            if (!isRunFinishDelegate) RunFinishDelegate();
            break;
        default: break;
    }
    ChangeNextStatus();
}

void AccompaniedNPC::SetDisplayNPCTalkButton(bool show, int npcId) {
    // Just the latest request is kept: a show followed by a hide before the next update leaves
    // only the hide.
    updateNPCTalk = true;
    requestTalkButton = show;
    requestNpcId = npcId;
}

// Waits while the window is hidden, so that a request made then shows when it comes back.
void AccompaniedNPC::UpdateNPCTalkButton() {
    if (!updateNPCTalk || !m_currentWindow || !m_currentWindow->IsVisible()) return;
    updateNPCTalk = false;
    // The window slides only when shown changes to hidden or back. With guest 2 on show, a request
    // for guest 4 swaps the face without a slide, and a repeated request for guest 2 does nothing.
    if (visibleNPCTalkButton != requestTalkButton) {
        m_currentWindow->MoveWindow(requestTalkButton);
        SetNPCTalkButtonFace(requestNpcId);
        visibleNPCTalkButton = requestTalkButton;
        visibleNpcId = requestNpcId;
    } else if (requestTalkButton && visibleNpcId != requestNpcId) {
        SetNPCTalkButtonFace(requestNpcId);
        visibleNpcId = requestNpcId;
    }
}

void AccompaniedNPC::SetRequest() {
    requestToTalk = true;
    // Outside the field menu the raised flag is all that is needed; in the menu, the menu's
    // display has to change for the talk too.
    if (kx_main::MainLoopMode() != LM::LM_MENU) return;
    exceptionalTalkMode = true;
    if (const Link<FieldTopMenu> menu = FieldTopMenu::Get()) menu->SetDisplayInExceptionalTalkMode(true);
}

void AccompaniedNPC::SetUIVisibility(bool on) {
    if (visibleUI == on) return;
    Debug::Log("SetUIVisibility:", on);
    if (on) {
        if (m_currentWindow) {
            m_currentWindow->ClearToggleStatus();
            m_currentWindow->EnableCollider(true);
        }
        // The mode decides what to put back: the menu's display after a talk begun in the menu,
        // otherwise the panels held by the field GUI, provided it has control. It must therefore
        // be read before it is cleared below.
        if (exceptionalTalkMode) {
            if (const Link<FieldTopMenu> menu = FieldTopMenu::Get()) menu->SetDisplayInExceptionalTalkMode(false);
        } else if (const Link<FieldGUIManager> hub = FieldGUIManager::Get(); hub && hub->IsControl()) {
            hub->RestoreRequest(Pattern::HideTopPanel);
            hub->RestoreRequest(Pattern::TalkNPC);
        }
        exceptionalTalkMode = false;
    } else if (m_currentWindow) {
        m_currentWindow->EnableCollider(false);
    }
    visibleUI = on;
}

void AccompaniedNPC::SetNPCTalkButtonFace(int npcId) {
    if (m_currentWindow) m_currentWindow->SetButtonFace(npcId);
}

void AccompaniedNPC::SetVisibleTemporarily(bool on) {
    // The flow's record of the button is not changed, so asking again for the same state through
    // SetDisplayNPCTalkButton will not undo this move. The caller has to call this again with the
    // opposite value.
    if (m_currentWindow) m_currentWindow->MoveWindow(on);
}

void AccompaniedNPC::Mirror() {
    if (m_currentWindow) m_currentWindow->Mirror();
}

}  // namespace kx
