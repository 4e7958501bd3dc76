/*
 * Drives the title's adventure-log screens as a state machine: Update repeats Step until a status
 * wants to wait for the next frame, then answers -1 or the title status to move on to. Init
 * chooses a mode first, because the mode decides the buttons, the list display and what a press on
 * a log means. Statuses that clean up before moving on read their destination from mNextStatus, so
 * it is set before they run. Message statuses share meStep, which separates one set-up pass from
 * the polling passes and returns to Init when they finish. Name entry is delegated to
 * CtrlNameInput, whose nonzero result is a status of this machine.
 */
#include "title/ctrl_adventure.hpp"

#include "app/field/kx_main_save.hpp"
#include "save/kx_save_data.hpp"
#include "save/save_common_process.hpp"
#include "save/save_data_accessor.hpp"
#include "text/desc/msg_utility.hpp"
#include "title/ctrl_name_input.hpp"
#include "title/title_gui_manager.hpp"
#include "ui/framework/facility_button_windows.hpp"
#include "ui/message/message_window_manager.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {
namespace {

using Status = CtrlAdventure::eAdventureStatus;
using Style = MessageWindow::Style;
using PressBtn = iTitleWritingOfAdventureWindow::eAdventurePressBtn;

// One row of kModes. The table is indexed by the eMode value itself, so its rows have to stay in
// the order of that enum.
struct ModeSetting {
    CtrlAdventure::UseBtn useBtn;
    iTitleWritingOfAdventureWindow::eDispMode dispMode;
};

// By mode: Continue, Create, Delete, Interrupt, AutoSavedata.
constexpr ModeSetting kModes[] = {
    {CtrlAdventure::UseBtn::Close, iTitleWritingOfAdventureWindow::eDispMode::Load},
    {CtrlAdventure::UseBtn::Back, iTitleWritingOfAdventureWindow::eDispMode::SaveTitle},
    {CtrlAdventure::UseBtn::Close, iTitleWritingOfAdventureWindow::eDispMode::Delete},
    {CtrlAdventure::UseBtn::None, iTitleWritingOfAdventureWindow::eDispMode::Interrupt},
    {CtrlAdventure::UseBtn::None, iTitleWritingOfAdventureWindow::eDispMode::AutoSavedata},
};

// Slots that are not picked from the list. ResumeTempSaveData puts them in mSelectBook, so
// InitContinueLoad reads them by the same path as an ordinary log.
constexpr int kInterruptSlot = 3, kAutoSlot = 4;

int No(eMES_NO message) { return TitleMessageNo(message); }

eSaveCommonProcess Slot(int slot) { return eSaveCommonProcess{slot}; }

}  // namespace

// The name input is held by reference, so it has to outlive this object.
CtrlAdventure::CtrlAdventure(CtrlNameInput& ctrlNameInput, Link<iTitleWritingOfAdventureWindow> advWindow,
                             Link<iCloseBtnWindow> closeBtn, Link<iBackBtnWindow> backBtn)
    : mpCtrlNameInput(ctrlNameInput),
      mpAdvWindow(std::move(advWindow)),
      mpCloseBtn(std::move(closeBtn)),
      mpBackBtn(std::move(backBtn)) {}

// Expects a mode that has a row in kModes: Init checks that beforehand, and the restart statuses
// pass just Continue, Create or Delete. Delete (2), for example, selects the Close button and the
// Delete display. The status is left to the caller.
void CtrlAdventure::ApplyMode(eMode mode) {
    meMode = mode;
    const ModeSetting& setting = engine::At(kModes, mode);
    mUseBtn = setting.useBtn;
    meDispMode = setting.dispMode;
}

// A mode without a row in kModes is still stored, but the status, button and display mode stay as
// they were, so the machine does not start.
void CtrlAdventure::Init(eMode mode) {
    meMode = mode;
    if (!engine::HasIndex(kModes, mode)) return;
    ApplyMode(mode);
    mStatus = Status::Init;
}

