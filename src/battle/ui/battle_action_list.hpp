#pragma once

#include <array>

#include "battle/ui/battle_list.hpp"
#include "battle/ui/list_and_chara_select_window.hpp"
#include "battle/ui/party_select.hpp"

namespace kx {

/// What the spell and skill lists share: a member's action pages with a cursor record per party order, the one "Use"
/// button, and the hand-over to the command menu's flow once the target is known. `List` is the list itself, which
/// gives SetListItems and CanUse; `Menu` is the flow that takes its decision; `Command` names the list's rows.
template <class List, class Page, class Menu, BattleCommand Command>
class BattleActionList : public BattleListBase {
public:
    void InitDescriptionArea() { SetDescriptionArea(); }
    void InitButtons(Link<BattleListButtons> buttons) { _buttons = std::move(buttons); }

    void WhenNoItemPage(bool sw, int /*pageNo*/) {
        if (!sw) return;
        SetNoItemLabelText(Command);
        if (areaItemPanel) areaItemPanel->ClearTouchInfo();
    }
    void WhenPageChange(bool /*forward*/, int physicalPage, int logicalPage) override {
        FillArrivingPage(_itemListPage, physicalPage, logicalPage, {this, &BattleActionList::WhenNoItemPage});
    }
    void ActiveItemItem() override { ActiveActionItem(); }
    void TwiceTapItem() override {
        if (Result->IsDecide() || !Self().CanUse()) return;
        PressLeftButton(_buttons);
    }
    void SetButtonStyle() override {
        if (itemListItem.IsValidSelect() && _buttons) SetUseButtonStyle(_buttons.get(), Self().CanUse());
    }
    int PageMax() const override { return 2; }

    void UseForMe() {
        Result->TargetGroupId(static_cast<int>(GROUP_ID::HEROES));
        Result->TargetGroupListId(PlayerOrder);
        if (const Link<Menu> menu = Menu::Get()) menu->ToUseParty();
    }
    /// One member of the party is chosen first when the action reaches one; otherwise the whole party takes it.
    void UseForAllySide(int actionId) {
        const Link<Menu> menu = Menu::Get();
        if (!ListAndCharaSelectWindow::IsTargetRangeOne(actionId)) {
            if (menu) menu->ToUseNoTargetSelect();
            return;
        }
        if (_partySelect) _partySelect->SetAction(Command, actionId, 0);
        if (menu) menu->ToUseWithSelect();
    }

protected:
    /// Takes the party selector, makes the cursor records of `recordType` and opens the member's pages.
    void InitActionArea(Link<BattlePartySelect> partySelect, int recordType) {
        _partySelect = std::move(partySelect);
        InitRecords(_recordLastCursor, recordType);
        Self().SetListItems(PlayerOrder);
    }

    Link<BattleListButtons> _buttons;
    Link<BattlePartySelect> _partySelect;
    Page _itemListPage;
    std::array<Ref<CursorRecordData>, 4> _recordLastCursor;

private:
    List& Self() { return static_cast<List&>(*this); }
};

}  // namespace kx
