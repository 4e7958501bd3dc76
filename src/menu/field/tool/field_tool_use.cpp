// Using an item on the tools screen, the item events it can start, and the Recall destination of a warping item.
#include "app/scene/kx_scene.hpp"
#include "battle/ui/battle_list_result.hpp"
#include "menu/field/field_menu_command.hpp"
#include "menu/field/field_tool.hpp"
#include "menu/field/magic/field_magc_recall_window.hpp"
#include "menu/field/strategy/menu_parts.hpp"
#include "menu/field/strategy_skill_divide_up.hpp"
#include "menu/field/tool/field_menu_party_select_window.hpp"
#include "menu/field/tool/field_party_bag_window.hpp"
#include "menu/field/tool/field_tool_common_item_windows.hpp"
#include "menu/field/tool/field_tool_panel_top_window.hpp"
#include "menu/legacy/fieldcmd/field_talk_mes.hpp"
#include "menu/legacy/fieldcmd/fldcmd_item_state.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menu_event_driven.hpp"
#include "menu/legacy/menu_parts_ctrl_if.hpp"
#include "save/itemdata.hpp"
#include "sound/se/snd_mngr.hpp"
#include "text/message.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {

using Status = FieldToolStatus;
using namespace menu_parts;

namespace field_tool {
std::string_view ActiveKeyName();
bool IsReady(std::string_view key);
FieldPartyBagWindow* BagTab();
bool Created(const GUIDelayWindow* window);
bool Failed(const GUIDelayWindow* window);
}  // namespace field_tool

namespace {

using namespace field_tool;

// Using one of these makes UseCmd wait for the skill seed event and then open the skill point
// screen.
constexpr int kSkillSeeds[] = {288, 329};
// Both ends belong to the range: 369, 370 and 371 are memos.
constexpr int kFirstMemo = 369, kLastMemo = 371;
constexpr int kRecallDecideSound = 8;  // of the scene's battle sounds

// False as well while there is no menu driver, so callers that wait for an event just go on
// waiting.
bool DrivesEvent(int id) {
    const CMenuEventDriven* const driver = kx_menu::GetMenuDriver();
    return driver && driver->NowEventId() == id;
}

}  // namespace

// First step of a use: hides the captions and locks the tabs and action buttons. Nothing is sent
// to the command menu here; RunUseCmd does that.
void FieldTool::StartUseCmd() {
    usedItemNo = 0;
    if (currentWindow) {
        currentWindow->ShowWhat(false);
        currentWindow->ShowHow(false);
        currentWindow->ShowWho(false);
    }
    DisableTabs();
    if (currentWindow) currentWindow->EnableActionCommandRadioButton(false);
    SetNextStatus(Status::WaitSyncFlow);
}

void FieldTool::RunUseCmd() {
    WriteConsoleIds(Sub::Use);
    SendConfirm();
    // Taken from the command menu's own selection rather than from the window, and kept because
    // later states choose their path by it after the selection may have changed.
    usedItemNo = fldcmd_item::now_selected_itemsel_itemno();
    // The flute goes from WaitUseCmd straight to UseCmd and passes by UseCmdImmediate, which
    // darkens the screen and stops the list for other items, so both are done here.
    if (usedItemNo == kEchoFlute) {
        DownScreenBrightness();
        StopListAnimation();
    }
    ResetMenuEventDriven();
    // Both are cleared for every use. A flag left over from the last one would make WaitUseCmd
    // take the first sight of the item list for a refusal.
    useLeftItemSel = false;
    useWaitFrames = 0;
    SetNextStatus(Status::WaitUseCmd);
}

