// The after-battle flow: the experience, the level-ups and the skill-point offer, the gold and items and the genki
// item's uses left. The monster's offer to join is in after_battle_join.cpp.
#include "app/field/kx_main_save.hpp"
#include "app/input/game_input_manager.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "arena/single_status_window.hpp"
#include "arena/team_monster_window.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/present/btl_mess.hpp"
#include "battle/present/btl_msg_act.hpp"
#include "battle/ui/after_battle.hpp"
#include "battle/ui/after_battle_join.hpp"
#include "battle/ui/after_battle_level_up_window.hpp"
#include "battle/ui/battle_command_menu.hpp"
#include "battle/ui/battle_gui_menu.hpp"
#include "engine/ui/ui_camera.hpp"
#include "menu/field/strategy_skill_divide_up_window.hpp"
#include "save/kx_save_data.hpp"
#include "sound/front/gui_sound.hpp"
#include "sound/stream/snd_stream.hpp"
#include "sound/stream/snd_strm.hpp"
#include "text/lang/action_name.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/ux_resource.hpp"
#include "ui/message/message_window_control.hpp"
#include "ui/message/talk_msg_manager.hpp"

namespace kx {
namespace {

using Status = AfterBattleStatus;
using Result = MessageWindowUtility::InputResult;
using Style = MessageWindowUtility::Style;

// Taken in PressSkillEndButton and released in the DivideUp state; both have to use the same name.
constexpr std::string_view kSkillEndLock = "PressSkillEndButton";
// This flow only releases this lock, in GenkiRestInit after an escape.
constexpr std::string_view kLoseOrEscapeLock = "LoseOrEscape";
constexpr float kMusicFadeOut = 0.6f, kMusicFadeIn = 0.5f;

/// Whether a window's template can no longer come: it has none, nothing loads stored objects, or its load failed,
/// which was reported.
bool Gone(const GUIDelayWindow* window) { return !window || !UxResource::Instance || window->IsLoadFailed(); }
// A window that can no longer come counts as loaded, or the Create state would wait for it without
// end.
bool Loaded(const GUIDelayWindow* window) { return Gone(window) || window->IsLoaded(); }
// True for a window that is gone as well, so a caller still has to test windowInstance before it
// uses the window.
bool Built(const GUIDelayWindow* window) { return Gone(window) || (window->IsCreateWindow && window->windowInstance); }

// Can be called on each update: it does nothing before the template is in and nothing once the
// creation has started.
void Build(GUIDelayWindow* window) {
    if (!Gone(window) && window->IsLoaded() && !window->IsCreateWindow) window->CreateStart();
}

void SlideOutAndDestroy(GUIDelayWindow* window) {
    if (window && window->windowInstance) window->MoveWindowAndDestroy();
}

int UnitOf(int order) { return GUIUtility::GetUnitIDByOrder(order); }

/// The member's name as the actor of a battle text.
void SetMemberActor(BTL_MESMAKE_INFO& info, int order) {
    info.actor_name.Init();
    // An order without a name gives an empty one, so the text can still be made.
    info.actor_name.m_name = GUIUtility::GetNameByOrder(order).value_or(u"");
    info.actor_name.m_side = GROUP_ABSID::PLAYER;
    info.actor_name.m_unit_id = 1000 + UnitOf(order);
    info.actor_name.SetWordInfo();
}

bool IsBossBattle() { return kx_battle::btlMainInfo().boss_flag; }

// Null when no music is active; LevelUpMePlayBegin takes that as already faded out.
CSndStream* MusicStream() {
    const auto music = mloop::GetMainScene().GetActiveBGMStream();
    return music ? snd_strm::GetStream(music->GetHandle()) : nullptr;
}

}  // namespace

std::u16string AfterBattleText(int textId, const BTL_MESMAKE_INFO& info) {
    std::u16string text;
    btl_mess::make_btl_message(btl_msg_act::GetBtlExtMessageText(textId), text, info);
    return text;
}

void AfterBattle::Describe(engine::Class<AfterBattle>& c) {
    c.Base<StateBattleFlowBase>();
    c.Field("levelUpWindow", &AfterBattle::_levelUpWindow);
    c.Field("skillDivideUpWindow", &AfterBattle::_skillDivideUpWindow);
    c.Field("teamMonsterWindow", &AfterBattle::_teamMonsterWindow);
    c.Field("singleStatusWindow", &AfterBattle::_singleStatusWindow);
    c.Field("closeButtonWindow", &AfterBattle::_closeButtonWindow);
    // SkillDivideUpBegin hands this operation to the decide button as a string, so the two names
    // have to stay the same.
    c.Operation("PressSkillEndButton", &AfterBattle::PressSkillEndButton);
}

void AfterBattle::OnCreate() {
    InitInstance(this);
    // UpdateStatus has no case for None, so the flow stands still until Begin sets Load.
    currentStatus = Status::None;
}

bool AfterBattle::IsExit() {
    const Link<AfterBattle> flow = Get();
    return !flow || flow->currentStatus == Status::Exit;
}

bool AfterBattle::IsThereCloseButton() {
    const Link<AfterBattle> flow = Get();
    if (!flow || !flow->_closeButtonWindow || !flow->_closeButtonWindow->windowInstance) return false;
    return flow->_closeButtonWindow->GetMoveWindowFactor() >= 1.0f;
}

bool AfterBattle::JoinMonster() { return state()._bJoinMonster; }

void AfterBattle::StartMenu() {
    // Without a menu host the three callbacks are not registered, but the flow begins all the
    // same.
    if (const Link<BattleGUIMenu> menu = BattleGUIMenu::Get()) {
        menu->SetStateFlow("kx.AfterBattle", this, {this, &AfterBattle::BackButton}, {this, &AfterBattle::CloseButton},
                           {this, &AfterBattle::BringInBack});
    }
    Begin();
}

void AfterBattle::Begin() {
    StateBattleFlowBase::Begin();
    // Set directly, not requested through SetNextStatus, so that the first UpdateStatus already
    // runs Load.
    currentStatus = Status::Load;
    oldStatus = Status::Idling;
    updateStatus = true;
    // Blank records first, so that no allotment from an earlier run is left in them when
    // InitSkillRecord gets them.
    _skillRecords = {};
    SkillDivideUpCommon::InitSkillRecord(_skillRecords);
    EnableUIPanel(true);
    TalkMsgManager::Init(TalkMsgManager::PlaceID::Shop);
}

void AfterBattle::End() {
    StateBattleFlowBase::End();
    TalkMsgManager::Exit();
    updateStatus = false;
}

void AfterBattle::BringInBack(int /*type*/) {
    if (_skillDivideUpWindow) _skillDivideUpWindow->MoveWindow(true);
}

// Acts only in the three states that have something to go back from; in the others the key does
// nothing. While a monster is being selected it just hides the sort window and the state stays.
void AfterBattle::BackButton() {
    if (currentStatus == Status::SelectMonster) {
        if (_teamMonsterWindow) _teamMonsterWindow->ShowSortWindow(false);
    } else if (currentStatus == Status::DivideUpList || currentStatus == Status::WaitCommand) {
        // The setting window is on top in both (in the second after a No to the final question): the back key drops
        // its edits and asks again whether to put the points to use now, which a No keeps for later.
        if (_skillDivideUpWindow && _skillDivideUpWindow->SettingWindow())
            _skillDivideUpWindow->SettingWindow()->OnCancel();
        OnReturnFromSettingWindow();
    }
}

// Runs one step of the current state. A state waits by requesting no successor, and
// ChangeNextStatus at the end takes up a request. CheckLevelUp is the hub: each member's screens
// lead back to it until no level-up is left, and then come the gold and items, the monster and the
// genki item. DivideUpList and WaitCommand have no case here, because they wait for
// PressSkillEndButton or BackButton to request the next state.
void AfterBattle::UpdateStatus() {
    State& s = state();
    switch (currentStatus) {
        case Status::Load:
            // An escape goes straight to the genki item's line and loads none of the windows,
            // since the screens that use them are skipped.
            if (s._bEscapePlayer) {
                SetNextStatus(Status::GenkiRestInit);
            } else {
                LoadWindows();
                SetNextStatus(Status::Create);
            }
            break;
        case Status::Create:
            if (WindowsLoaded()) SetNextStatus(Status::Victory);
            break;
        case Status::Victory: Victory(); break;
        case Status::GetExp:
            if (_msgWinWrapper.IsDrawFinished()) SetNextStatus(Status::LevelUpInit);
            break;
        case Status::LevelUpInit:
            // CheckLevelUp resumes its search at _checkPlayerIndex, so 0 makes it start with the
            // first member.
            _checkPlayerIndex = _targetPlayerIndex = 0;
            Build(_levelUpWindow.get());
            SetNextStatus(Status::LevelUpBegin);
            break;
        case Status::LevelUpBegin:
            // The creation requested in LevelUpInit may take several updates, and MessageLevelUp
            // needs the instance to fill in the values.
            if (Built(_levelUpWindow.get())) SetNextStatus(Status::CheckLevelUp);
            break;
        case Status::CheckLevelUp: CheckLevelUp(); break;
        case Status::LevelUpMePlayBegin: LevelUpMePlayBegin(); break;
        case Status::LevelUpMePlay: LevelUpMePlay(); break;
        case Status::MessageLevelUp: MessageLevelUp(); break;
        case Status::DispUpParam:
            // The page of the gains takes its tap only once the window of the values has slid in and shows them.
            if (LevelUpWindowSliding()) break;
            // Takes back the block that MessageLevelUp may have set. Until then the page cannot be
            // tapped away, so this has to come before the test for a finished page.
            MessageWindowControl::SetEnableInput(true);
            if (!_msgWinWrapper.IsDrawFinished()) break;
            if (_levelUpWindow && _levelUpWindow->windowInstance) _levelUpWindow->MoveWindow(false);
            // 0 makes MessageLearn start with the first action and tells it that no page of its
            // own is open yet.
            _learnDispIndex = 0;
            SetNextStatus(Status::MessageLearn);
            break;
        case Status::MessageLearn: MessageLearn(); break;
        case Status::MessageGetSP:
            if (!_msgWinWrapper.IsDrawFinished()) break;
            _msgWinWrapper.Close(true);
            SetNextStatus(Status::SkillDivideUpInit);
            break;
        case Status::SkillDivideUpInit: SkillDivideUpInit(); break;
        case Status::SkillDivideUpBegin: SkillDivideUpBegin(); break;
        case Status::MessageDivideUp: MessageDivideUp(); break;
        case Status::WaitMessageDivideUp: WaitMessageDivideUp(); break;
        case Status::PreCommand:
            // Reached after a No to the final question. It undoes the fade and the lock of
            // PressSkillEndButton, so that the setting window, which is still in place, can be
            // used again.
            OnReturnFromMessageWindow();
            ShowBackButton(true);
            SetNextStatus(Status::WaitCommand);
            break;
        case Status::DivideUp:
            // The lock only bridges the moment of the press; it has to be gone before
            // FinalConfirmation, where the question needs an answer.
            engine::UICamera::UnlockInput(kSkillEndLock);
            SetNextStatus(Status::FinalConfirmation);
            break;
        case Status::FinalConfirmation: FinalConfirmation(); break;
        case Status::EndMessageSetting: EndMessageSetting(); break;
        case Status::EndMessage: EndMessage(); break;
        case Status::End: EndDivideUp(); break;
        case Status::GetGoldAndItemBegin:
            // Lies below the first page number, 0, so that GetGoldAndItem treats the first page as
            // new.
            m_nNowDispMsgPageForAll = -1;
            if (s._msgBufForAll.GetMessageNum() > 0) {
                _msgWinWrapper.PrepareMessageWindow(s._msgBufForAll, CursorUnlessLast(MessagePhase::GetGoldAndItem),
                                                    true);
                SetNextStatus(Status::GetGoldAndItem);
            } else {
                SetNextStatus(Status::MessageStandUpMonster);
            }
            break;
        case Status::GetGoldAndItem: GetGoldAndItem(); break;
        case Status::MessageStandUpMonster: MessageStandUpMonster(); break;
        case Status::JoinMonsterInit: JoinMonsterInit(); break;
        case Status::JoinMonsterBegin: JoinMonsterBegin(); break;
        case Status::MessageJoinMonster: MessageJoinMonster(); break;
        case Status::WaitMessageJoinMonster: WaitMessageJoinMonster(); break;
        case Status::MessageSelectMonster: MessageSelectMonster(); break;
        case Status::SelectMonster: SelectMonster(); break;
        case Status::SuspendedScout: SuspendedScout(); break;
        case Status::EndMessageJoinMonster: EndMessageJoinMonster(); break;
        case Status::EndJoinMonster:
            // From here on JoinMonster gives false, which tells its readers that the offer is
            // over.
            s._bJoinMonster = false;
            SetNextStatus(Status::GenkiRestInit);
            break;
        case Status::GenkiRestInit: GenkiRestInit(); break;
        case Status::GenkiRest:
            if (_msgWinWrapper.IsDrawFinished()) SetNextStatus(Status::Finish);
            break;
        case Status::Finish: Finish(); break;
        default: break;
    }
    ChangeNextStatus();
}

// Only starts the loading; the Create state waits for it through WindowsLoaded. A window that is
// gone is skipped here and counts as loaded there, so its absence does not stop the flow.
void AfterBattle::LoadWindows() {
    for (GUIDelayWindow* window : std::initializer_list<GUIDelayWindow*>{
             _levelUpWindow.get(), _skillDivideUpWindow.get(), _teamMonsterWindow.get(), _singleStatusWindow.get(),
             _closeButtonWindow.get()}) {
        if (!Gone(window)) {
            window->stateFlowBase = this;
            window->Load();
        }
    }
}

bool AfterBattle::WindowsLoaded() const {
    return Loaded(_levelUpWindow.get()) && Loaded(_skillDivideUpWindow.get()) && Loaded(_teamMonsterWindow.get()) &&
           Loaded(_singleStatusWindow.get()) && Loaded(_closeButtonWindow.get());
}

void AfterBattle::Victory() {
    // The narration's victory text, when its window is still open.
    const auto control = MessageWindowUtility::Control();
    // Waits only while a window is open, so a narration that has already closed its own does not
    // hold the flow.
    if (control && control->IsOpened() && !_msgWinWrapper.IsDrawFinished()) return;
    State& s = state();
    if (s._msgBufGetExp.GetMessageNum() > 0) {
        _msgWinWrapper.PrepareMessageWindow(s._msgBufGetExp, CursorUnlessLast(MessagePhase::GetExp), true);
        SetNextStatus(Status::GetExp);
    } else {
        SetNextStatus(Status::LevelUpInit);
    }
}

// Finds the next member with a level-up, beginning after the one handled last. With levels for
// orders 0 and 2, the first visit picks 0 and leaves the index at 1, the second passes over 1,
// picks 2 and leaves 3, and the third finds nobody and goes on to the gold and items.
void AfterBattle::CheckLevelUp() {
    // Held to 4, the size of the level-up and record arrays.
    const int members = std::min(GUIUtility::GetCurrentPartyPlayerNum(), 4);
    for (int order = _checkPlayerIndex; order < members; ++order) {
        if (state()._lvUpData[static_cast<size_t>(order)].count <= 0) continue;
        // Worked out before SetSkillPoint below passes the new points on, because the room under
        // the cap is taken from the member's total.
        _newGetSkillPoint = NewSkillPoints(order);
        SkillRecord& record = _skillRecords[static_cast<size_t>(order)];
        record.originalSkillPoint += _newGetSkillPoint;
        // Equal values mean that nothing has been allotted yet. A record with 7 points and a gain
        // of 5 has 12 in all three.
        record.beforeSkillPoint = record.afterSkillPoint = record.originalSkillPoint;
        SkillDivideUpCommon::SetSkillPoint(order, record);
        _checkPlayerIndex = order + 1;
        _targetPlayerIndex = order;
        SetNextStatus(Status::LevelUpMePlayBegin);
        return;
    }
    SetNextStatus(Status::GetGoldAndItemBegin);
}

// Entered on each update until the jingle may start. After an ordinary battle the field's music
// has to be running, then faded out and paused; in a boss battle the music is left alone and only
// an earlier jingle is waited for.
void AfterBattle::LevelUpMePlayBegin() {
    if (GUISound::MonitorMe()) return;
    if (!IsBossBattle()) {
        // SetStartBGM sets this once the field's music runs again. Going on earlier would leave no
        // field music to fade, and it could then start over the jingle.
        if (!state()._isStartBGM) return;
        kxCScene& scene = mloop::GetMainScene();
        // The state is entered many times while the fade runs; this flag makes sure that the fade
        // and the pause are requested only once.
        if (!_isRunFadeOutBGM) {
            if (const auto music = scene.GetActiveBGMStream())
                snd_strm::VolFadeOut(music->GetHandle(), kMusicFadeOut, 0.0f, 0.0f, -1.0f);
            scene.PauseBGM();
            _isRunFadeOutBGM = true;
        }
        // The jingle waits until the volume has reached 0, and after that for as long as
        // AfterFadeOutWait asks.
        if (const CSndStream* music = MusicStream(); music && music->m_NowFadeVol > 0.0f) return;
        if (!snd_strm::AfterFadeOutWait()) return;
    }
    GUISound::PlayMeLimit(kLevelUpJingle, LVUP_ME_WAIT, true);
    // This page opens without a cursor, which LevelUpMePlay brings up after the jingle.
    DispLvUpMessage(_targetPlayerIndex);
    SetNextStatus(Status::LevelUpMePlay);
}

void AfterBattle::LevelUpMePlay() {
    if (GUISound::MonitorMe()) return;
    if (!snd_strm::BeforeFadeInWait()) return;
    // The jingle is over and the level-up page now waits for a tap, so the cursor it was opened
    // without is shown.
    if (const auto control = MessageWindowUtility::Control()) control->ForceDispSendPageCursor();
    MessageWindowUtility::SetPlayCloseSe(false);
    // The counterpart of the fade in LevelUpMePlayBegin. A boss battle faded nothing out and so
    // has nothing to bring back.
    if (!IsBossBattle()) {
        kxCScene& scene = mloop::GetMainScene();
        if (const auto music = scene.GetActiveBGMStream())
            snd_strm::VolFadeIn(music->GetHandle(), kMusicFadeIn, 0.0f, 1.0f, 0.0f);
        scene.PlayBGM(scene.GetBgmNo());
        // Cleared for the next member with a level-up, whose jingle has to fade the music out
        // again.
        _isRunFadeOutBGM = false;
    }
    SetNextStatus(Status::MessageLevelUp);
}

// False without a window instance, so that a missing window does not keep the page of the gains
// waiting.
bool AfterBattle::LevelUpWindowSliding() {
    return _levelUpWindow && _levelUpWindow->windowInstance && _levelUpWindow->GetMoveWindowFactor() < 1.0f;
}

void AfterBattle::MessageLevelUp() {
    if (!_msgWinWrapper.IsDrawFinished()) return;
    if (_levelUpWindow && _levelUpWindow->windowInstance) {
        // Filled in before it moves, so that the window does not slide in with the values of the
        // member before.
        _levelUpWindow->Prepare(_targetPlayerIndex,
                                state()._lvUpData[static_cast<size_t>(_targetPlayerIndex)].infoList);
        _levelUpWindow->MoveWindow(true);
    }
    DispParamUpMessage(_targetPlayerIndex);
    // A tap on that page while the window still slides in would send the window away before it showed its values.
    if (LevelUpWindowSliding()) MessageWindowControl::SetEnableInput(false);
    SetNextStatus(Status::DispUpParam);
}

// Shows one learnt action a page. With two actions the first visit shows one and sets the index to
// 1, the next shows the other once that page is finished and sets 2, and the one after that goes
// on to the skill points.
void AfterBattle::MessageLearn() {
    // At index 0 there is no page to wait for, because DispUpParam has already waited for the page
    // of the gains.
    if (_learnDispIndex > 0 && !_msgWinWrapper.IsDrawFinished()) return;
    const std::vector<int>& learnt = state()._lvUpData[static_cast<size_t>(_targetPlayerIndex)].learnList;
    if (_learnDispIndex < engine::Count(learnt)) {
        DispLearnSpellMessage(_targetPlayerIndex, learnt[static_cast<size_t>(_learnDispIndex)]);
        ++_learnDispIndex;
        return;
    }
    // A member who gained no points gets no offer, even with older points still unspent, and the
    // search for the next member goes on.
    if (_newGetSkillPoint >= 1) {
        DispGetSkillPointMessage(_targetPlayerIndex, _newGetSkillPoint);
        SetNextStatus(Status::MessageGetSP);
    } else {
        SetNextStatus(Status::CheckLevelUp);
    }
}

void AfterBattle::SkillDivideUpInit() {
    StrategySkillDivideUpWindow* window = _skillDivideUpWindow.get();
    // The windows are set up once. For a later member only the target and the record are
    // exchanged, and the flow goes straight to the offer.
    if (window && window->windowInstance) {
        window->set_TargetPlayerIndex(_targetPlayerIndex);
        if (auto* setting = window->SettingWindow())
            setting->SetSkillRecord(_skillRecords[static_cast<size_t>(_targetPlayerIndex)]);
        SetNextStatus(Status::MessageDivideUp);
        return;
    }
    Build(window);
    // The back buttons belong to the command menu and are borrowed from it. Without that menu the
    // link stays empty and the allotment runs without them.
    if (!_backButtonWindow) {
        if (const Link<BattleCommandMenu_V2> menu = BattleCommandMenu_V2::Get()) {
            _backButtonWindow = menu->backButtonWindow;
            _backCloseButtonWindow = menu->backCloseButtonWindow;
        }
    }
    // The command menu may have let its template go by now.
    if (BattleBackButtonWindow* back = _backButtonWindow.get(); back && !back->windowInstance && !Gone(back))
        back->Load();
    SetNextStatus(Status::SkillDivideUpBegin);
}

void AfterBattle::SkillDivideUpBegin() {
    StrategySkillDivideUpWindow* window = _skillDivideUpWindow.get();
    BattleBackButtonWindow* back = _backButtonWindow.get();
    // The load requested in SkillDivideUpInit may finish only now, so the build is tried on each
    // update until it takes.
    if (back && !back->windowInstance) Build(back);
    // Everything has to be ready before the setup below, which runs only once. Built also passes a
    // window that is gone, hence the test for the instance that follows.
    if (!Built(window) || !MessageWindowUtility::Control() || !Built(back)) return;
    if (window && window->windowInstance) {
        window->set_TargetPlayerIndex(_targetPlayerIndex);
        window->SetSkillRecords(_skillRecords);
        window->Init();
        window->SetDecideBtnInvoke(&object(), "PressSkillEndButton");
        window->SetMoveEndPositionForBattleUI();
        if (const Link<engine::Object> desc = window->GetDescriptionWindowObj()) desc->set_active(false);
        // With these two the list takes no touch, so the answers to the question are the only way
        // on from here.
        window->DisableRadioButton();
        window->SetUIAreaItemSelectEnable(false);
    }
    // The button stays off until ShowBackButton brings it in with the setting window.
    if (back) back->set_enabled(false);
    SetNextStatus(Status::MessageDivideUp);
}

// Both the first offer and the way back from the setting window come through here, so the list is
// brought in and the setting window sent out whichever was showing.
void AfterBattle::MessageDivideUp() {
    if (StrategySkillDivideUpWindow* window = _skillDivideUpWindow.get(); window && window->windowInstance) {
        // A Yes in WaitMessageDivideUp switches the list off, so it has to be switched on again
        // here.
        if (const Link<engine::Object> list = window->GetSkillListWindowObj()) list->set_active(true);
        window->MoveWindow(true);
        if (auto* setting = window->SettingWindow()) setting->MoveWindow(false);
    }
    DispDivideUpMessage(_targetPlayerIndex);
    SetNextStatus(Status::WaitMessageDivideUp);
}

void AfterBattle::WaitMessageDivideUp() {
    // Polled on each update; until there is a Yes or a No neither branch is taken and the state
    // stays.
    const Result answer = _msgWinWrapper.GetInputResult();
    StrategySkillDivideUpWindow* window = _skillDivideUpWindow.get();
    const bool shown = window && window->windowInstance && window->SettingWindow();
    // Without the allotment window a Yes cannot be carried out, and so keeps the points for later, as a No does.
    if (answer == Result::No || (answer == Result::Yes && !shown)) {
        // Nothing is allotted at this point, so the commit raises no line and the points are
        // stored unspent.
        CommitSkillPoint(_targetPlayerIndex);
        if (shown) window->MoveWindow(false);
        _msgWinWrapper.Close(true);
        SetNextStatus(Status::CheckLevelUp);
    } else if (answer == Result::Yes) {
        if (const Link<engine::Object> list = window->GetSkillListWindowObj()) list->set_active(false);
        StrategySkillDivideUpSettingWindow& setting = *window->SettingWindow();
        // The setting window works on the target's record, so both are handed over before it
        // slides in; otherwise it would show the member before.
        setting.SetSkillRecord(_skillRecords[static_cast<size_t>(_targetPlayerIndex)]);
        setting.set_TargetPlayerIndex(_targetPlayerIndex);
        // A negative index, which names no tab, opens the first one.
        setting.SetSelectTabIndex(std::max(window->SelectBtnIndex(), 0));
        setting.MoveWindow(true);
        ShowBackButton(true);
        _msgWinWrapper.Close(true);
        SetNextStatus(Status::DivideUpList);
    }
}

// Takes two locks and a fade that end in different places. The named lock ends in the DivideUp
// state; the fade and the collider lock end in OnReturnFromMessageWindow, which PreCommand calls
// after a No and EndDivideUp after a Yes. A new way out of the final question has to undo them
// too.
void AfterBattle::PressSkillEndButton() {
    ShowBackButton(false);
    engine::UICamera::LockInput(kSkillEndLock);
    MessageWindowUtility::FadeBgWithRevert(false);
    NoColliderInput::LockInput();
    DispDivideUpEndMessage(_targetPlayerIndex);
    SetNextStatus(Status::DivideUp);
}

// Nothing is committed before the Yes. A No leads back to the setting window with the edits still
// in place.
void AfterBattle::FinalConfirmation() {
    const Result answer = _msgWinWrapper.GetInputResult();
    if (answer == Result::No) {
        _msgWinWrapper.Close(true);
        SetNextStatus(Status::PreCommand);
    } else if (answer == Result::Yes) {
        // Texts left from a member before would otherwise be shown under this one's name.
        _msgBuffSkillUp.Clear();
        if (CommitSkillPoint(_targetPlayerIndex)) {
            _msgBuffSkillUp = SkillDivideUpCommon::WithoutEmptyPages(SkillDivideUpCommon::GetSkillUpMessage(
                _targetPlayerIndex, _skillRecords[static_cast<size_t>(_targetPlayerIndex)]));
        }
        // The buffer is also empty when no line rose or when only empty pages were made. The flow
        // then goes straight to End, which closes the question.
        if (_msgBuffSkillUp.GetMessageNum() > 0) {
            MessageWindowUtility::Open(Style::MessageClick, MessageWindowUtility::Position::MiddleLower, false, true);
            MessageWindowUtility::SetTagString(0, GUIUtility::GetNameByOrder(_targetPlayerIndex));
            SetNextStatus(Status::EndMessageSetting);
        } else {
            SetNextStatus(Status::End);
        }
    }
}

void AfterBattle::EndMessageSetting() {
    if (const auto control = MessageWindowUtility::Control()) {
        // The window has to stay open between two batches of texts; EndMessage closes it after the
        // last one.
        control->AutoClose = false;
        control->ForceDispSendPageCursor();
    }
    // Moves over at most NUM_SET_MESSAGE texts and takes them out of the buffer. 23 texts come in
    // batches of 10, 10 and 3, with EndMessage leading back here until none is left.
    for (int i = 0; i < NUM_SET_MESSAGE && _msgBuffSkillUp.GetMessageNum() > 0; ++i)
        _msgWinWrapper.AddMessage(_msgBuffSkillUp.ReceiveMessage());
    _msgWinWrapper.Restart();
    SetNextStatus(Status::EndMessage);
}

void AfterBattle::EndMessage() {
    if (!_msgWinWrapper.IsDrawFinished()) return;
    if (_msgBuffSkillUp.GetMessageNum() == 0) {
        _msgWinWrapper.Close(false);
        SetNextStatus(Status::End);
    } else {
        // Clears the batch just shown, so that the next one does not follow after the old texts.
        MessageWindowUtility::ResetMessageTable();
        SetNextStatus(Status::EndMessageSetting);
    }
}

void AfterBattle::EndDivideUp() {
    // Does not restart the search: CheckLevelUp goes by _checkPlayerIndex and sets the target
    // anew.
    _targetPlayerIndex = 0;
    if (StrategySkillDivideUpWindow* window = _skillDivideUpWindow.get(); window && window->windowInstance) {
        window->set_SelectBtnIndex(0);
        // Puts the list back as it was before the setting window opened, because the same window
        // serves the next member.
        if (const Link<engine::Object> list = window->GetSkillListWindowObj()) list->set_active(true);
        if (auto* setting = window->SettingWindow()) setting->MoveWindow(false);
        window->MoveWindow(false);
    }
    OnReturnFromMessageWindow();
    SetNextStatus(Status::CheckLevelUp);
}

// The counterpart of PressSkillEndButton: ends the fade and the collider lock taken there and
// closes the question.
void AfterBattle::OnReturnFromMessageWindow() {
    MessageWindowUtility::FadeBgWithRevert(true);
    NoColliderInput::UnlockInput();
    _msgWinWrapper.Close(true);
}

void AfterBattle::OnReturnFromSettingWindow() {
    if (StrategySkillDivideUpWindow* window = _skillDivideUpWindow.get(); window && window->windowInstance) {
        StrategySkillDivideUpSettingWindow* setting = window->SettingWindow();
        if (setting) setting->MoveWindow(false);
        if (const Link<engine::Object> list = window->GetSkillListWindowObj()) list->set_active(true);
        window->MoveWindow(true);
        // Carries the tab over to the list, so that a second Yes opens the setting window on the
        // same line again.
        if (setting) window->set_SelectBtnIndex(setting->SelectTabIndex());
    }
    ShowBackButton(false);
    // The line list takes no touch after a battle, so the screen goes back to the offer rather than waiting on it.
    SetNextStatus(Status::MessageDivideUp);
}

void AfterBattle::ShowBackButton(bool show) {
    BattleBackButtonWindow* back = _backButtonWindow.get();
    if (!back) return;
    // Switched on before it slides in, and switched off only after the slide out has been
    // requested.
    if (show) back->set_enabled(true);
    if (back->windowInstance) back->MoveWindow(show);
    if (!show) back->set_enabled(false);
}

bool AfterBattle::CommitSkillPoint(int order) {
    SkillRecord& record = _skillRecords[static_cast<size_t>(order)];
    bool rose = false;
    for (int line = 0; line < engine::Count(record.records); ++line) {
        const SkillKindRecord& kind = record.records[static_cast<size_t>(line)];
        // Asked before UpdateSkillSystem applies the line, as the answer depends on the level held
        // until then. The loop does not stop at the first rise, because each line has to be
        // applied.
        if (SkillDivideUpCommon::IsSkillUp(order, kind, line)) rose = true;
        SkillDivideUpCommon::UpdateSkillSystem(order, kind, line);
    }
    // Comes after the loop, which still needs the record as the allotment left it.
    SkillDivideUpCommon::CommitSkillRecord(record);
    SkillDivideUpCommon::SetSkillPoint(order, record);
    return rose;
}

// Goes by the page number to match sounds to texts. With flags false, true, false, page 0 silences
// the feed to page 1, page 1 plays the treasure sound on opening, and its own feed sounds again
// because page 2 has no flag.
void AfterBattle::GetGoldAndItem() {
    const auto control = MessageWindowUtility::Control();
    const State& s = state();
    if (control) {
        const int page = control->GetPageNum();
        const int pages = engine::Count(s.m_bChangeSeMsgForAll);
        // The state runs on each update, so the sound is tied to a page number higher than the
        // last one seen and plays once a page.
        if (page > m_nNowDispMsgPageForAll) {
            m_nNowDispMsgPageForAll = page;
            const auto flag = [&](int at) {
                // A page without a flag counts as one without its own sound.
                return engine::HasIndex(s.m_bChangeSeMsgForAll, at) && s.m_bChangeSeMsgForAll[static_cast<size_t>(at)];
            };
            if (flag(page)) GUISound::PlaySystemSe(kTreasureSound);
            // A page that brings its own sound is fed without the page feed's.
            if (page + 1 < pages) control->SetPlaySendPageSe(!flag(page + 1));
        }
    }
    if (_msgWinWrapper.IsDrawFinished()) SetNextStatus(Status::MessageStandUpMonster);
}

void AfterBattle::GenkiRestInit() {
    State& s = state();
    // After an escape the screens start here, with the input still locked and the narration's
    // window open. The lock has to go first, or the line below could not be tapped away.
    if (s._bEscapePlayer) {
        engine::UICamera::UnlockInput(kLoseOrEscapeLock);
        _msgWinWrapper.Close(false);
    }
    if (s._msgBufGenkiRest.GetMessageNum() > 0) {
        _msgWinWrapper.PrepareMessageWindow(s._msgBufGenkiRest, CursorUnlessLast(MessagePhase::GenkiRest), true);
        SetNextStatus(Status::GenkiRest);
    } else {
        SetNextStatus(Status::Finish);
    }
}

// Entered on each update until everything has closed. The first pass sends the windows out; the
// later ones only wait for the jingle and for the last instance to go.
void AfterBattle::Finish() {
    if (!_isRunWindowDestroy) {
        _msgWinWrapper.Close(!state()._bEscapePlayer);
        if (StrategySkillDivideUpWindow* window = _skillDivideUpWindow.get(); window && window->windowInstance) {
            // The setting window is sent out by its own call, and before the window through which
            // it is reached.
            if (auto* setting = window->SettingWindow()) setting->MoveWindowAndDestroy();
            window->MoveWindowAndDestroy();
        }
        SlideOutAndDestroy(_levelUpWindow.get());
        SlideOutAndDestroy(_teamMonsterWindow.get());
        SlideOutAndDestroy(_singleStatusWindow.get());
        SlideOutAndDestroy(_closeButtonWindow.get());
        _isRunWindowDestroy = true;
    }
    if (GUISound::MonitorMe()) return;
    for (const GUIDelayWindow* window : std::initializer_list<const GUIDelayWindow*>{
             _levelUpWindow.get(), _skillDivideUpWindow.get(), _teamMonsterWindow.get(), _singleStatusWindow.get(),
             _closeButtonWindow.get()}) {
        // A window still sliding out keeps its instance, so the flow cannot reach Exit while one
        // of the five is there.
        if (window && window->windowInstance) return;
    }
    // The delegate runs before Exit is requested, so it has been called by the time IsExit gives
    // true.
    if (!isRunFinishDelegate) RunFinishDelegate();
    SetNextStatus(Status::Exit);
}

// Message makers.

void AfterBattle::DispLvUpMessage(int order) {
    BTL_MESMAKE_INFO info;
    SetMemberActor(info, order);
    const int count = state()._lvUpData[static_cast<size_t>(order)].count;
    // The save already holds the level after the battle, and the text shows one more than the
    // stored number. A stored 11 reads as 12, and with three levels gained the text runs from 9 to
    // 12.
    const int level = kx_main::SaveData().UserData.GetLevel(UnitOf(order)) + 1;
    int text = btlmes_id::LVUP;
    if (count == 1) {
        info.SetValue(0, level, 0);
    } else {
        text = btlmes_id::LVUP_MULTI;
        info.SetValue(0, level - count, 0);
        info.SetValue(1, level, 0);
    }
    _msgWinWrapper.PrepareMessageWindow(AfterBattleText(text, info), Style::MessageClick, false, true);
}

void AfterBattle::DispParamUpMessage(int order) {
    BTL_MESMAKE_INFO info;
    SetMemberActor(info, order);
    // The phase is the first member's plus the order, so order 2 gives ParamUp03. The cursor is
    // left out when that is the stored last phase, as no page follows.
    _msgWinWrapper.PrepareMessageWindow(AfterBattleText(btlmes_id::PARAM_UP, info), Style::MessageClick,
                                        CursorUnlessLast(Phase(MessagePhase::ParamUp01, order)), true);
}

void AfterBattle::DispLearnSpellMessage(int order, int actionId) {
    BTL_MESMAKE_INFO info;
    SetMemberActor(info, order);
    info.SetActionName(actionId);
    _msgWinWrapper.PrepareMessageWindow(AfterBattleText(btlmes_id::LERN, info), Style::MessageClick,
                                        CursorUnlessLast(Phase(MessagePhase::LearnMagic01, order)), true);
}

void AfterBattle::DispGetSkillPointMessage(int order, int getPoint) {
    BTL_MESMAKE_INFO info;
    SetMemberActor(info, order);
    info.SetValue(0, getPoint, 0);
    _msgWinWrapper.PrepareMessageWindow(AfterBattleText(btlmes_id::GET_SKILLPOINT, info), Style::MessageClick,
                                        CursorUnlessLast(Phase(MessagePhase::GetSkillPoint01, order)), true);
}

void AfterBattle::DispDivideUpMessage(int order) {
    BTL_MESMAKE_INFO info;
    SetMemberActor(info, order);
    // This style offers the two answers that WaitMessageDivideUp reads; a plain click page would
    // give it neither a Yes nor a No.
    _msgWinWrapper.PrepareMessageWindow(AfterBattleText(btlmes_id::DIVIDE_UP, info), Style::MessageWithSelect2, false,
                                        true);
}

void AfterBattle::DispDivideUpEndMessage(int order) {
    BTL_MESMAKE_INFO info;
    SetMemberActor(info, order);
    // Picks the question by what is still unspent: with 12 points and 5 allotted, 7 are left and
    // the first text asks; with all 12 allotted the second one does.
    const bool left = _skillRecords[static_cast<size_t>(order)].afterSkillPoint > 0;
    _msgWinWrapper.PrepareMessageWindow(
        AfterBattleText(left ? btlmes_id::DIVIDE_UP_END : btlmes_id::DIVIDE_UP_COMPLETE, info),
        Style::MessageWithSelect2, false, true);
    if (_skillDivideUpWindow) _skillDivideUpWindow->PlaceAnswersOverButtons();
}

}  // namespace kx
