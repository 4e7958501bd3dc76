/*
 * Runs the name entry for a monster team as a state machine: a call of UpdateStatus handles the
 * current state, asks for the next with Go and ends in ChangeNextStatus. The normal path loads and
 * creates both windows, reads the keyboard, then closes, waits for the tweens and destroys the
 * object. A refused name takes a detour through a message and comes back to the input. The outcome
 * leaves through the hub's ReturnCord, set to 0 at the start and to 1 just when a name is
 * accepted.
 */
#include "arena/battle_load_name_regi_ui.hpp"

#include "engine/ui/ui_camera.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "ui/framework/facility_button_windows.hpp"
#include "ui/message/i_name_input_window.hpp"
#include "ui/message/message_window_utility.hpp"
#include "ui/message/talk_msg_manager.hpp"

namespace kx {
namespace {

using Style = MessageWindow::Style;
using Pressed = iNameInputWindow::eNameInputPressBtn;

// Null is allowed. The prefab tag is tested as well as the flag, so a window that failed to load
// does not pass.
bool Created(const GUIDelayWindow* window) { return window && window->IsCreateWindow && window->windowPrefabTag; }

}  // namespace

void iBattleLoadNameRegiUI::Describe(engine::Class<iBattleLoadNameRegiUI>& c) {
    c.Base<StateFlowBase>();
    c.Field("mCloseBtn", &iBattleLoadNameRegiUI::mCloseBtn);
    c.Field("mNameInputWindow", &iBattleLoadNameRegiUI::mNameInputWindow);
    c.Operation("OnClickPhysicalBackButton", &iBattleLoadNameRegiUI::OnClickPhysicalBackButton);
}

void iBattleLoadNameRegiUI::OnClickPhysicalBackButton() { UIDebug::Log("Press Physical BackButton."); }

// Relies on the enum's order: states numbered below Close may show the dialog, unless the close
// button is open or still moving. So it is refused during UpdateInput, and allowed under the
// refusal message once the button has come to rest.
bool iBattleLoadNameRegiUI::CanOpenQuitDialog() {
    if (mCloseBtn && (mCloseBtn->IsOpen() || mCloseBtn->IsMove())) return false;
    return static_cast<int>(currentStatus) < static_cast<int>(Status::Close);
}

void iBattleLoadNameRegiUI::InitPhysicalButtonManager() { engine::UICamera::PushInterface(this); }
void iBattleLoadNameRegiUI::TermPhysicalButtonManager() { engine::UICamera::PopInterface(this); }

void iBattleLoadNameRegiUI::OnCreate() { InitInstance(this); }

void iBattleLoadNameRegiUI::OnStart() {
    currentStatus = Status::Init;
    meStep = eStep::Init;
    updateStatus = true;
    // Closed until a name is decided.
    SetReturnCord(0);
    TalkMsgManager::Init(TalkMsgManager::PlaceID::Church);
}

void iBattleLoadNameRegiUI::OnDestroyInner() {
    StateFlowBaseTemplate::OnDestroyInner();
    // Term clears the flag before it destroys the object, so after a normal end
    // TalkMsgManager::Exit is not called a second time from here.
    if (!updateStatus) return;
    // Gone with its scene before its own end: the talk set goes with it, and the return code stays 0.
    updateStatus = false;
    TalkMsgManager::Exit();
}

// Without a hub the code is dropped.
void iBattleLoadNameRegiUI::SetReturnCord(int code) {
    if (const auto hub = FieldGUIManager::Get()) hub->ReturnCord = code;
}

void iBattleLoadNameRegiUI::UpdateStatus() {
    iNameInputWindow* input = mNameInputWindow.get();
    iCloseBtnWindow* close = mCloseBtn.get();
    switch (currentStatus) {
        case Status::Init:
            InitPhysicalButtonManager();
            Go(Status::Load);
            break;
        case Status::Load:
            if (close) close->Load();
            if (input) input->Load();
            Go(Status::Create);
            break;
        case Status::Create: {
            // A null window is not waited for, and neither is one whose load failed; the Created
            // test below sorts both out.
            const auto waiting = [](GUIDelayWindow* w) { return w && !w->IsLoaded() && !w->IsLoadFailed(); };
            if (waiting(close) || waiting(input)) break;
            for (GUIDelayWindow* window : {static_cast<GUIDelayWindow*>(close), static_cast<GUIDelayWindow*>(input)}) {
                if (window && window->IsLoaded() && !window->IsCreateWindow) window->CreateStart();
            }
            // Without its keyboard the screen can name nothing: it closes without a name.
            if (!Created(input) || !Created(close)) {
                // From here on the input states use both pointers without a null test, which holds
                // because this is the one way past Create for a missing window.
                Go(Status::Close);
                break;
            }
            input->Init(iNameInputWindow::eMode::MonsterTeam);
            Go(Status::InitInput);
            break;
        }
        case Status::InitInput:
            // Entered from Create and again after a refused name, so it undoes what
            // InitProhibitWord did: it opens the close button and enables the input again.
            input->Open();
            input->PlayTabTween(true);
            close->Open();
            input->SetEnable(true);
            input->SetButtonState();
            Go(Status::UpdateInput);
            break;
        case Status::UpdateInput:
            // Tested before the decide button, so closing wins if both were pressed in the same
            // pass.
            if (close->IsPressCloseBtn()) {
                SetReturnCord(0);
                mNextStatus = Status::Close;
            } else if (input->PressBtn() == Pressed::DesideBtn) {
                // Kept before the word check, because the refusal message shows this name in its
                // tag.
                mStrName = input->GetName();
                if (input->IsCheckProhibitWord(iNameInputWindow::eWordCheckType::KINSHI)) {
                    mNextStatus = Status::InitProhibitWord;
                } else {
                    input->SetDesideName();
                    SetReturnCord(1);
                    mNextStatus = Status::Close;
                }
            } else {
                break;
            }
            // The target waits in mNextStatus while TermInput takes one pass of its own.
            Go(Status::TermInput);
            break;
        case Status::TermInput:
        case Status::TermProhibitWord: Go(mNextStatus); break;
        case Status::InitProhibitWord:
            input->SetEnable(false);
            close->Close();
            Go(Status::UpdateProhibitWord);
            break;
        case Status::UpdateProhibitWord:
            // The tag and number are set once; MessageBox is then called in each pass until it
            // reports that it is done.
            if (meStep == eStep::Init) {
                mMsgNo = kProhibitedMessage;
                MessageWindowUtility::SetTagString(0, mStrName);
                meStep = eStep::Update;
            }
            if (!MessageWindowUtility::MessageBox(mMsgNo, false, Style::MessageClick, Style::None,
                                                  MessageWindow::Position::Upper, false, true, true))
                break;
            mNextStatus = Status::InitInput;
            // Rewound so that a second refused name puts its own text in the tag.
            meStep = eStep::Init;
            Go(Status::TermProhibitWord);
            break;
        case Status::Close:
            // Create also comes here when a window is missing, so each is tested again.
            if (Created(close)) close->Close();
            if (Created(input)) input->Close();
            MessageWindowUtility::Close(true);
            Go(Status::Destroy);
            break;
        case Status::Destroy:
            // The object must outlive the closing tweens, so nothing is finished until both
            // windows stand still.
            if ((close && close->IsMove()) || (input && input->IsMove())) break;
            for (GUIDelayWindow* window : {static_cast<GUIDelayWindow*>(close), static_cast<GUIDelayWindow*>(input)}) {
                if (window && window->IsCreateWindow) window->TweenFinished();
            }
            Go(Status::Term);
            break;
        case Status::Term:
            updateStatus = false;
            object().Destroy();
            TalkMsgManager::Exit();
            TermPhysicalButtonManager();
            break;
        case Status::None: break;
    }
    ChangeNextStatus();
}

}  // namespace kx
