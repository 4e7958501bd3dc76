/*
 * Runs the monster team screens as a state machine: a top choice, the team details, the team edit
 * and the farewell list. A screen's status sets its windows up once and hands over to WaitCommand,
 * where button handlers choose the next screen; _currentScreen remembers which screen is waiting.
 * The windows share one TeamInfomation and are loaded, created and set up, in that order, before
 * the top screen appears. The monster list serves both the edit and the farewell, so each of them
 * sets its mode, parent and delegate anew.
 */
#include "arena/team_organization.hpp"

#include "app/field/kx_main_save.hpp"
#include "app/input/touch_game_utility.hpp"
#include "arena/monster_team_data.hpp"
#include "arena/team_details_window.hpp"
#include "arena/team_infomation.hpp"
#include "arena/team_monster_window.hpp"
#include "arena/user_monsteam.hpp"
#include "menu/field/strategy/menu_parts.hpp"
#include "save/kx_save_data.hpp"
#include "text/lang/lang_func.hpp"
#include "text/table/message_manager.hpp"
#include "ui/framework/back_ground_ui.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/message/message_window_manager.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {
namespace {

using Status = TeamOrganizationStatus;
using MWU = MessageWindowUtility::Style;
using menu_parts::Tabs;
using menu_parts::TitleBar;

// A window that was never assigned counts as loaded, so the flow does not wait for it.
bool Loaded(const GUIDelayWindow* window) { return !window || window->IsLoadSettled(); }
bool Created(const GUIDelayWindow* window) {
    // A missing window or a failed load counts as done here. Otherwise a single prefab that did
    // not load would hold the flow in Begin with the input still locked.
    return !window || window->IsLoadFailed() || (window->IsCreateWindow && window->windowInstance);
}
// Stricter than the two tests above: a missing or failed window gives false, so the code that uses
// its parts is skipped. True means that an instance exists, not that it is on the screen.
bool Shown(const GUIDelayWindow* window) { return window && window->windowInstance; }

}  // namespace

// The top window.

void TeamOrganize_TopWindow::Describe(engine::Class<TeamOrganize_TopWindow>& c) {
    c.Base<GUIDelayWindow>();
    // The buttons and the move find these operations by name, so the strings have to match those
    // in BeginSetting and MoveWindow.
    c.Operation("PressTopButton", &TeamOrganize_TopWindow::PressTopButton);
    c.Operation("PressBottomButton", &TeamOrganize_TopWindow::PressBottomButton);
    c.Operation("MoveFinishCallback", &TeamOrganize_TopWindow::MoveFinishCallback);
}

void TeamOrganize_TopWindow::Dispose() {
    GUIDelayWindow::Dispose();
    // The delegates point at the flow, so they are dropped with the window, as is its share of the
    // team information.
    _topButtonMethod = {};
    _bottomButtonMethod = {};
    _teamInfo.reset();
}

// Gives null, with a log line, when the prefab tag or the entry is missing; callers skip the
// button in that case.
UIButtonInvoke* TeamOrganize_TopWindow::GetButton(int index) const {
    UIButtonInvoke* button = windowPrefabTag ? engine::EntryOr(windowPrefabTag->setInvokeList, index).get() : nullptr;
    if (!button) UIDebug::Log("TeamOrganize_TopWindow : ButtonInvoke is null");
    return button;
}

engine::UILabel* TeamOrganize_TopWindow::GetLabel(int index) const {
    engine::UILabel* label = windowPrefabTag ? engine::EntryOr(windowPrefabTag->textList, index).get() : nullptr;
    if (!label) UIDebug::Log("TeamOrganize_TopWindow : Label is null");
    return label;
}