// Opens a message and returns at once, with no answer to poll. Load, save and delete use it for
// their progress text and time it with MinTimePassed.
void CtrlAdventure::ShowWorking(int msgNo) {
    mMsgNo = msgNo;
    MessageWindowUtility::Open(msgNo, Style::Message, MessageWindow::Position::Upper, false, true);
}

// Polled once a frame while a yes/no question is up. It returns true when the box has been
// answered, and Yes then tells which answer was given.
bool CtrlAdventure::Ask(int msgNo) {
    return MessageWindowUtility::MessageBox(msgNo, false, Style::MessageWithSelect2, Style::None,
                                            MessageWindow::Position::Upper, false, true, true);
}

// Same polling as Ask, but for a message that is clicked away, so there is no answer to read
// afterwards.
bool CtrlAdventure::Notice(int msgNo) {
    return MessageWindowUtility::MessageBox(msgNo, false, Style::MessageClick, Style::None,
                                            MessageWindow::Position::Upper, false, true, true);
}

// Reads the result of the last message box, so it has a meaning here just after Ask has returned
// true.
bool CtrlAdventure::Yes() const {
    return MessageWindowUtility::GetMessageBoxResult() == MessageWindowUtility::InputResult::Yes;
}

// The comparison is strict: with a start time of 10.0, a clock of 12.0 still answers false and
// 12.1 answers true.
bool CtrlAdventure::MinTimePassed() const { return engine::clock::Time() - mMsgDispStartTime > MSG_DISP_MIN_TIME; }

// Fills the message tags that describe a log. It loads into a local object instead of
// kx_main::SaveData(), because during Create that one holds the new game about to be written.
// Slots count from 0 and the player sees them from 1, so slot 2 is shown as 3. A log without a
// player name gives an empty string.
void CtrlAdventure::SetLogTags(int slot) {
    CKxSaveData log;
    log.Load(Slot(slot));
    MessageWindowUtility::SetTagValue(0, slot + 1);
    MessageWindowUtility::SetTagString(0, log.UserData.PlayerName().value_or(u""));
    MessageWindowUtility::SetTagString(1, MsgUtility::GetHourMinString(log.PlayTimeSec));
}

// The result is cleared on entry, so a value other than -1 means that this very call reached a
// return status. Those statuses do not change mStatus, so calling again without Init closes the
// windows again and gives the same result.
int CtrlAdventure::Update() {
    mResult = -1;
    // The loop ends because a status that returns true has either moved to Start or switched
    // meStep to Update, and neither of those passes returns true again.
    while (Step()) {
    }
    return mResult;
}