// Runs repeatedly and reads from the command menu's active key which way the use went: refused, a
// message, a destination, a target or an immediate effect. A key that it does not know leaves the
// state as it is.
void FieldTool::WaitUseCmd() {
    const std::string_view key = ActiveKeyName();
    if (usedItemNo >= kFirstMemo && usedItemNo <= kLastMemo && DrivesEvent(MENUEVID_VARRO_MEMO)) {
        // The memo's card comes up over the list while the command menu is back at its item list: the use goes on
        // until the memo's event ends, rather than end there as a use turned down.
        SetNextStatus(Status::UseCmd);
        return;
    }
    if (key == "k_fld_itemsel") {
        // The command menu turned the use down (an item with no use in the field, a member too weak to use it, an
        // empty row) and is back at its list: the use ends there, rather than leave the screen locked for ever.
        const bool refused = useLeftItemSel || ++useWaitFrames > kUseRefusedFrames;
        if (refused && IsReady(key)) {
            if (currentWindow) currentWindow->EnableActionCommandRadioButton(true);
            ActionEndMessageFlow(true);
            SetNextStatus(Status::SyncWaitCommand);
        }
        return;
    }
    // Reached with any key but the item list's, and set before the key's own branch, so a later
    // return to the list is recognised at once.
    useLeftItemSel = true;
    if (key == "k_fld_item_main") {
        // A member too weak to use the item was told so, and the command menu went back to the member choice.
        if (IsReady(key)) kx_menu::GetMenuCtrlIF()->SetActiveKey("k_fld_itemsel", false);
    } else if (key == "k_fld_itemcmd") {
        if (!DrivesEvent(MENUEVID_YAMABIKO_HUE)) return;
        // The flute's message runs in the command menu; the use ends when its item list is back, as every other use
        // does, rather than leaving the screen waiting for an operation that is no longer running.
        UnlockInputFieldFlow();
        if (currentWindow) currentWindow->EnableActionCommandRadioButton(true);
        SetNextStatus(Status::UseCmd);
    } else if (key == "k_field_jumpto") {
        if (IsReady(key)) ToMagicRecall();
    } else if (key == "k_fld_itemcmd_target_sel") {
        if (IsReady(key)) OpenUseTarget();
    } else if (key == "k_fld_itemcmd_use") {
        if (!IsReady(key)) return;
        HideCloseButtons();
        // No target was chosen on this path, so UseCmd must not swap the party window back for the
        // list.
        useTargetSelectWindow = false;
        // When a menu event has already begun, the flow waits for that event; otherwise the use
        // goes on through the message window.
        if (startMenuEventBegin) {
            SetNextStatus(Status::DriveEvent);
        } else {
            UseCmdImmediate();
        }
    }
}

// Puts the party window in place of the item list so that the player can choose whom the item is
// used on. The choice comes back through UseCmdWithSelect.
void FieldTool::OpenUseTarget() {
    if (!partySelect || Failed(partySelect.get())) {
        // No window to choose with: the command menu is told no, and the list is given back.
        SendCancel();
        AbandonOperation();
        SetNextStatus(Status::SyncWaitCommand);
        return;
    }
    // Built at the first use and kept; later uses find IsCreateWindow set and go straight to the
    // new item's settings.
    if (!partySelect->IsCreateWindow) {
        partySelect->CreateStart();
        partySelect->Init();
    }
    const int item = currentWindow ? currentWindow->GetSelectedCarryItemID() : 0;
    if (currentWindow) {
        currentWindow->MoveWindowImmediate(false);
        currentWindow->ShowWhat(false);
        currentWindow->ShowHow(false);
        currentWindow->ShowWho(false);
    }
    partySelect->SetDecidePartyMemberMethod({this, &FieldTool::UseCmdWithSelect});
    partySelect->SetAction(BattleCommand::Tools, itemdata::GetActionNormalID(item), item);
    partySelect->MoveWindow(true);
    // Input is given back after the callback and the item are set, so a tap finds the window ready
    // for this item.
    UnlockInputFieldFlow();
    // Remembered so that UseCmd swaps the two windows back when the use ends.
    useTargetSelectWindow = true;
    SetNextStatus(Status::UseCmdTargetSelect);
}

