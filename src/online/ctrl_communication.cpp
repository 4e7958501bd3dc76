/*
 * Runs the cloud save and load screen as a state machine that the title steps with one Update call
 * per frame. Each state handler moves m_currentStatus on with Go and returns true to let the next
 * state run in the same frame, or false to end the frame. A state that closes a window leaves its
 * real target in m_nextStatus, and the closing state goes there. The buttons reach the handlers as
 * a single press stored in the communication window, while the cloud work is started on the
 * wrapper and then polled through isBusy and result. Init has to come before Update, because the
 * sign-in, save and load states use the wrapper it adds.
 */
#include "online/ctrl_communication.hpp"

#include "app/field/kx_main_save.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/ui_camera.hpp"
#include "online/cloud/cloud_wrapper.hpp"
#include "online/communication_window.hpp"
#include "online/present/campaign_item.hpp"
#include "online/present/code_input.hpp"
#include "port/debug.hpp"
#include "save/system_save_data.hpp"
#include "sound/front/kx_sound.hpp"
#include "title/title_ui_status.hpp"
#include "ui/framework/facility_button_windows.hpp"

namespace kx {
namespace {

using Status = CtrlCommunication::eStatus;
using Result = CtrlCommunication::eResultType;
using Press = CommunicationWindow::ePressBtn;
using WindowType = CommunicationWindow::eCommonWindowType;
using CloudResult = CloudWrapper::eResult;

constexpr std::string_view kLockName = "CtrlCommunication";

// The common messages of the cloud flow.
constexpr int kMsgCloudMenu = 65300;
constexpr int kMsgSaveQuestion = 65311;
constexpr int kMsgSaveWait = 65312;
constexpr int kMsgLoadQuestion = 65315;
constexpr int kMsgLoadWait = 65316;

// Has an entry for each result but None. Several results share one text: four failures of the
// network and the codes show 65354, and the three iCloud results show 65319.
constexpr std::pair<Result, int> kResultMessages[] = {
    {Result::SuccessAddItem, 65326},
    {Result::NotFoundSaveData, 65320},
    {Result::NotFoundSDCard, 65351},
    {Result::NotFoundEnableCode, 65341},
    {Result::CantAccessNetWork, 65354},
    {Result::CantInputCode, 65352},
    {Result::UsedCode, 65327},
    {Result::UsedCampaign, 65355},
    {Result::FailCommunication, 65354},
    {Result::FailAttestation, 65354},
    {Result::FailGetCode, 65354},
    {Result::FailAddItem, 65330},
    {Result::ServerMaintenance, 65356},
    {Result::SuccessCloudSave, 65313},
    {Result::SuccessCloudLoad, 65317},
    {Result::FailCloudSave, 65314},
    {Result::FailCloudSaveInvalidFile, 65371},
    {Result::FailCloudSaveICloud, 65319},
    {Result::FailCloudLoad, 65318},
    {Result::FailCloudLoadVersion, 65370},
    {Result::FailCloudLoadInvalidFile, 65372},
    {Result::FailCloudLoadICloud, 65319},
    {Result::CantAccessICloud, 65319},
};

}  // namespace

int CtrlCommunication::ResultMessage(eResultType type) {
    for (const auto& [result, message] : kResultMessages) {
        if (result == type) return message;
    }
    // Reached by None alone, as the table holds the other 23 results.
    return 0;
}

// Stores the links and touches neither window. The status stays None, so Update answers -1 until
// Init has run.
CtrlCommunication::CtrlCommunication(Link<CommunicationWindow> window, Link<iBackBtnWindow> backBtn)
    : m_communicationWindow(std::move(window)), m_backBtnWindow(std::move(backBtn)) {}

void CtrlCommunication::SetAlphabetInputWindow(Link<AlphabetInputWindow> window) {
    m_alphabetInputWindow = std::move(window);
}

// A second Init without a Term between keeps the wrapper it finds, so the window's object doesn't
// collect several of them.
void CtrlCommunication::Init() {
    m_communicationWindow->Init();
    if (!m_cloudWrapper) m_cloudWrapper = m_communicationWindow->object().Add<CloudWrapper>();
    m_currentStatus = eStatus::Init;
    m_nextStatus = eStatus::None;
}

// Loops through states until one ends the frame. A tap on save in the cloud menu, for example,
// runs CloudMenuUpdate and then CloudMenuTerm in one call, which answers -1 while the window
// slides out.
int CtrlCommunication::Update() {
    for (;;) {
        // Tested ahead of the range below, since Term is 2 and would pass as a running state. The
        // status isn't changed here, so further calls give the same answer until Term or Init
        // resets it.
        if (m_currentStatus == eStatus::Term) return StatusTerm();
        const int status = static_cast<int>(m_currentStatus);
        // None is 0 and falls out here, which makes Update harmless to call before Init and after
        // Term.
        if (status < 1 || status > static_cast<int>(eStatus::ResultTerm)) return -1;
        // The press is cleared after the state has run, even when that state ignored it. A tap
        // made while a window slides is therefore dropped and can't answer the next question.
        const bool runOn = RunState(m_currentStatus);
        // A press is seen by one state at most.
        m_communicationWindow->ClearPressBtn();
        if (!runOn) return -1;
    }
}

// The wrapper goes at once, even in the middle of a request, and the link is emptied so that the
// next Init adds a new one. The slide-out is only started here, not waited for.
void CtrlCommunication::Term() {
    if (m_cloudWrapper) m_cloudWrapper->DestroyNow();
    m_cloudWrapper = nullptr;
    m_communicationWindow->MoveOutWindowAll();
    m_backBtnWindow->Close();
    m_currentStatus = m_nextStatus = eStatus::None;
}

// Must come between two Update calls while the question is up: the next StatusCheckUpdate reads
// the stored press as a tap on "no". It overwrites a "yes" tapped earlier in the same frame.
void CtrlCommunication::OnClickPhysicalBackButton() {
    if (m_currentStatus == eStatus::CloudSaveCheckUpdate || m_currentStatus == eStatus::CloudLoadCheckUpdate) {
        m_communicationWindow->set_PressBtn(Press::CommonNo);
    }
}

bool CtrlCommunication::CanOpenQuitDialog() const {
    return m_currentStatus == eStatus::ResultUpdate || m_currentStatus == eStatus::RetryUpdate;
}

int CtrlCommunication::StatusTerm() const { return static_cast<int>(eTitleUIStatus::InitTopMenu); }

// Saving and loading share their question, waiting and closing handlers, and differ here only in
// the message, the log text and the state that follows. A status without a case of its own goes to
// the present codes' states.
bool CtrlCommunication::RunState(eStatus status) {
    switch (status) {
        case Status::Init: return StatusInit();
        case Status::CloudMenuInit: return StatusCloudMenuInit();
        case Status::CloudMenuUpdate: return StatusCloudMenuUpdate();
        case Status::CloudMenuTerm: return StatusCloudMenuTerm();
        case Status::CloudSaveCheckInit: return StatusCheckInit(kMsgSaveQuestion, Status::CloudSaveCheckUpdate);
        case Status::CloudSaveCheckUpdate:
            return StatusCheckUpdate(Status::CloudSaveWaitInit, Status::CloudSaveCheckTerm);
        case Status::CloudLoadCheckInit: return StatusCheckInit(kMsgLoadQuestion, Status::CloudLoadCheckUpdate);
        case Status::CloudLoadCheckUpdate:
            return StatusCheckUpdate(Status::CloudLoadWaitInit, Status::CloudLoadCheckTerm);
        case Status::CloudSaveCheckTerm:
        case Status::CloudLoadCheckTerm:
        case Status::ResultTerm: return StatusSlideOut();
        case Status::CloudSaveWaitInit:
            return StatusWaitInit(kMsgSaveWait, "CloudSave:SignInStart", Status::CloudSaveWaitSignIn);
        case Status::CloudSaveWaitSignIn: return StatusCloudSaveWaitSignIn();
        case Status::CloudSaveWaitUpdate: return StatusCloudSaveWaitUpdate();
        case Status::CloudLoadWaitInit:
            return StatusWaitInit(kMsgLoadWait, "CloudLoad:SignInStart", Status::CloudLoadWaitSignIn);
        case Status::CloudLoadWaitSignIn: return StatusCloudLoadWaitSignIn();
        case Status::CloudLoadWaitUpdate: return StatusCloudLoadWaitUpdate();
        case Status::CloudSaveWaitTerm:
        case Status::CloudLoadWaitTerm: return StatusWaitTerm();
        case Status::ResultInit: return StatusResultInit();
        case Status::ResultUpdate: return StatusResultUpdate();
        default: return RunPresentState(status);
    }
}

void CtrlCommunication::ShowMessage(int message) {
    const auto& texts = m_communicationWindow->GetTagCommonWindow()->textList;
    if (engine::HasIndex(texts, CommunicationWindow::Text_Message)) {
        m_communicationWindow->SetLabelText(engine::At(texts, CommunicationWindow::Text_Message).get(), message);
    }
}

// The caller stays in its state and tries again each frame until this answers true, so the text
// and buttons don't change on a window still in view.
bool CtrlCommunication::OpenTopWindow(int message) {
    if (!m_communicationWindow->IsClosedWindowAll()) return false;
    m_backBtnWindow->Open();
    ShowMessage(message);
    m_communicationWindow->SetTypeCommonWindow(WindowType::Top);
    return true;
}

bool CtrlCommunication::BackPressed() const { return m_backBtnWindow->PressBtn() == nameShop::ePressCmnBtn::Back; }

bool CtrlCommunication::StatusInit() {
    m_communicationWindow->SetCloudMenuCommonWindow(true, true);
    Go(Status::CloudMenuInit);
    return true;
}

bool CtrlCommunication::StatusCloudMenuInit() {
    if (!OpenTopWindow(kMsgCloudMenu)) return false;
    // Needed on each entry: the question, waiting and result types give the window its full size
    // back, and Top doesn't shrink it again.
    m_communicationWindow->SetScaleCommonWindow(true);
    m_communicationWindow->MoveCommonWindow(true);
    Go(Status::CloudMenuUpdate);
    return false;
}

bool CtrlCommunication::StatusCloudMenuUpdate() {
    const Press pressed = m_communicationWindow->PressBtn();
    // Back is tested first, so it wins over a menu button pressed in the same frame.
    if (BackPressed()) {
        m_nextStatus = Status::Term;
    } else if (pressed == Press::CommonCloudSave) {
        m_nextStatus = Status::CloudSaveCheckInit;
    } else if (pressed == Press::CommonCloudLoad) {
        m_nextStatus = Status::CloudLoadCheckInit;
    } else {
        return false;
    }
    m_communicationWindow->MoveOutWindowAll();
    Go(Status::CloudMenuTerm);
    return true;
}

bool CtrlCommunication::StatusCloudMenuTerm() {
    if (!m_communicationWindow->IsClosedWindowAll()) return false;
    engine::UICamera::UnlockInput(kLockName);
    // Empties m_nextStatus as it is read. After the back button the target is Term, and the title
    // status comes from the next Update call, one frame later.
    Go(std::exchange(m_nextStatus, Status::None));
    return false;
}

bool CtrlCommunication::StatusCheckInit(int message, eStatus update) {
    if (!m_communicationWindow->IsClosedWindowAll()) return false;
    m_backBtnWindow->Close();
    ShowMessage(message);
    m_communicationWindow->SetTypeCommonWindow(WindowType::YesNo);
    m_communicationWindow->MoveCommonWindow(true);
    Go(update);
    return false;
}

// On "yes" to a save, status 37 runs on to 38 in the same frame, which starts the slide-out and
// leaves 39 for the next frame. "No" takes the same way out but leads to the cloud menu.
bool CtrlCommunication::StatusCheckUpdate(eStatus yes, eStatus term) {
    const Press pressed = m_communicationWindow->PressBtn();
    if (pressed == Press::CommonYes) {
        m_nextStatus = yes;
    } else if (pressed == Press::CommonNo) {
        m_nextStatus = Status::CloudMenuInit;
    } else {
        return false;
    }
    Go(term);
    return true;
}

// Doesn't wait for the slide to end. A following state that needs a closed window, such as
// CloudMenuInit, checks that itself.
bool CtrlCommunication::StatusSlideOut() {
    m_communicationWindow->MoveOutWindowAll();
    Go(m_nextStatus);
    return false;
}

// Doesn't wait for closed windows, unlike StatusCheckInit: it comes one frame after the question
// starts to slide out, and calls the same window back in with the waiting display.
bool CtrlCommunication::StatusWaitInit(int message, const char* log, eStatus signIn) {
    m_backBtnWindow->Close();
    ShowMessage(message);
    m_communicationWindow->SetTypeCommonWindow(WindowType::Load);
    m_communicationWindow->MoveCommonWindow(true);
    UIDebug::Log(log);
    m_cloudWrapper->SignIn();
    Go(signIn);
    return false;
}

bool CtrlCommunication::StatusCloudSaveWaitSignIn() {
    // The result is meaningful only once the wrapper is no longer busy, so each polling state
    // tests this first.
    if (m_cloudWrapper->isBusy()) return false;
    if (m_cloudWrapper->result() != CloudResult::SUCCESS) {
        UIDebug::Log("CloudSave:SignInError");
        // A failed sign-in skips both the save and the sign-out, and goes straight to closing the
        // waiting display.
        m_resultType = Result::FailCloudSave;
        m_nextStatus = Status::ResultInit;
        Go(Status::CloudSaveWaitTerm);
    } else {
        UIDebug::Log("CloudSave:SignInSuccess");
        UIDebug::Log("CloudSave:Start");
        m_cloudWrapper->Save();
        Go(Status::CloudSaveWaitUpdate);
    }
    return true;
}

bool CtrlCommunication::StatusCloudSaveWaitUpdate() {
    if (m_cloudWrapper->isBusy()) return false;
    // The outcome is put into m_resultType before the sign-out starts, because ResultInit reads
    // only that field. ERROR_SAVE_BROKE ends in message 65371, and an error without a case of its
    // own in 65314.
    switch (m_cloudWrapper->result()) {
        case CloudResult::ERROR_SAVE_BROKE:
            UIDebug::Log("CloudSave:Error_Save_Broke");
            m_resultType = Result::FailCloudSaveInvalidFile;
            break;
        case CloudResult::SUCCESS:
            UIDebug::Log("CloudSave:Success");
            m_resultType = Result::SuccessCloudSave;
            break;
        default:
            UIDebug::Log("CloudSave:Error");
            m_resultType = Result::FailCloudSave;
            break;
    }
    UIDebug::Log("CloudSave:SignOutStart");
    m_cloudWrapper->SignOut();
    m_nextStatus = Status::ResultInit;
    Go(Status::CloudSaveWaitTerm);
    return true;
}

bool CtrlCommunication::StatusCloudLoadWaitSignIn() {
    if (m_cloudWrapper->isBusy()) return false;
    if (m_cloudWrapper->result() != CloudResult::SUCCESS) {
        UIDebug::Log("CloudLoad:SignInError");
        m_resultType = Result::FailCloudLoad;
        m_nextStatus = Status::ResultInit;
        Go(Status::CloudLoadWaitTerm);
    } else {
        UIDebug::Log("CloudLoad:SignInSuccess");
        UIDebug::Log("CloudLoad:Start");
        m_cloudWrapper->Load();
        Go(Status::CloudLoadWaitUpdate);
    }
    return true;
}

bool CtrlCommunication::StatusCloudLoadWaitUpdate() {
    if (m_cloudWrapper->isBusy()) return false;
    // Works like the save's switch, with one more case for a version error, which ends in message
    // 65370. Only a success rereads the system save data; after an error the settings in memory
    // stay as they were.
    switch (m_cloudWrapper->result()) {
        case CloudResult::ERROR_LOAD_BROKE:
            UIDebug::Log("CloudLoad:Error_Load_Broke");
            m_resultType = Result::FailCloudLoadInvalidFile;
            break;
        case CloudResult::ERROR_VERSION:
            UIDebug::Log("CloudLoad:Error_Version");
            m_resultType = Result::FailCloudLoadVersion;
            break;
        case CloudResult::SUCCESS:
            UIDebug::Log("CloudLoad:Success");
            m_resultType = Result::SuccessCloudLoad;
            // The restored settings take effect at once; the logs are read when one is opened.
            kx_main::SystemSaveData().Load();
            // Has to follow the Load above, so that the volumes are set from the restored
            // settings.
            kx_sound::SoundPortVolUpdate();
            break;
        default:
            UIDebug::Log("CloudLoad:Error");
            m_resultType = Result::FailCloudLoad;
            break;
    }
    UIDebug::Log("CloudLoad:SignOutStart");
    m_cloudWrapper->SignOut();
    m_nextStatus = Status::ResultInit;
    Go(Status::CloudLoadWaitTerm);
    return true;
}

bool CtrlCommunication::StatusWaitTerm() {
    // Holds the waiting display until the sign-out has finished too. After a failed sign-in
    // nothing is running, so it passes in the same frame.
    if (m_cloudWrapper->isBusy()) return false;
    m_communicationWindow->MoveOutWindowAll();
    Go(m_nextStatus);
    return false;
}

bool CtrlCommunication::StatusResultInit() {
    if (!m_communicationWindow->IsClosedWindowAll()) return false;
    m_backBtnWindow->Close();
    // The usual way on after OK; only CantAccessICloud changes it below, to leave the screen.
    m_nextStatus = Status::CloudMenuInit;
    const auto& texts = m_communicationWindow->GetTagCommonWindow()->textList;
    const auto label = engine::HasIndex(texts, CommunicationWindow::Text_Message)
                           ? engine::At(texts, CommunicationWindow::Text_Message)
                           : nullptr;
    // Slots count from 0 but are shown from 1, so slot 2 appears as 3. The value is set before
    // ShowMessage puts the text on the same label.
    if (m_resultType == Result::SuccessAddItem && label) {
        m_communicationWindow->SetTagValue(label.get(), 0, m_chosenSlot + 1, true);
    }
    if (m_resultType == Result::CantAccessICloud) m_nextStatus = Status::Term;
    ShowMessage(ResultMessage(m_resultType));
    m_communicationWindow->SetTypeCommonWindow(WindowType::OK);
    m_communicationWindow->MoveCommonWindow(true);
    Go(Status::ResultUpdate);
    return false;
}

bool CtrlCommunication::StatusResultUpdate() {
    // Only the OK button leads on. The device's back key stores no press in this state.
    if (m_communicationWindow->PressBtn() != Press::CommonOK) return false;
    Go(Status::ResultTerm);
    return true;
}

}  // namespace kx