// True when the status set up the next one and runs again in the same call.
bool CtrlAdventure::Step() {
    switch (mStatus) {
        case Status::Init: mStatus = Status::Start; return true;
        case Status::Start:
            // Continue shows the list with its create and delete buttons and no message. The other
            // modes move those buttons away.
            if (meMode == eMode::Continue) {
                mpAdvWindow->MoveCreateDeleteBtn(true);
                MessageWindowUtility::Close(false);
                mStatus = Status::InitSelect;
            } else {
                mpAdvWindow->MoveCreateDeleteBtn(false);
                if (meMode == eMode::Create) ShowWorking(No(eMES_NO::SELECT_CREATE_FILE));
                if (meMode == eMode::Delete) ShowWorking(No(eMES_NO::SELECT_DELETE_FILE));
                // The two resume modes clear the message window here, since their question is
                // opened later by ResumeTempSaveData.
                if (meMode == eMode::Interrupt || meMode == eMode::AutoSavedata) MessageWindowUtility::Close(false);
                mStatus = meMode == eMode::Interrupt      ? Status::InitInterrupt
                          : meMode == eMode::AutoSavedata ? Status::InitAutoSavedata
                                                          : Status::InitSelect;
            }
            return false;
        case Status::InitSelect: {
            // Just one of the two buttons opens: Back for Create, Close for Continue and Delete.
            // The resume modes, which use neither, do not pass through this status.
            if (mUseBtn == UseBtn::Close) mpCloseBtn->Open();
            if (mUseBtn == UseBtn::Back) mpBackBtn->Open();
            mpAdvWindow->Init(meDispMode);
            mpAdvWindow->SetEnable(true);
            const bool any = mpAdvWindow->SetDispInfo();
            mpAdvWindow->SetEnableDeleteButton(any);
            mpAdvWindow->Open();
            mStatus = Status::UpdateSelect;
            return false;
        }
        case Status::UpdateSelect: {
            // The Back and Close buttons are tested before the list, so they win if a log is
            // pressed in the same frame.
            if (mpBackBtn->PressBtn() == nameShop::ePressCmnBtn::Back) {
                SetNext(Status::BackToNameInput);
            } else if (mpCloseBtn->PressBtn() == nameShop::ePressCmnBtn::Close) {
                // Delete mode is entered from the Continue list, so closing it returns there
                // instead of leaving for the top menu.
                SetNext(meMode == eMode::Delete ? Status::RestartWithContinueMode : Status::ReturnTopMenu);
            } else if (mpAdvWindow->PressBtn() == PressBtn::None) {
                return false;
            } else {
                // Press values below SaveSlotNum double as slot indexes. For other buttons isLog
                // is false, so the accessor is not asked about a slot that is not a log and exists
                // stays false.
                mSelectBook = static_cast<int>(mpAdvWindow->PressBtn());
                const bool isLog = mSelectBook < static_cast<int>(PressBtn::SaveSlotNum);
                const bool exists = isLog && SaveDataAccessor::ForNormal::exist(Slot(mSelectBook));
                if (meMode == eMode::Delete) {
                    mpAdvWindow->SetEnableCustom(false);
                    SetNext(Status::DeleteConfirmMessage);
                } else if (meMode == eMode::Create && exists) {
                    // The slot is taken, so the list previews the new game from the active save
                    // data over the old log while the player decides. The collider goes off so
                    // that the list takes no presses behind the question.
                    // SaveUpdateTweenPlay(false) ends the preview on refusal, on failure and after
                    // the write.
                    mpAdvWindow->SetUpdateSaveDataInfo(kx_main::SaveData());
                    mpAdvWindow->SaveUpdateTweenPlay(true);
                    ShopDelayWindow::EnableObjectCollider(mpAdvWindow->object(), false);
                    SetNext(Status::UpdateConfirmMessage);
                } else if (meMode == eMode::Create) {
                    mpAdvWindow->SetEnableCustom(false);
                    // An empty slot has nothing to lose, so saving begins without a question.
                    SetNext(Status::InitCreateSave);
                } else if (mSelectBook == static_cast<int>(PressBtn::Delete)) {
                    SetNext(Status::RestartWithDeleteMode);
                } else if (exists) {
                    mpAdvWindow->SetEnableCustom(false);
                    SetNext(Status::InitContinueLoad);
                } else {
                    // The create button, or an empty log: a new adventure.
                    mpAdvWindow->Close();
                    SetNext(Status::InitNameInput);
                }
            }
            // Reached by every branch except the one without a press. TermSelect closes the
            // buttons and then follows the mNextStatus chosen above.
            mStatus = Status::TermSelect;
            return false;
        }
        case Status::TermSelect:
            mpCloseBtn->Close();
            mpBackBtn->Close();
            mStatus = mNextStatus;
            return false;
        case Status::InitContinueLoad: {
            ShowWorking(No(eMES_NO::READING));
            // Load may fill this with a backup. It is handed on only when the load succeeded and a
            // backup was really provided.
            std::unique_ptr<CKxSaveData> backup;
            mIsSuccess = kx_main::SaveData().Load(Slot(mSelectBook), backup);
            if (mIsSuccess && backup) kx_main::SetBackupSaveData(*backup);
            // The clock starts after Load has returned, so the reading message stays for the full
            // minimum time on top of the load itself.
            mMsgDispStartTime = engine::clock::Time();
            mStatus = Status::UpdateContinueLoad;
            return false;
        }
        case Status::UpdateContinueLoad:
            if (!mIsSuccess) {
                // Nothing was loaded: say so, and go back to the top menu rather than start a new game.
                mStatus = Status::TermContinueLoad;
                SetNext(Status::ReadFailedMessage);
                return false;
            }
            if (!MinTimePassed()) return false;
            // The return code is set only after a successful load, and skipped when there is no
            // GUI manager.
            if (TitleGUIManager::Instance) TitleGUIManager::Instance->ReturnCord = eTitleUIReturnCord::LOAD;
            mStatus = Status::TermContinueLoad;
            SetNext(Status::ReturnEnd);
            return false;
        case Status::TermContinueLoad:
            mpAdvWindow->Close();
            mStatus = mNextStatus;
            return false;
        case Status::ReadFailedMessage:
            if (meStep == eStep::Init) {
                meStep = eStep::Update;
                return true;
            }
            if (Notice(No(eMES_NO::READ_FAILED))) {
                meStep = eStep::Init;
                mStatus = Status::ReturnTopMenu;
            }
            return false;
        case Status::InitNameInput:
            // A new adventure starts with an empty keyboard; BackToNameInput passes false instead,
            // so that the typed name is kept.
            mpCtrlNameInput.Init(CtrlNameInput::eNameStatus::Init, true);
            mStatus = Status::UpdateNameInput;
            return false;
        case Status::UpdateNameInput:
            // Zero means that the name input is still running. Any other value is a number of
            // eAdventureStatus, for example 30 for RestartWithCreateMode once the name is
            // confirmed, so the two classes have to agree on that enum.
            if (const int next = mpCtrlNameInput.Update(); next != 0) {
                SetNext(static_cast<Status>(next));
                mStatus = Status::TermNameInput;
            }
            return false;
        case Status::TermNameInput: mStatus = mNextStatus; return false;
        case Status::BackToNameInput:
            // Init also rebuilds the new game in the active save data, so going back from the slot
            // list starts from fresh data. The status then skips InitNameInput, whose work is done
            // here.
            mpCtrlNameInput.Init(CtrlNameInput::eNameStatus::Init, false);
            mpAdvWindow->Close();
            mStatus = Status::UpdateNameInput;
            return false;
        case Status::UpdateConfirmMessage:
            if (meStep == eStep::Init) {
                // The tags are set once, before the first Ask, and the pass returns true so that
                // the question opens in the same frame.
                SetLogTags(mSelectBook);
                meStep = eStep::Update;
                return true;
            }
            if (Ask(No(eMES_NO::CONFIRM_UPDATE))) {
                if (Yes()) {
                    mStatus = Status::InitCreateSave;
                } else {
                    // On refusal the preview is undone and Create mode restarts, which builds the
                    // slot list again with the new game still in memory.
                    mpAdvWindow->SaveUpdateTweenPlay(false);
                    mStatus = Status::RestartWithCreateMode;
                }
                meStep = eStep::Init;
            }
            return false;
        case Status::InitCreateSave:
            mpAdvWindow->SetEnable(false);
            ShowWorking(No(eMES_NO::SAVING));
            // Taken before the save starts, unlike in load and delete, so writing time counts
            // towards the minimum: a write of 1.5 seconds keeps the message for about half a
            // second more, and one of 3 seconds adds no wait.
            mMsgDispStartTime = engine::clock::Time();
            if (SaveCommonProcess::StartSave(Slot(mSelectBook), -1, false, true, -1)) {
                mStatus = Status::UpdateCreateSave;
            } else {
                // Rather than try again every frame, say that the log was not written and offer the list again.
                mStatus = Status::SaveFailedMessage;
            }
            return false;
        case Status::UpdateCreateSave:
            // Nonzero means the write is still going on. Errors are looked at only after it has
            // ended, and an error skips the minimum display time.
            if (SaveCommonProcess::UpdateSave() != 0) return false;
            if (SaveCommonProcess::HasAnySaveError()) {
                mStatus = Status::SaveFailedMessage;
                return false;
            }
            if (!MinTimePassed()) return false;
            mStatus = Status::TermCreateSave;
            SetNext(Status::CreatedMessage);
            return false;
        case Status::TermCreateSave:
            mStatus = mNextStatus;
            mpAdvWindow->SaveUpdateTweenPlay(false);
            // Reads the list again so that it shows the log just written, then disables it because
            // the closing message comes on top.
            mpAdvWindow->SetDispInfo();
            mpAdvWindow->SetEnable(false);
            return false;
        case Status::SaveFailedMessage:
            if (meStep == eStep::Init) {
                // Both a save that could not start and one that ended in an error arrive here, so
                // the preview is undone in this one place.
                mpAdvWindow->SaveUpdateTweenPlay(false);
                meStep = eStep::Update;
                return true;
            }
            if (Notice(No(eMES_NO::SAVE_FAILED))) {
                meStep = eStep::Init;
                mStatus = Status::RestartWithCreateMode;
            }
            return false;
        case Status::CreatedMessage:
            if (meStep == eStep::Init) {
                mMsgNo = No(eMES_NO::CREATED);
                MessageWindowUtility::SetTagValue(0, mSelectBook + 1);
                meStep = eStep::Update;
                return true;
            }
            if (Notice(mMsgNo)) {
                meStep = eStep::Init;
                mStatus = Status::ReturnEnd;
            }
            return false;
        case Status::DeleteConfirmMessage:
            if (meStep == eStep::Init) {
                SetLogTags(mSelectBook);
                meStep = eStep::Update;
                // Unlike the overwrite question, this one returns false after set-up, so it opens
                // on the next frame.
                return false;
            }
            if (Ask(No(eMES_NO::CONFIRM_DELETE))) {
                mStatus = Yes() ? Status::InitDeleteProcess : Status::RestartWithDeleteMode;
                meStep = eStep::Init;
            }
            return false;
        case Status::InitDeleteProcess:
            ShowWorking(No(eMES_NO::DELETING));
            // Deletion finishes within this call. Its result is kept because DeletedMessage needs
            // it later to choose between the success and failure texts.
            mIsSuccess = SaveDataAccessor::ForNormal::delete_(Slot(mSelectBook));
            mMsgDispStartTime = engine::clock::Time();
            mStatus = Status::UpdateDeleteProcess;
            return false;
        case Status::UpdateDeleteProcess:
            // Only a successful deletion holds its message for the minimum time; a failure goes
            // straight on to be reported.
            if (mIsSuccess && !MinTimePassed()) return false;
            mStatus = Status::TermDeleteProcess;
            SetNext(Status::DeletedMessage);
            return false;
        case Status::TermDeleteProcess:
            mpAdvWindow->SetDispInfo();
            mpAdvWindow->SetEnable(false);
            mStatus = mNextStatus;
            return false;
        case Status::DeletedMessage:
            if (meStep == eStep::Init) {
                mMsgNo = No(mIsSuccess ? eMES_NO::DELETED : eMES_NO::DELETE_FAILED);
                meStep = eStep::Update;
                return true;
            }
            if (Notice(mMsgNo)) {
                meStep = eStep::Init;
                mStatus = Status::ReturnTopMenu;
            }
            return false;
        case Status::InitInterrupt:
        case Status::InitAutoSavedata:
            // SetDispInfo is not called here: ResumeTempSaveData does that on its first pass.
            mpAdvWindow->Init(meDispMode);
            mpAdvWindow->SetEnable(true);
            mpAdvWindow->Open();
            // The old status is read to choose the new one, which is how both resume modes can
            // share this case.
            mStatus = mStatus == Status::InitInterrupt ? Status::UpdateInterrupt : Status::UpdateAutoSavedata;
            return false;
        case Status::UpdateInterrupt:
            ResumeTempSaveData(kInterruptSlot, No(eMES_NO::CONFIRM_INTERRUPT_START), Status::TermInterrupt);
            return false;
        case Status::UpdateAutoSavedata:
            ResumeTempSaveData(kAutoSlot, No(eMES_NO::CONFIRM_AUTO_SAVEDATA_START), Status::TermAutoSavedata);
            return false;
        case Status::TermInterrupt:
        case Status::TermAutoSavedata:
            mpAdvWindow->Close();
            mStatus = mNextStatus;
            return false;
        case Status::RestartWithContinueMode:
        case Status::RestartWithCreateMode:
        case Status::RestartWithDeleteMode:
            // mStatus still tells which restart was asked for, so the mode is applied before it is
            // overwritten with Init.
            ApplyMode(mStatus == Status::RestartWithContinueMode ? eMode::Continue
                      : mStatus == Status::RestartWithCreateMode ? eMode::Create
                                                                 : eMode::Delete);
            mStatus = Status::Init;
            return false;
        case Status::ReturnTopMenu:
            End();
            mResult = static_cast<int>(eTitleUIStatus::InitTopMenu);
            return false;
        case Status::ReturnEnd:
            End();
            mResult = static_cast<int>(eTitleUIStatus::InitFin);
            return false;
        case Status::None: return false;
    }
    return false;
}