// Binds the buttons once to fixed operations. What a press does is decided by the delegates, which
// the flow sets when it enters the top screen.
void TeamOrganize_TopWindow::BeginSetting() {
    if (UIButtonInvoke* top = GetButton(Button01))
        UIButtonInvoke::SetInvokeParameter(top, this, "PressTopButton", 0.0f);
    if (UIButtonInvoke* bottom = GetButton(Button02))
        UIButtonInvoke::SetInvokeParameter(bottom, this, "PressBottomButton", 0.0f);
}

void TeamOrganize_TopWindow::SetTopLabel() {
    if (engine::UILabel* label = GetLabel(Label01)) SetLabelText(label, kTeamsMessage);
    if (engine::UILabel* label = GetLabel(Label02)) SetLabelText(label, kFareWellMessage);
}

// Uses the same two labels as SetTopLabel for the team names. The tag numbers differ: the first
// message takes its name at tag 0, the second at tag 1.
void TeamOrganize_TopWindow::SetTeamSelectLabel() {
    const CMonsterTeamData& team = kx_main::SaveData().MonsterTeam;
    if (engine::UILabel* label = GetLabel(Label01)) {
        SetLabelText(label, kFirstTeamMessage);
        SetTagString(label, 0, team.GetTeamNamePtr(0), true);
    }
    if (engine::UILabel* label = GetLabel(Label02)) {
        SetLabelText(label, kSecondTeamMessage);
        SetTagString(label, 1, team.GetTeamNamePtr(1), true);
    }
}

void TeamOrganize_TopWindow::MoveWindow(bool sw) {
    // TeamOrganization's Finish status waits until MoveFinishCallback has cleared this flag.
    IsMove = true;
    MoveWindowAndFinished(sw, &object(), "MoveFinishCallback");
}

// The flow.

void TeamOrganization::Describe(engine::Class<TeamOrganization>& c) {
    c.Base<StateFieldFlowBase>();
    c.Field("_topWindow", &TeamOrganization::_topWindow);
    c.Field("_detailsWindow", &TeamOrganization::_detailsWindow);
    c.Field("_monsterWindow", &TeamOrganization::_monsterWindow);
}

void TeamOrganization::OnCreate() {
    InitInstance(this);
    // None matches no case in UpdateStatus, so nothing happens until Begin starts the flow from
    // Init.
    currentStatus = Status::None;
}

void TeamOrganization::LockInputFieldFlow() {
    // The flag pairs each base lock with one unlock. Repeated calls do nothing, which lets
    // OnDestroyInner unlock without knowing how far the flow had come.
    if (flowLocked) return;
    flowLocked = true;
    StateFieldFlowBase::LockInputFieldFlow();
}

void TeamOrganization::UnlockInputFieldFlow() {
    if (!flowLocked) return;
    flowLocked = false;
    StateFieldFlowBase::UnlockInputFieldFlow();
}

void TeamOrganization::StartMenu() {
    // Has to exist before the Begin status hands it to the windows.
    _teamInfo = std::make_shared<TeamInfomation>();
    _teamInfo->LoadStockSortOrder();
    menu_parts::RegisterFlow(*this, object().name);
    // The character tab slides out for as long as this menu runs; Exit(false) brings it back in.
    if (FieldCharacterTab* tabs = Tabs(); tabs && tabs->characterTab) tabs->characterTab->MoveWindow(false);
    Begin();
}

void TeamOrganization::Begin() {
    StateFieldFlowBase::Begin();
    // Input stays locked through loading and creation; the Begin status unlocks it once the
    // windows are set up.
    LockInputFieldFlow();
    for (GUIDelayWindow* window :
         {static_cast<GUIDelayWindow*>(_topWindow.get()), static_cast<GUIDelayWindow*>(_detailsWindow.get())})
        if (window) {
            window->stateFlowBase = this;
            window->Load();
        }
    if (_monsterWindow) {
        const int code = static_cast<int>(lang_func::GetLanguageCode());
        if (code == 7 || code == 8) {
            // The file name has to be changed before Load below. The list window shifts its sort
            // entries by one for the same two language codes, so prefab and shift belong together.
            _monsterWindow->windowPrefabFilename = std::string(kChineseListWindow);
            _monsterWindow->UpdateRealWindowPrefabFilename();
        }
        _monsterWindow->stateFlowBase = this;
        _monsterWindow->Load();
    }
    StartStatusFromInit();
    FieldGUIMenu::set_IsEndMenu(false);
    EnableUIPanel(true);
}

