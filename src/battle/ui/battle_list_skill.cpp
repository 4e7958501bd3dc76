/*
 * Fills the battle skill list of one party order and turns a press into a choice kept in Result. A
 * skill has to pass two checks, the member's equipment and the MP cost, and both CanUse and
 * SetDescriptionText rely on them. PressButtonUse stores the skill id first and then follows the
 * action's direction, with one enemy-side skill going to the monster team instead of an enemy.
 */
#include "battle/ui/battle_list_skill.hpp"

#include "battle/action/data/btl_act_data.hpp"
#include "battle/ui/battle_command_routine.hpp"
#include "battle/ui/list_and_chara_select_window.hpp"
#include "battle/ui/party_select.hpp"
#include "engine/scene/class.hpp"
#include "menu/field/magic_spell_utility.hpp"
#include "save/player_grow.hpp"
#include "text/desc/description_msg.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/list_utility.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"

namespace kx {

void BattleSkillList::Describe(engine::Class<BattleSkillList>& c) {
    c.Base<BattleListBase>();
    c.Operation("ActiveItemItem", &BattleSkillList::ActiveItemItem);
    c.Operation("TwiceTapItem", &BattleSkillList::TwiceTapItem);
    c.Operation("PressButtonUse", &BattleSkillList::PressButtonUse);
}

void BattleSkillList::SetListItems(int order) {
    const Ref<CursorRecordData> record = engine::At(_recordLastCursor, order);
    SetCursorRecordData(record);
    listPageData = ListUtility::ApplySkillList(ListUtility::SkillListType::Battle, order, ItemNumInPage);
    if (!listPageData) listPageData = ListPageData::Create(1, std::max(ItemNumInPage, 1));
    SetupCircularList(std::max(listPageData->totalPageNum(), 1), PageMax());
    _itemListPage = AbilityNoTouchEmptyListPage();
    _itemListPage.SetPlayerAbilityList(order, {});
    PlaceCursor(_itemListPage, *record);
    ShowRecordPage(_itemListPage, *record, {this, &BattleSkillList::WhenNoItemPage});
    const auto skills = GUIUtility::GetUsableSkillList(order, ACTION_RADIUS::BATTLE);
    // Counted from the member's usable battle skills, not from the page data; no list counts as 0.
    ValidAreaItemNum = skills ? engine::Count(*skills) : 0;
}

bool BattleSkillList::CheckEquip() const {
    // Zero is the answer that allows the skill; every other value is a refusal.
    return player_grow::CheckEnableUseSkill(UnitID, itemListItem.GetListItemsOption()) == 0;
}

bool BattleSkillList::CanUse() {
    const int action = itemListItem.GetListItemsOption();
    // The id is tested first, so a row with 0 or a negative option never reaches the equipment and
    // MP checks.
    return action > 0 && CheckEquip() && !MPIsNotEnough(action);
}

void BattleSkillList::SetDescriptionText() {
    if (!itemListItem.IsValidSelect()) return;
    const int action = itemListItem.GetListItemsOption();
    for (const Ref<CMessage>& mes : {GetDescriptionCMessageList(), GetDescriptionCMessagePartySelect()}) {
        if (!mes) continue;
        // Equipment goes before MP: a skill that fails both checks shows the equipment text, and
        // the MP text appears only when the equipment allows the skill.
        if (!CheckEquip()) {
            DescriptionMsg::AbilityCatNotUse(*mes, action, UnitID);
        } else if (MPIsNotEnough(action)) {
            DescriptionMsg::AbilityMpNotEnough(*mes, action, UnitID);
        } else {
            DescriptionMsg::Ability(*mes, action, UnitID);
        }
    }
}

void BattleSkillList::PressButtonUse() {
    BindPanel(CurrentAreaItemPanel());
    const int action = itemListItem.GetListItemsOption();
    Result->UseSkillId(action);
    const ACTION_DATA* const data = btl_act::bactGetActionData(action);
    // Missing action data is treated as NONE, which starts no target choice.
    switch (data ? data->direction : TARGET_DIR::NONE) {
        case TARGET_DIR::ENEMY: UseForEnemySide(action); break;
        case TARGET_DIR::SIDE: UseForAllySide(action); break;
        case TARGET_DIR::ME: UseForMe(); break;
        default: break;
    }
    Result->IsDecide(true);
}

void BattleSkillList::UseForEnemySide(int actionId) {
    const Link<BattleCommandMenuSkill> menu = BattleCommandMenuSkill::Get();
    if (!menu) return;
    // Reached only for actions whose direction is ENEMY. Of these, id 269 opens the monster team's
    // choice and the rest open the enemy choice.
    actionId == TEAM_CALL ? menu->ToUseWithMonsterTeamSelect() : menu->ToUseWithEnemySelect();
}

}  // namespace kx
