#pragma once

#include "port/types.hpp"
#include "title/title_ui_status.hpp"
#include "title/writing_of_adventure_window.hpp"

namespace kx {

class CtrlNameInput;
class iBackBtnWindow;
class iCloseBtnWindow;

/// The adventure-log flows of the title: continue a log, create one after the name input, delete one, and resume from
/// the suspend save or the auto save. The title steps it once a frame; Update answers the title status to go to next.
class CtrlAdventure {
public:
    enum class eAdventureStatus {
        None = 0,
        Init = 1,
        Start = 2,
        InitSelect = 3,
        UpdateSelect = 4,
        TermSelect = 5,
        InitContinueLoad = 6,
        UpdateContinueLoad = 7,
        TermContinueLoad = 8,
        InitNameInput = 9,
        UpdateNameInput = 10,
        TermNameInput = 11,
        BackToNameInput = 12,
        UpdateConfirmMessage = 13,
        InitCreateSave = 14,
        UpdateCreateSave = 15,
        TermCreateSave = 16,
        CreatedMessage = 17,
        DeleteConfirmMessage = 18,
        InitDeleteProcess = 19,
        UpdateDeleteProcess = 20,
        TermDeleteProcess = 21,
        DeletedMessage = 22,
        InitInterrupt = 23,
        UpdateInterrupt = 24,
        TermInterrupt = 25,
        InitAutoSavedata = 26,
        UpdateAutoSavedata = 27,
        TermAutoSavedata = 28,
        RestartWithContinueMode = 29,
        RestartWithCreateMode = 30,
        RestartWithDeleteMode = 31,
        ReturnTopMenu = 32,
        ReturnEnd = 33,
        // A failed load, or a failed write, says so before going on.
        ReadFailedMessage = 34,
        SaveFailedMessage = 35,
    };
    enum class UseBtn { Back = 0, Close = 1, BackClose = 2, Num = 3, None = 4 };
    enum class eMode { Continue = 0, Create = 1, Delete = 2, Interrupt = 3, AutoSavedata = 4 };
    using eStep = eTitleStep;
    using eDispMode = iTitleWritingOfAdventureWindow::eDispMode;

    /// In seconds: a working message stays at least this long after an operation that succeeded.
    static constexpr float MSG_DISP_MIN_TIME = 2.0f;

    CtrlAdventure(CtrlNameInput& ctrlNameInput, Link<iTitleWritingOfAdventureWindow> advWindow,
                  Link<iCloseBtnWindow> closeBtn, Link<iBackBtnWindow> backBtn);

    void Init(eMode mode);
    /// -1 to stay; else InitTopMenu or InitFin.
    int Update();
    void OnClickPhysicalBackButton();
    bool CanOpenQuitDialog() const;
    void End();
    void ResumeTempSaveData(int saveSlotNo, int msgNo, eAdventureStatus termStatus);

    eAdventureStatus CurrentStatus() const { return mStatus; }

private:
    using Status_ = eAdventureStatus;

    bool Step();
    void ApplyMode(eMode mode);
    void ShowWorking(int msgNo);
    bool Ask(int msgNo);
    bool Notice(int msgNo);
    bool Yes() const;
    bool MinTimePassed() const;
    void SetLogTags(int slot);
    void SetNext(eAdventureStatus next) { mNextStatus = next; }

    eAdventureStatus mStatus = Status_::None, mNextStatus = Status_::None;
    eStep meStep = eStep::Init;
    int mMsgNo = 0;
    CtrlNameInput& mpCtrlNameInput;
    Link<iTitleWritingOfAdventureWindow> mpAdvWindow;
    Link<iCloseBtnWindow> mpCloseBtn;
    Link<iBackBtnWindow> mpBackBtn;
    UseBtn mUseBtn = UseBtn::None;
    eMode meMode = eMode::Continue;
    int mSelectBook = 0;
    eDispMode meDispMode = eDispMode::Load;
    bool mIsSuccess = false;
    float mMsgDispStartTime = 0.0f;
    int mResult = -1;
};

}  // namespace kx
