/*
 * Lets the player share out a party member's skill points, as a status machine that UpdateStatus
 * advances. WaitCommand shows the member tabs and the skill list, DivideUpList the setting window;
 * from there the confirmation question leads to Confirm, which applies and commits the points,
 * then to the messages of what was learnt and the question whether to go on. The allotment lives
 * in _skillRecords, which InitSkillRecord fills again after a finished round. The confirmation
 * takes a darkened background, a touch lock and paused tweens, and ReturnFromMessageWindow or Quit
 * has to give them back.
 */
#include "menu/field/strategy_skill_divide_up.hpp"

#include "app/input/game_input_manager.hpp"
#include "battle/present/btl_msg_act.hpp"
#include "engine/ui/ui_camera.hpp"
#include "menu/field/field_menu_cursor_record_buffer.hpp"
#include "menu/field/strategy/menu_parts.hpp"
#include "menu/field/strategy_skill_divide_up_window.hpp"
#include "sound/front/system_se_call.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/ui_radio_button.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {
namespace {

using Status = StrategySkillDivideUpStatus;
using Answer = MessageWindowUtility::InputResult;
using MWU = MessageWindowUtility::Style;
using namespace menu_parts;

constexpr auto kUpper = MessageWindowUtility::Position::Upper;

}  // namespace

void StrategySkillDivideUp::Describe(engine::Class<StrategySkillDivideUp>& c) {
    c.Base<StateFieldFlowBase>();
    c.Field("windowControl", &StrategySkillDivideUp::_windowControl);
    // BeginProc binds the window's buttons by these operation names, so a rename has to be made in
    // both places.
    c.Operation("PressDivideUpButton", &StrategySkillDivideUp::PressDivideUpButton);
    c.Operation("PressSkillEndButton", &StrategySkillDivideUp::PressSkillEndButton);
}

void StrategySkillDivideUp::OnCreate() {
    InitInstance(this);
    currentStatus = Status::None;
}

void StrategySkillDivideUp::StartMenu() {
    RegisterFlow(*this, object().name);
    Begin();
}

// Input is locked here and freed in BeginProc, or in LeaveUnshown when the layout fails. The
// cursor records are shared with the menu's store when there is one, so the row that WaitCommand
// writes reaches the store.
void StrategySkillDivideUp::Begin() {
    StateFieldFlowBase::Begin();
    LockInputFieldFlow();
    LoadWindows(*this, {_windowControl.get()});
    FieldMenuCursorRecordBuffer* buffer = FieldMenuCursorRecordBuffer::Get();
    for (int i = 0; i < kCharaCount; ++i) {
        Ref<CursorRecordData> record =
            buffer ? buffer->GetCursorRecordData(FieldMenuCursorRecordBuffer::SkillDivideUpP1 + i) : nullptr;
        if (!record) record = MakeRef<CursorRecordData>();  // the menu's store is only there while it is open
        record->id = i;
        if (!record->IsSet()) record->Set(0, 0);
        _recordLastCursor[static_cast<size_t>(i)] = std::move(record);
    }
    StartStatusFromInit();
    _skillRecords = {};
    SkillDivideUpCommon::InitSkillRecord(_skillRecords);
    EnableUIPanel(true);
}

void StrategySkillDivideUp::End() { StateFieldFlowBase::End(); }

void StrategySkillDivideUp::RestartAnimation() {
    if (_windowControl && _windowControl->IsCreateWindow) _windowControl->RestartAnim();
}

Ref<CursorRecordData> StrategySkillDivideUp::Cursor(int partyOrder) const {
    return engine::HasIndex(_recordLastCursor, partyOrder) ? _recordLastCursor[static_cast<size_t>(partyOrder)]
                                                           : nullptr;
}

// The tabs are used by other screens too, so the handlers that point at this one must come off
// when it goes. The hold sound that BeginProc saved and replaced with -1 is put back as well.
void StrategySkillDivideUp::ClearTabCallbacks() {
    if (FieldCharacterTabWindow* tab = TabWindow()) {
        tab->SetTapCharacterTabDelegate({});
        tab->SetPressTrueDelegateRadioButton({});
        tab->SetClickDelegate({});
        tab->SetHoldSeRadioButton(_holdSeIdOld);
    }
}

