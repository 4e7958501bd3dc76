#pragma once

#include <array>

#include "battle/ui/battle_list.hpp"
#include "menu/field/action_list_pages.hpp"

namespace kx {

class BattlePartySelect;

/// A member's battle skills: their pages, the MP and equipment checks, and on use the target choice that the skill's
/// reach asks for, or the monster team's call.
class BattleSkillList : public BattleListBase {
public:
    static constexpr int TYPE_BATTLE_SKILL_ONEPERSON = 5020;
    static constexpr int TEAM_CALL = 269;

    static void Describe(engine::Class<BattleSkillList>& c);

    void InitListItemArea(Link<BattlePartySelect> partySelect);
    void InitDescriptionArea() { SetDescriptionArea(); }
    void InitButtons(Link<BattleListButtons> buttons) { _buttons = std::move(buttons); }
    void SetListItems(int order);
    void WhenNoItemPage(bool sw, int pageNo);
    void ActiveItemItem() override;
    void TwiceTapItem() override;
    bool CanUse();
    void WhenPageChange(bool forward, int physicalPage, int logicalPage) override;
    void PressButtonUse();
    void UseForMe();
    void UseForEnemySide(int actionId);
    /// The member's equipment allows the skill.
    bool CheckEquip() const;
    void UseForAllySide(int actionId);
    void SetDescriptionText() override;
    void SetButtonStyle() override;
    int PageMax() const override { return 2; }

private:
    Link<BattleListButtons> _buttons;
    Link<BattlePartySelect> _partySelect;
    AbilityNoTouchEmptyListPage _itemListPage;
    std::array<Ref<CursorRecordData>, 4> _recordLastCursor;
};

}  // namespace kx
