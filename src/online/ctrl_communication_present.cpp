// The present codes' states of the communication screen: the campaign list, the codes handed out, a typed code's
// check, and its items given to a chosen log.

#include "app/field/kx_main_save.hpp"
#include "engine/host/device.hpp"
#include "engine/ui/ui_camera.hpp"
#include "online/alphabet_input_window.hpp"
#include "online/communication_window.hpp"
#include "online/ctrl_communication.hpp"
#include "online/present/campaign_item.hpp"
#include "online/present/code_input.hpp"
#include "online/present/fake_json.hpp"
#include "online/services_settings.hpp"
#include "port/debug.hpp"
#include "save/system_save_data.hpp"
#include "ui/framework/facility_button_windows.hpp"

namespace kx {
namespace {

using Status = CtrlCommunication::eStatus;
using Result = CtrlCommunication::eResultType;
using Press = CommunicationWindow::ePressBtn;
using WindowType = CommunicationWindow::eCommonWindowType;
using Error = Campaign_Error;

constexpr std::string_view kLockName = "CtrlCommunication";

constexpr int kMsgCampaignWait = 65353;
constexpr int kMsgTopMenu = 65300;
constexpr int kMsgCodesWait = 65340;
constexpr int kMsgCheckWait = 65322;
constexpr int kMsgGiveQuestion = 65324;
constexpr int kMsgGiveWait = 65325;
constexpr int kMsgRetry = 65328;

}  // namespace

// Defaulted in this file because it includes the full CCampaignItem and CodeInput, which a
// unique_ptr needs in order to delete them.
CtrlCommunication::~CtrlCommunication() = default;

// True while the system save's present code record has at least one empty entry. StatusTopUpdate
// asks this before opening the input, so a full record is reported at once and not after the
// server has accepted a code that could not be recorded.
bool CtrlCommunication::IsCanAddCode() {
    const auto& codes = kx_main::SystemSaveData().PresentCode.Code;
    return std::ranges::any_of(codes, [](const auto& code) { return !code.has_value(); });
}

// Takes over the collaborators that RunPresentState insists on and sets the first state. Nothing
// is shown or requested here; that happens when TopWaitInit runs.
void CtrlCommunication::EnterPresentCodes(Link<CCampaignWrapper> campaign, std::unique_ptr<CCampaignItem> item,
                                          std::unique_ptr<CodeInput> codeInput) {
    m_campaignWrapper = std::move(campaign);
    m_campaignItem = std::move(item);
    m_codeInput = std::move(codeInput);
    m_currentStatus = Status::TopWaitInit;
}

// Runs as the keyboard's submit delegate. The text is submitted only if no commit stands yet. The
// flow then leaves through InputCodeTerm, which closes the input and the keyboard before it goes
// on to the check.
void CtrlCommunication::SubmitCode() {
    if (!m_codeInput->IsCommit()) m_codeInput->PressSubmitKey(m_codeInput->GetNowText());
    m_currentStatus = Status::InputCodeTerm;
    m_nextStatus = Status::AttestationWaitInit;
}

// The code is kept in no member of its own: the check, the sending, the recording and the giving
// each read it from the input again. The input must therefore not be reset between
// AttestationWaitInit and WriteDataWaitInit.
std::string CtrlCommunication::Code() const { return m_codeInput ? m_codeInput->GetCodeText() : std::string(); }

// Closes the back button first because the waiting states never poll BackPressed, so a press there
// would have no handler. The states that need the button open it again themselves.
void CtrlCommunication::ShowWait(int message) {
    m_backBtnWindow->Close();
    ShowMessage(message);
    m_communicationWindow->SetTypeCommonWindow(WindowType::Load);
    m_communicationWindow->MoveCommonWindow(true);
}

// Runs one step of the flow and returns. An Init state sets up its window, an Update state polls
// for a press, puts the state to follow into m_nextStatus and goes to its Term state, and the Term
// state clears the screen and follows m_nextStatus. The update handlers return true when a press
// moves the flow on.
bool CtrlCommunication::RunPresentState(eStatus status) {
    // The collaborators come only with EnterPresentCodes; without them these states are never entered.
    if (!m_campaignWrapper || !m_campaignItem || !m_codeInput) {
        Go(Status::CloudMenuInit);
        return true;
    }
    switch (status) {
        case Status::TopWaitInit:
            ShowWait(kMsgCampaignWait);
            // Only the count is reset; the list itself may still hold the campaigns of an earlier
            // visit. If the new request fails, the walk in StatusGetCodeWaitGetCodeStart stops at
            // num and never reaches them.
            m_campaignInfo.num = 0;
            m_bCanConnectServer = false;
            m_campaignWrapper->StartGetCampaignInfo();
            // The keyboard loads while the campaign request runs, and TopWaitGetCampaign waits for
            // both.
            if (m_alphabetInputWindow && !m_alphabetInputWindow->IsLoaded()) m_alphabetInputWindow->Load();
            Go(Status::TopWaitGetCampaign);
            return false;
        case Status::TopWaitGetCampaign: return StatusTopWaitGetCampaign();
        case Status::TopWaitTerm:
            m_communicationWindow->MoveOutWindowAll();
            // Uses the flag that StatusTopWaitGetCampaign has just set, so the top buttons depend
            // on whether the campaign list arrived.
            m_communicationWindow->SetTopButtonCommonWindow(m_bCanConnectServer);
            Go(m_nextStatus);
            return false;
        case Status::TopInit: return StatusTopInit();
        case Status::TopUpdate: return StatusTopUpdate();
        case Status::GetCodeWaitInit:
            ShowWait(kMsgCodesWait);
            // The index walks the campaigns, one request at a time, and the flag remembers a
            // failure until the walk ends. The displayed codes are emptied with them because their
            // number decides how the walk ends.
            m_currentInfoIndex = 0;
            m_bErrorGetCode = false;
            m_communicationWindow->ClearDispCode();
            Go(Status::GetCodeWaitGetCodeStart);
            return false;
        case Status::GetCodeWaitGetCodeStart: return StatusGetCodeWaitGetCodeStart();
        case Status::GetCodeWaitGetCode: return StatusGetCodeWaitGetCode();
        case Status::GetCodeDispInit:
            m_backBtnWindow->Open();
            m_communicationWindow->SetContentsCodeDisplayWindow();
            m_communicationWindow->MoveCodeDisplayWindow(true);
            Go(Status::GetCodeDispUpdate);
            return false;
        case Status::GetCodeDispUpdate:
            if (!BackPressed()) return false;
            m_nextStatus = Status::TopInit;
            Go(Status::GetCodeDispTerm);
            return true;
        case Status::GetCodeDispTerm:
            engine::UICamera::UnlockInput(kLockName);
            m_communicationWindow->MoveOutWindowAll();
            Go(m_nextStatus);
            return false;
        case Status::InputCodeInit: return StatusInputCodeInit();
        case Status::InputCodeUpdate:
            if (BackPressed()) {
                m_nextStatus = Status::TopInit;
                Go(Status::InputCodeTerm);
                return true;
            }
            // Asked on each run, so the done button follows the text while it is typed or deleted.
            if (m_alphabetInputWindow) m_alphabetInputWindow->SetEnableDoneButton(m_codeInput->IsFillCode());
            m_codeInput->UpdateLabel();
            return false;
        case Status::InputCodeTerm:
            engine::UICamera::UnlockInput(kLockName);
            m_codeInput->Close();
            if (m_alphabetInputWindow) m_alphabetInputWindow->Close();
            Go(m_nextStatus);
            return false;
        case Status::AttestationWaitInit:
            ShowWait(kMsgCheckWait);
            // AttestationWaitTerm takes a non-empty text as items to list. Left over from an
            // earlier code, it would be listed for this one even when the check fails.
            m_itemInfo.clear();
            m_communicationWindow->ClearGetItem();
            Go(Status::AttestationWaitCheckSaveData);
            return false;
        case Status::AttestationWaitCheckSaveData: return StatusAttestationWaitCheckSaveData();
        case Status::AttestationWaitSendCode:
            // The campaign ID is the start of the code itself: for "ABCD1234" the request carries
            // "ABCD" and the whole code.
            m_campaignWrapper->StartAuthCode(CCampaignItem::GetCampaignID(Code()), Code());
            Go(Status::AttestationWaitGetResult);
            return false;
        case Status::AttestationWaitGetResult: return StatusAttestationWaitGetResult();
        case Status::AttestationWaitTerm: return StatusAttestationWaitTerm();
        case Status::SelectDataInit:
            m_backBtnWindow->Close();
            // With a single usable log there is nothing to switch to, so the arrows work only from
            // two logs up.
            m_communicationWindow->SetEnabledSelectArrowButton(m_communicationWindow->GetNumEnableSabeSlot() > 1);
            m_communicationWindow->SetItemListSelectDataWindow();
            m_communicationWindow->MoveSelectDataWindow(true);
            Go(Status::SelectDataUpdate);
            return false;
        case Status::SelectDataUpdate: return StatusSelectDataUpdate();
        case Status::SelectDataCheckInit: {
            m_backBtnWindow->Close();
            const auto& texts = m_communicationWindow->GetTagCommonWindow()->textList;
            if (engine::HasIndex(texts, CommunicationWindow::Text_Message)) {
                // The question counts the logs from 1 while m_chosenSlot counts from 0: slot 2 is
                // shown as 3.
                m_communicationWindow->SetTagValue(engine::At(texts, CommunicationWindow::Text_Message).get(), 0,
                                                   m_chosenSlot + 1, true);
            }
            ShowMessage(kMsgGiveQuestion);
            m_communicationWindow->SetTypeCommonWindow(WindowType::YesNo);
            m_communicationWindow->MoveCommonWindow(true);
            Go(Status::SelectDataCheckUpdate);
            return false;
        }
        case Status::SelectDataCheckUpdate:
            // Yes goes on to the write and No returns to the choice of a log. Both pass through
            // SelectDataCheckTerm.
            return StatusYesNo(Status::WriteDataWaitInit, Status::SelectDataInit, Status::SelectDataCheckTerm);
        case Status::WriteDataWaitInit: return StatusWriteDataWaitInit();
        // StatusWriteDataWaitInit comes here only after the log was saved, so success is set
        // without another test. A failed write skips this state and goes straight to
        // WriteDataWaitTerm.
        case Status::WriteDataWaitUpdate:
            m_resultType = Result::SuccessAddItem;
            m_nextStatus = Status::ResultInit;
            Go(Status::WriteDataWaitTerm);
            return false;
        case Status::RetryInit: return StatusRetryInit();
        // RetryInit left the target of a Yes in m_nextStatus. It is passed by value, so
        // StatusYesNo can overwrite the member with the answer.
        case Status::RetryUpdate: return StatusYesNo(m_nextStatus, Status::TopInit, Status::RetryTerm);
        // These states share one exit. Each is entered with m_nextStatus already set, so a new
        // path into one of them must set it too.
        case Status::TopTerm:
        case Status::GetCodeWaitTerm:
        case Status::SelectDataTerm:
        case Status::SelectDataCheckTerm:
        case Status::WriteDataWaitTerm:
        case Status::RetryTerm: return StatusSlideOut();
        default: return false;
    }
}

// Waits first for the campaign answer, then for the keyboard, and changes no state until both are
// settled. A failed campaign request does not end the flow: the menu still opens, with
// m_bCanConnectServer false.
bool CtrlCommunication::StatusTopWaitGetCampaign() {
    if (!m_campaignWrapper->IsEndGetCampaignInfo()) return false;
    // A keyboard that cannot be read was reported by the loader and would be waited for in vain: the codes are
    // typed into their own input without it.
    if (m_alphabetInputWindow && m_alphabetInputWindow->IsLoadFailed()) m_alphabetInputWindow = nullptr;
    if (m_alphabetInputWindow) {
        if (!m_alphabetInputWindow->IsLoaded()) return false;
        // The menu does not wait for the creation to finish; StatusInputCodeInit tests
        // IsCreateWindow again before it opens the keyboard.
        if (!m_alphabetInputWindow->IsCreateWindow) m_alphabetInputWindow->CreateStart();
    }
    if (auto info = m_campaignWrapper->GetCampaignInfo()) {
        UIDebug::Log("GetCampaignInfo Success:", info->num);
        m_campaignInfo = std::move(*info);
        m_bCanConnectServer = true;
    } else {
        UIDebug::Log("GetCampaignInfo Error:", static_cast<int>(m_campaignWrapper->GetError()));
        m_bCanConnectServer = false;
    }
    m_nextStatus = Status::TopInit;
    Go(Status::TopWaitTerm);
    return false;
}

// Stays in this state until OpenTopWindow answers true, so the work below is done once for each
// opening of the menu.
bool CtrlCommunication::StatusTopInit() {
    if (!OpenTopWindow(kMsgTopMenu)) return false;
    m_communicationWindow->SetScaleCommonWindow(!m_bCanConnectServer);
    m_communicationWindow->MoveCommonWindow(true);
    // The logs are read again at each opening because IsUsedCodeSave answers from a snapshot that
    // AddItemAndSave does not update. Without this, a log that has just received a code's items
    // would still count as one that may take them.
    m_campaignItem->LoadSaveData();
    m_communicationWindow->ResetSelectSaveDataIndex();
    m_codeInput->ResetDisplayCode();
    // Before the first code input the keyboard is not yet wired to m_codeInput;
    // StatusInputCodeInit then sets the default display itself.
    if (m_bInitAlphabetInput && m_alphabetInputWindow) m_alphabetInputWindow->SetDefaultDisplayKeyboard();
    Go(Status::TopUpdate);
    return false;
}

// A press picks the state to follow and leaves through TopTerm. The game information button is the
// exception: it opens the web page, keeps the menu as it is and returns false, as if nothing had
// been pressed.
bool CtrlCommunication::StatusTopUpdate() {
    const Press pressed = m_communicationWindow->PressBtn();
    if (BackPressed()) {
        m_nextStatus = Status::Term;
    } else if (pressed == Press::CommonTopInput) {
        // Two conditions must hold before a code may be typed: a log that can receive the items
        // and an empty entry in the record. When both fail, the missing log is the one reported.
        if (m_communicationWindow->GetNumEnableSabeSlot() == 0) {
            m_resultType = Result::NotFoundSaveData;
            m_nextStatus = Status::ResultInit;
        } else if (!IsCanAddCode()) {
            m_resultType = Result::CantInputCode;
            m_nextStatus = Status::ResultInit;
        } else {
            m_nextStatus = Status::InputCodeInit;
        }
    } else if (pressed == Press::CommonTopGet) {
        m_nextStatus = Status::GetCodeWaitInit;
    } else if (pressed == Press::CommonTopCloud) {
        m_nextStatus = Status::CloudMenuInit;
    } else {
        if (pressed == Press::CommonTopGameInfo) engine::device::OpenWebAddress(LoadServicesSettings().gameInfoPage);
        return false;
    }
    Go(Status::TopTerm);
    return true;
}

// Finds the next campaign that hands out codes and requests them; StatusGetCodeWaitGetCode then
// advances the index and comes back. With three campaigns of which the second has another type, it
// requests 0, skips 1, requests 2, and ends the walk when the index reaches 3.
bool CtrlCommunication::StatusGetCodeWaitGetCodeStart() {
    while (m_currentInfoIndex < m_campaignInfo.num && engine::HasIndex(m_campaignInfo.info, m_currentInfoIndex)) {
        const CampaignInfoData& campaign = m_campaignInfo.info[m_currentInfoIndex];
        if (campaign.campaignType != static_cast<int>(CampaignType::TYPE_DIST)) {
            ++m_currentInfoIndex;
            continue;
        }
        m_campaignWrapper->StartDistCode(campaign.campaignId);
        Go(Status::GetCodeWaitGetCode);
        return false;
    }
    // One code is enough to show the list, even if other campaigns failed. The error flag matters
    // only for an empty list, where it tells a failed fetch from having no codes to offer.
    if (m_communicationWindow->GetNumDispCode() == 0) {
        m_resultType = m_bErrorGetCode ? Result::FailGetCode : Result::NotFoundEnableCode;
        m_nextStatus = Status::ResultInit;
    } else {
        m_nextStatus = Status::GetCodeDispInit;
    }
    Go(Status::GetCodeWaitTerm);
    return false;
}

// Adds the codes of the campaign at m_currentInfoIndex to the display, or sorts the error: some
// end the whole walk, the others only pass over this campaign.
bool CtrlCommunication::StatusGetCodeWaitGetCode() {
    if (!m_campaignWrapper->IsEndDistCode()) return false;
    if (const auto codes = m_campaignWrapper->GetDistCode()) {
        const CampaignInfoData& campaign = m_campaignInfo.info[m_currentInfoIndex];
        for (const CampaignDistCodeData& code : codes->data) {
            m_communicationWindow->AddDispCode({campaign.campaignName, campaign.msg1, code.distCode});
            UIDebug::Log("StatusGetCodeWaitGetCode Success:", code.distCode);
        }
    } else {
        const Error error = m_campaignWrapper->GetError();
        UIDebug::Log("StatusGetCodeWaitGetCode Error:", static_cast<int>(error));
        // Ends the walk at once: the remaining campaigns are not asked, and codes already
        // collected are not displayed, because the result window follows instead of the list.
        const auto stop = [&](Result result) {
            m_resultType = result;
            m_nextStatus = Status::ResultInit;
            Go(Status::GetCodeWaitTerm);
            return false;
        };
        switch (error) {
            case Error::CAMPAIGN_ERROR_SERVER_MAINTENACNCE: return stop(Result::ServerMaintenance);
            case Error::CAMPAIGN_ERROR_NETWORK: return stop(Result::CantAccessNetWork);
            case Error::CAMPAIGN_ERROR_SAVEDATA_FAIL: return stop(Result::NotFoundSDCard);
            // A members-only refusal does not count as a failure. If every campaign asked answers
            // this way, the result is NotFoundEnableCode and not FailGetCode.
            case Error::CAMPAIGN_ERROR_DIST_NG_MEMBER_ONLY: break;
            default: m_bErrorGetCode = true; break;
        }
    }
    // Needed after a success and after a passed-over error alike; without it the same campaign
    // would be requested again and again.
    ++m_currentInfoIndex;
    Go(Status::GetCodeWaitGetCodeStart);
    return false;
}

bool CtrlCommunication::StatusInputCodeInit() {
    if (m_alphabetInputWindow) {
        if (!m_alphabetInputWindow->IsCreateWindow) return false;
        // The wiring is done once. The delegate captures this, so the keyboard must not call it
        // after the controller is gone.
        if (!m_bInitAlphabetInput) {
            m_codeInput->SetInput(m_alphabetInputWindow->InputData());
            m_codeInput->SetLabel(m_alphabetInputWindow->GetEditLabel(0), m_alphabetInputWindow->GetEditLabel(1),
                                  m_alphabetInputWindow->GetEditLabel(2), m_alphabetInputWindow->GetEditLabel(3));
            m_alphabetInputWindow->SetDefaultDisplayKeyboard();
            m_alphabetInputWindow->SetSubmitDelegate([this] { SubmitCode(); });
            m_bInitAlphabetInput = true;
        }
    }
    // SubmitCode skips the submit key while a commit stands, so a commit left from the previous
    // code has to be cleared before the input opens again.
    m_codeInput->ResetCommitedCode();
    m_backBtnWindow->Open();
    m_codeInput->Open();
    if (m_alphabetInputWindow) m_alphabetInputWindow->Open();
    Go(Status::InputCodeUpdate);
    return false;
}

// Settles the code from the local record where it can. A recorded code is given again or refused
// as used, an unrecorded code of a recorded campaign leads to the retry question, and only the
// rest is sent to the server.
bool CtrlCommunication::StatusAttestationWaitCheckSaveData() {
    const std::string code = Code();
    if (m_campaignItem->IsUsedCode(code)) {
        // A code received once is given from its stored items, without asking the server again.
        bool someLogMayTakeIt = false;
        for (int slot = 0; slot < CCampaignItem::kSlots; ++slot) {
            // The load test matters because IsUsedCodeSave also answers false for a log that could
            // not be read. With log 0 used, log 1 unreadable and log 2 unused, only log 2 makes
            // this true.
            someLogMayTakeIt |= m_campaignItem->IsLoadSuccess(slot) && !m_campaignItem->IsUsedCodeSave(slot, code);
        }
        if (someLogMayTakeIt) {
            m_campaignItem->GetItemByUsedCode(code, m_itemInfo);
            m_nextStatus = Status::SelectDataInit;
        } else {
            m_resultType = Result::UsedCode;
            m_nextStatus = Status::ResultInit;
        }
        Go(Status::AttestationWaitTerm);
    } else if (m_campaignItem->IsUsedCodeCampaign(code)) {
        // Only one code per campaign is accepted: once "ABCD1111" is recorded, "ABCD2222" shares
        // its ID "ABCD" and is turned away without a request.
        m_retryType = eRetryType::CodeIsWrong;
        m_nextStatus = Status::RetryInit;
        Go(Status::AttestationWaitTerm);
    } else {
        Go(Status::AttestationWaitSendCode);
    }
    return false;
}

bool CtrlCommunication::StatusAttestationWaitGetResult() {
    if (!m_campaignWrapper->IsEndAuthCode()) return false;
    if (const auto items = m_campaignWrapper->GetAuthCodeResult()) {
        UIDebug::Log("StatusAttestationWaitGetResult Success:", *items);
        m_itemInfo = *items;
        // The code is recorded before a log is chosen. If the game ends in between, typing the
        // code again finds its stored items through IsUsedCode.
        if (m_campaignItem->SaveGetCode(Code(), *items)) {
            m_nextStatus = Status::SelectDataInit;
        } else {
            // Unrecorded, the code gives nothing: a log flagged for it could later be flagged for another.
            m_itemInfo.clear();
            m_resultType = Result::NotFoundSDCard;
            m_nextStatus = Status::ResultInit;
        }
    } else {
        const Error error = m_campaignWrapper->GetError();
        UIDebug::Log("StatusAttestationWaitGetResult Error:", static_cast<int>(error));
        m_nextStatus = Status::ResultInit;
        switch (error) {
            case Error::CAMPAIGN_ERROR_SERVER_MAINTENACNCE: m_resultType = Result::ServerMaintenance; break;
            case Error::CAMPAIGN_ERROR_NETWORK: m_resultType = Result::CantAccessNetWork; break;
            case Error::CAMPAIGN_ERROR_AUTH_USED: m_resultType = Result::UsedCode; break;
            case Error::CAMPAIGN_ERROR_SAVEDATA_FAIL: m_resultType = Result::NotFoundSDCard; break;
            // These three lead to the retry question and from there back to the input. They set
            // m_retryType and not m_resultType, because no result window follows.
            case Error::CAMPAIGN_ERROR_AUTH_UNMATCH:
            case Error::CAMPAIGN_ERROR_AUTH_ENDED:
            case Error::CAMPAIGN_ERROR_AUTH_UNEXIST:
                m_retryType = eRetryType::CodeIsWrong;
                m_nextStatus = Status::RetryInit;
                break;
            default: m_resultType = Result::FailAttestation; break;
        }
    }
    Go(Status::AttestationWaitTerm);
    return false;
}

// The common exit of every outcome of the check. An outcome without items leaves m_itemInfo empty
// and goes straight to m_nextStatus.
bool CtrlCommunication::StatusAttestationWaitTerm() {
    m_communicationWindow->MoveOutWindowAll();
    if (!m_itemInfo.empty()) {
        std::vector<int> items, nums;
        try {
            // The whole text is parsed before the first item is added, so a malformed one leaves
            // no partial list in the window. items[i] and nums[i] belong together.
            CCampaignItem::GetItemByJson(m_itemInfo, items, nums);
            for (std::size_t i = 0; i < items.size(); ++i) m_communicationWindow->AddGetItem({items[i], nums[i]});
        } catch (const FakeJSON::FormatError&) {
            // A server's text that cannot be read ends the flow instead of the screen.
            m_resultType = Result::FailAttestation;
            m_nextStatus = Status::ResultInit;
        }
    }
    Go(m_nextStatus);
    return false;
}

// The log on display can change between runs, so the button and the message are set again on each
// one.
bool CtrlCommunication::StatusSelectDataUpdate() {
    const int slot = m_communicationWindow->GetCurrentSaveSlot();
    const bool used = m_campaignItem->IsUsedCodeSave(slot, Code());
    m_communicationWindow->SetEnabledSelectDataDecideButton(!used);
    m_communicationWindow->SetEnabledSelectSubMessage(used);
    // The order matters: for a used log or a negative slot the press is not even read, so the
    // decision cannot go through on the run in which the button is being disabled.
    if (used || slot < 0 || m_communicationWindow->PressBtn() != Press::SelectDecide) return false;
    m_chosenSlot = slot;
    m_nextStatus = Status::SelectDataCheckInit;
    Go(Status::SelectDataTerm);
    return true;
}

// Loads, fills and saves the log within this one call. The states that follow only carry the
// outcome to the result window.
bool CtrlCommunication::StatusWriteDataWaitInit() {
    ShowWait(kMsgGiveWait);
    if (m_campaignItem->AddItemAndSave(m_itemInfo, m_chosenSlot, Code())) {
        Go(Status::WriteDataWaitUpdate);
    } else {
        m_resultType = Result::FailAddItem;
        m_nextStatus = Status::ResultInit;
        Go(Status::WriteDataWaitTerm);
    }
    return false;
}

bool CtrlCommunication::StatusRetryInit() {
    m_backBtnWindow->Close();
    const bool wrong = m_retryType == eRetryType::CodeIsWrong;
    // Holds the target of a Yes until RetryUpdate reads it: the input again for a wrong code, the
    // top menu for another retry type.
    m_nextStatus = wrong ? Status::InputCodeInit : Status::TopInit;
    ShowMessage(wrong ? kMsgRetry : 0);
    m_communicationWindow->SetTypeCommonWindow(WindowType::YesNo);
    m_communicationWindow->MoveCommonWindow(true);
    Go(Status::RetryUpdate);
    return false;
}

// Serves both questions of the flow. Until Yes or No is pressed it changes nothing and returns
// false; then the answer's state is stored for the term state to follow.
bool CtrlCommunication::StatusYesNo(eStatus yes, eStatus no, eStatus term) {
    const Press pressed = m_communicationWindow->PressBtn();
    if (pressed == Press::CommonYes) {
        m_nextStatus = yes;
    } else if (pressed == Press::CommonNo) {
        m_nextStatus = no;
    } else {
        return false;
    }
    Go(term);
    return true;
}

}  // namespace kx