void StrategySkillDivideUp::Quit() {
    // A question or the words of what was learnt still on show go with the screen, and what the confirmation took
    // is given back: the touch lock, the darkened background and the paused slides. Nothing reads them once the
    // menu has closed.
    switch (currentStatus) {
        case Status::FinalConfirmation:
        case Status::EndMessageSetting:
        case Status::EndMessage:
        case Status::AskContinue:
        case Status::End:
            MessageWindowUtility::FadeBg(true);
            _tweenPauser.Revert();
            NoColliderInput::UnlockInput();
            MessageWindowUtility::Close(false);
            // End is the one status that holds the camera lock: AskContinue takes it just before
            // moving there.
            if (currentStatus == Status::End) engine::UICamera::UnlockInput(kContinueLock);
            [[fallthrough]];
        // DivideUp has not opened its question yet, so it has nothing to give back and just the
        // status is reset.
        case Status::DivideUp:
            currentStatus = Status::WaitCommand;  // at once: a step still to come would ask again
            break;
        default: break;
    }
    if (_windowControl && _windowControl->IsCreateWindow) {
        if (StrategySkillDivideUpSettingWindow* setting = _windowControl->SettingWindow()) setting->MoveWindow(false);
        _windowControl->MoveWindowAndDestroy();
    }
    ClearTabCallbacks();
    mIsFromStrength = false;
    if (FieldCharacterTabWindow* tab = TabWindow()) {
        tab->InputEnabled(false);
        tab->Enabled(false);
    }
    End();
}

void StrategySkillDivideUp::CloseButton() {
    MessageWindowUtility::Close(false);
    StateFieldFlowBase::CloseButton();
}

void StrategySkillDivideUp::BringInBack(int) {
    if (_windowControl && _windowControl->IsCreateWindow) _windowControl->MoveWindow(true);
}

// Goes back one level at a time: from the setting window to the list, dropping the allotment
// through OnCancel, and from the list out of the screen. In other statuses, such as an open
// question, the press is ignored.
void StrategySkillDivideUp::BackButton() {
    if (currentStatus == Status::DivideUpList) {
        if (StrategySkillDivideUpSettingWindow* setting = _windowControl->SettingWindow()) setting->OnCancel();
        ReturnFromSettingWindow();
        SetNextStatus(Status::WaitCommand);
    } else if (currentStatus == Status::WaitCommand) {
        OnBack();
    }
}

void StrategySkillDivideUp::InitProc() {
    if (!_windowControl->IsCreateWindow) _windowControl->CreateStart();
    FieldCharacterTabWindow* tab = TabWindow();
    if (tab) tab->ChangeTabKind(false, true);
    // The condition groups as (mIsFromStrength && tab). With tab 2 selected, the screen opens on
    // member 2 if the flag is set and on member 0 if not; an index that is no player also falls
    // back to 0.
    _targetPlayerIndex = mIsFromStrength && tab ? tab->GetSelectedIndex() : 0;
    if (!GUIUtility::IsPlayerIndex(_targetPlayerIndex)) _targetPlayerIndex = 0;
    if (tab) tab->Selected(_targetPlayerIndex);
    SetNextStatus(Status::Begin);
}

void StrategySkillDivideUp::BeginProc() {
    if (FieldCharacterTabWindow* tab = TabWindow()) {
        tab->InputEnabled(true);
        tab->Selected(_targetPlayerIndex);
        tab->SetTapCharacterTabDelegate({this, &StrategySkillDivideUp::WhenCharacterTabChanged});
        tab->SetPressTrueDelegateRadioButton({this, &StrategySkillDivideUp::WhenCharacterTabPressTrue});
        tab->SetClickDelegate({this, &StrategySkillDivideUp::WhenClickCharacterTab});
        // Saved before it is replaced: -1 silences the tabs' own hold sound, and
        // WhenCharacterTabChanged plays the saved one when the member really changes.
        _holdSeIdOld = tab->GetHoldSeRadioButton(0);
        tab->SetHoldSeRadioButton(-1);
    }
    StrategySkillDivideUpWindow& window = *_windowControl;
    window.set_TargetPlayerIndex(_targetPlayerIndex);
    window.SetSkillRecords(_skillRecords);
    window.Init();
    if (const Ref<CursorRecordData> cursor = Cursor(_targetPlayerIndex)) window.set_SelectBtnIndex(cursor->GetCursor());
    window.SetDivideUpBtnInvoke(this, "PressDivideUpButton");
    window.SetDecideBtnInvoke(&object(), "PressSkillEndButton");
    if (mIsFromSkillSeed) {
        window.PauseAnim();
        mIsFromSkillSeed = false;
    }
    window.MoveWindow(true);
    TitleBar(kTitleMessage);
    UnlockInputFieldFlow();
    SetNextStatus(Status::WaitCommand);
}