void TeamOrganization::End() {
    StateFieldFlowBase::End();
    // Drops the flow's own share; the list window and the top window keep theirs until they are
    // disposed of.
    _teamInfo.reset();
}

bool TeamOrganization::WindowsLoaded() const {
    return Loaded(_topWindow.get()) && Loaded(_detailsWindow.get()) && Loaded(_monsterWindow.get());
}

bool TeamOrganization::WindowsCreated() const {
    return Created(_topWindow.get()) && Created(_detailsWindow.get()) && Created(_monsterWindow.get());
}

// Starts creation for windows that loaded and have not been created yet. Failed ones are passed
// over, and WindowsCreated counts them as done.
void TeamOrganization::SetUpWindows() {
    for (auto* window :
         {static_cast<GUIDelayWindow*>(_topWindow.get()), static_cast<GUIDelayWindow*>(_detailsWindow.get()),
          static_cast<GUIDelayWindow*>(_monsterWindow.get())})
        if (window && !window->IsLoadFailed() && !window->IsCreateWindow) window->CreateStart();
}

// The screen is recorded at once, while the status goes through SetNextStatus. _currentScreen then
// keeps its value when the status moves on to WaitCommand, which is how the handlers know where
// they are.
void TeamOrganization::SetNextScreen(TeamOrganizationStatus screen) {
    _currentScreen = screen;
    SetNextStatus(screen);
}

