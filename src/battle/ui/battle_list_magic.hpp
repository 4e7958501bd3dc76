#pragma once

#include <array>

#include "battle/ui/battle_list.hpp"
#include "menu/field/action_list_pages.hpp"

namespace kx {

class BattlePartySelect;

/// A member's battle spells: their pages, the MP check, and on use the target choice that the spell's reach asks for.
class BattleMagicList : public BattleListBase {
public:
    static constexpr int TYPE_BATTLE_MAGIC_ONEPERSON = 5010;
    static constexpr int MPGIFT = 512;

    static void Describe(engine::Class<BattleMagicList>& c);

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
    void UseForEnemySide();
    void UseForAllySide(int actionId);
    void SetDescriptionText() override;
    void SetButtonStyle() override;
    int PageMax() const override { return 2; }

private:
    Link<BattleListButtons> _buttons;
    Link<BattlePartySelect> _partySelect;
    MagicSpellNoTouchEmptyListPage _itemListPage;
    std::array<Ref<CursorRecordData>, 4> _recordLastCursor;
};

}  // namespace kx
