#pragma once

#include "battle/ui/battle_action_list.hpp"
#include "menu/field/action_list_pages.hpp"

namespace kx {

class BattleCommandMenuSkill;

/// A member's battle skills: their pages, the MP and equipment checks, and on use the target choice that the skill's
/// reach asks for, or the monster team's call.
class BattleSkillList : public BattleActionList<BattleSkillList, AbilityNoTouchEmptyListPage, BattleCommandMenuSkill,
                                                BattleCommand::Ability> {
public:
    static constexpr int TYPE_BATTLE_SKILL_ONEPERSON = 5020;
    static constexpr int TEAM_CALL = 269;

    static void Describe(engine::Class<BattleSkillList>& c);

    void InitListItemArea(Link<BattlePartySelect> partySelect) {
        InitActionArea(std::move(partySelect), TYPE_BATTLE_SKILL_ONEPERSON);
    }
    void SetListItems(int order);
    bool CanUse();
    void PressButtonUse();
    void UseForEnemySide(int actionId);
    /// The member's equipment allows the skill.
    bool CheckEquip() const;
    void SetDescriptionText() override;
};

}  // namespace kx
