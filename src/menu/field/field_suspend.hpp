#pragma once

#include "ui/framework/state_field_flow_base.hpp"

namespace kx {

struct FieldQuitSteps;

/// What the suspend save and the return to the title share: flows of the top menu that talk only through the message
/// window, ignore the back key and slide their panel away when they close.
template <class Flow, class StatusType>
class FieldQuitFlow : public StateFieldFlowBase<Flow, StatusType> {
public:
    /// Registers with the menu's parts and begins.
    void StartMenu() override;
    void End() override;
    void BackButton() override {}
    void BringInBack(int) override {}
    void MoveWindowAndDestroyFinish() { this->EnableUIPanel(false); }

    StatusType Status() const { return this->currentStatus; }

    float sceneEnvVol = 1.0f;

protected:
    void OnCreate() override;

private:
    friend FieldQuitSteps;
};

enum class FieldSuspendStatus {
    None = 0,
    Idling = 1,
    Init = 2,
    Begin = 3,
    WaitCommand = 4,
    InitCheckSuspendSave = 5,
    CheckSuspendSave = 6,
    InitSuspendSave = 7,
    WaitSuspendSave = 8,
    TermSuspendSave = 9,
    InitWaitContinueCommand = 10,
    WaitContinueCommand = 11,
    ReturnFieldMenu = 12,
    ExitFieldSuspend = 13,
    ExitFieldMenu = 14,
    InitSuspendFade = 15,
    SuspendFade = 16,
    InitSuspendGameMsg = 17,
    SuspendGameMsg = 18,
    InitReturnTitle = 19,
    ReturnTitle = 20,
    InitErrorSuspendSave = 21,
    ErrorSuspendSave = 22,
    InitWaitContinueNoRetry = 23,
    WaitContinueNoRetry = 24,
    End = 25,
    Finish = 26,
    Exit = 27,
};

/// The top menu's suspend save: it asks, writes the suspend slot, and then lets the player go on or ends the game
/// with a fade and returns to the title. It talks only through the message window, and ignores the back key.
class FieldSuspend : public FieldQuitFlow<FieldSuspend, FieldSuspendStatus> {
public:
    static constexpr float MsgDispTime = 3.0f;  // real seconds that the saving notice stays at least
    static constexpr float BLACK_FADE_START = 1.0f, BLACK_FADE_END = 0.0f, BLACK_FADE_TIME = 1.5f;
    static constexpr float kMusicFadeSeconds = 1.5f;
    static constexpr float kEnvVolumeStep = 0.025f;  // a frame
    static constexpr int MsgOffset = 500, MsgIsSuspendSave = 500, MsgNowSuspendSave = 501, MsgSuccessContinueGame = 510,
                         MsgEndGame = 512, MsgFailureRetrySuspendSave = 520, MsgFailureContinueGame = 521;

    static void Describe(engine::Class<FieldSuspend>& c);

    void Begin() override;

    float startMsgTime = 0.0f;

protected:
    void UpdateStatus() override;
    void Quit() override;

private:
    void BackButtonInner();
    /// An answer of a two-choice window moves on with input locked; none yet waits.
    void OnAnswer(FieldSuspendStatus yes, FieldSuspendStatus no);
};

enum class FieldReturnTitleStatus {
    None = 0,
    Idling = 1,
    Init = 2,
    Begin = 3,
    WaitCommand = 4,
    InitWaitContinueCommand = 5,
    WaitContinueCommand = 6,
    ReturnFieldMenu = 7,
    InitReturnTitle = 8,
    ReturnTitle = 9,
    End = 10,
    Finish = 11,
    Exit = 12,
};

/// The strategy screen's return to the title: it asks and, on yes, fades out and goes to the title without saving.
class FieldReturnTitle : public FieldQuitFlow<FieldReturnTitle, FieldReturnTitleStatus> {
public:
    static constexpr float BLACK_FADE_START = 1.0f, BLACK_FADE_END = 0.0f, BLACK_FADE_TIME = 1.5f;
    static constexpr int kFadeFrames = 22;
    static constexpr int MsgOffset = 600, MsgIDReturnGameTitle = 600;

    static void Describe(engine::Class<FieldReturnTitle>& c);

    void Begin() override;

protected:
    void UpdateStatus() override;
    void Quit() override;

private:
    void BackButtonInner();
};

}  // namespace kx