// Asks whether to resume from a temporary slot. The first call only stores the message and fills
// the window, and later calls poll the question. Yes leads to the ordinary load with saveSlotNo as
// the selected log, No to the top menu; both go through termStatus, which closes the window and
// then follows mNextStatus.
void CtrlAdventure::ResumeTempSaveData(int saveSlotNo, int msgNo, eAdventureStatus termStatus) {
    if (meStep == eStep::Init) {
        meStep = eStep::Update;
        mMsgNo = msgNo;
        mpAdvWindow->SetDispInfo();
        return;
    }
    if (!Ask(mMsgNo)) return;
    if (Yes()) {
        mSelectBook = saveSlotNo;
        SetNext(Status::InitContinueLoad);
    } else {
        SetNext(Status::ReturnTopMenu);
    }
    mStatus = termStatus;
    meStep = eStep::Init;
}

// Closes all windows of this flow whichever are open, and leaves the status untouched.
void CtrlAdventure::End() {
    mpAdvWindow->Close();
    mpCloseBtn->Close();
    mpBackBtn->Close();
    MessageWindowUtility::Close(true);
}

// Lets the device's back button answer a yes/no question. It acts only after the question's set-up
// pass, and the style check keeps it from pressing a button on some other kind of message. The
// name input handles its own question.
void CtrlAdventure::OnClickPhysicalBackButton() {
    switch (mStatus) {
        case Status::UpdateConfirmMessage:
        case Status::DeleteConfirmMessage:
        case Status::UpdateInterrupt:
        case Status::UpdateAutoSavedata: {
            if (meStep != eStep::Update) return;
            const auto manager = MessageWindowManager::Instance();
            const auto control = manager ? manager->Controller() : nullptr;
            const auto window = control ? control->WindowControl() : nullptr;
            if (window && window->WindowStyle() == Style::MessageWithSelect2) window->CallInputButton1();
            return;
        }
        case Status::UpdateNameInput: mpCtrlNameInput.OnClickPhysicalBackButton(); return;
        default: return;
    }
}

// Allows quitting only on the closing messages of a finished create or delete, or where the name
// input agrees. The list, the questions and running operations refuse it.
bool CtrlAdventure::CanOpenQuitDialog() const {
    switch (mStatus) {
        case Status::CreatedMessage:
        case Status::DeletedMessage: return true;
        case Status::UpdateNameInput: return mpCtrlNameInput.CanOpenQuitDialog();
        default: return false;
    }
}

}  // namespace kx