void FieldTool::UseCmdImmediate() {
    if (currentWindow) {
        currentWindow->ShowWhat(true);
        currentWindow->ShowHow(false);
        currentWindow->ShowWho(false);
    }
    RevertTabs();
    DownScreenBrightness();
    StopListAnimation();
    // The delegate is set before the state changes; it is SyncUseCmdStart that unlocks input and
    // leads on to UseCmd.
    syncOpenStartedDelegate = {this, &FieldTool::SyncUseCmdStart};
    SetNextStatus(Status::SyncMessageWindowOpenStarted);
}

void FieldTool::UseCmdWithSelect() {
    // The state changes at the end of the method, so a second tap on a member stops here and does
    // not confirm the use twice.
    if (currentStatus != Status::UseCmdTargetSelect) return;
    LockInputFieldFlow();
    HideCloseButtons();
    DownScreenBrightness();
    StopListAnimation();
    WriteConsoleIds(Sub::Use);
    // Moves the command menu's own cursor to the chosen member before the confirm is sent, as the
    // choice was made in another window. A target with list ID 2 gives wpos.y 0 and pos.y 2;
    // without a result the first row is taken.
    if (MKEY_CTRL_ENV* env = kx_menu::GetMenuCtrlIF()->GetEnvOrder("k_fld_itemcmd_target_sel")) {
        env->wpos.y = 0;
        const Ref<BattleListResult>& result = partySelect ? partySelect->GetResult() : Ref<BattleListResult>();
        env->pos.y = static_cast<std::int16_t>(result ? result->TargetGroupListId() : 0);
    }
    SendConfirm();
    syncOpenStartedDelegate = {this, &FieldTool::SyncUseCmdStart};
    SetNextStatus(Status::SyncMessageWindowOpenStarted);
}

void FieldTool::SyncUseCmdStart(int) {
    UnlockInputFieldFlow();
    SetNextStatus(Status::UseCmd);
}

// Runs repeatedly until the use is over. The common end is the command menu back at its item list;
// skill seeds and memos leave earlier for DriveEvent, as soon as their event is running.
void FieldTool::UseCmd() {
    // While a memo's event runs, a ready item list does not mean the end, so the test below must
    // leave it out.
    const bool memo = usedItemNo >= kFirstMemo && usedItemNo <= kLastMemo && DrivesEvent(MENUEVID_VARRO_MEMO);
    if (!memo && IsItemSelReady()) {
        if (currentWindow) currentWindow->EnableActionCommandRadioButton(true);
        // The flag is cleared in the same step as it is read, so the windows are swapped back once
        // for a use with a target and not at all for one without.
        if (std::exchange(useTargetSelectWindow, false)) {
            if (currentWindow) currentWindow->MoveWindowImmediate(true);
            if (Created(partySelect.get())) partySelect->MoveWindow(false);
            if (currentWindow) {
                currentWindow->ShowWhat(true);
                currentWindow->ShowHow(false);
                currentWindow->ShowWho(false);
            }
        }
        if (currentWindow) currentWindow->ResetListTouch();
        ActionEndMessageFlow(true);
        SetNextStatus(Status::SyncWaitCommand);
        return;
    }
    if (std::ranges::find(kSkillSeeds, usedItemNo) != std::end(kSkillSeeds)) {
        if (!DrivesEvent(MENUEVID_SKILL_SEED)) return;
        if (CMessage* analysis = normal_cmd::TalkMessage()) analysis->CloseMesWin();
        if (std::exchange(useTargetSelectWindow, false)) {
            if (currentWindow) currentWindow->MoveWindowImmediate(true);
            if (Created(partySelect.get())) partySelect->MoveWindow(false);
        }
        // The skill screen is started before the state changes, and DriveEvent then waits on the
        // event flags.
        ToUseSkillSeedFirstHalf();
        SetNextStatus(Status::DriveEvent);
    } else if (usedItemNo >= kFirstMemo && usedItemNo <= kLastMemo) {
        if (!DrivesEvent(MENUEVID_VARRO_MEMO)) return;
        if (currentWindow) {
            // The list is switched off and moved away while the memo is shown; BackFromVarroMemo
            // undoes these steps and gives the tabs back.
            currentWindow->EnableList(false);
            currentWindow->MoveWindowImmediate(false);
        }
        DisableTabs();
        SetNextStatus(Status::DriveEvent);
    }
}