void TeamOrganization::UpdateStatus() {
    switch (currentStatus) {
        case Status::Init:
            // Breaking out leaves the status as it is, so the test is made again on the next
            // update.
            if (!WindowsLoaded()) break;
            SetUpWindows();
            SetNextStatus(Status::Begin);
            break;
        case Status::Begin: {
            if (!WindowsCreated()) break;
            // The information goes in before BeginSetting, because the list window loads and sorts
            // its stock from it there.
            if (_topWindow) _topWindow->SetTeamInfomation(_teamInfo);
            if (_detailsWindow) _detailsWindow->SetTeamInfomation(_teamInfo);
            if (_monsterWindow) _monsterWindow->SetTeamInfomation(_teamInfo);
            if (Shown(_topWindow.get())) _topWindow->BeginSetting();
            if (Shown(_detailsWindow.get())) _detailsWindow->BeginSetting();
            if (Shown(_monsterWindow.get())) _monsterWindow->BeginSetting();
            TitleBar(kTitleMessage);
            // Comes after the list window's BeginSetting, which records the original parent. Moved
            // earlier, the list would take the details' part for its own home.
            if (Shown(_monsterWindow.get()) && Shown(_detailsWindow.get()))
                _monsterWindow->SetTransFormParent(_detailsWindow->GetTeamMonsterTransForm());
            if (Shown(_detailsWindow.get()) && BackGroundUI::Instance()) {
                constexpr float kSize = static_cast<float>(TEAM_ORGANIZATION_BG_OUTER_SIZE);
                BackGroundUI::SetAtlasInfo(_detailsWindow->GetBGAtlas(), Rect{0.0f, 0.0f, kSize, kSize});
                BackGroundUI::DispStart(false, BackGroundUI::DEFAULT_PREFAB_PATH);
            }
            UnlockInputFieldFlow();
            SetNextScreen(Status::Top);
            // Follows SetNextScreen because it chooses the window to follow from _currentScreen,
            // which is now Top.
            BGSyncSetting();
            break;
        }
        // Runs on each update while a screen waits, so the usable entries follow the team and the
        // message window without any event.
        case Status::WaitCommand: UpdateScreen(); break;
        case Status::Top:
            TitleBar(kTitleMessage);
            if (Shown(_topWindow.get())) {
                // Set on each entry to the top screen, together with the labels, before the window
                // slides in.
                _topWindow->SetTopButtonDelegate({this, &TeamOrganization::PressTeamOrganize});
                _topWindow->SetBottomButtonDelegate({this, &TeamOrganization::PressFareWell});
                _topWindow->SetTopLabel();
                _topWindow->MoveWindow(true);
            }
            SetNextStatus(Status::WaitCommand);
            break;
        case Status::Detail:
            // The background stops following the previous window before the details appear.
            BGSyncRelease();
            if (Shown(_detailsWindow.get())) {
                _detailsWindow->SetTeamEditStartButtonDelegate({this, &TeamOrganization::PressTeamEditStart});
                // Changing pages makes sense with two usable teams; with fewer there is no other
                // page to show.
                _detailsWindow->SetEnablePageChange(user_monsteam::now_enable_teamnum() == 2);
                _detailsWindow->ShowDetailScreen();
            }
            SetNextStatus(Status::WaitCommand);
            break;
        case Status::Organize:
            if (Shown(_monsterWindow.get()) && Shown(_detailsWindow.get())) {
                // Mode and team have to be set before UpdateStockMonsterList below. They decide
                // whose members are left out, which mark is used and whether the values include
                // the combined bonus.
                _monsterWindow->isOrganizeWindow = true;
                _monsterWindow->teamId = _detailsWindow->teamId();
                _detailsWindow->SetTeamMemberButtonDelegate({this, &TeamOrganization::PressTeamMemberButton});
                _detailsWindow->SetTeamEditEndButtonDelegate({this, &TeamOrganization::PressTeamEditEnd});
                _monsterWindow->SetStockMonsterListDelegate({this, &TeamOrganization::PressStockMonsterListOrganize});
                // The list hangs from the edit's part and comes in with it.
                _monsterWindow->SetTransFormParent(_detailsWindow->GetTeamMonsterTransForm());
                // Put in place without a slide of its own, because its parent's movement carries
                // it in.
                _monsterWindow->MoveWindowImmediate(true);
                _monsterWindow->SetListNameIsStock();
                // Reloads the stock and starts from the first page, so memberships left from an
                // edit that was dropped are read anew.
                _monsterWindow->UpdateStockMonsterList(false, false, true);
                // The list is now part of the details window, so an open sort window has to block
                // that window's buttons too.
                _monsterWindow->set_hideColliderObject(_detailsWindow->windowInstance.get());
                _detailsWindow->ShowOrganizeScreen();
            }
            SetNextStatus(Status::WaitCommand);
            break;
        case Status::FareWell:
            if (Shown(_monsterWindow.get())) {
                // Outside organise mode the list holds the whole stock, with team members starred
                // and values including the combined bonus.
                _monsterWindow->isOrganizeWindow = false;
                _monsterWindow->SetStockMonsterListDelegate({this, &TeamOrganization::PressStockMonsterListFareWell});
                _monsterWindow->SetListNameIsAllMonster();
                _monsterWindow->UpdateStockMonsterList(true, false, true);
                // Standing alone, the list blocks its own window while the sort window is open.
                _monsterWindow->set_hideColliderObject(nullptr);
                // A tap here asks a question and does not select, so the checkboxes are switched
                // off. This follows the refill because it covers the entries counted by it.
                _monsterWindow->SetCanSelectButtonAll(false);
                // On its own here, away from the edit's part.
                _monsterWindow->RevertTransFormParent();
                _monsterWindow->MoveWindow(true);
                // Depends on the refill above, which finds out whether the list is empty. An empty
                // list already shows its own text, so no notice is opened.
                if (!_monsterWindow->IsNoExistMonster()) OpenNotice(kFareWellNotice, false);
            }
            BGSyncRelease();
            SetNextStatus(Status::WaitCommand);
            break;
        case Status::End:
            HideAllWindows();
            SetNextStatus(Status::Finish);
            break;
        case Status::Finish: {
            // The flow leaves after the windows have finished sliding out; each clears its flag
            // through its finish callback.
            const bool moving = (_topWindow && _topWindow->IsMove) || (_detailsWindow && _detailsWindow->IsMove) ||
                                (_monsterWindow && _monsterWindow->IsMove);
            if (!moving) SetNextStatus(Status::Exit);
            break;
        }
        case Status::Exit:
            // The status stays at Exit on later updates, so this test keeps the closing from being
            // repeated once the finish delegate has run.
            if (!isRunFinishDelegate) {
                Exit(true);
                RunFinishDelegate();
            }
            break;
        default: break;
    }
    // Status changes asked for above are carried out here, at the end of the update, so one call
    // handles one status.
    ChangeNextStatus();
}

