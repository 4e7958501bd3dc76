#pragma once

#include <memory>
#include <string>

#include "online/present/campaign_wrapper.hpp"
#include "port/types.hpp"

namespace kx {

class AlphabetInputWindow;
class CCampaignItem;
class CloudWrapper;
class CodeInput;
class CommunicationWindow;
class iBackBtnWindow;

/// The communication screen of the title: it backs all save files up to the cloud drive and brings them back. It
/// opens on the cloud menu; each request is asked, runs behind a waiting display with a sign-in before it and a
/// sign-out after it, and ends in a result message, after which the cloud menu shows again. The back button leaves.
///
/// The title calls Init, then Update once a frame until it answers a title status, then Term.
class CtrlCommunication {
public:
    enum class eStatus {
        None = 0,
        Init = 1,
        Term = 2,
        TopWaitInit = 3,
        TopWaitGetCampaign = 4,
        TopWaitTerm = 5,
        TopInit = 6,
        TopUpdate = 7,
        TopTerm = 8,
        GetCodeWaitInit = 9,
        GetCodeWaitGetCodeStart = 10,
        GetCodeWaitGetCode = 11,
        GetCodeWaitTerm = 12,
        GetCodeDispInit = 13,
        GetCodeDispUpdate = 14,
        GetCodeDispTerm = 15,
        InputCodeInit = 16,
        InputCodeUpdate = 17,
        InputCodeTerm = 18,
        AttestationWaitInit = 19,
        AttestationWaitCheckSaveData = 20,
        AttestationWaitSendCode = 21,
        AttestationWaitGetResult = 22,
        AttestationWaitTerm = 23,
        SelectDataInit = 24,
        SelectDataUpdate = 25,
        SelectDataTerm = 26,
        SelectDataCheckInit = 27,
        SelectDataCheckUpdate = 28,
        SelectDataCheckTerm = 29,
        WriteDataWaitInit = 30,
        WriteDataWaitUpdate = 31,
        WriteDataWaitTerm = 32,
        CloudMenuInit = 33,
        CloudMenuUpdate = 34,
        CloudMenuTerm = 35,
        CloudSaveCheckInit = 36,
        CloudSaveCheckUpdate = 37,
        CloudSaveCheckTerm = 38,
        CloudSaveWaitInit = 39,
        CloudSaveWaitSignIn = 40,
        CloudSaveWaitUpdate = 41,
        CloudSaveWaitTerm = 42,
        CloudLoadCheckInit = 43,
        CloudLoadCheckUpdate = 44,
        CloudLoadCheckTerm = 45,
        CloudLoadWaitInit = 46,
        CloudLoadWaitSignIn = 47,
        CloudLoadWaitUpdate = 48,
        CloudLoadWaitTerm = 49,
        RetryInit = 50,
        RetryUpdate = 51,
        RetryTerm = 52,
        ResultInit = 53,
        ResultUpdate = 54,
        ResultTerm = 55,
    };
    enum class eResultType {
        None = 0,
        SuccessAddItem = 1,
        NotFoundSaveData = 2,
        NotFoundSDCard = 3,
        NotFoundEnableCode = 4,
        CantAccessNetWork = 5,
        CantInputCode = 6,
        UsedCode = 7,
        UsedCampaign = 8,
        FailCommunication = 9,
        FailAttestation = 10,
        FailGetCode = 11,
        FailAddItem = 12,
        ServerMaintenance = 13,
        SuccessCloudSave = 14,
        SuccessCloudLoad = 15,
        FailCloudSave = 16,
        FailCloudSaveInvalidFile = 17,
        FailCloudSaveICloud = 18,
        FailCloudLoad = 19,
        FailCloudLoadVersion = 20,
        FailCloudLoadInvalidFile = 21,
        FailCloudLoadICloud = 22,
        CantAccessICloud = 23,
    };
    enum class eRetryType { None = 0, CodeIsWrong = 1 };

    /// The message that the result shows; 0 for none.
    static int ResultMessage(eResultType type);

    CtrlCommunication(Link<CommunicationWindow> window, Link<iBackBtnWindow> backBtn);
    ~CtrlCommunication();