// Leaves the choice of a target without using the item. The screen returns to the step before,
// with the buttons and the How caption for the item still chosen, and the command menu is sent a
// cancel so that it steps back too.
void FieldTool::BackFromUseTarget() {
    if (currentWindow) currentWindow->MoveWindowImmediate(true);
    if (Created(partySelect.get())) partySelect->MoveWindow(false);
    useTargetSelectWindow = false;
    if (currentWindow) {
        currentWindow->EnableActionCommandRadioButton(true);
        currentWindow->ShowWhat(false);
        currentWindow->ShowWho(false);
        currentWindow->ShowHow(true);
        currentWindow->ShowCharacterWindow(false);
        currentWindow->ShowButtonsWindow(true);
    }
    RevertTabs();
    if (currentWindow) {
        currentWindow->TwichInfoClear();
        currentWindow->ForgetFirstTap();
    }
    SendCancel();
    latestAction = Sub::None;
    SetNextStatus(Status::SyncWaitCommand);
}

// The first of two waits. With startMenuEventEnd alone set, input is unlocked while the event goes
// on, and DriveEventEnd then waits for endMenuEventEnd. If the event has already ended, both
// states are passed through in turn.
void FieldTool::DriveEvent() {
    // An event that has finished without its screen ever coming up (the world map, while the chart has no map
    // screen to open) ends here as well, rather than leave the tools screen waiting locked for that screen.
    if (!startMenuEventEnd && !endMenuEventEnd) return;
    UnlockInputFieldFlow();
    SetNextStatus(Status::DriveEventEnd);
}

void FieldTool::DriveEventEnd() {
    if (!endMenuEventEnd) return;
    if (currentWindow) {
        currentWindow->EnableActionCommandRadioButton(true);
        // The touch state of the list is reset before the closing message flow, as in the other
        // ways a use ends.
        currentWindow->ResetListTouch();
    }
    ActionEndMessageFlow(true);
    // The item is chosen again with its buttons, so its caption asks again what to do with it: the use hid the
    // captions, and the screen that the item opened gave none back.
    if (currentWindow) {
        currentWindow->ShowHow(true);
        currentWindow->ShowWhat(false);
        currentWindow->ShowWho(false);
    }
    SetNextStatus(Status::SyncWaitCommand);
}

// The skill seed opens the skill point screen on its target, and comes back here.

void FieldTool::ToUseSkillSeedFirstHalf() {
    ResetScreenBrightness();
    if (currentWindow) currentWindow->MoveWindowImmediate(false);
    RevertTabs();
    ShowCloseButtons(true);
    if (FieldPartyBagWindow* bag = BagTab()) bag->ShowBag(false);
    // Kept before the tab changes below, because BackFromStrategySkillDivideUp needs it to find
    // the way back.
    tmpBeforeStrategySkillTab = selectedTab;
    const Ref<BattleListResult>& result = partySelect ? partySelect->GetResult() : Ref<BattleListResult>();
    // Without a result the target is the current tab, so the test below changes nothing.
    skillSeedTargetIndex = result ? result->TargetGroupListId() : selectedTab;
    // For a seed used from tab 0 on member 2, tab 0 is remembered and tab 2 is selected; on the
    // way back, 2 differs from 0 and tab 0 is selected again.
    if (skillSeedTargetIndex != selectedTab && GUIUtility::IsPlayerIndex(skillSeedTargetIndex))
        if (FieldCharacterTabWindow* tab = TabWindow()) tab->Selected(skillSeedTargetIndex);
    if (const auto skill = StrategySkillDivideUp::Get()) {
        // Both marks are set before the flow starts, so the skill screen has them from its first
        // step.
        skill->mIsFromStrength = true;
        skill->mIsFromSkillSeed = true;
        StartFlow(skill.get());
    }
}