void TeamOrganization::UpdateScreen() {
    if (!Shown(_monsterWindow.get())) return;
    if (_currentScreen == Status::FareWell) {
        // While a message is open the entries are left as they are; they are made usable again
        // once it has closed.
        if (!MessageWindowManager::IsOpened()) _monsterWindow->SetEnableMonsterButton(true, false);
    } else if (_currentScreen == Status::Organize && _detailsWindow) {
        // A full team leaves only its own members to be taken out again.
        _monsterWindow->SetEnableMonsterButton(_detailsWindow->SelectMemberNum() < 3, true);
    }
}

void TeamOrganization::OpenNotice(int message, bool question) {
    // A common message: the field's own message set does not hold it.
    MessageWindowUtility::Open(MessageManager::GetCommonMsgBody(message).value_or(u""),
                               question ? MWU::MessageWithSelect2 : MWU::MessageClick,
                               MessageWindowUtility::Position::Upper, false, true);
    // The fade and the removed close and back buttons last as long as the message. Both close
    // handlers undo them, so a new kind of notice needs a handler that does the same.
    MessageWindowUtility::FadeBg(false);
    if (FieldCharacterTab* tabs = Tabs()) tabs->SetOutCloseOutBackClose();
    MessageWindowUtility::SetCloseDelegate(
        question ? MessageWindowControl::CloseDelegate{this, &TeamOrganization::FareWellQuestionClosed}
                 : MessageWindowControl::CloseDelegate{this, &TeamOrganization::FareWellNoticeClosed});
}

void TeamOrganization::FareWellNoticeClosed() {
    MessageWindowUtility::FadeBg(true);
    if (FieldCharacterTab* tabs = Tabs()) tabs->SetOutCloseInBackClose();
}

void TeamOrganization::FareWellQuestionClosed() {
    // Comes before the answer is looked at, so that the background and the buttons return after a
    // No as well.
    FareWellNoticeClosed();
    // Any result other than Yes leaves the stock untouched.
    if (MessageWindowUtility::GetInputResult() != MessageWindowUtility::InputResult::Yes || !_teamInfo) return;
    _teamInfo->RemoveStockMonster(fareWellMonsterId);
    // Reloads the stock but keeps the page shown. If the removed monster was alone on the last
    // page, SetStartPage brings in the page before.
    if (Shown(_monsterWindow.get())) _monsterWindow->UpdateStockMonsterList(false, true, true);
}

// Both tests are needed. _currentScreen already names the new screen while its status has yet to
// run, and WaitCommand alone does not tell which screen is waiting.
bool TeamOrganization::Waiting(TeamOrganizationStatus screen) const {
    return currentStatus == Status::WaitCommand && _currentScreen == screen;
}

// A press is heard only from the screen that waits for it: a window that slides away after a screen change or the
// close still takes touches, and its handler would start a screen over the closing one.
void TeamOrganization::PressTeamOrganize() {
    if (!Waiting(Status::Top)) return;
    TitleBar(-1);
    // The slide may still be running when the next screen starts; nothing here waits for it.
    if (_topWindow) _topWindow->MoveWindow(false);
    SetNextScreen(Status::Detail);
}