void StrategySkillDivideUp::WhenCharacterTabChanged(UIRadioButton& button) {
    const int member = button.Data();
    if (member == _targetPlayerIndex || !GUIUtility::IsPlayerIndex(member) || !_windowControl) return;
    _targetPlayerIndex = member;
    _bDecideCharacterTab = false;
    _windowControl->set_TargetPlayerIndex(member);
    _windowControl->SetSkillInfomation();
    if (const Ref<CursorRecordData> cursor = Cursor(member)) _windowControl->set_SelectBtnIndex(cursor->GetCursor());
    _windowControl->ResetSelectBtnDisp();
    if (_holdSeIdOld >= 0) SystemSeCall::Play(_holdSeIdOld);
}

// The press arms the tab and the click acts on it. With member 0 shown, a press on tab 0 sets the
// flag and the click then opens the setting window; a press on tab 2 while member 0 is still shown
// clears it, so that tap just changes the member.
void StrategySkillDivideUp::WhenCharacterTabPressTrue(UIRadioButton& button) {
    _bDecideCharacterTab = button.Data() == _targetPlayerIndex;
}

void StrategySkillDivideUp::WhenClickCharacterTab(int partyOrder) {
    if (partyOrder != _targetPlayerIndex || !_bDecideCharacterTab) return;
    _bDecideCharacterTab = false;
    SystemSeCall::Play(SystemSeCall::SY_OK);
    PressDivideUpButton();
}

// Swaps the list for the setting window, which gets the member's record, and moves to
// DivideUpList. ReturnFromSettingWindow undoes these steps, so a change to one method needs its
// match in the other.
void StrategySkillDivideUp::PressDivideUpButton() {
    if (!Awaits(Status::WaitCommand) || !_windowControl) return;
    StrategySkillDivideUpWindow& window = *_windowControl;
    window.MoveDescriptionWindow(false);
    if (const Link<engine::Object> list = window.GetSkillListWindowObj()) list->set_active(false);
    if (FieldCharacterTabWindow* tab = TabWindow()) tab->ShowChar(false);
    if (StrategySkillDivideUpSettingWindow* setting = window.SettingWindow()) {
        setting->SetSkillRecord(Record());
        setting->set_TargetPlayerIndex(_targetPlayerIndex);
        // A negative index means no row is chosen, and the setting window then opens on tab 0.
        setting->SetSelectTabIndex(std::max(window.SelectBtnIndex(), 0));
        setting->MoveWindow(true);
    }
    SetNextStatus(Status::DivideUpList);
}

// Nothing is committed here. The buttons, tabs and item area are shut off first, so that the
// allotment cannot change while the question is up; UpdateStatus opens that question in DivideUp.
void StrategySkillDivideUp::PressSkillEndButton() {
    if (!Awaits(Status::DivideUpList) || !_windowControl) return;
    _windowControl->DisableRadioButton();
    _windowControl->SetUIAreaItemSelectEnable(false);
    if (FieldCharacterTabWindow* tab = TabWindow()) tab->InputEnabled(false);
    if (FieldCharacterTab* tabs = Tabs()) tabs->SetOutCloseOutBackClose();
    SetNextStatus(Status::DivideUp);
}

// Gives back what the DivideUp status and PressSkillEndButton took. It leaves the setting window
// as it is, so a No to the confirmation can return to the allotment.
void StrategySkillDivideUp::ReturnFromMessageWindow() {
    MessageWindowUtility::FadeBg(true);
    _tweenPauser.Revert();
    NoColliderInput::UnlockInput();
    if (_windowControl) {
        _windowControl->ResetDisableRadioButton();
        _windowControl->ResetSelectBtnDisp();
        _windowControl->SetUIAreaItemSelectEnable(true);
    }
    if (FieldCharacterTab* tabs = Tabs()) tabs->SetOutCloseInBackClose();
    MessageWindowUtility::Close(true);
    if (FieldCharacterTabWindow* tab = TabWindow()) tab->InputEnabled(true);
}

void StrategySkillDivideUp::ReturnFromSettingWindow() {
    if (!_windowControl) return;
    StrategySkillDivideUpWindow& window = *_windowControl;
    window.MoveDescriptionWindow(true);
    StrategySkillDivideUpSettingWindow* setting = window.SettingWindow();
    if (setting) setting->MoveWindow(false);
    if (const Link<engine::Object> list = window.GetSkillListWindowObj()) list->set_active(true);
    if (FieldCharacterTabWindow* tab = TabWindow()) tab->ShowChar(true);
    window.MoveWindow(true);
    // The tab last used in the setting window becomes the list's row; a negative one keeps the row
    // there was.
    if (setting && setting->SelectTabIndex() >= 0) window.set_SelectBtnIndex(setting->SelectTabIndex());
    window.ResetSelectBtnDisp();
}

