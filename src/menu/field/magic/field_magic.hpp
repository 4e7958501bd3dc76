#pragma once

#include <string_view>

#include "ui/framework/state_field_flow_base.hpp"

namespace kx {

class FieldMagcRecallWindow;
class FieldMagicTopWindow;
class FieldMenuPartySelectWindow;
class UIRadioButton;

enum class FieldMagicStatus {
    None = 0,
    Idling = 1,
    Init = 2,
    Begin = 3,
    WaitCommand = 4,
    WaitSyncFlow = 5,
    UseMagic = 6,
    UseMagicTargetSelect = 7,
    LoadMagicRecall = 8,
    PreMagicRecall = 9,
    MagicRecall = 10,
    SyncDeside = 11,
    SyncDesideMessage = 12,
    BackMagicRecall = 13,
    DisableRecall = 14,
    DispMessage = 15,
    End = 16,
    Finish = 17,
    Exit = 18,
};

/// The spell screen: the caster's field spells by the character tab, a member to cast on where the spell wants one,
/// and the destinations of Recall. It carries nothing out itself: each decision goes to the command menu through
/// the menu's command bridge, and the screen follows the command menu's key states until they are ready again.
class FieldMagic : public StateFieldFlowBase<FieldMagic, FieldMagicStatus> {
public:
    using AfterDispMessageProcess = engine::Delegate<void()>;

    static constexpr int kTitle = 61002;
    static constexpr int kConfirmSound = 8;  ///< of the scene's battle sounds
    static constexpr std::string_view kSpellKey = "k_fld_spell_sel", kTargetKey = "k_field_spell_target",
                                      kDecideKey = "k_fld_spell_decide";
    // Actions the screen knows by number.
    static constexpr int WHITLE = 257, RECALL = 258, EGRESS = 266, REPEL = 503, SINOBIBASIRI = 506,
                         EGRESS_FAILURE = 687, RECALL_FAILURE = 688, EGRESS_FAILURE_2 = 692, RECALL_FAILURE_DEMO = 695;

    static void Describe(engine::Class<FieldMagic>& c);

    void StartMenu() override;
    void Begin() override;
    void End() override;
    void BringInBack(int type) override;
    void BackButton() override;
    void CloseButton() override { StateFieldFlowBase::CloseButton(); }
    void TapCharacterTab(UIRadioButton& button);

    // Reached by name, from the windows.
    void ToUseMagic();
    void ToUseMagicWithSide();
    void ToUseMagicImmediate();
    void ToMagicRecall();
    void ToDecideMagicRecallLocation();
    /// The Recall window's decide callback: keeps the option and decides.
    void DecideRecall(int option);

    // Layouts of the steps.
    void SettingActiveListTouch();
    void SettingUseMagicTargetSelectToWaitCommand();
    void SettingUseToWaitCommand();
    void SettingWaitCommandDefault();

    bool canMoveStart() const { return moveStart; }
    void set_canMoveStart(bool move) { moveStart = move; }
    /// The destinations are on their way in.
    bool isOpenMagicRecall() const { return currentStatus == FieldMagicStatus::PreMagicRecall; }
    FieldMagicStatus Status() const { return currentStatus; }

    Link<FieldMagcRecallWindow> magicRecallWindow;
    Link<FieldMagicTopWindow> panelTop;
    Link<FieldMenuPartySelectWindow> partySelect;
    int selectedTab = 0;
    FieldMagicStatus latestAction = FieldMagicStatus::None;
    bool IsReady = false;
    int useMagicId = 0;
    bool continueDispMessage = false;
    AfterDispMessageProcess afterDispMessageProcess;
    int optionUsingMagic = 0;  ///< kept from the Recall window; nothing reads it

protected:
    void OnCreate() override;
    void UpdateStatus() override;
    void Quit() override;
    bool IsQuitEnd() override;
    std::string GetTargetActiveKey() override;
    void BranchFlow() override;

private:
    void InitProc();
    void BeginProc();
    void UseMagicProc();
    void PreMagicRecallProc();
    /// Waits for the result of the decision just sent, from the command menu's key state at this moment.
    void EnterSyncDeside();
    void SyncDesideProc();
    void SyncDesideMessageProc();
    void DispMessageProc();
    void EndMessageFlow();
    void ReturnFromRecall();
    /// A window of the screen could not be read: the screen gives the menu back to the page before.
    void LeaveUnshown();
    /// Pushes the decision of `situation` (the use, the target or the destination) and presses OK.
    void SendDecision(int objectIndex, int toOrderIndex);
    void LeaveForResult();
    /// Waits, dimmed, for the message of the decision just sent; `after` lays the screen out when it has gone.
    void AwaitResultMessage(AfterDispMessageProcess after);
    void SettingUseToHow();
    /// Back from the member choice: the same layout as back from the use.
    void SettingWhoeToUse() { SettingUseToHow(); }
    bool IsKeyReady(std::string_view key);
    bool RecallShown() const;
    void DropRecallWindow();

    bool moveStart = true;
    std::string syncFromKey;  ///< the command menu's key state when the decision was sent
};

}  // namespace kx
