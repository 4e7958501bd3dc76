#pragma once

#include "ui/framework/state_battle_flow_base.hpp"

namespace kx {

class BattleCommandMenu_V2;
class BattleMenuProcess;
class ListAndCharaSelectWindow;

/// What the command menu's list flows share, whatever their class.
namespace battle_command_menu_base {
BattleCommandMenu_V2* GetCommandMenu();
ListAndCharaSelectWindow* GetListWindow();
BattleMenuProcess* GetProcess();
void MoveDescriptionWindow(bool on);
void ChangePartySelectMode(bool on);
void CloseList();
/// Closes the list and goes back to the flow below with this code.
void CloseListAndBack(int type);
void Exit();
/// The member that the list's party selector holds, or -1 and -1.
void GetListTarget(int& groupId, int& groupListId);
/// The monster that the monster choice holds, or -1 and -1.
void GetMonsterTarget(int& groupId, int& groupListId);
}  // namespace battle_command_menu_base

/// The base of the command menu's list flows (spells, skills, tactics, items): their way to the command menu, its
/// list window and the command input, and how they close the list and leave.
template <class TClass, class TStatus>
class BattleCommandMenuBase : public StateBattleFlowBase<TClass, TStatus> {
public:
    static void Describe(engine::Class<BattleCommandMenuBase>& c) {
        c.template Base<StateBattleFlowBase<TClass, TStatus>>();
    }

    /// Null without one.
    static BattleCommandMenu_V2* GetCommandMenu() { return battle_command_menu_base::GetCommandMenu(); }
    static ListAndCharaSelectWindow* GetListWindow() { return battle_command_menu_base::GetListWindow(); }
    static BattleMenuProcess* GetProcess() { return battle_command_menu_base::GetProcess(); }

    /// Shows or hides the description of the current list.
    void MoveDescriptionWindow(bool on) { battle_command_menu_base::MoveDescriptionWindow(on); }
    /// The party selector in (on) or out, the description the other way, and the choice forgotten.
    void ChangePartySelectMode(bool on) { battle_command_menu_base::ChangePartySelectMode(on); }
    /// The list, the party selector and the description out, and the title's battle-command label hidden.
    void CloseList() { battle_command_menu_base::CloseList(); }
    // The three ways out. Each leaves the flow in End, where its list, sliding out, is heard no more: a choice made
    // then would take the screen below off the back stack in its place.
    /// Back to the flow below without a decision.
    void CancelToBack() {
        Leave([] { battle_command_menu_base::CloseListAndBack(0); });
    }
    /// Back to the flow below as after a decision.
    void DecideToBack() {
        Leave([] { battle_command_menu_base::CloseListAndBack(1); });
    }
    /// Leaves after a decision; the command's input ends after the flow below has been told.
    void Exit() { Leave(battle_command_menu_base::Exit); }

    void Begin() override { BeginListFlow(); }
    void CloseButton() override {}
    TStatus Status() const { return this->currentStatus; }

protected:
    void OnCreate() override {
        this->InitInstance(&Self());
        this->currentStatus = TStatus::None;
    }

    /// A flow's way to write the chosen command, with its target, to the command process.
    using RecordMethod = void (TClass::*)(int groupId, int groupListId);

    /// The start that every list flow makes: its status machine from Init and its panels shown.
    void BeginListFlow() {
        StateBattleFlowBase<TClass, TStatus>::Begin();
        this->StartStatusFromInit();
        this->EnableUIPanel(true);
    }

    /// The steps that every list flow's status machine shares: Init goes to Begin, Finish to Exit, and Exit runs the
    /// finish delegate once; any other status waits.
    void UpdateSharedStatus() {
        switch (this->currentStatus) {
            case TStatus::Init: this->SetNextStatus(TStatus::Begin); break;
            case TStatus::Finish: this->SetNextStatus(TStatus::Exit); break;
            case TStatus::Exit:
                if (!this->isRunFinishDelegate) this->RunFinishDelegate();
                break;
            default: break;
        }
    }

    /// Whether the flow's list is open and waits in this status: the list's choices are heard only then.
    bool Hears(TStatus status) const { return this->Awaits(status); }

    /// Writes the command on the member that the party selector holds, and leaves.
    void RecordWithListTarget(RecordMethod record) {
        int groupId = -1, groupListId = -1;
        battle_command_menu_base::GetListTarget(groupId, groupListId);
        (Self().*record)(groupId, groupListId);
        Exit();
    }

    /// Waits out the monster choice; then writes the command on the chosen monster and leaves.
    void RecordWhenMonsterChosen(RecordMethod record) {
        if (Self().IsActionSetting) return;
        int groupId = -1, groupListId = -1;
        battle_command_menu_base::GetMonsterTarget(groupId, groupListId);
        (Self().*record)(groupId, groupListId);
        Exit();
    }

    /// From the choice of a member (or of a monster, once the process has taken it back) back to the list.
    void BackToList() {
        ChangePartySelectMode(false);
        this->SetNextStatus(TStatus::WaitCommand);
    }

private:
    TClass& Self() { return static_cast<TClass&>(*this); }

    template <class Way>
    void Leave(Way way) {
        this->SetNextStatus(TStatus::End);
        way();
    }
};

}  // namespace kx