void StrategySkillDivideUp::EndDivideUp() {
    ReturnFromMessageWindow();
    ReturnFromSettingWindow();
    SkillDivideUpCommon::InitSkillRecord(_skillRecords);
}

void StrategySkillDivideUp::OnBack() {
    if (_windowControl && _windowControl->IsCreateWindow) {
        if (StrategySkillDivideUpSettingWindow* setting = _windowControl->SettingWindow()) setting->MoveWindow(false);
        _windowControl->MoveWindowAndDestroy();
    }
    ClearTabCallbacks();
    // With mIsFromStrength set, the tabs stay enabled and just the flag is cleared; otherwise they
    // are turned off with the screen.
    if (mIsFromStrength) {
        mIsFromStrength = false;
    } else if (FieldCharacterTabWindow* tab = TabWindow()) {
        tab->InputEnabled(false);
        tab->Enabled(false);
    }
    if (const Link<FieldGUIMenu> menu = Host()) menu->BackStateFlow(StateMenu::BACKSTATE_CONFIRM, false);
}

// OnDecide comes first, so that the record holds the final allotment before it is read. The skill
// lines are then applied one by one, the member's points are set, and the records are committed
// together. After that the way leads to the learnt messages or straight to the question to
// continue.
void StrategySkillDivideUp::Confirm() {
    StrategySkillDivideUpSettingWindow* setting = _windowControl ? _windowControl->SettingWindow() : nullptr;
    if (setting) setting->OnDecide();
    SkillRecord& record = Record();
    std::array<int, kSkillUpLimit> learnt{};
    int learntCount = 0;
    bool skillUp = false;
    for (int line = 0; line < kSkillLineCount; ++line) {
        const SkillKindRecord& kind = record.records[static_cast<size_t>(line)];
        // A line at its maximum has no rise to tell, but UpdateSkillSystem still runs for it. The
        // rise is tested before that call, which applies the line.
        if (!kind.isMax && SkillDivideUpCommon::IsSkillUp(_targetPlayerIndex, kind, line)) {
            learntCount += SkillDivideUpCommon::GetSkillUpInfo(_targetPlayerIndex, kind, learntCount,
                                                               std::span(learnt).subspan(0));
            // The count is also where the next line starts writing: after a first line that
            // returns 2, the next begins at index 2. The cap keeps that start from passing the end
            // of the array.
            learntCount = std::min(learntCount, kSkillUpLimit);
            skillUp = true;
        }
        SkillDivideUpCommon::UpdateSkillSystem(_targetPlayerIndex, kind, line);
    }
    SkillDivideUpCommon::SetSkillPoint(_targetPlayerIndex, record);
    SkillDivideUpCommon::CommitSkillRecord(_skillRecords);
    _msgBuffSkillUp.Clear();
    if (skillUp)
        _msgBuffSkillUp =
            SkillDivideUpCommon::WithoutEmptyPages(SkillDivideUpCommon::GetSkillUpMessage(_targetPlayerIndex, record));
    // A level reached that teaches nothing to tell goes straight on: a window without text would never finish.
    if (skillUp && _msgBuffSkillUp.GetMessageNum() > 0) {
        MessageWindowUtility::Open(MWU::MessageClick, kUpper, true, true);
        MessageWindowUtility::SetTagString(0, GUIUtility::GetNameByOrder(_targetPlayerIndex));
        SetNextStatus(Status::EndMessageSetting);
    } else {
        AskContinueQuestion();
    }
}

// Shared by Confirm and the end of the messages. The darkened background and the touch lock are
// still held from DivideUp and stay so until EndDivideUp.
void StrategySkillDivideUp::AskContinueQuestion() {
    MessageWindowUtility::Open(kAskContinueMessage, MWU::MessageWithSelect2, kUpper);
    if (_windowControl) _windowControl->PlaceAnswersOverButtons();
    SetNextStatus(Status::AskContinue);
}

// Read again on later passes until an answer comes. No returns to DivideUpList with the allotment
// kept, as OnCancel is not called.
void StrategySkillDivideUp::FinalConfirmation() {
    switch (MessageWindowUtility::GetInputResult()) {
        case Answer::No:
            ReturnFromMessageWindow();
            SetNextStatus(Status::DivideUpList);
            break;
        case Answer::Yes: Confirm(); break;
        default: break;
    }
}

