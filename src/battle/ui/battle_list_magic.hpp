#pragma once

#include "battle/ui/battle_action_list.hpp"
#include "menu/field/action_list_pages.hpp"

namespace kx {

class BattleCommandMenuMagic;

/// A member's battle spells: their pages, the MP check, and on use the target choice that the spell's reach asks for.
class BattleMagicList : public BattleActionList<BattleMagicList, MagicSpellNoTouchEmptyListPage, BattleCommandMenuMagic,
                                                BattleCommand::Spell> {
public:
    static constexpr int TYPE_BATTLE_MAGIC_ONEPERSON = 5010;
    static constexpr int MPGIFT = 512;

    static void Describe(engine::Class<BattleMagicList>& c);

    void InitListItemArea(Link<BattlePartySelect> partySelect) {
        InitActionArea(std::move(partySelect), TYPE_BATTLE_MAGIC_ONEPERSON);
    }
    void SetListItems(int order);
    bool CanUse();
    void PressButtonUse();
    void UseForEnemySide();
    void SetDescriptionText() override;
};

}  // namespace kx
