#pragma once

#include "battle/ui/battle_command_menu_base.hpp"

namespace kx {

class BattleCommandMenu_V2;
class BattleCommandMenu_V2_Window;
class CommonTitleScreen;

enum class BattleCommandMenuMagicStatus {
    None,
    Idling,
    Init,
    Begin,
    WaitCommand,
    UseAndSelect,
    CharacterSelect,
    EnemySelect,
    End,
    Finish,
    Exit
};
enum class BattleCommandMenuSkillStatus {
    None,
    Idling,
    Init,
    Begin,
    WaitCommand,
    UseAndSelect,
    CharacterSelect,
    EnemySelect,
    MonsterTeamSelect,
    End,
    Finish,
    Exit
};
enum class BattleCommandMenuStrategyStatus { None, Idling, Init, Begin, WaitCommand, Use, End, Finish, Exit };
enum class BattleCommandMenuToolStatus {
    None,
    Idling,
    Init,
    Begin,
    WaitCommand,
    Equip,
    Unequip,
    Use,
    UseAndSelect,
    CharacterSelect,
    EnemySelect,
    End,
    Finish,
    Exit
};

/// What the spell and skill flows share: the list's chosen action is recorded at once, on the member chosen in the
/// list, or on the monster that the process's monster choice gives. What tells the two apart (the record, the chosen
/// action, the title, the process's monster choice) is the flow's own and lives with the definitions.
template <class TClass, class TStatus>
class BattleCommandMenuActionFlow : public BattleCommandMenuBase<TClass, TStatus> {
public:
    void StartMenu() override;
    void BackButton() override;

    // The list calls one of these by the action's direction and range; each is heard only while the list waits for
    // a choice.
    void ToUseParty();
    void ToUseNoTargetSelect();
    void ToUseWithSelect();
    void ToUseWithEnemySelect();
    void DecidePartyCharacter();

    // The command input's callbacks.
    void ActionMoveWindow(bool sw);
    void AttackActionMoveWindow(bool sw);
    void WhenDecide();
    void WhenEndSetAction() { IsActionSetting = false; }

    /// A monster choice (or, for skills, a monster team's) is under way.
    bool IsActionSetting = false;

protected:
    /// Begin hands the list its member decision, EnemySelect waits out the monster choice, and the rest steps as in
    /// every list flow.
    void UpdateStatus() override;

    /// Names the choices that the list calls by name, for both flows' class descriptions.
    static void DescribeChoices(engine::Class<TClass>& c);

private:
    /// Records the chosen action on the member the list holds, when the flow waits in that status.
    void RecordOnMemberIn(TStatus status);
};

/// The spell list's flow: it records the chosen spell at once, or after a member or a monster has been chosen.
class BattleCommandMenuMagic
    : public BattleCommandMenuActionFlow<BattleCommandMenuMagic, BattleCommandMenuMagicStatus> {
public:
    static void Describe(engine::Class<BattleCommandMenuMagic>& c);

    void SetUseMagicToProcess(int groupId, int groupListId);
};

/// The skill list's flow; besides the spell flow's ways it can choose a monster team to call.
class BattleCommandMenuSkill
    : public BattleCommandMenuActionFlow<BattleCommandMenuSkill, BattleCommandMenuSkillStatus> {
public:
    static void Describe(engine::Class<BattleCommandMenuSkill>& c);

    void BackButton() override;

    void ToUseWithMonsterTeamSelect();
    void SetUseAbilityToProcess(int groupId, int groupListId);
    void ChangeMonsterTeamSelectMode(bool on);
    void SetActionTextAndIcon();
    /// A monster team's button was tapped twice.
    void WhenClickTeamButton() {
        if (Hears(BattleCommandMenuSkillStatus::MonsterTeamSelect)) IsActionSetting = false;
    }

protected:
    void UpdateStatus() override;
};

/// The item list's flow: using an item as the spell flow does, and equipping in the middle of the input.
class BattleCommandMenuTool : public BattleCommandMenuBase<BattleCommandMenuTool, BattleCommandMenuToolStatus> {
public:
    static void Describe(engine::Class<BattleCommandMenuTool>& c);

    void StartMenu() override;
    void BackButton() override;

    void ToUseParty();
    void ToUseWithSelect();
    void ToUseWithEnemySelect();
    void ToEquip();
    void ToUnequip();
    void DecidePartyCharacter();
    void SetUseToolToProcess(int groupId, int groupListId);

    void ActionMoveWindow(bool sw);
    void UseActionMoveWindow(bool sw);
    void WhenEndSetAction() { IsActionSetting = false; }

    bool IsActionSetting = false;

protected:
    void UpdateStatus() override;

private:
    /// After an equip or an unequip: stays while a curse message is pending.
    void AfterEquip(bool unequip);
};

/// The tactics list's flow.
class BattleCommandMenuStrategy
    : public BattleCommandMenuBase<BattleCommandMenuStrategy, BattleCommandMenuStrategyStatus> {
public:
    static void Describe(engine::Class<BattleCommandMenuStrategy>& c);

    void StartMenu() override;
    void BackButton() override;

    /// The tactics list's decision.
    void DecidePlayerStrategy();
    void ActionMoveWindow(bool sw);
    void WhenDecide();

protected:
    void UpdateStatus() override;
};

/// Moves the windows round the monster choice of a plain attack.
class BattleCommandMenuAttackRoutine {
public:
    void AttackActionMoveWindow(bool sw);
    /// A later member of the range can act.
    void WhenAttackDecide();
    void WhenAttackDecideLastPlayer();

    static BattleCommandMenu_V2* GetCommandMenu();
    static BattleCommandMenu_V2_Window* GetCommandMenuWindow();
    static CommonTitleScreen* GetTitleScreen();
};

}  // namespace kx