void StrategySkillDivideUp::EndMessageSetting() {
    if (const auto control = MessageWindowUtility::Control()) control->AutoClose = false;
    std::vector<std::u16string> batch;
    // Takes at most NUM_SET_MESSAGE pages; what is left waits in the buffer, and EndMessage comes
    // back here for it.
    while (_msgBuffSkillUp.GetMessageNum() > 0 && engine::Count(batch) < NUM_SET_MESSAGE)
        batch.push_back(_msgBuffSkillUp.ReceiveMessage());
    if (batch.empty()) batch.emplace_back();
    MessageWindowUtility::AddMessage(batch, true);
    MessageWindowUtility::Restart();
    SetNextStatus(Status::EndMessage);
}

void StrategySkillDivideUp::AskContinue() {
    switch (MessageWindowUtility::GetInputResult()) {
        case Answer::No:
            // Answered once: the close tears the screen down, and the answer is not read again.
            EndDivideUp();
            SetNextStatus(Status::WaitCommand);
            if (const Link<FieldGUIMenu> menu = Host()) menu->CallCloseButton();
            break;
        // The camera lock keeps input out until the End status has restored the list on a later
        // pass.
        case Answer::Yes:
            engine::UICamera::LockInput(kContinueLock);
            SetNextStatus(Status::End);
            break;
        default: break;
    }
}

// BeginProc will not run, so the input lock from Begin is freed here. The status is still Init,
// and clearing updateStatus keeps a later pass from asking the menu to go back again.
void StrategySkillDivideUp::LeaveUnshown() {
    UnlockInputFieldFlow();
    if (const Link<FieldGUIMenu> menu = Host()) menu->BackStateFlow(StateMenu::BACKSTATE_CONFIRM, false);
    updateStatus = false;
}

void StrategySkillDivideUp::UpdateStatus() {
    switch (currentStatus) {
        case Status::Init:
            // A layout that cannot be read has been reported; the screen gives the menu back to the one below.
            if (!_windowControl || _windowControl->IsLoadFailed()) {
                LeaveUnshown();
            } else if (_windowControl->IsLoaded()) {
                InitProc();
            }
            break;
        case Status::Begin:
            // The message window's control is waited for as well, since the questions need it.
            if (_windowControl && _windowControl->IsCreateWindow && _windowControl->windowInstance &&
                MessageWindowUtility::Control())
                BeginProc();
            break;
        case Status::WaitCommand:
            if (const Ref<CursorRecordData> cursor = Cursor(_targetPlayerIndex); cursor && _windowControl) {
                const int row = _windowControl->SelectBtnIndex();
                // A negative row means no choice and is not recorded, so the remembered row stays.
                if (row >= 0) cursor->Set(0, row);
            }
            break;
        case Status::DivideUp:
            // A missing text still opens the question, blank but with its buttons: the window opens only on a page
            // that has something on it.
            MessageWindowUtility::Open(btl_msg_act::GetBtlExtMessageText(BTLMES_ID_DIVIDE_UP_COMPLETE).value_or(u" "),
                                       MWU::MessageWithSelect2, kUpper);
            if (_windowControl) _windowControl->PlaceAnswersOverButtons();
            MessageWindowUtility::FadeBg(false);
            if (_windowControl && _windowControl->windowInstance)
                _tweenPauser.SetPause(_windowControl->windowInstance->GetAllInTree<engine::UITweener>(), true);
            NoColliderInput::LockInput();
            SetNextStatus(Status::FinalConfirmation);
            break;
        case Status::FinalConfirmation: FinalConfirmation(); break;
        case Status::EndMessageSetting: EndMessageSetting(); break;
        case Status::EndMessage:
            if (MessageWindowUtility::IsDrawFinished()) {
                if (_msgBuffSkillUp.GetMessageNum() > 0) {
                    MessageWindowUtility::ResetMessageTable();
                    SetNextStatus(Status::EndMessageSetting);
                } else {
                    AskContinueQuestion();
                }
            }
            break;
        case Status::AskContinue: AskContinue(); break;
        case Status::End:
            // The screen is restored before the camera lock goes, so no tap lands on half-restored
            // windows.
            EndDivideUp();
            engine::UICamera::UnlockInput(kContinueLock);
            SetNextStatus(Status::WaitCommand);
            break;
        default: break;
    }
    ChangeNextStatus();
}

}  // namespace kx
