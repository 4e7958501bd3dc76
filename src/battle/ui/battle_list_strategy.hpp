#pragma once

#include "battle/ui/battle_list.hpp"
#include "battle/ui/battle_tactics_list_page.hpp"

namespace kx {

/// The party's tactics for one member: five rows, the member's own one disabled; a choice changes the member's
/// tactics. It keeps no cursor.
class BattleStrategyList : public BattleListBase {
public:
    static void Describe(engine::Class<BattleStrategyList>& c);

    void InitListItemArea(BattleTactics nowTactics) { SetListItems(0, nowTactics); }
    /// `charIndex` is not read.
    void SetListItems(int charIndex, BattleTactics nowTactics);
    void InitDescriptionArea() { SetDescriptionArea(); }
    void InitButtons(Link<BattleListButtons> buttons) { _buttons = std::move(buttons); }
    void ActiveItemItem() override;
    void TwiceTapItem() override;
    void PressButtonChange();
    void SetDescriptionText() override;
    void SetButtonStyle() override;
    int PageMax() const override { return 1; }

private:
    Link<BattleListButtons> _buttons;
    BattleTacticsNoTouchEmptyListPage _itemListPage;
};

/// What the window answers with when no list command is current: a list without rows.
class BattleNullList : public BattleListBase {
public:
    static void Describe(engine::Class<BattleNullList>& c) { c.Base<BattleListBase>(); }

    void InitInner() override {}
};

}  // namespace kx