void TeamOrganization::PressFareWell() {
    if (!Waiting(Status::Top)) return;
    TitleBar(-1);
    if (_topWindow) _topWindow->MoveWindow(false);
    SetNextScreen(Status::FareWell);
}

void TeamOrganization::PressTeamEditStart() {
    if (!Waiting(Status::Detail)) return;
    if (_detailsWindow) {
        // The details make way for the edit within the same window, and the Organize status then
        // attaches the list to it.
        _detailsWindow->PlayTweenDetail(true, true);
        _detailsWindow->HideDetailScreen();
    }
    SetNextScreen(Status::Organize);
}

void TeamOrganization::PressTeamEditEnd() {
    if (!Waiting(Status::Organize)) return;
    if (_detailsWindow) _detailsWindow->HideOrganizeScreen();
    SetNextScreen(Status::Detail);
}

void TeamOrganization::PressTeamMemberButton(int monsterId) {
    if (!Waiting(Status::Organize)) return;
    // The member was tapped on the team's side, so the list has to clear the mark and release the
    // entry's checkbox itself; the last argument, false, asks for that.
    if (_monsterWindow) _monsterWindow->SetCheckMark(monsterId, false, false);
}

void TeamOrganization::PressStockMonsterListOrganize(int monsterId, int /*index*/) {
    if (!Waiting(Status::Organize) || !_detailsWindow || !_monsterWindow) return;
    // True when the tap put the monster into the team, false when it did not, as when it was taken
    // out.
    const bool added = _detailsWindow->PressStockMonsterList(monsterId);
    // Adding the third member gives added = true, so the checkboxes stay on. A tap that adds
    // nothing while 3 are selected switches them off, and taking one out leaves 2 and switches
    // them on.
    _monsterWindow->SetCanSelectButtonAll(added || _detailsWindow->SelectMemberNum() < 3);
    // The entry's own checkbox took this tap, so the last argument, true, leaves it alone and just
    // the mark changes.
    _monsterWindow->SetCheckMark(monsterId, added, true);
}

void TeamOrganization::PressStockMonsterListFareWell(int monsterId, int /*index*/) {
    if (!Waiting(Status::FareWell) || !_teamInfo) return;
    // Kept until the question is closed, as the close handler receives no id.
    fareWellMonsterId = monsterId;
    // The name is set before the message opens, since the question's text takes it at tag 0.
    MessageWindowUtility::SetTagString(0, _teamInfo->GetStockMonsterName(monsterId));
    OpenNotice(kFareWellQuestion, true);
}

void TeamOrganization::BackButton() {
    // Back is ignored while a screen is being set up or the flow is closing.
    if (currentStatus != Status::WaitCommand) return;
    switch (_currentScreen) {
        // Leaves straight for the previous menu, without passing through the End and Finish
        // statuses.
        case Status::Top: Exit(false); break;
        case Status::Detail:
            if (_detailsWindow) _detailsWindow->HideDetailScreen();
            SetNextScreen(Status::Top);
            break;
        case Status::Organize:
            // With the sort window open, back closes just that and the screen stays; a second
            // press leaves the screen.
            if (_monsterWindow && _monsterWindow->IsShowSortWindow()) return _monsterWindow->ShowSortWindow(false);
            // The edit is dropped: the details reload the saved team.
            if (_detailsWindow) _detailsWindow->HideOrganizeScreen();
            SetNextScreen(Status::Detail);
            break;
        case Status::FareWell:
            if (_monsterWindow && _monsterWindow->IsShowSortWindow()) return _monsterWindow->ShowSortWindow(false);
            if (_monsterWindow) _monsterWindow->MoveWindow(false);
            SetNextScreen(Status::Top);
            break;
        default: break;
    }
}

