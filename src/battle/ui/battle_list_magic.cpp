/*
 * Fills the battle spell list of one party order, decides whether the current row can be used, and
 * turns a press into a choice kept in Result. SetListItems builds the pages and puts the cursor
 * back from the record kept for that order. The other methods take the action id from
 * itemListItem, so PressButtonUse binds the current panel before it reads the row. The action's
 * direction then picks the enemy, ally or self path.
 */
#include "battle/ui/battle_list_magic.hpp"

#include "battle/action/data/btl_act_data.hpp"
#include "battle/ui/battle_command_routine.hpp"
#include "battle/ui/list_and_chara_select_window.hpp"
#include "battle/ui/party_select.hpp"
#include "engine/scene/class.hpp"
#include "menu/field/magic_spell_utility.hpp"
#include "text/desc/description_msg.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/list_utility.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"

namespace kx {

void BattleMagicList::Describe(engine::Class<BattleMagicList>& c) {
    c.Base<BattleListBase>();
    c.Operation("ActiveItemItem", &BattleMagicList::ActiveItemItem);
    c.Operation("TwiceTapItem", &BattleMagicList::TwiceTapItem);
    c.Operation("PressButtonUse", &BattleMagicList::PressButtonUse);
}

void BattleMagicList::SetListItems(int order) {
    const Ref<CursorRecordData> record = engine::At(_recordLastCursor, order);
    SetCursorRecordData(record);
    listPageData = ListUtility::ApplyMagicSpellList(ListUtility::MagicListType::Battle, order, ItemNumInPage);
    if (!listPageData) listPageData = ListPageData::Create(1, std::max(ItemNumInPage, 1));
    SetupCircularList(std::max(listPageData->totalPageNum(), 1), PageMax());
    _itemListPage = MagicSpellNoTouchEmptyListPage();
    PlaceCursor(_itemListPage, *record);
    _itemListPage.SetPlayerMagicList(order, {});
    ShowRecordPage(_itemListPage, *record, {this, &BattleMagicList::WhenNoItemPage});
    ValidAreaItemNum = CountFilledRows(listPageData.get());
}

bool BattleMagicList::CanUse() {
    const int action = itemListItem.GetListItemsOption();
    if (action <= 0 || MPIsNotEnough(action)) return false;
    // MPGIFT needs at least 1 MP besides passing the cost check above: with 0 MP it is refused,
    // with 1 it is allowed.
    return action != MPGIFT || CurrentMp(UnitID) >= 1;
}

void BattleMagicList::SetDescriptionText() {
    if (!itemListItem.IsValidSelect()) return;
    const int action = itemListItem.GetListItemsOption();
    for (const Ref<CMessage>& mes : {GetDescriptionCMessageList(), GetDescriptionCMessagePartySelect()}) {
        if (!mes) continue;
        if (MPIsNotEnough(action)) {
            DescriptionMsg::SpellMpNotEnough(*mes, action, UnitID);
        } else {
            DescriptionMsg::Spell(*mes, action, UnitID);
        }
    }
}

void BattleMagicList::PressButtonUse() {
    BindPanel(CurrentAreaItemPanel());
    const int action = itemListItem.GetListItemsOption();
    // Stored before the target path starts, so Result already names the spell when the menu moves
    // on.
    Result->UseMagicId(action);
    const ACTION_DATA* const data = btl_act::bactGetActionData(action);
    // An id without action data counts as NONE and ends in the default branch, so a null record is
    // not read.
    switch (data ? data->direction : TARGET_DIR::NONE) {
        case TARGET_DIR::ENEMY: UseForEnemySide(); break;
        case TARGET_DIR::SIDE: UseForAllySide(action); break;
        case TARGET_DIR::ME: UseForMe(); break;
        default: break;
    }
    Result->IsDecide(true);
}

void BattleMagicList::UseForEnemySide() {
    if (const Link<BattleCommandMenuMagic> menu = BattleCommandMenuMagic::Get()) menu->ToUseWithEnemySelect();
}

}  // namespace kx
