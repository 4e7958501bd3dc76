#pragma once

#include "engine/core/delegate.hpp"
#include "menu/field/field_menu_command.hpp"
#include "menu/field/tool_method.hpp"
#include "port/types.hpp"
#include "save/party_item_data.hpp"
#include "ui/framework/cursor_record.hpp"
#include "ui/framework/state_field_flow_base.hpp"
#include "ui/message/message_window.hpp"

namespace kx {

class FieldMagcRecallWindow;
class FieldMenuPartySelectWindow;
class FieldToolCharaSelectWindow;
class FieldToolCommonItemWindows;
class FieldToolPanel_TopWindow;
class FieldToolWindowBase;
class UIRadioButton;

enum class FieldToolStatus {
    None = 0,
    Idling = 1,
    Init = 2,
    Begin = 3,
    SyncWaitCommand = 4,
    WaitCommand = 5,
    WaitSyncFlow = 6,
    WaitUseCmd = 7,
    UseCmdTargetSelect = 8,
    UseCmd = 9,
    Equip = 10,
    EquipEnd = 11,
    Remove = 12,
    RemoveEnd = 13,
    Discard = 14,
    DiscardEnd = 15,
    PassLoad = 16,
    PassCreate = 17,
    Pass = 18,
    PassEnd = 19,
    Dispose = 20,
    DisposeEnd = 21,
    Sort = 22,
    SortEnd = 23,
    SyncMessageWindowOpenStarted = 24,
    DispMessage = 25,
    DispMessageSelect2 = 26,
    DispMessageSelect3 = 27,
    LoadMagicRecall = 28,
    PreMagicRecall = 29,
    MagicRecall = 30,
    MagicRecallCmdEnd = 31,
    DriveEvent = 32,
    DriveEventEnd = 33,
    End = 34,
    Finish = 35,
    Exit = 36,
};

/// The field menu's tools screen: the items that each member carries and the party bag, and what can be done with
/// them (use, equip, unequip, pass, arrange a member's items, sort the bag). The screen changes no item itself: it
/// writes the player's choice into the command menu's key states, presses its confirm key through the command bridge
/// and waits until the command menu is back at "k_fld_itemsel", then redraws.
///
/// Items that start a menu event of their own (the chart, the arena master's memo, a skill seed) report its progress
/// through four flags: the event began, its screen is up, the player has left it, the event has finished.
class FieldTool : public StateFieldFlowBase<FieldTool, FieldToolStatus> {
public:
    /// The screen that hands control back.
    enum class BIB { VarroMemo = 0, SkillDivideup = 1 };
    using Sub = FieldMenuCommand::Sub;
    using InputStyle = MessageWindow::InputStyle;
    using MessageSelectProcess = engine::Delegate<void(InputStyle)>;
    using SyncOpenStartedDelegate = engine::Delegate<void(int)>;

    static constexpr int kTitleMessage = 61000;
    static constexpr int kSortQuestion = 1260;
    static constexpr int kEchoFlute = 364;
    static constexpr int kWorldMapLight = 357;
    static constexpr int kBagTab = 4;
    /// A confirmed use that leaves the command menu at its item list for longer than this was turned down.
    static constexpr int kUseRefusedFrames = 8;

    static void Describe(engine::Class<FieldTool>& c);

    void StartMenu() override;
    void Begin() override;
    void End() override;
    void BringInBack(int type) override;
    void BackButton() override;
    void CloseButton() override;

    /// Starts an operation of an item window's button; one in progress ignores the next.
    void InvokeFieldTool(Sub nextAct);
    /// A row was touched: shows its description and action buttons.
    void SettingActiveListTouch();
    /// The character tabs' and the bag tab's handler; only heard while the screen waits for a command.
    void TapCharacterTab(UIRadioButton& button);
    /// The item windows' slide-out ends.
    void UIMoveFinished() { ++UIMoveEndCount; }
    /// The pass window's one-tap trigger.
    void OnTriggerTapAction();
    void DecideRecall(int opt);

    // The flags of an item's menu event.
    void SetStartMenuEventDrivenBegin(bool resetUnlock);
    void SetStartMenuMapEventDrivenBegin();
    void SetStartMenuEventDrivenEnd() { startMenuEventEnd = true; }
    void SetEndMenuEventDrivenBegin();
    void SetEndMenuEventDrivenEnd() { endMenuEventEnd = true; }
    bool IsStartMenuEventDrivenBegin() const { return startMenuEventBegin; }
    bool IsStartMenuEventDrivenEnd() const { return startMenuEventEnd; }
    bool IsEndMenuEventDrivenBegin() const { return endMenuEventBegin; }
    bool IsEndMenuEventDrivenEnd() const { return endMenuEventEnd; }
    bool IsEnableUseImmediate() const { return !startMenuEventBegin; }
    void ResetMenuEventDriven();
    /// Takes the skill point window up again after the skill seed's explanation.
    void ToUseSkillSeedSecondHalf();
    /// The world map hides the screen when its opening fade ends and shows it when its closing fade ends; both do
    /// nothing unless an item of this screen opened the map.
    void DisableFieldToolUI();
    void EnableFieldToolUI();
    bool RunsItemEvent() const;
    void EnableDisplayFieldTool(bool show);
    void SetMessageWindowOpenStartedDelegate(SyncOpenStartedDelegate step) { syncOpenStartedDelegate = step; }
    /// Opens the shared message window with the texts, page cursor off and closing by itself, and takes the close
    /// buttons away; one text opens at the upper position.
    void StartMessage(std::span<const int> msgNos, MessageWindow::Style style, MessageWindow::Position position);
    void StartMessage(int msgNo, MessageWindow::Style style);
    void EndMessage();
    void AddMessage(int msgNo);
    void AddMessage(std::span<const int> msgNos);
    /// Nothing: the screen writes the command menu's cursors afresh for each operation.
    static void ResetSetConsoleData() {}