    void SetAlphabetInputWindow(Link<AlphabetInputWindow> window);
    void Init();
    /// -1 while it runs; then the title status to enter.
    int Update();
    void Term();
    /// The device's back key: "no" on a question, nothing elsewhere.
    void OnClickPhysicalBackButton();
    /// Only on a result message and on the retry question.
    bool CanOpenQuitDialog() const;
    int StatusTerm() const;
    bool IsCanUseICloud() const { return true; }
    /// Whether the system save data's present codes have a free place.
    static bool IsCanAddCode();

    /// The present codes' branch, which no state of the screen leads to: the game creates none of its collaborators.
    /// A test gives them and starts the machine at the campaign list (TopWaitInit), after Init.
    void EnterPresentCodes(Link<CCampaignWrapper> campaign, std::unique_ptr<CCampaignItem> item,
                           std::unique_ptr<CodeInput> codeInput);
    /// What the keyboard's done key calls: commits the code shown, unless one stands, and goes to its check.
    void SubmitCode();

    eStatus status() const { return m_currentStatus; }
    eResultType resultType() const { return m_resultType; }
    Link<CloudWrapper> cloudWrapper() const { return m_cloudWrapper; }

private:
    using Step = bool (CtrlCommunication::*)();
    static const Step kSteps[];

    /// Runs one state; true when the machine runs on in this frame.
    bool RunState(eStatus status);
    void ShowMessage(int message);
    /// Once every window has closed: the back button, the message and the top window's buttons; false before.
    bool OpenTopWindow(int message);
    void Go(eStatus status) { m_currentStatus = status; }
    bool BackPressed() const;

    bool StatusInit();
    bool StatusCloudMenuInit();
    bool StatusCloudMenuUpdate();
    bool StatusCloudMenuTerm();
    bool StatusCheckInit(int message, eStatus update);
    bool StatusCheckUpdate(eStatus yes, eStatus term);
    bool StatusSlideOut();
    bool StatusWaitInit(int message, const char* log, eStatus signIn);
    bool StatusCloudSaveWaitSignIn();
    bool StatusCloudSaveWaitUpdate();
    bool StatusCloudLoadWaitSignIn();
    bool StatusCloudLoadWaitUpdate();
    bool StatusWaitTerm();
    bool StatusResultInit();
    bool StatusResultUpdate();
    /// The states of the present codes, which no state of the cloud menu leads to.
    bool RunPresentState(eStatus status);
    bool StatusTopWaitGetCampaign();
    bool StatusTopInit();
    bool StatusTopUpdate();
    bool StatusGetCodeWaitGetCodeStart();
    bool StatusGetCodeWaitGetCode();
    bool StatusInputCodeInit();
    bool StatusAttestationWaitCheckSaveData();
    bool StatusAttestationWaitGetResult();
    bool StatusAttestationWaitTerm();
    bool StatusSelectDataUpdate();
    bool StatusWriteDataWaitInit();
    bool StatusRetryInit();
    bool StatusYesNo(eStatus yes, eStatus no, eStatus term);
    void ShowWait(int message);
    std::string Code() const;

    Link<CommunicationWindow> m_communicationWindow;
    Link<iBackBtnWindow> m_backBtnWindow;
    Link<AlphabetInputWindow> m_alphabetInputWindow;
    Link<CloudWrapper> m_cloudWrapper;
    eStatus m_currentStatus = eStatus::None;
    eStatus m_nextStatus = eStatus::None;
    eResultType m_resultType = eResultType::None;
    eRetryType m_retryType = eRetryType::None;
    int m_chosenSlot = 0;  // the log that a present went to

    Link<CCampaignWrapper> m_campaignWrapper;
    std::unique_ptr<CCampaignItem> m_campaignItem;
    std::unique_ptr<CodeInput> m_codeInput;
    CampaignInfo m_campaignInfo;
    int m_currentInfoIndex = 0;
    std::string m_itemInfo;
    bool m_bErrorGetCode = false;
    bool m_bCanConnectServer = false;
    bool m_bInitAlphabetInput = false;
};

}  // namespace kx
