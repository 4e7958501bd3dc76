#pragma once

#include <array>

#include "battle/ui/battle_list.hpp"
#include "menu/field/tool_item_list_page.hpp"
#include "ui/framework/tween_players.hpp"

namespace kx {

class BattlePartySelect;

/// The items a member carries, in battle: using one on a target, equipping and unequipping in the middle of the
/// command input with the curse's sound and message, cheese no more than the battle allows and only by the hero, and
/// the prayer of the staff in the barrier battle.
class BattleToolList : public BattleListBase {
public:
    static constexpr int TYPE_BATTLE_TOOL_ONEPERSON = 5000;
    /// The button sets of a row.
    enum ButtonStyle { NoItem = 0, Use = 1, Pray = 5, UseAndEquip = 6, UseAndUnequip = 7 };
    // The battle talk set's messages.
    static constexpr int kCurseOnHero = 1048, kCurseOnOther = 1236, kCurseHolds = 1233;
    static constexpr int kNoMoreCheese = 1080, kCheeseOnlyHero = 1081;

    static void Describe(engine::Class<BattleToolList>& c);

    void InitInner() override;
    void InitListItemArea(Link<BattlePartySelect> partySelect);
    void InitDescriptionArea() { SetDescriptionArea(); }
    void InitButtons(Link<BattleListButtons> buttons);
    void SetListItems(int order);
    /// On every page fill, blank or not.
    void WhenNoItemPage(bool sw, int pageNo);
    void ActiveItemItem() override;
    void TwiceTapItem() override;
    void WhenPageChange(bool forward, int physicalPage, int logicalPage) override;
    bool CanUse();
    /// Remembers the row's item and its carry slot, counted across pages.
    void PresetForUse();
    static bool IsCheese(int itemNo);
    /// True when the member may eat one more cheese; otherwise tells why.
    bool CheckCanUseCheese();
    void PressButtonUse();
    void PressButtonEquip();
    void PressButtonUnequip();
    void PressButtonPray();
    void UseNoTarget() { UseForMe(); }
    void UseForMe();
    void UseForAllySide(int actionId);
    void UseForEnemySide(int actionId);
    void UseForBothSides();
    void EquipOrUnequip(bool equip);
    void PlayCurseSound();
    void SetCurseMessage(int unitId, bool equip, int itemNo);
    /// Once a frame while a curse message waits: it opens when the curse's sound has ended.
    void DisplayCurseMessage();
    void SetDescriptionText() override;
    void SetButtonStyle() override;
    using ListWindowBase::GetButtonStyle;
    int GetButtonStyle(int playerIndex, int carryItemIndex) const;
    int PageMax() const override { return 2; }

    bool IsCurse() const { return _isCurse; }
    bool IsNotRemove() const { return _isNotRemove; }
    int curseMsgNo() const { return _curseMsgNo; }

private:
    void OpenMessage(int msgNo, bool curse);
    void WhenMessageClosed(bool curse);
    int SelectedItem() const { return itemListItem.GetListItemsOption(); }

    Link<BattleListButtons> _buttons;
    Link<BattlePartySelect> _partySelect;
    ToolItemNoTouchEmptyListPage _itemListPage;
    TweenPauser _tweenPauser;
    std::array<Ref<CursorRecordData>, 4> _recordLastCursor;
    int _curseMsgNo = -1;
    bool _isCurse = false;
    bool _isNotRemove = false;
    bool _isDispCurseEnd = false;
};

}  // namespace kx