    /// The bag slot that entry `index` of page `page` of the bag list shows, or -1 for no such entry.
    int GetCommonItemHukuroIndex(int page, int index) const;

    FieldToolStatus Status() const { return currentStatus; }
    Sub LatestAction() const { return latestAction; }
    int SelectedTab() const { return selectedTab; }

    Link<FieldMagcRecallWindow> magicRecallWindow;
    Link<FieldToolCharaSelectWindow> characterSelect;
    Link<FieldToolCommonItemWindows> commonItem;
    Link<FieldToolPanel_TopWindow> panelTop;
    Link<FieldMenuPartySelectWindow> partySelect;  ///< the use-target window
    Link<FieldToolWindowBase> currentWindow;
    int selectedTab = 0;
    int oldTargetPlayerIndex = 0;
    Sub latestAction = Sub::None;
    bool useTargetSelectWindow = false;
    int usedItemNo = 0;
    /// The last pass destination of this opening; null outside an opening.
    Ref<CursorRecordData> recordLastPassCursor;
    ToolMethod toolMethod;
    int UIMoveEndCount = 0;
    int tmpBeforeStrategySkillTab = 0;
    int skillSeedTargetIndex = 0;
    bool startMenuEventBegin = false, startMenuEventEnd = false, endMenuEventBegin = false, endMenuEventEnd = false;
    bool enableDisplayUI = true;
    MessageSelectProcess dispMessageSelect2Proces, dispMessageSelect3Proces;
    SyncOpenStartedDelegate syncOpenStartedDelegate;
    int optionUsingMagic = 0;
    HUKURO_SEIRI selectedSortCategory = HUKURO_SEIRI_CATEGORY;
    /// The command menu has left its item list since the use was confirmed.
    bool useLeftItemSel = false;
    /// Frames that the use has waited with the command menu still at its item list.
    int useWaitFrames = 0;

protected:
    void OnCreate() override;
    void UpdateStatus() override;
    void Quit() override;
    bool IsQuitEnd() override;
    std::string GetTargetActiveKey() override { return "k_fld_itemsel"; }
    void BranchFlow() override;
    FieldToolStatus GetStatusReadyToUse() override { return FieldToolStatus::WaitCommand; }

private:
    // The screen (field_tool.cpp).
    void InitProc();
    void BeginProc();
    void EndProc();
    void Leave();
    void SyncWaitCommand();
    void ActionEndMessageFlow(bool forceTakeOver);
    void SettingWaitCommandDefault();
    void SettingUseToHow();
    void RevertTabs();
    void DisableTabs();
    void ShowCloseButtons(bool backClose);
    void HideCloseButtons();
    void StopListAnimation();
    void SetConsoleMainCharacterID();
    void SetConsoleSelectItemID();
    void SetConsoleActionCommand(Sub action);
    void WriteConsoleIds(Sub action);
    void SendConfirm();
    void SendCancel();
    bool IsItemSelReady() const;
    void RunSyncOpenStarted();
    void SlideItemWindowsOut();
    void DestroyWindows();
    /// A window that cannot be shown has been reported: the operation ends as if backed out of.
    void AbandonOperation();
    void DispMessageSelect(MessageSelectProcess& process);

    // Using an item (field_tool_use.cpp).
    void StartUseCmd();
    void RunUseCmd();
    void WaitUseCmd();
    void OpenUseTarget();
    void UseCmdImmediate();
    void UseCmdWithSelect();
    void SyncUseCmdStart(int);
    void UseCmd();
    void BackFromUseTarget();
    void DriveEvent();
    void DriveEventEnd();
    void ToUseSkillSeedFirstHalf();
    void BackFromStrategySkillDivideUp();
    void BackFromVarroMemo();
    void ToMagicRecall();
    void LoadMagicRecall();
    void PreMagicRecall();
    void ToDecideMagicRecallLocation();
    void MagicRecallCmdEnd();
    void BackFromMagicRecall();

    // The other operations (field_tool_operations.cpp).
    void BackToPrevious();
    void StartEquipCmd();
    void SetScreenEquipCmd();
    void RunEquipCmd();
    void SyncEquipCmdStart(int);
    void EquipCmdEnd();
    void StartRemoveCmd();
    void SetScreenRemoveCmd();
    void RunRemoveCmd();
    void SyncRemoveCmdStart(int);
    void RemoveCmdEnd();
    void StartTransferCmd();
    void PassLoad();
    void PassCreate();
    void SettingToPass();
    void SetScreenTransferCmd();
    void RunTransferDoneCmd();
    void SettingPassToWaitCommand();
    void SyncTransferDoneCmdStart(int);
    void TransferDoneCmdEnd();
    void SettingPassToHow();
    void SetConsoleTarnsferCharacterID(int destination);
    void SetConsoleTransferItemID(int page, int index);
    void StartDisposeCmd();
    void SetScreenDisposeCmd();
    void RunDisposeCmd();
    void DisposeCmdEnd();
    void StartSortCmd();
    void ToSortItemProcess(InputStyle answer);
    void EndMessageFlow();
    void SetScreenSortCmd();
    void RunSortCmd();
    void SortCmdEnd();
    void DestroyPassWindow();
};

}  // namespace kx
