#pragma once

#include <cstdint>
#include <vector>

#include "battle/ai/action_def.hpp"
#include "battle/core/battle_def.hpp"
#include "battle/ui/battle_player_command.hpp"
#include "engine/scene/component.hpp"
#include "port/types.hpp"

namespace kx {

class BattleCommandMenu_V2;
class BattleInputEvent;
class BattleMenuProcess;
class ListAndCharaSelectWindow;
class UIAreaItemPanelRadioButton;
class UITwiceTapMonster;

/// Between a member's command and its monster target: the reach of the action behind the command and how many
/// targets there are to choose from, the first target, the target-select window's buttons, and the target chosen until
/// the command input writes it. It also keeps the battle screen's monster tap panel. The menu host holds it.
class EnemySelectManager : public engine::Component {
public:
    static constexpr int kPlayers = 4;

    static void Describe(engine::Class<EnemySelectManager>& c);

    /// The count of choices, after the tap panel is reset.
    int StartEnemySelector(int order, BattleCommand command);
    /// Keeps the range and the action of the command for that party order, and counts the choices: every living
    /// monster for one target, every group with a member fighting for a group, 1 for a side with anyone alive. False
    /// for an action that reaches no one.
    bool MakeTargetAttribute(int order, BattleCommand command, int& count);
    /// Aims the member the command menu is on at its first target, and fills the target-select window.
    void SetInitialMonsterSelect(BattleCommand command);
    /// The first living monster for one target, its group for a group, (-1, -1) otherwise.
    void GetInitialTargetMonsterIndex(int order, int& groupId, int& groupListId) const;
    void SetNameToMonsterSelectWindow();
    /// A group button of the target-select window was chosen: the monster select window lights it.
    void SetMonsterFromOutside(int groupId, int groupListId);
    void SetSelectMonster(int groupId, int groupListId);
    int GetCurrentMonsterGroupID() const { return static_cast<int>(_selectGroupId); }
    int GetCurrentMonsterGroupListID() const { return _selectGroupListId; }

    /// The action behind a command, kept for the order: the plain attack, the chosen item's battle action, the chosen
    /// spell or skill, 78 to defend, 262 to psych up, -1 for tactics and 0 otherwise.
    int GetActionIDByBattleCommand(int order, BattleCommand command);
    /// The reach of that action; NONE without a record.
    TARGET_RANGE GetAttackAttrByBattleCommand(int order, BattleCommand command);
    /// NONE and 0 outside the party.
    TARGET_RANGE GetAttackAttr(int order) const;
    int GetActionID(int order) const;
    /// The kept range of the member the command menu is on.
    TARGET_RANGE GetTargetRange() const;
    /// The ranges of each member's entered command.
    void UpdatePlayerAttackAttribute();
    /// Every range NONE.
    void SetPlayerWeaponAttribute();

    // The monster tap panel. Its items carry no monster until one is given them, so its first is the one used.
    void ResetMonsterTapInfo();
    /// -1 for none.
    int GetCurrentMonsterIndex() const;
    /// Null without a selected item.
    Link<UITwiceTapMonster> GetTwiceTapMonster() const;
    /// A tap item was tapped: its monster is the tentative target of the member being commanded.
    void TapItemActionSelect();
    static void AdjustTouchRect(Rect& rect);
    /// A member's last moves are never offered again.
    bool IsValidLastPlayerMoves(int /*order*/, BattleCommand /*command*/) const { return false; }

    /// Null outside the battle.
    static BattleMenuProcess* GetProcess();
    /// The command menu; null outside the battle.
    static BattleCommandMenu_V2* GetCommandMenu();
    /// The command menu's list window; null before it is made.
    static ListAndCharaSelectWindow* GetListWindow();

    Link<UIAreaItemPanelRadioButton> areaItemPanel;
    std::vector<TARGET_RANGE> playerWeaponAttackAttr;
    std::vector<int> playerActionId;
    Link<BattleInputEvent> inputEvent;
    bool enableMonsterSelect = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    GROUP_ID _selectGroupId = GROUP_ID::NONE;
    int16_t _selectGroupListId = -1;
};

}  // namespace kx