void FieldTool::ToUseSkillSeedSecondHalf() {
    ResetScreenBrightness();
    if (const auto skill = StrategySkillDivideUp::Get()) skill->RestartAnimation();
}

// Undoes what ToUseSkillSeedFirstHalf changed: the tabs report taps to this screen again, the bag
// is shown, the earlier tab is selected and the list moves back in.
void FieldTool::BackFromStrategySkillDivideUp() {
    SetEndMenuEventDrivenBegin();
    if (FieldCharacterTabWindow* tab = TabWindow())
        tab->SetTapCharacterTabDelegate({this, &FieldTool::TapCharacterTab});
    FieldPartyBagWindow* const bag = BagTab();
    if (bag) {
        bag->SetTapCharacterTabDelegate({this, &FieldTool::TapCharacterTab});
        bag->ShowBag(true);
    }
    FieldCharacterTabWindow* const tab = TabWindow();
    // Without a tab window the remembered tab stands for the shown one, so the two are equal and
    // nothing is selected again.
    const int shown = tab ? tab->GetSelectedIndex() : tmpBeforeStrategySkillTab;
    if (shown != tmpBeforeStrategySkillTab) {
        if (GUIUtility::IsPlayerIndex(tmpBeforeStrategySkillTab)) {
            if (tab) tab->Selected(tmpBeforeStrategySkillTab);
        } else if (bag) {
            // The remembered tab was not a member's, so the member tabs are cleared before the bag
            // is selected; otherwise a member and the bag would both look chosen.
            if (tab) tab->SelectClear();
            bag->Selected(kBagTab);
        }
    }
    if (currentWindow) {
        currentWindow->ResetListTouch();
        currentWindow->MoveWindow(true);
    }
}

void FieldTool::BackFromVarroMemo() {
    if (!currentWindow) return;
    currentWindow->ResetListTouch();
    currentWindow->EnableList(true);
    currentWindow->MoveWindowImmediate(true);
    RevertTabs();
}

// A warping item: the Recall destination window.

void FieldTool::ToMagicRecall() {
    // No destination can be chosen, so the use is given up in the same way as in OpenUseTarget: a
    // cancel to the command menu, then the list again.
    if (!magicRecallWindow || Failed(magicRecallWindow.get())) {
        SendCancel();
        AbandonOperation();
        SetNextStatus(Status::SyncWaitCommand);
        return;
    }
    // Loading and creating are separate waits. A window loaded earlier skips LoadMagicRecall, but
    // PreMagicRecall still waits until it has been created.
    if (magicRecallWindow->IsLoaded()) {
        if (!magicRecallWindow->IsCreateWindow) magicRecallWindow->CreateStart();
        SetNextStatus(Status::PreMagicRecall);
    } else {
        magicRecallWindow->stateFlowBase = this;
        magicRecallWindow->Load();
        SetNextStatus(Status::LoadMagicRecall);
    }
}

void FieldTool::LoadMagicRecall() {
    // Failure is tested before success, so a load that fails ends the use instead of holding this
    // state.
    if (Failed(magicRecallWindow.get())) {
        SendCancel();
        AbandonOperation();
        SetNextStatus(Status::SyncWaitCommand);
    } else if (magicRecallWindow->IsLoaded()) {
        if (!magicRecallWindow->IsCreateWindow) magicRecallWindow->CreateStart();
        SetNextStatus(Status::PreMagicRecall);
    }
}

