/*
 * Runs the reception for monster team battles, from the greeting to the chosen fight.
 * iBattleLoadReceptionUI is the outer state machine: it picks a mode and a team, and in
 * UpdateRankSelect hands each pass to CtrlRankList, an inner machine that picks a rank, takes the
 * fee and returns true when finished. The windows hold the last press, which the machines poll. A
 * fight is settled by DecideBtlLoad or DecideMyTeamBtl; the other ways out close without calling
 * either. Input locks, the field lock and the darkened screen are tracked so that an early
 * destruction can undo them.
 */
#include "arena/battle_load_reception_ui.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "app/app.hpp"
#include "app/field/kx_main_save.hpp"
#include "arena/monster_team_data.hpp"
#include "arena/mos_team_arange.hpp"
#include "engine/ui/tweens.hpp"
#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "facility/facility_windows.hpp"
#include "facility/i_money_window.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "text/table/message_manager.hpp"
#include "ui/framework/captured_bg_ux.hpp"
#include "ui/framework/facility_button_windows.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/ui_radio_button.hpp"
#include "ui/message/message_window_utility.hpp"
#include "ui/message/talk_msg_manager.hpp"

namespace kx {
namespace {

using Style = MessageWindow::Style;
using Hide = FieldGUIManager::HideRequestPatturn;
using Pressed = iReceptionMenuWindow::eReceptionMenuPressBtn;
using namespace mos_team_arange;

// Null is allowed. Windows may be unset or may have failed to load, so the states ask this before
// they open or close one.
bool Created(const GUIDelayWindow* window) { return window && window->IsCreateWindow && window->windowPrefabTag; }

// A reference into the save data, so names and team checks follow its present state.
CMonsterTeamData& Teams() { return kx_main::SaveData().MonsterTeam; }

/// A common message with a team's name in its tag.
std::u16string TeamLabel(int message, int tag, int team) {
    // A missing message gives an empty label. For example, tag 1 with team 1 puts the second
    // team's name in place of <string_2>.
    std::u16string text = MessageManager::GetCommonMsgBody(message).value_or(u"");
    text_ops::ReplaceInPlace(text, tag == 0 ? u"<string_1>" : u"<string_2>", Teams().GetTeamName(team));
    return text;
}

}  // namespace

// The reception's menu.

void iReceptionMenuWindow::Describe(engine::Class<iReceptionMenuWindow>& c) {
    c.Base<ShopDelayWindow>();
    c.Operation("PressHighBtn", &iReceptionMenuWindow::PressHighBtn);
    c.Operation("PressLowBtn", &iReceptionMenuWindow::PressLowBtn);
}

// An open window is left as it is, with its labels and press, and false is returned. Otherwise the
// old press is cleared first, so that the poll after opening cannot read the previous choice.
bool iReceptionMenuWindow::Open(eLabelSetting setting) {
    if (IsOpen()) return false;
    pressBtn = eReceptionMenuPressBtn::None;
    ShopDelayWindow::Open(0);
    if (!windowPrefabTag) return true;
    const auto label = [&](int index, std::u16string_view text) {
        if (engine::HasIndex(GetTextList(), index) && GetText(index)) GetText(index)->set_text(text);
    };
    if (setting == eLabelSetting::First) {
        label(HighText, MessageManager::GetCommonMsgBody(kBoutsMessage).value_or(u""));
        label(LowText, MessageManager::GetCommonMsgBody(kOwnTeamMessage).value_or(u""));
    } else {
        // The upper button stands for team 0 and the lower for team 1; UpdateTeamSelect maps the
        // presses back in the same way.
        label(HighText, TeamLabel(kFirstTeamMessage, 0, 0));
        label(LowText, TeamLabel(kSecondTeamMessage, 1, 1));
    }
    return true;
}

// Clears the press, so callers must read PressBtn before they close the window.
bool iReceptionMenuWindow::Close(int move_no) {
    pressBtn = eReceptionMenuPressBtn::None;
    return ShopDelayWindow::Close(move_no);
}

// The rank list.

void iRankListWindow::Describe(engine::Class<iRankListWindow>& c) {
    c.Base<ShopDelayWindow>();
    c.Operation("PressFixBtn", &iRankListWindow::PressFixBtn);
}

// Null until the window is created or when its panel list is too short; the callers test for it.
UIAreaItemPanelRadioButton* iRankListWindow::Panel() const {
    if (!windowPrefabTag || !engine::HasIndex(GetAreaPanelList(), AreaPanel8x1)) return nullptr;
    return GetAreaPanel(AreaPanel8x1).get();
}

// A row number is also a rank number, and a row opens when the rank numbered one higher has been
// won: row 3 asks for a win in rank 4. BL_RANK_G needs no win.
bool iRankListWindow::IsOpenRow(int row) { return row == BL_RANK_G || iBattleLoadReceptionUI::IsVictory(row + 1); }

// Finds the lowest-numbered row that is open. With wins in ranks 4 and 5 only, rows 0 to 2 fail
// and row 3 is returned; with no win at all the result is BL_RANK_G.
int iRankListWindow::DefaultRow() {
    for (int row = 0; row < BL_RANK_G; ++row) {
        if (iBattleLoadReceptionUI::IsVictory(row + 1)) return row;
    }
    return BL_RANK_G;
}

void iRankListWindow::InitList() {
    UIAreaItemPanelRadioButton* panel = Panel();
    if (!panel) return;
    areaItemPanelUtility.SetUIAreaItemPanel(panel);
    panel->ClearTouchInfo();
    // Bounded by the panel and by the rank count, since either may be the shorter and the row also
    // indexes kRankNames.
    for (int row = 0; row < engine::Count(panel->listItems) && row < BL_RANK_NUM; ++row) {
        const Link<UIRadioButton>& item = panel->listItems[static_cast<size_t>(row)];
        if (!item) continue;
        // The row's labels: the rank, as the team's profile names it, and its fee; a won rank, fought again for
        // nothing, shows its third label in place of the fee.
        if (const Link<ListItemTag> tag = item->object().Get<ListItemTag>()) {
            const bool won = iBattleLoadReceptionUI::IsVictory(row);
            const auto label = [&](int index) {
                return engine::HasIndex(tag->textList, index) ? tag->textList[static_cast<size_t>(index)].get()
                                                              : nullptr;
            };
            if (engine::UILabel* name = label(Name)) {
                const std::u16string letter(kRankNames[static_cast<size_t>(row)]);
                // The messages run against the rows: row 0 takes offset BL_RANK_NUM and the last
                // row offset 1. If the text is missing, the rank's letter is used.
                name->set_text(MessageManager::GetCommonMsgBody(kRankTextMessage + BL_RANK_NUM - row, true)
                                   .value_or(u"Rank " + letter));
            }
            if (engine::UILabel* gold = label(Gold)) {
                // The fee is written for a won rank too, but its label is then hidden.
                gold->set_text(engine::ToUtf16(std::to_string(EntryFee(row))) + u" G");
                gold->object().set_active(!won);
            }
            if (engine::UILabel* free = label(Label2)) free->object().set_active(won);
            if (!tag->spriteList.empty() && tag->spriteList[0]) {
                tag->spriteList[0]->spriteName = std::string(won ? ICON_CROWN : std::string_view("_air"));
                tag->spriteList[0]->object().set_active(won);
            }
        }
    }
    const int first = DefaultRow();
    // The default row may lie past the end of a short panel, so it is checked before it is used as
    // an index.
    if (engine::HasIndex(panel->listItems, first))
        panel->activeFirstButton = panel->listItems[static_cast<size_t>(first)];
    panel->SetSelectButton(first);
    // The string is the operation name registered in Describe; the two must stay the same.
    areaItemPanelUtility.SetTwiceTapInvoke(this, "PressFixBtn");
    panel->MoveDescriptionWindow(false);
}

bool iRankListWindow::Open(int move_no) {
    pressBtn = eRankListPressBtn::None;
    // With rank A won, both tweens are put at their end before the base window opens. Each is
    // looked up separately, as the tween list may lack one.
    if (iBattleLoadReceptionUI::IsVictory(BL_RANK_A) && windowPrefabTag) {
        for (const int tween : {WindowNormal, List031_0}) {
            if (engine::HasIndex(GetTweenList(), tween) && GetTween(tween)) GetTween(tween)->SetToEnd();
        }
    }
    const bool opened = ShopDelayWindow::Open(move_no);
    BlinkEnable(true);
    if (Panel()) areaItemPanelUtility.Reset();
    SetEnableAreaPanel();
    // Every opening starts on the default row again, so a choice made before a Close is not
    // carried over.
    if (UIAreaItemPanelRadioButton* panel = Panel()) panel->SetSelectButton(DefaultRow());
    return opened;
}

bool iRankListWindow::Close(int move_no) {
    pressBtn = eRankListPressBtn::None;
    return ShopDelayWindow::Close(move_no);
}

// A closed row is changed in three places: its colour, its collider and its entry in the panel.
// Wins are read afresh on each call.
void iRankListWindow::SetEnableAreaPanel() {
    UIAreaItemPanelRadioButton* panel = Panel();
    if (!panel) return;
    for (int row = 0; row < engine::Count(panel->listItems) && row < BL_RANK_NUM; ++row) {
        const Link<UIRadioButton>& item = panel->listItems[static_cast<size_t>(row)];
        if (!item) continue;
        const bool open = IsOpenRow(row);
        EnableObjectColor(item->object(), open);
        EnableObjectCollider(item->object(), open);
        panel->ListItemEnable(row, open);
    }
}

void iRankListWindow::BlinkEnable(bool sw) {
    // The chosen row blinks while a rank can be chosen; stopped, it keeps the colour of a chosen row, as dark as its
    // blink was when the screen behind a message had been darkened.
    if (const UIAreaItemPanelRadioButton* panel = Panel();
        panel && engine::HasIndex(panel->listItems, panel->selectBtnIndex())) {
        if (UIRadioButton* row = panel->listItems[static_cast<size_t>(panel->selectBtnIndex())].get()) {
            const Link<engine::TweenColor>& blink = row->targetTweenColor;
            if (blink) blink->set_enabled(sw);
            // The colour is the tween's start colour, or the row's own stored one when it has no
            // tween.
            if (!sw && row->target) row->SetColor(blink ? blink->from : row->trueColor.from);
        }
    }
    // And so does the fix button's background, which stops on its tween's last colour.
    const Link<UIButtonInvoke> fix = windowPrefabTag ? GetInvoke(FixBtn) : nullptr;
    const Link<engine::Object> background = fix ? fix->object().Find(FIX_BTN_BG_OBJ) : nullptr;
    if (const Link<engine::TweenColor> tween = background ? background->Get<engine::TweenColor>() : nullptr) {
        // Disabled before the end colour is written, so that the tween does not go on changing it.
        tween->set_enabled(sw);
        if (!sw) tween->set_color(tween->to);
    }
}

// The argument affects the blinking alone. Which rows can be chosen still depends on the wins,
// even when this is called with false.
void iRankListWindow::SetEnable(bool enable) {
    SetEnableAreaPanel();
    BlinkEnable(enable);
}

// Gives -1 without a panel; UpdateMain checks for that before it uses the row as a rank.
int iRankListWindow::GetPressRadioBtn() const {
    const UIAreaItemPanelRadioButton* panel = Panel();
    return panel ? panel->selectBtnIndex() : -1;
}

// Any missing link on the way to the label, from the panel down to its first text, gives an empty
// string.
std::u16string iRankListWindow::GetPressRadioBtnLabelName() const {
    const UIAreaItemPanelRadioButton* panel = Panel();
    const int row = panel ? panel->selectBtnIndex() : -1;
    if (!panel || !engine::HasIndex(panel->listItems, row) || !panel->listItems[static_cast<size_t>(row)]) return {};
    const Link<ListItemTag> tag = panel->listItems[static_cast<size_t>(row)]->object().Get<ListItemTag>();
    return tag && !tag->textList.empty() && tag->textList[0] ? tag->textList[0]->text() : std::u16string();
}

// The rank list's steps.

void CtrlRankList::Init() {
    // Needed before each use: a finished run stays in Term, where the next Update would return
    // true at once.
    mStatus = Status::Init;
    meStep = eStep::Init;
}

// The states listed are those that wait on a message box. UpdateMain, where the list takes the
// input, falls under the default.
bool CtrlRankList::CanOpenQuitDialog() const {
    switch (mStatus) {
        case Status::Start:
        case Status::WinFinishedMessage:
        case Status::OtherRankMessage:
        case Status::FreeMessage:
        case Status::ConfirmMessage:
        case Status::CancelMessage:
        case Status::UpdateOk: return true;
        default: return false;
    }
}

// The false call is also reached when nothing was darkened, for instance after the list was left
// by its close button.
void CtrlRankList::ColorChangeDarkness(bool sw) {
    if (sw) {
        MessageWindowUtility::FadeBg(false, &colorChanger);
    } else {
        colorChanger.Revert();
    }
}

// Shows one message over several passes and always returns false, so that a state can return it
// directly as "not finished". It expects meStep to be Init on entry. The answer callback runs
// once, when the box is done, and both acts on the reply and names the next state; a message
// without a question counts as yes.
bool CtrlRankList::Message(int offset, bool question, const std::function<Status(bool yes)>& answer) {
    if (meStep == eStep::Init) {
        piBLRUI.SetMessage(offset);
        meStep = eStep::Update;
    }
    if (meStep == eStep::Update) {
        if (!piBLRUI.RunMessage(question)) return false;
        mNextStatus =
            answer(MessageWindowUtility::GetMessageBoxResult() == MessageWindowUtility::InputResult::Yes || !question);
        // The state changes one pass after the answer, since the Term step below is not reached in
        // this call.
        meStep = eStep::Term;
        return false;
    }
    // Back to Init before the state changes, so that one message state can follow another, as
    // GOLD_SHORT does after the fee question.
    meStep = eStep::Init;
    mStatus = mNextStatus;
    return false;
}

bool CtrlRankList::Update() {
    // Init and End go on at once; the other steps end the frame.
    for (int guard = 0; guard < 4; ++guard) {
        const Status before = mStatus;
        const bool ended = Step();
        if (ended) return true;
        // Init runs on into Start, and End into Term, within a single call. A message that leads
        // to End still stops here, because the state before the step was the message's own.
        if (!(before == Status::Init || before == Status::End) || mStatus == before) return false;
    }
    return false;
}

bool CtrlRankList::Step() {
    iRankListWindow* list = piBLRUI.rankListWindow.get();
    iCloseBtnWindow* close = piBLRUI.closeBtn.get();
    iMoneyWindow* money = piBLRUI.moneyWindow.get();
    const auto closeList = [&] {
        if (Created(list)) list->Close();
    };
    switch (mStatus) {
        case Status::Init:
            if (Created(list)) list->InitList();
            meStep = eStep::Init;
            mStatus = Status::Start;
            return false;
        case Status::Start:
            return Message(iBattleLoadReceptionUI::RANK_SELECT, false, [](bool) { return Status::InitMain; });
        case Status::InitMain:
            if (Created(money)) {
                money->SetAutoFlg(false);
                // This state is entered again when the player goes back to the list, and the
                // reception has usually opened the money window before.
                if (!money->IsOpen()) money->Open();
            }
            if (Created(close)) close->Open();
            if (Created(list)) list->Open();
            mStatus = Status::UpdateMain;
            return false;
        case Status::UpdateMain:
            if (close && close->IsPressCloseBtn()) {
                // The lock covers the gap until TermMain, which gives it back on the next pass, so
                // that no second press gets in between.
                piBLRUI.TakeLock(LOCK_NAME);
                closeList();
                // CancelMessage is shared by several ways out; each stores the text it wants here
                // first.
                mCancelMessage = iBattleLoadReceptionUI::CANCEL_RANK_F_A;
                mNextStatus = Status::CancelMessage;
                mStatus = Status::TermMain;
                return false;
            }
            if (!list || list->PressBtn() != iRankListWindow::eRankListPressBtn::Fix) return false;
            // A row outside the ranks (no panel) cannot be fought: the list stays.
            if (list->GetPressRadioBtn() < 0 || list->GetPressRadioBtn() >= BL_RANK_NUM ||
                !iRankListWindow::IsOpenRow(list->GetPressRadioBtn())) {
                // Close and Open both clear the press, so the next pass does not find the same Fix
                // again. Open also returns to the default row.
                list->PressFixBtn();
                list->Close();
                list->Open();
                return false;
            }
            piBLRUI.TakeLock(LOCK_NAME);
            // Copied out of the list, because the messages, the fee and the final decision need it
            // after the list has closed.
            mSelectButton = list->GetPressRadioBtn();
            if (iBattleLoadReceptionUI::IsVictory(mSelectButton)) {
                mNextStatus = Status::WinFinishedMessage;
                // A won rank goes through FreeMessage to TermOk and never enters InitOk, so no
                // money is taken.
                mConfirmPayMoney = 0;
            } else {
                mNextStatus = Status::ConfirmMessage;
                mConfirmPayMoney = EntryFee(mSelectButton);
            }
            ColorChangeDarkness(true);
            mStatus = Status::TermMain;
            return false;
        case Status::TermMain:
            piBLRUI.GiveLock(LOCK_NAME);
            // The list stays visible behind the question, with its blinking stopped; it closes
            // later, according to the answer. After a cancel it has been closed already.
            if (Created(list)) list->SetEnable(false);
            if (Created(close)) close->Close();
            mStatus = mNextStatus;
            meStep = eStep::Init;
            return false;
        case Status::SetConfirm: mStatus = Status::ConfirmMessage; return false;
        case Status::WinFinishedMessage: {
            const bool before = piBLRUI.GetMessageMode() == iBattleLoadReceptionUI::eMessageMode::RankS_Before;
            // Message moves meStep on, so the tag is set once, before the box first appears.
            if (meStep == eStep::Init)
                MessageWindowUtility::SetTagString(0, kRankNames[static_cast<size_t>(mSelectButton)]);
            return Message(before ? iBattleLoadReceptionUI::CONFIRM_RANK_WON : iBattleLoadReceptionUI::CONFIRM_RANK,
                           true, [&](bool yes) {
                               // Runs for both answers. A no goes back to InitMain with the screen
                               // bright again and nothing decided.
                               ColorChangeDarkness(false);
                               if (!yes) return Status::InitMain;
                               closeList();
                               return Status::FreeMessage;
                           });
        }
        case Status::OtherRankMessage:
            // Yes means choosing another rank; InitMain opens the list again, which the fee
            // question had closed.
            return Message(iBattleLoadReceptionUI::GOLD_SHORT, true, [&](bool yes) {
                if (yes) return Status::InitMain;
                mCancelMessage = iBattleLoadReceptionUI::CANCEL161;
                return Status::CancelMessage;
            });
        case Status::FreeMessage:
            return Message(iBattleLoadReceptionUI::RETS_GO_FREE, false, [](bool) { return Status::TermOk; });
        case Status::ConfirmMessage:
            if (meStep == eStep::Init) {
                MessageWindowUtility::SetTagString(0, kRankNames[static_cast<size_t>(mSelectButton)]);
                MessageWindowUtility::SetTagValue(0, mConfirmPayMoney);
            }
            return Message(iBattleLoadReceptionUI::CONFIRM_RANK_GOLD, true, [&](bool yes) {
                // The list closes and the screen brightens whichever answer is given; a no here
                // leaves the reception's list for good instead of returning to it.
                closeList();
                ColorChangeDarkness(false);
                if (!yes) {
                    mCancelMessage = iBattleLoadReceptionUI::CANCEL151;
                    return Status::CancelMessage;
                }
                // Money equal to the fee is enough: with a fee of 100, 100 goes on to InitOk and
                // 99 to OtherRankMessage. Nothing has been taken yet at this point.
                return kx_main::SaveData().UserData.Money() < mConfirmPayMoney ? Status::OtherRankMessage
                                                                               : Status::InitOk;
            });
        case Status::CancelMessage: return Message(mCancelMessage, false, [](bool) { return Status::End; });
        case Status::InitOk: {
            CUserData& party = kx_main::SaveData().UserData;
            // ConfirmMessage lets a player in only when the money covers the fee, so the
            // subtraction cannot go below zero. The window is refreshed by hand afterwards.
            party.set_Money(party.Money() - mConfirmPayMoney);
            if (Created(money)) money->SetDispMoney();
            mStatus = Status::UpdateOk;
            return false;
        }
        case Status::UpdateOk:
            return Message(iBattleLoadReceptionUI::RETS_GO_PAY, false, [](bool) { return Status::TermOk; });
        case Status::TermOk:
            // The paid and free paths meet here. Cancelling goes straight to End and so decides no
            // fight.
            DecideBtlLoad(mSelectButton, piBLRUI.TeamId());
            mStatus = Status::End;
            return false;
        case Status::End:
            closeList();
            mStatus = Status::Term;
            return false;
        case Status::Term: ColorChangeDarkness(false); return true;
    }
    return false;
}

// The reception.

void iBattleLoadReceptionUI::Describe(engine::Class<iBattleLoadReceptionUI>& c) {
    c.Base<StateFieldFlowBase>();
    c.Field("closeBtn", &iBattleLoadReceptionUI::closeBtn);
    c.Field("moneyWindow", &iBattleLoadReceptionUI::moneyWindow);
    c.Field("menuWindow", &iBattleLoadReceptionUI::menuWindow);
    c.Field("rankListWindow", &iBattleLoadReceptionUI::rankListWindow);
    c.Operation("OnClickPhysicalBackButton", &iBattleLoadReceptionUI::OnClickPhysicalBackButton);
}

bool iBattleLoadReceptionUI::IsVictory(int rank) { return mos_team_arange::IsVictory(rank); }

// Besides choosing the next state, a refusal sets the message number, which InitTeamCannotFight
// relies on: that state fills in only the team's name.
eBLRUIStatus iBattleLoadReceptionUI::CanFightCheck(int team, eBattleMode mode) {
    if (Teams().EnableCallTeam(team))
        return mode == eBattleMode::MyTeamBattle ? Status::InitPartyReadyMes : Status::InitRankSelect;
    SetMessage(CANNOT_FIGHT_F_B);
    return Status::InitTeamCannotFight;
}

// One dead member is enough. An empty party gives false.
bool iBattleLoadReceptionUI::IsDeadInParty() {
    const int members = GUIUtility::GetCurrentPartyPlayerNum();
    for (int order = 0; order < members; ++order) {
        if (GUIUtility::IsPlayerIndexDead(order)) return true;
    }
    return false;
}

void iBattleLoadReceptionUI::OnClickPhysicalBackButton() { UIDebug::Log("Press Physical BackButton."); }

bool iBattleLoadReceptionUI::CanOpenQuitDialog() {
    if (closeBtn && (closeBtn->IsOpen() || closeBtn->IsMove())) return false;
    const bool beforeClose = static_cast<int>(currentStatus) < static_cast<int>(Status::Close);
    // During the rank choice the outer state stays the same throughout, so the inner machine is
    // asked as well.
    if (currentStatus == Status::UpdateRankSelect) return beforeClose && ctrlRanlList.CanOpenQuitDialog();
    return beforeClose;
}

void iBattleLoadReceptionUI::InitPhysicalButtonManager() { engine::UICamera::PushInterface(this); }
void iBattleLoadReceptionUI::TermPhysicalButtonManager() { engine::UICamera::PopInterface(this); }

void iBattleLoadReceptionUI::Go(Status next) { SetNextStatus(next); }

// Each lock is also noted in heldLocks, so that OnDestroyInner can release whatever is still held.
void iBattleLoadReceptionUI::TakeLock(std::string_view name) {
    engine::UICamera::LockInput(name);
    heldLocks.emplace_back(name);
}

// A name that is not held is ignored, so a release cannot undo a lock this object did not take. A
// name taken twice needs two releases.
void iBattleLoadReceptionUI::GiveLock(std::string_view name) {
    const auto held = std::ranges::find(heldLocks, name);
    if (held == heldLocks.end()) return;
    // The name is used again after this erase, so it must not be a view into heldLocks itself;
    // OnDestroyInner passes a copy for that reason.
    heldLocks.erase(held);
    engine::UICamera::UnlockInput(name);
}

// The flag makes the lock pass to the base once, however often it is asked for, and lets
// UnlockInputFieldFlow be called on any path, locked or not.
void iBattleLoadReceptionUI::LockInputFieldFlow() {
    if (std::exchange(flowLocked, true)) return;
    StateFieldFlowBase::LockInputFieldFlow();
}

void iBattleLoadReceptionUI::UnlockInputFieldFlow() {
    if (!std::exchange(flowLocked, false)) return;
    StateFieldFlowBase::UnlockInputFieldFlow();
}

void iBattleLoadReceptionUI::OnDestroyInner() {
    StateFieldFlowBase::OnDestroyInner();
    // With the flag down there is nothing left to give back. OnStart raises it before it takes
    // anything of the field.
    if (!updateStatus) return;
    // Gone with its scene before its own end: what it took of the field is given back.
    UnlockInputFieldFlow();
    while (!heldLocks.empty()) GiveLock(std::string(heldLocks.back()));
    ctrlRanlList.ColorChangeDarkness(false);
    if (const auto hub = FieldGUIManager::Get()) hub->RestoreRequest(Hide::HideAll);
    if (App::captureUx) App::captureUx->Disable();
    TalkMsgManager::Exit();
    End();
}

void iBattleLoadReceptionUI::OnCreate() {
    InitInstance(this);
    // The greeting's check uses this team before the player has had a chance to pick one.
    mTeamId = 0;
}

void iBattleLoadReceptionUI::OnStart() {
    currentStatus = Status::Init;
    updateStatus = true;
    if (const auto hub = FieldGUIManager::Get()) hub->HideRequest(Hide::HideAll);
    // Read once at the start: the win in rank S picks the base of the message numbers, and later
    // also which question a won rank gets.
    const bool sWon = IsVictory(BL_RANK_S);
    mMessageMode = sWon ? eMessageMode::RankS_After : eMessageMode::RankS_Before;
    mMsgBaseNo = sWon ? BTLLOAD_MES_NO_SCLEAR : BTLLOAD_MES_NO;
    TalkMsgManager::Init(TalkMsgManager::PlaceID::Shop);
}

// Call it in each pass until it returns true, with the number set beforehand through SetMessage. A
// question's answer is then read from GetMessageBoxResult.
bool iBattleLoadReceptionUI::RunMessage(bool question, bool play_close_se) {
    // A box that waits for a tap shows the read-on arrow, so that the tap is not given again to the list or menu that
    // comes after it.
    return MessageWindowUtility::MessageBox(mMsgNo, false, question ? Style::MessageWithSelect2 : Style::MessageClick,
                                            Style::None, MessageWindow::Position::Upper, !question, true,
                                            play_close_se);
}

// Entries may be null, so each loop over them tests first.
std::array<GUIDelayWindow*, 4> iBattleLoadReceptionUI::Windows() const {
    return {closeBtn.get(), moneyWindow.get(), menuWindow.get(), rankListWindow.get()};
}

void iBattleLoadReceptionUI::OpenChoice(int offset, iReceptionMenuWindow::eLabelSetting labels) {
    SetMessage(offset);
    if (Created(menuWindow.get())) menuWindow->Open(labels);
    if (Created(closeBtn.get())) closeBtn->Open();
    // Opened as a plain message without waiting for an answer, since the menu window supplies the
    // choice. It stays up until TermMenuSelect closes it.
    MessageWindowUtility::Open(mMsgNo, Style::Message, MessageWindow::Position::Upper, false, false);
}

void iBattleLoadReceptionUI::UpdateStatus() {
    const auto yes = [] {
        return MessageWindowUtility::GetMessageBoxResult() == MessageWindowUtility::InputResult::Yes;
    };
    const auto teamOrCheck = [&] {
        // The team choice appears once rank B is won; until then team 0 is taken and checked
        // directly.
        if (IsVictory(BL_RANK_B)) return Status::InitTeamSelect;
        mTeamId = 0;
        return CanFightCheck(0, mBattleMode);
    };
    switch (currentStatus) {
        case Status::Init:
            InitPhysicalButtonManager();
            Begin();
            LockInputFieldFlow();
            if (App::captureUx) App::captureUx->Enable();
            Go(Status::Load);
            break;
        case Status::Load:
            for (GUIDelayWindow* window : Windows()) {
                if (window) window->Load();
            }
            Go(Status::Create);
            break;
        case Status::Create: {
            bool waiting = false, failed = false;
            for (GUIDelayWindow* window : Windows()) {
                if (!window) continue;
                // A failed window is not waited for, but the others are: with three loaded and one
                // failed, waiting is false and failed is true, and the reception closes. A null
                // window counts as neither.
                waiting = waiting || (!window->IsLoaded() && !window->IsLoadFailed());
                failed = failed || window->IsLoadFailed();
            }
            if (waiting) break;
            for (GUIDelayWindow* window : Windows()) {
                // Also done when another window failed; Close and Destroy then finish those that
                // were created.
                if (window && window->IsLoaded() && !window->IsCreateWindow) window->CreateStart();
            }
            // A reception short of a window closes with no choice rather than wait for ever.
            if (failed) {
                // InitBegin normally gives the field lock back, and this path skips it.
                UnlockInputFieldFlow();
                Go(Status::Close);
                break;
            }
            Go(Status::InitBegin);
            break;
        }
        case Status::InitBegin:
            if (Created(moneyWindow.get())) moneyWindow->Open();
            SetMessage(INTRO);
            UnlockInputFieldFlow();
            Go(Status::UpdateBegin);
            break;
        case Status::UpdateBegin:
            if (!MessageWindowUtility::MessageBox(mMsgNo, false, Style::MessageClick, Style::None,
                                                  MessageWindow::Position::Upper, true, true, false))
                break;
            // The full menu needs a win in rank F. Before that the player is only asked about a
            // ranked fight, provided that team 0 can be called.
            if (IsVictory(BL_RANK_F)) {
                nxtBLRStatus = Status::InitMenuSelect;
            } else if (Teams().EnableCallTeam(mTeamId)) {
                nxtBLRStatus = Status::InitRankFBeforeMes;
            } else {
                SetMessage(CANNOT_FIGHT_F_B);
                nxtBLRStatus = Status::InitTeamCannotFight;
            }
            Go(Status::TermBegin);
            break;
        case Status::TermBegin:
        case Status::TermRankFBeforeMes:
        case Status::TermPartyReadyMes: Go(nxtBLRStatus); break;
        case Status::InitRankFBeforeMes:
            SetMessage(WHAT_RANK_F_BEFORE);
            Go(Status::UpdateRankFBeforeMes);
            break;
        case Status::UpdateRankFBeforeMes:
            if (!RunMessage(true)) break;
            if (yes()) {
                mBattleMode = eBattleMode::BattleLoad;
                mTeamId = 0;
                // Overwrites the message number if the team cannot fight, so it must run after the
                // reply has been read.
                nxtBLRStatus = CanFightCheck(0, eBattleMode::BattleLoad);
            } else {
                mFinMode = eFinMode::ComeAgain;
                nxtBLRStatus = Status::InitFin;
            }
            Go(Status::TermRankFBeforeMes);
            break;
        case Status::InitMenuSelect:
            OpenChoice(WHAT_RANK_F_AFTER, iReceptionMenuWindow::eLabelSetting::First);
            Go(Status::UpdateMenuSelect);
            break;
        case Status::UpdateMenuSelect: {
            const Pressed pressed = menuWindow ? menuWindow->PressBtn() : Pressed::None;
            // The close button comes first, so it wins over a menu press seen in the same pass.
            if (closeBtn && closeBtn->IsPressCloseBtn()) {
                mFinMode = eFinMode::Cancel;
                nxtBLRStatus = Status::InitFin;
            } else if (pressed == Pressed::High) {
                mBattleMode = eBattleMode::BattleLoad;
                nxtBLRStatus = teamOrCheck();
            } else if (pressed == Pressed::Low) {
                mBattleMode = eBattleMode::MyTeamBattle;
                // The player's own party fights in this mode, so a dead member refuses it before
                // any team is looked at.
                nxtBLRStatus = IsDeadInParty() ? Status::InitPartyCannotFight : teamOrCheck();
            } else {
                break;
            }
            // Held until TermMenuSelect, one pass later, so that nothing else is pressed while the
            // windows are still open.
            TakeLock(object().name);
            Go(Status::TermMenuSelect);
            break;
        }
        case Status::TermMenuSelect:
            GiveLock(object().name);
            if (Created(menuWindow.get())) menuWindow->Close();
            if (Created(closeBtn.get())) closeBtn->Close();
            MessageWindowUtility::Close(true);
            Go(nxtBLRStatus);
            break;
        case Status::InitTeamSelect:
            OpenChoice(mBattleMode == eBattleMode::BattleLoad ? WHICH_TEAM_ENTRY : WHICH_TEAM_MATCH,
                       iReceptionMenuWindow::eLabelSetting::Team);
            Go(Status::UpdateTeamSelect);
            break;
        case Status::UpdateTeamSelect: {
            const Pressed pressed = menuWindow ? menuWindow->PressBtn() : Pressed::None;
            if (closeBtn && closeBtn->IsPressCloseBtn()) {
                mFinMode = eFinMode::Cancel;
                nxtBLRStatus = Status::InitFin;
            } else if (pressed == Pressed::High || pressed == Pressed::Low) {
                mTeamId = pressed == Pressed::High ? 0 : 1;
                nxtBLRStatus = CanFightCheck(mTeamId, mBattleMode);
            } else {
                break;
            }
            TakeLock(object().name);
            // Both choices use the same menu, close button and lock, so the menu's own Term state
            // cleans up after this one too.
            Go(Status::TermMenuSelect);
            break;
        }
        case Status::TermTeamSelect: Go(nxtBLRStatus); break;
        case Status::InitRankSelect:
            // Rewinds the inner machine, which may still stand at the end of an earlier run.
            ctrlRanlList.Init();
            Go(Status::UpdateRankSelect);
            break;
        case Status::UpdateRankSelect:
            if (ctrlRanlList.Update()) Go(Status::TermRankSelect);
            break;
        case Status::TermRankSelect:
        case Status::TermPartyFight:
        case Status::TermTeamCannotFight:
        case Status::TermPartyCannotFight:
        case Status::TermFin:
            // These endings all lead to Close, but only an accepted match against the party
            // settles a fight here; a ranked one was settled inside CtrlRankList.
            if (currentStatus == Status::TermPartyFight) DecideMyTeamBtl(mTeamId);
            Go(Status::Close);
            break;
        case Status::InitPartyReadyMes:
            // With two teams to choose from, the question names the chosen one; otherwise it needs
            // no tag.
            if (IsVictory(BL_RANK_B)) {
                MessageWindowUtility::SetTagString(0, Teams().GetTeamName(mTeamId));
                SetMessage(READY_MATCH_SELECT);
            } else {
                SetMessage(READY_MATCH_TEAM1);
            }
            Go(Status::UpdatePartyReadyMes);
            break;
        case Status::UpdatePartyReadyMes:
            if (!RunMessage(true)) break;
            if (yes()) {
                nxtBLRStatus = Status::InitPartyFight;
            } else {
                mFinMode = eFinMode::Cancel;
                nxtBLRStatus = Status::InitFin;
            }
            Go(Status::TermPartyReadyMes);
            break;
        case Status::InitPartyFight:
            SetMessage(RETS_GO_TEAM_MATCH);
            Go(Status::UpdatePartyFight);
            break;
        case Status::InitTeamCannotFight:
            // Adds just the name; the message number was set where the team was refused.
            MessageWindowUtility::SetTagString(0, Teams().GetTeamName(mTeamId));
            Go(Status::UpdateTeamCannotFight);
            break;
        case Status::InitPartyCannotFight:
            SetMessage(BUT_DIED);
            Go(Status::UpdatePartyCannotFight);
            break;
        case Status::InitFin:
            if (Created(moneyWindow.get())) moneyWindow->Close();
            if (Created(closeBtn.get())) closeBtn->Close();
            // ComeAgain is set only when the first ranked invitation is declined; the other
            // refusals and the close button use Cancel.
            SetMessage(mFinMode == eFinMode::ComeAgain ? CANCEL_RANK_F_A : CANCEL_RANK_F_B);
            Go(Status::UpdateFin);
            break;
        case Status::UpdatePartyFight:
        case Status::UpdateTeamCannotFight:
        case Status::UpdatePartyCannotFight:
        case Status::UpdateFin:
            if (!RunMessage(false)) break;
            // Depends on each of these Update states having its Term state directly after it in
            // the enum: UpdateFin plus 1 must be TermFin. A state inserted between them would
            // break this.
            Go(static_cast<Status>(static_cast<int>(currentStatus) + 1));
            break;
        case Status::Close:
            // Reached from InitFin with these windows already closing, and from a failed load
            // where some were never created.
            if (Created(moneyWindow.get())) moneyWindow->Close();
            if (Created(closeBtn.get())) closeBtn->Close();
            MessageWindowUtility::Close(true);
            Go(Status::Destroy);
            break;
        case Status::Destroy: {
            // The windows may only be finished when all four have stopped moving.
            if ((closeBtn && closeBtn->IsMove()) || (moneyWindow && moneyWindow->IsMove()) ||
                (menuWindow && menuWindow->IsMove()) || (rankListWindow && rankListWindow->IsMove()))
                break;
            for (GUIDelayWindow* window : Windows()) {
                if (window && window->IsCreateWindow) window->TweenFinished();
            }
            Go(Status::Term);
            break;
        }
        case Status::Term:
            facility_windows::CloseTalkScreen(*this);
            // End and the pop below match the Begin and push made in Init.
            End();
            TermPhysicalButtonManager();
            break;
        case Status::None: break;
    }
    // Reached by every case, including those that broke off to wait and asked for no new state.
    ChangeNextStatus();
}

}  // namespace kx
