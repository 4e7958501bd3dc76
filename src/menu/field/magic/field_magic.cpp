/*
 * Runs the field menu's spell screen as a state machine kept in step with the command menu.
 * UpdateStatus runs the current state's step, and touches and steps choose the next state with
 * SetNextStatus. Going into WaitSyncFlow holds the screen until the command menu is at the key
 * named by GetTargetActiveKey, and BranchFlow then goes on to latestAction, so latestAction must
 * be set beforehand. Spells that end the screen, and Recall's chosen place, pass through
 * SyncDeside, which reads the engine's result.
 */
#include "menu/field/magic/field_magic.hpp"

#include "app/scene/kx_scene.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/present/btl_message.hpp"
#include "battle/ui/battle_list_result.hpp"
#include "battle/ui/battle_player_command.hpp"
#include "menu/field/field_menu_command.hpp"
#include "menu/field/magic/field_magc_recall_window.hpp"
#include "menu/field/magic/field_magic_top_window.hpp"
#include "menu/field/strategy/menu_parts.hpp"
#include "menu/field/tool/field_menu_party_select_window.hpp"
#include "menu/legacy/fieldcmd/normal_cmd_state.hpp"
#include "menu/legacy/fldcmd_tactics.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menu_parts_ctrl_if.hpp"
#include "menu/legacy/normal_cmd.hpp"
#include "sound/se/snd_mngr.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/ui_radio_button.hpp"