void TeamOrganization::HideAllWindows() {
    if (Shown(_topWindow.get()) && _topWindow->windowInstance) _topWindow->MoveWindow(false);
    if (Shown(_monsterWindow.get())) _monsterWindow->MoveWindow(false);
    if (Shown(_detailsWindow.get())) _detailsWindow->HideShowingAll();
    // The detail, edit and farewell screens had released the background. It is tied to the current
    // screen's window again so that it slides out together with it.
    BGSyncSetting();
    TitleBar(-1);
    if (FieldCharacterTab* tabs = Tabs()) tabs->SetOutCloseOutBackClose();
}

// Picks the object that belongs to _currentScreen, so that value has to be up to date before the
// call. A missing window gives null.
void TeamOrganization::BGSyncSetting() {
    if (!BackGroundUI::Instance()) return;
    engine::Object* followed = nullptr;
    if (_currentScreen == Status::Detail || _currentScreen == Status::Organize)
        followed = _detailsWindow ? _detailsWindow->GetBGSyncTransform() : nullptr;
    else if (_currentScreen == Status::FareWell)
        followed = _monsterWindow ? _monsterWindow->windowInstance.get() : nullptr;
    else if (_currentScreen == Status::Top)
        followed = _topWindow ? _topWindow->windowInstance.get() : nullptr;
    BackGroundUI::set_BackGroundUITransformSync(followed);
    BackGroundUI::set_MoveSyncFlg(true);
    BackGroundUI::MoveSync();
}

void TeamOrganization::BGSyncRelease() {
    if (!BackGroundUI::Instance()) return;
    // Following has to stop before the position is reset, or the next sync could move the
    // background away again.
    BackGroundUI::set_MoveSyncFlg(false);
    // Left where the window it followed slid to, it would leave part of the screen bare.
    BackGroundUI::ResetLocalPosition();
}

// With isClose the whole menu is closed. Without it the character tab slides back in and the host
// returns to the previous flow. The background display ends either way.
void TeamOrganization::Exit(bool isClose) {
    FieldGUIMenu::set_IsEndMenu(true);
    EnableUIPanel(false);
    if (isClose) {
        StateFlowBase::CloseButton();
        if (const Link<FieldGUIMenu> menu = menu_parts::Host()) menu->EventCloseDelegate();
    } else {
        if (FieldCharacterTab* tabs = Tabs(); tabs && tabs->characterTab) tabs->characterTab->MoveWindow(true);
        if (const Link<FieldGUIMenu> menu = menu_parts::Host()) menu->BackStateFlow();
    }
    if (BackGroundUI::Instance()) BackGroundUI::DispEnd();
}

void TeamOrganization::Quit() {
    // The farewell's notice or question goes with the screen: answered later, it would act for a screen that has gone.
    if (TouchGameUtility::messageWindowOpened) MessageWindowUtility::Close(false);
    // After an edit the list still hangs from the details' part. It goes back to its own parent
    // first, so that destroying the details window does not take the list's instance along.
    if (_monsterWindow) _monsterWindow->RevertTransFormParent();
    // Windows that were never created are passed over, which covers a quit while loading.
    for (auto* window :
         {static_cast<GUIDelayWindow*>(_topWindow.get()), static_cast<GUIDelayWindow*>(_monsterWindow.get()),
          static_cast<GUIDelayWindow*>(_detailsWindow.get())})
        if (window && window->IsCreateWindow) window->DestroyWindow(0.0f);
}

void TeamOrganization::OnDestroyInner() {
    StateFieldFlowBase::OnDestroyInner();
    // Covers a flow destroyed before the Begin status could unlock the input; after a normal start
    // this does nothing.
    UnlockInputFieldFlow();
    _teamInfo.reset();
    _topWindow = nullptr;
    _detailsWindow = nullptr;
    _monsterWindow = nullptr;
}

}  // namespace kx