void FieldTool::PreMagicRecall() {
    // The item list stays in place until the destination window has been created, so the switch
    // leaves no gap between them.
    if (!Created(magicRecallWindow.get())) return;
    if (currentWindow) currentWindow->MoveWindowImmediate(false);
    DisableTabs();
    FieldMagcRecallWindow& recall = *magicRecallWindow;
    recall.SetEnable(true);
    recall.SetDecideRecallDelegate({this, &FieldTool::DecideRecall});
    recall.ShowWhat(true);
    recall.ShowHow(false);
    recall.ShowWho(false);
    recall.ShowDescriptionWindow(false);
    recall.ShowButtonsWindow(false);
    recall.TwichInfoClear();
    recall.Init();
    // The list is filled for the tab from which the item was used, after Init and before the
    // window moves in.
    recall.ChangeList(selectedTab);
    recall.MoveWindow(true);
    // Input opens last, when the delegate and the list are in place.
    UnlockInputFieldFlow();
    SetNextStatus(Status::MagicRecall);
}

void FieldTool::DecideRecall(int opt) {
    // ToDecideMagicRecallLocation leaves this state, so a second decision does not send the
    // command again.
    if (currentStatus != Status::MagicRecall) return;
    optionUsingMagic = opt;
    ToDecideMagicRecallLocation();
}

void FieldTool::ToDecideMagicRecallLocation() {
    if (kxCScene* scene = kx_menu::GetCmdEnvInfo().GetScene())
        snd_mngr::sndSePlay(scene->GetSeBattleID(), kRecallDecideSound);
    // The destination goes out as a Magic command with Use, although an item started it.
    // objectIndex is the row in the destination list: the row with index 3 sends 3, and without a
    // window 0 is sent.
    if (FieldMenuCommand* bridge = FieldMenuCommand::Get()) {
        MCParam param{};
        param.type = MCParam::MCType::Action;
        param.mainCmd = FieldMenuCommand::Main::Magic;
        param.fromOrderIndex = selectedTab;
        param.subCmd = Sub::Use;
        param.objectIndex = magicRecallWindow ? magicRecallWindow->GetListIndex() : 0;
        bridge->SendBtnCmdOK2(param);
    }
    // Tabs, close buttons and the destination window are shut off together, as the command is
    // already sent and must not be changed while MagicRecallCmdEnd waits.
    if (FieldCharacterTabWindow* tab = TabWindow()) tab->InputEnabled(false);
    if (FieldPartyBagWindow* bag = BagTab()) bag->InputEnabled(false);
    HideCloseButtons();
    DownScreenBrightness();
    if (magicRecallWindow) {
        magicRecallWindow->SetEnable(false);
        magicRecallWindow->StopAnimation(false);
    }
    SetNextStatus(Status::MagicRecallCmdEnd);
}

// Waits until the command menu is back at its item list, then puts the list back in place of the
// destination window and ends the use with the message flow.
void FieldTool::MagicRecallCmdEnd() {
    if (!IsItemSelReady()) return;
    if (currentWindow) currentWindow->MoveWindowImmediate(true);
    if (Created(magicRecallWindow.get())) magicRecallWindow->MoveWindow(false);
    if (currentWindow) {
        currentWindow->ShowWhat(true);
        currentWindow->ShowHow(false);
        currentWindow->ShowWho(false);
        currentWindow->EnableActionCommandRadioButton(true);
        currentWindow->ResetListTouch();
    }
    ActionEndMessageFlow(true);
    SetNextStatus(Status::SyncWaitCommand);
}

// Leaves the destination list without warping. No message flow follows, so unlike
// MagicRecallCmdEnd this sets WaitCommand directly; the list decision and the first tap are
// cleared so that the next tap on an item starts afresh.
void FieldTool::BackFromMagicRecall() {
    SendCancel();
    if (currentWindow) {
        currentWindow->EnableActionCommandRadioButton(true);
        currentWindow->ResetListDecision();
        currentWindow->ForgetFirstTap();
        currentWindow->MoveWindowImmediate(true);
    }
    if (Created(magicRecallWindow.get())) magicRecallWindow->MoveWindow(false);
    RevertTabs();
    latestAction = Sub::None;
    SetNextStatus(Status::WaitCommand);
}

}  // namespace kx