namespace kx {
namespace {

using Status = FieldMagicStatus;
using Main = FieldMenuCommand::Main;
using Sub = FieldMenuCommand::Sub;
using namespace menu_parts;

// Compared with the engine's result of a whistle in SyncDesideProc: 2 leads back to the spells by
// way of the message, 1 ends the screen.
constexpr int kWhistleNothing = 2, kWhistleCalled = 1;

// Both conditions are needed: after CreateStart the instance may not be there until a later frame,
// and the steps that fill a window must wait for it.
bool Created(const GUIDelayWindow* window) { return window && window->IsCreateWindow && window->windowInstance; }
// A window that was not assigned counts as failed. This keeps the loading states from waiting for
// it forever, and lets them use the pointer once this test is passed.
bool Failed(const GUIWindow* window) { return !window || window->IsLoadFailed(); }

void SlideAndDestroy(GUIDelayWindow* window) {
    if (window && window->IsCreateWindow) window->MoveWindowAndDestroy();
}

void PlayConfirm() {
    const kxCScene* const scene = kx_menu::GetCmdEnvInfo().GetScene();
    if (!scene) return;
    // Without a scene, or with a sound bank that reports an error, the confirmation is silent and
    // the decision still goes on.
    if (const SND_ID bank = scene->GetSeBattleID(); !snd_def::SND_CHK_ERR(bank))
        snd_mngr::sndSePlay(bank, FieldMagic::kConfirmSound);
}

// What the engine did, which can differ from useMagicId: a refused Recall is reported as
// RECALL_FAILURE or RECALL_FAILURE_DEMO.
int EngineAction() { return normal_cmd::spell_action_id(); }
int EngineResult() { return static_cast<int>(normal_cmd::state().spell_action_result); }

}  // namespace

void FieldMagic::Describe(engine::Class<FieldMagic>& c) {
    c.Base<StateFieldFlowBase>();
    c.Field("magicRecallWindow", &FieldMagic::magicRecallWindow);
    c.Field("panelTop", &FieldMagic::panelTop);
    c.Field("partySelect", &FieldMagic::partySelect);
    c.Operation("ToUseMagic", &FieldMagic::ToUseMagic);
    c.Operation("ToUseMagicWithSide", &FieldMagic::ToUseMagicWithSide);
    c.Operation("ToMagicRecall", &FieldMagic::ToMagicRecall);
    // DecideRecall sends this operation by its name, so the two strings must stay the same.
    c.Operation("ToDecideMagicRecallLocation", &FieldMagic::ToDecideMagicRecallLocation);
}

void FieldMagic::OnCreate() {
    InitInstance(this);
    currentStatus = Status::None;
}

void FieldMagic::StartMenu() {
    RegisterFlow(*this, "kx::FieldMagic");
    Begin();
}

void FieldMagic::Begin() {
    StateFieldFlowBase::Begin();
    // Input stays locked while the windows load. BeginProc releases it when the screen is up, and
    // LeaveUnshown when the screen cannot be shown.
    LockInputFieldFlow();
    IsReady = false;
    // The Recall window is not among these; ToMagicRecall loads it the first time it is wanted.
    LoadWindows(*this, {panelTop.get(), partySelect.get()});
    StartStatusFromInit();
    EnableUIPanel(true);
}

void FieldMagic::End() { StateFieldFlowBase::End(); }

// Starts the windows on their way out. IsQuitEnd turns true once none of them has IsCreateWindow
// set, and a window that does not exist counts as gone.
void FieldMagic::Quit() {
    ForceResetScreenBrightness();
    SlideAndDestroy(panelTop.get());
    DropRecallWindow();
    SlideAndDestroy(partySelect.get());
}

bool FieldMagic::IsQuitEnd() {
    return (!panelTop || !panelTop->IsCreateWindow) && (!magicRecallWindow || !magicRecallWindow->IsCreateWindow) &&
           (!partySelect || !partySelect->IsCreateWindow);
}

void FieldMagic::DropRecallWindow() {
    if (!RecallShown()) return;
    // The callback is taken away before the window slides out, so a tap during the movement can no
    // longer decide a place.
    magicRecallWindow->SetDecideRecallDelegate({});
    magicRecallWindow->MoveWindowAndDestroy();
}

bool FieldMagic::RecallShown() const { return magicRecallWindow && magicRecallWindow->IsCreateWindow; }

void FieldMagic::BringInBack(int) { Slide(panelTop.get(), true); }

std::string FieldMagic::GetTargetActiveKey() {
    // The target key is awaited just while latestAction is UseMagicTargetSelect. For the other
    // actions, messages and refusals included, the screen waits for the command menu to be back at
    // the spells.
    return std::string(latestAction == Status::UseMagicTargetSelect ? kTargetKey : kSpellKey);
}

bool FieldMagic::IsKeyReady(std::string_view key) {
    const CMenuPartsCtrlIF* const control = kx_menu::GetMenuCtrlIF();
    return control && WaitFlowSync(key) && control->IsActiveKeyReadyToUse(key);
}

// ---- The command menu ----

void FieldMagic::SendDecision(int objectIndex, int toOrderIndex) {
    // The spell and its place or target travel as plain numbers. objectIndex is the spell when
    // casting but the place's list index when Recall is decided, and fromOrderIndex is the
    // selected tab, the caster.
    FieldMenuCommand* const bridge = FieldMenuCommand::Get();
    if (!bridge) return;
    MCParam param{};
    param.type = MCParam::MCType::Action;
    param.mainCmd = Main::Magic;
    param.fromOrderIndex = selectedTab;
    param.subCmd = Sub::Use;
    param.objectIndex = objectIndex;
    param.toOrderIndex = toOrderIndex;
    bridge->SendBtnCmdOK2(param);
}

void FieldMagic::BranchFlow() {
    switch (latestAction) {
        case Status::UseMagic:
            // The spell is sent here, after the command menu has reached the spell key, and not at
            // the tap itself. UseMagicProc therefore finds the decision already made and deals
            // with what follows it.
            SendDecision(useMagicId, 0);
            SetNextStatus(Status::UseMagic);
            break;
        case Status::DisableRecall:
            if (panelTop) {
                panelTop->TwichInfoClear();
                panelTop->SetEnable(true, true);
            }
            SetNextStatus(Status::WaitCommand);
            break;
        // The other actions are themselves the state to go to: latestAction of DispMessage, for
        // example, makes DispMessage the next state.
        default: SetNextStatus(latestAction); break;
    }
}

// ---- Casting ----

void FieldMagic::ToUseMagic() {
    // Taps count in WaitCommand alone, and useMagicId must already hold the chosen spell. Nothing
    // is sent yet; WaitSyncFlow leads to BranchFlow, which sends it.
    if (currentStatus != Status::WaitCommand || !panelTop) return;
    if (useMagicId == RECALL && fldcmd_tactics::check_recall_ability(RECALL, 0) < 1) {
        // Nowhere to go: the list takes no touch until the command menu is back at the spells.
        panelTop->SetEnable(false, true);
        latestAction = Status::DisableRecall;
    } else {
        panelTop->SetEnable(false, false);
        // A spell with a party target plays its sound when the target is decided, and Recall when
        // the place is, so neither plays it here as well.
        if (!GUIUtility::IsNeedTargetPartyPlayer(useMagicId) && useMagicId != WHITLE && useMagicId != RECALL)
            PlayConfirm();
        if (FieldCharacterTab* tabs = Tabs()) tabs->DisableAndDarknessCharacterTab();
        latestAction = Status::UseMagic;
    }
    SetNextStatus(Status::WaitSyncFlow);
}

void FieldMagic::LeaveForResult() {
    if (FieldCharacterTab* tabs = Tabs()) tabs->SetOutCloseOutBackClose();
    DownScreenBrightness();
    if (panelTop) panelTop->StopAnimation(false);
}

// Follows up a sent spell in one of three ways: a target window for spells aimed at a party
// member, SyncDeside or the Recall window for the travelling and whistling kinds, and the result
// message for the rest. It may run in several frames while the target window is being made, so the
// steps before the early return have to bear repeating.
void FieldMagic::UseMagicProc() {
    latestAction = Status::UseMagic;
    if (GUIUtility::IsNeedTargetPartyPlayer(useMagicId) && partySelect) {
        if (!partySelect->IsCreateWindow) partySelect->CreateStart();
        if (!Created(partySelect.get())) return;  // made in the next frame; the state stays
        partySelect->Init();
        // This also switches GetTargetActiveKey to the target key, so it is set once the window
        // can really be shown.
        latestAction = Status::UseMagicTargetSelect;
        if (panelTop) {
            panelTop->MoveWindowImmediate(false);
            panelTop->ShowWhat(false);
            panelTop->ShowHow(false);
            panelTop->ShowWho(false);
        }
        partySelect->SetDecidePartyMemberMethod({this, &FieldMagic::ToUseMagicWithSide});
        partySelect->SetAction(BattleCommand::Spell, useMagicId, 0);
        partySelect->MoveWindow(true);
        SetNextStatus(Status::UseMagicTargetSelect);
        return;
    }
    switch (useMagicId) {
        case WHITLE:
        case EGRESS:
        case REPEL:
        case SINOBIBASIRI:
            LeaveForResult();
            EnterSyncDeside();
            return;
        case RECALL: ToMagicRecall(); return;
        default:
            // The wait is for the spell key again, which the command menu reaches after the
            // result. DispMessageProc then restores the screen.
            latestAction = Status::DispMessage;
            if (panelTop) {
                panelTop->ShowWhat(false);
                panelTop->ShowHow(false);
                panelTop->ShowWho(false);
            }
            LeaveForResult();
            SetNextStatus(Status::WaitSyncFlow);
            return;
    }
}

void FieldMagic::ToUseMagicWithSide() {
    if (currentStatus != Status::UseMagicTargetSelect || !partySelect) return;
    PlayConfirm();
    const Ref<BattleListResult>& result = partySelect->GetResult();
    // Without a result the target falls back to 0.
    SendDecision(useMagicId, result ? result->TargetGroupListId() : 0);
    AwaitResultMessage({this, &FieldMagic::SettingUseMagicTargetSelectToWaitCommand});
}

void FieldMagic::ToUseMagicImmediate() {
    FieldMenuCommand* const bridge = FieldMenuCommand::Get();
    // With UseMagic pending there is no target to name, so a bare confirmation is enough.
    // Otherwise the spell is sent together with the target picked in partySelect.
    if (latestAction == Status::UseMagic) {
        if (bridge) bridge->SendBtnCmdOK2();
        AwaitResultMessage({this, &FieldMagic::SettingUseToWaitCommand});
    } else {
        const Ref<BattleListResult> result = partySelect ? partySelect->GetResult() : nullptr;
        SendDecision(useMagicId, result ? result->TargetGroupListId() : 0);
        AwaitResultMessage({this, &FieldMagic::SettingUseMagicTargetSelectToWaitCommand});
    }
}

void FieldMagic::AwaitResultMessage(AfterDispMessageProcess after) {
    afterDispMessageProcess = std::move(after);
    // Makes DispMessageProc take two passes: the first runs the given step to put the layout back,
    // the second ends the message flow.
    continueDispMessage = true;
    LeaveForResult();
    latestAction = Status::DispMessage;
    SetNextStatus(Status::WaitSyncFlow);
}

// ---- Recall ----

void FieldMagic::ToMagicRecall() {
    // Released by PreMagicRecallProc when the list is ready, or by the loading state if the window
    // fails to load.
    LockInputFieldFlow();
    if (magicRecallWindow && magicRecallWindow->IsLoaded()) {
        if (!magicRecallWindow->IsCreateWindow) magicRecallWindow->CreateStart();
        SetNextStatus(Status::PreMagicRecall);
    } else {
        if (magicRecallWindow) {
            // The owner is set before Load is called, and the state LoadMagicRecall then polls
            // until the window is loaded or has failed.
            magicRecallWindow->stateFlowBase = this;
            magicRecallWindow->Load();
        }
        SetNextStatus(Status::LoadMagicRecall);
    }
}

void FieldMagic::PreMagicRecallProc() {
    // The state stays as it is until the window exists, so everything below runs once per opening.
    if (!Created(magicRecallWindow.get())) return;
    if (FieldCharacterTab* tabs = Tabs()) tabs->DisableAndDarknessCharacterTab();
    FieldMagcRecallWindow& window = *magicRecallWindow;
    window.set_enabled(true);
    window.SetEnable(true);  // a refused Recall left it dimmed
    window.SetDecideRecallDelegate({this, &FieldMagic::DecideRecall});
    // Init fetches the cursor record and sets up the circular list that ChangeList relies on, so
    // the two cannot change places.
    window.Init();
    window.ChangeList(selectedTab);
    window.ShowWhat(true);
    window.ShowHow(false);
    window.ShowWho(false);
    window.ShowDescriptionWindow(false);
    window.ShowButtonsWindow(false);
    window.TwichInfoClear();
    window.MoveWindow(true);
    // Touches are let in after the callback and the list are in place.
    UnlockInputFieldFlow();
    latestAction = Status::MagicRecall;
    SetNextStatus(Status::MagicRecall);
}

void FieldMagic::DecideRecall(int option) {
    optionUsingMagic = option;
    // The callback comes from inside the window, so the decision is passed on by name to
    // ToDecideMagicRecallLocation. That method sends the list index and not the option kept here.
    object().Send("ToDecideMagicRecallLocation");
}

void FieldMagic::ToDecideMagicRecallLocation() {
    if (currentStatus != Status::MagicRecall || !magicRecallWindow) return;
    PlayConfirm();
    // The window turns page and row into an index: the third row of the second page sends 8. With
    // nothing selected it sends 0, the first place.
    SendDecision(magicRecallWindow->GetListIndex(), 0);
    if (FieldCharacterTabWindow* tab = TabWindow()) tab->InputEnabled(false);
    if (FieldCharacterTab* tabs = Tabs()) tabs->SetOutCloseOutBackClose();
    DownScreenBrightness();
    magicRecallWindow->SetEnable(false);
    magicRecallWindow->StopAnimation(false);
    // Presumes that Recall works. SyncDesideProc replaces it with BackMagicRecall if the engine
    // refuses.
    latestAction = Status::End;
    EnterSyncDeside();
}

void FieldMagic::ReturnFromRecall() {
    if (panelTop) panelTop->MoveWindowImmediate(true);
    // After a failed load the window was not created, which is why this is guarded. It slides out
    // without being destroyed, so ToMagicRecall can use it again.
    if (RecallShown()) magicRecallWindow->MoveWindow(false);
    if (panelTop) panelTop->ShowHow(true);
    if (FieldCharacterTab* tabs = Tabs()) tabs->RevertCharacterTabStatus(selectedTab);
    if (panelTop) {
        panelTop->TwichInfoClear();
        panelTop->ForgetFirstTap();
        panelTop->SetEnable(true, false);
        panelTop->SetButtonStyle();
    }
}

// ---- The result ----

void FieldMagic::EnterSyncDeside() {
    const CMenuPartsCtrlIF* const control = kx_menu::GetMenuCtrlIF();
    // Remembers where the command menu stood when the decision was sent. SyncDesideProc needs the
    // key to have changed from this before it takes the spell key as a return.
    syncFromKey = control ? control->GetActiveKeyName() : std::string();
    SetNextStatus(Status::SyncDeside);
}

void FieldMagic::SyncDesideProc() {
    // A result without texts can pass through the decision's key state between two of this screen's frames; the
    // command menu is then back at the spells from where the decision was sent, and its result stands.
    const CMenuPartsCtrlIF* const control = kx_menu::GetMenuCtrlIF();
    const bool returned = control && control->GetActiveKeyName() != syncFromKey && IsKeyReady(kSpellKey);
    // Until one of the two holds, the engine's action and result may still be those of an earlier
    // command, so they are read after this line.
    if (!IsKeyReady(kDecideKey) && !returned) return;
    const int action = EngineAction();
    const int result = EngineResult();
    switch (action) {
        case WHITLE:
            // Any other whistle result leaves the state alone, and it is looked at again in the
            // next frame.
            if (result == kWhistleNothing) {
                latestAction = Status::DispMessage;
                SetNextStatus(Status::WaitSyncFlow);
            } else if (result == kWhistleCalled) {
                latestAction = Status::End;
                SetNextStatus(Status::SyncDesideMessage);
            }
            break;
        case EGRESS:
        case REPEL:
        case SINOBIBASIRI:
            latestAction = Status::End;
            SetNextStatus(Status::SyncDesideMessage);
            break;
        // Recall that worked ends the screen directly, without the wait for a message that the
        // other travelling spells have.
        case RECALL: SetNextStatus(Status::End); break;
        case EGRESS_FAILURE:
        case EGRESS_FAILURE_2:
            latestAction = Status::DispMessage;
            SetNextStatus(Status::WaitSyncFlow);
            break;
        case RECALL_FAILURE:
        case RECALL_FAILURE_DEMO:
            // WaitSyncFlow first lets the command menu return to the spells, then BranchFlow
            // enters BackMagicRecall, which closes the list of places.
            latestAction = Status::BackMagicRecall;
            SetNextStatus(Status::WaitSyncFlow);
            break;
        default: break;
    }
}

void FieldMagic::SyncDesideMessageProc() {
    // With texts showing, the screen stays until they have all ended and a key was pressed.
    // Without texts it goes on in the same frame.
    if (normal_cmd::msg_exists()) {
        CBtlMessage& mes = kx_battle::BtlMess();
        mes.KeyInput();
        if (!mes.CheckAllEnd() || !mes.IsKeyInput()) return;
    }
    switch (EngineAction()) {
        case WHITLE:
        case RECALL:
        case EGRESS:
        case REPEL:
        case SINOBIBASIRI:
        case RECALL_FAILURE:
        case RECALL_FAILURE_DEMO: SetNextStatus(Status::End); break;
        default: break;
    }
}

void FieldMagic::DispMessageProc() {
    if (!IsKeyReady(GetTargetActiveKey())) return;
    if (continueDispMessage) {
        continueDispMessage = false;
        // The step is taken out of the member before it runs, so it runs once and is not left for
        // the next message.
        if (const AfterDispMessageProcess step = std::exchange(afterDispMessageProcess, {})) step();
        return;
    }
    EndMessageFlow();
}

void FieldMagic::EndMessageFlow() {
    ResetScreenBrightness();
    if (FieldCharacterTab* tabs = Tabs()) {
        tabs->RevertCharacterTabStatus(selectedTab);
        tabs->SetOutCloseInBackClose();
    }
    if (panelTop) {
        if (GUIUtility::IsPlayerIndex(selectedTab)) panelTop->RestartAnimation();
        // Read before SetItemList rebuilds the list and put back after it, so that the cursor
        // stays on the spell just cast.
        const int last = panelTop->GetLastIndex();
        panelTop->SetEnable(true, false);
        panelTop->SetItemList(selectedTab);  // the caster's MP have changed
        panelTop->RestoreLastIndex(last);
    }
    latestAction = Status::WaitCommand;
    // A completed Recall leaves the menu. A refused one is reported under another action number,
    // so it takes the other branch and returns to the spells.
    if (EngineAction() == RECALL) {
        if (const Link<FieldGUIMenu> menu = Host()) menu->StartCloseButtonDelegate();
        SetNextStatus(Status::End);
    } else {
        SetNextStatus(Status::WaitCommand);
    }
}

// ---- Touches ----

void FieldMagic::TapCharacterTab(UIRadioButton& button) {
    if (currentStatus != Status::WaitCommand) return;
    selectedTab = button.Data();
    // The tab is remembered even if it is no player's, but then neither the spell list nor the
    // command menu is changed.
    if (!GUIUtility::IsPlayerIndex(selectedTab)) return;
    if (panelTop) panelTop->ChangeList(selectedTab);
    if (FieldMenuCommand* const bridge = FieldMenuCommand::Get()) {
        MCParam param{};
        param.type = MCParam::MCType::Command;
        param.mainCmd = Main::Magic;
        param.fromOrderIndex = selectedTab;
        // The command menu keeps a character of its own; telling it keeps later decisions on the
        // caster whose spells are shown.
        bridge->SendChangeCharacter(param);
    }
}

void FieldMagic::SettingUseToHow() {
    if (panelTop) {
        panelTop->ShowWhat(false);
        panelTop->ShowWho(false);
        panelTop->ShowHow(true);
        panelTop->ShowCharacterWindow(false);
        panelTop->ShowButtonsWindow(true);
        panelTop->TwichInfoClear();
        panelTop->ForgetFirstTap();
    }
    if (FieldCharacterTab* tabs = Tabs()) tabs->RevertCharacterTabStatus(selectedTab);
}

// Takes one step back from the current state. Where the command menu has moved on too, it is sent
// a cancel so that both sides step back together. States without a case, such as WaitSyncFlow and
// SyncDeside, ignore the button, because a decision is still under way there.
void FieldMagic::BackButton() {
    FieldMenuCommand* const bridge = FieldMenuCommand::Get();
    switch (currentStatus) {
        case Status::WaitCommand:
            if (bridge) bridge->SendBtnCmdCancel2();
            DropRecallWindow();
            if (panelTop && panelTop->IsCreateWindow) panelTop->MoveWindowAndDisablePanel(false);
            if (FieldCharacterTabWindow* tab = TabWindow()) tab->ChangeTabKind(false, false);
            // No next state is set here: the menu host is asked to go back instead.
            if (const Link<FieldGUIMenu> menu = Host()) menu->BackStateFlow(StateMenu::BACKSTATE_RETURN, false);
            break;
        case Status::UseMagic:
            SettingUseToHow();
            SetNextStatus(Status::WaitCommand);
            break;
        case Status::UseMagicTargetSelect:
            if (bridge) bridge->SendBtnCmdCancel2();
            if (panelTop) panelTop->MoveWindowImmediate(true);
            Slide(partySelect.get(), false);
            SettingWhoeToUse();
            if (panelTop) {
                panelTop->SetEnable(true, false);
                panelTop->SetButtonStyle();
            }
            // latestAction is reset as well; left at UseMagicTargetSelect it would keep
            // GetTargetActiveKey on the target key while the spells are showing.
            latestAction = Status::WaitCommand;
            SetNextStatus(Status::WaitCommand);
            break;
        case Status::MagicRecall:
            if (bridge) bridge->SendBtnCmdCancel2();
            ReturnFromRecall();
            latestAction = Status::WaitCommand;
            SetNextStatus(Status::WaitCommand);
            break;
        case Status::DispMessage:
            if (FieldCharacterTab* tabs = Tabs()) {
                tabs->RevertCharacterTabStatus(selectedTab);
                tabs->SetOutCloseInBackClose();
            }
            break;
        default: break;
    }
}

// ---- Layouts ----

void FieldMagic::SettingActiveListTouch() {
    if (panelTop) {
        panelTop->ShowDescriptionWindow(true);
        panelTop->ShowButtonsWindow(true);
        panelTop->ShowHow(true);
        panelTop->ShowCharacterWindow(false);
        panelTop->ShowWhat(false);
        panelTop->ShowWho(false);
    }
    if (currentStatus == Status::UseMagic)
        if (FieldCharacterTab* tabs = Tabs()) tabs->RevertCharacterTabStatus(selectedTab);
    // Skipped when already waiting, so that touching the list does not enter WaitCommand again.
    if (currentStatus != Status::WaitCommand) SetNextStatus(Status::WaitCommand);
}

// Run by DispMessageProc after a spell with a target: the spell list returns to its place and the
// target window slides out before EndMessageFlow refills the list.
void FieldMagic::SettingUseMagicTargetSelectToWaitCommand() {
    if (panelTop) panelTop->MoveWindowImmediate(true);
    Slide(partySelect.get(), false);
    if (panelTop) panelTop->SettingItemPanelDefault();
}

void FieldMagic::SettingUseToWaitCommand() {
    if (panelTop) panelTop->SettingItemPanelDefault();
    if (FieldCharacterTab* tabs = Tabs()) tabs->RevertCharacterTabStatus(selectedTab);
}

void FieldMagic::SettingWaitCommandDefault() {
    if (panelTop) panelTop->SettingItemPanelDefault();
}

// ---- Steps ----

void FieldMagic::LeaveUnshown() {
    // BeginProc will not run in this case, so the lock taken in Begin is released here. The
    // command menu has already entered the spells and is sent back with a cancel.
    UnlockInputFieldFlow();
    if (FieldMenuCommand* const bridge = FieldMenuCommand::Get()) bridge->SendBtnCmdCancel2();
    if (const Link<FieldGUIMenu> menu = Host()) menu->BackStateFlow(StateMenu::BACKSTATE_RETURN, false);
    SetNextStatus(Status::End);
}

// Needs panelTop to be loaded, which UpdateStatus checks first. The window is asked for here and
// filled in BeginProc, once its instance exists.
void FieldMagic::InitProc() {
    if (!panelTop->IsCreateWindow) panelTop->CreateStart();
    // A fresh entry starts with the first character; otherwise the tab selected before is kept.
    if (moveStart) selectedTab = 0;
    latestAction = Status::WaitCommand;
    if (FieldCharacterTabWindow* tab = TabWindow()) {
        tab->ChangeTabKind(false, true);
        // Raised just around Selected, so that placing the tab from code is not handled as a tap
        // by the player.
        tab->blockDelegate = true;
        tab->Selected(selectedTab);
        tab->blockDelegate = false;
    }
    if (FieldCharacterTab* tabs = Tabs(); tabs && tabs->partyBag && tabs->partyBag->IsCreateWindow)
        tabs->partyBag->MoveWindow(false);
    SetNextStatus(Status::Begin);
}

void FieldMagic::BeginProc() {
    panelTop->Init();
    if (FieldCharacterTabWindow* tab = TabWindow()) {
        tab->InputEnabled(true);
        tab->SetTapCharacterTabDelegate({this, &FieldMagic::TapCharacterTab});
    }
    // Comes after Init and after the tab callback is set, and before input is unlocked, so the
    // first touch meets a filled list.
    panelTop->SettingItemPanelDefault();
    TitleBar(kTitle);
    UnlockInputFieldFlow();
    // Keeps the Begin state from running this step a second time; Begin clears it for the next
    // opening.
    IsReady = true;
    if (moveStart) panelTop->MoveWindow(true);
    SetNextStatus(Status::WaitCommand);
}

void FieldMagic::UpdateStatus() {
    // WaitCommand, UseMagicTargetSelect and MagicRecall have no case of their own, as they are
    // left by touches. ChangeNextStatus comes last, so a step finishes before the state it asked
    // for is taken up.
    switch (currentStatus) {
        case Status::Init:
            // A layout that cannot be read has been reported; the menu goes back rather than wait for it.
            if (Failed(panelTop.get()) || Failed(partySelect.get())) {
                LeaveUnshown();
            } else if (panelTop->IsLoaded() && partySelect->IsLoaded()) {
                InitProc();
            }
            break;
        case Status::Begin:
            if (!IsReady && Created(panelTop.get())) BeginProc();
            break;
        case Status::WaitSyncFlow:
            if (IsKeyReady(GetTargetActiveKey())) BranchFlow();
            break;
        case Status::UseMagic: UseMagicProc(); break;
        case Status::LoadMagicRecall:
            if (Failed(magicRecallWindow.get())) {
                // The destinations cannot be shown: back to the spells, as after a refusal.
                UnlockInputFieldFlow();
                if (FieldMenuCommand* const bridge = FieldMenuCommand::Get()) bridge->SendBtnCmdCancel2();
                ReturnFromRecall();
                latestAction = Status::WaitCommand;
                SetNextStatus(Status::WaitCommand);
            } else if (magicRecallWindow->IsLoaded()) {
                if (!magicRecallWindow->IsCreateWindow) magicRecallWindow->CreateStart();
                SetNextStatus(Status::PreMagicRecall);
            }
            break;
        case Status::PreMagicRecall: PreMagicRecallProc(); break;
        case Status::SyncDeside: SyncDesideProc(); break;
        case Status::SyncDesideMessage: SyncDesideMessageProc(); break;
        case Status::DispMessage: DispMessageProc(); break;
        case Status::BackMagicRecall:
            // Restores the brightness, tabs and spell list and asks for WaitCommand.
            // ReturnFromRecall follows, because it slides the places away and sets the touch and
            // button state of the spell list once that list has been rebuilt.
            EndMessageFlow();
            ReturnFromRecall();
            break;
        case Status::End: SetNextStatus(Status::Finish); break;
        case Status::Finish:
            // Done in this state, which passes straight to Exit, so the command is popped once per
            // visit.
            if (FieldMenuCommand* const bridge = FieldMenuCommand::Get()) bridge->PopMenuCommand(0);
            SetNextStatus(Status::Exit);
            break;
        default: UpdateFinishAndExit(); break;
    }
    ChangeNextStatus();
}

}  // namespace kx
