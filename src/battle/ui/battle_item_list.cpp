/*
 * Runs the battle's item page: it lists a member's carried items, offers the buttons that the
 * selected item allows and records the choice in Result. Using an item notes it first and then
 * picks the next screen from the action's target direction, while equipping changes the gear at
 * once. A curse spans several calls: EquipOrUnequip sets the flags and starts the jingle,
 * DisplayCurseMessage waits for the sound and opens the message, and closing that message gives
 * the input back.
 */
#include "battle/ui/battle_item_list.hpp"

#include "app/app.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "battle/action/data/btl_act_data.hpp"
#include "battle/core/battle_cmd.hpp"
#include "battle/core/battle_condition_manager.hpp"
#include "battle/ui/battle_command_routine.hpp"
#include "battle/ui/battle_gui_menu.hpp"
#include "battle/ui/list_and_chara_select_window.hpp"
#include "battle/ui/party_select.hpp"
#include "chara/equip_man.hpp"
#include "engine/scene/class.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/kx_menu_sub.hpp"
#include "save/item_utility.hpp"
#include "save/itemdata.hpp"
#include "save/kx_save_data.hpp"
#include "save/user_param.hpp"
#include "sound/front/kx_sound.hpp"
#include "text/desc/description_msg.hpp"
#include "text/desc/msg_utility.hpp"
#include "ui/framework/captured_bg_ux.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/list_utility.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {
namespace {

constexpr int kHeroUnit = 0;  // never held by a curse, and the only one who shares cheese
constexpr int kItemTag = 10000;

CUserData& Party() { return kx_main::SaveData().UserData; }

kxCScene* Scene() {
    const Link<kxCScene> scene = kx_main::GetActiveScene();
    return scene ? scene.get() : nullptr;
}

/// The scene behind the menu is held still while a message covers it.
void CaptureBehind(bool on) {
    if (!App::captureUx) return;
    on ? App::captureUx->Enable() : App::captureUx->Disable();
}

}  // namespace

void BattleToolList::Describe(engine::Class<BattleToolList>& c) {
    c.Base<BattleListBase>();
    c.Operation("ActiveItemItem", &BattleToolList::ActiveItemItem);
    c.Operation("TwiceTapItem", &BattleToolList::TwiceTapItem);
    c.Operation("PressButtonUse", &BattleToolList::PressButtonUse);
    c.Operation("PressButtonEquip", &BattleToolList::PressButtonEquip);
    c.Operation("PressButtonUnequip", &BattleToolList::PressButtonUnequip);
    c.Operation("PressButtonPray", &BattleToolList::PressButtonPray);
}

void BattleToolList::InitInner() { battle_cmd::BattleActItem(PlayerOrder); }

void BattleToolList::InitListItemArea(Link<BattlePartySelect> partySelect) {
    _partySelect = std::move(partySelect);
    InitRecords(_recordLastCursor, TYPE_BATTLE_TOOL_ONEPERSON);
    SetListItems(PlayerOrder);
}

void BattleToolList::InitButtons(Link<BattleListButtons> buttons) {
    _buttons = std::move(buttons);
    EnableActionCommandHistroy(true);
}

void BattleToolList::SetListItems(int order) {
    // The cursor record is looked up by party order, so a member's list opens at that member's
    // last place. InitRecords has to run before this, because the record is dereferenced below.
    const Ref<CursorRecordData> record = engine::At(_recordLastCursor, order);
    SetCursorRecordData(record);
    listPageData = ListUtility::ApplyItemList(order, ItemNumInPage);
    // When no page data comes back a substitute is made, because the next line reads it without a
    // check.
    if (!listPageData) listPageData = ListPageData::Create(1, std::max(ItemNumInPage, 1));
    SetupCircularList(std::max(listPageData->totalPageNum(), 1), PageMax());
    _itemListPage = ToolItemNoTouchEmptyListPage();
    PlaceCursor(_itemListPage, *record);
    ShowRecordPage(_itemListPage, *record, {this, &BattleToolList::WhenNoItemPage});
    ValidAreaItemNum = CountFilledRows(listPageData.get());
}

void BattleToolList::WhenPageChange(bool /*forward*/, int physicalPage, int logicalPage) {
    FillArrivingPage(_itemListPage, physicalPage, logicalPage, {this, &BattleToolList::WhenNoItemPage});
}

void BattleToolList::WhenNoItemPage(bool /*sw*/, int /*pageNo*/) {
    SetNoItemLabelText(BattleCommand::Tools);
    if (areaItemPanel) areaItemPanel->ClearTouchInfo();
}

void BattleToolList::ActiveItemItem() {
    if (Result->IsDecide()) return;
    BattleListBase::ActiveItemItem();
    ShowWhat(false);
    SetDescriptionText();
    ShowDescriptionWindow(true);
}

void BattleToolList::TwiceTapItem() {
    // The second tap presses the left button and does not call PressButtonUse itself, so it
    // follows whatever that button currently offers.
    if (Result->IsDecide() || !CanUse()) return;
    PressLeftButton(_buttons);
}

bool BattleToolList::CanUse() { return static_cast<int16_t>(SelectedItem()) != 0; }

void BattleToolList::PresetForUse() {
    // Has to run before a use or a prayer is routed on: PressButtonUse and UseForAllySide read the
    // item number back from Result, not from the list.
    BindPanel(CurrentAreaItemPanel());
    Result->SetUseItemListIndex(PlayerOrder, GetIndexInAllPage());
    Result->UseItemId(SelectedItem());
}

bool BattleToolList::IsCheese(int itemNo) { return itemdata::GetItemType2(itemNo) == ITYPE_ITEM_CHEESE; }

bool BattleToolList::CheckCanUseCheese() {
    // An exhausted supply is reported before a wrong member: with cheese left, anyone but the hero
    // gets the hero-only message, and with none left everybody, the hero included, gets the other
    // one.
    const bool more = kx_battle_cond::btlConditionMan().CanConsumeCheese(1);
    if (more && UnitID == kHeroUnit) return true;
    OpenMessage(more ? kCheeseOnlyHero : kNoMoreCheese, false);
    return false;
}

void BattleToolList::PressButtonUse() {
    PresetForUse();
    const int item = Result->UseItemId();
    // Leaving here keeps Result undecided, so another item can still be chosen.
    if (IsCheese(item) && !CheckCanUseCheese()) return;
    const int action = itemdata::GetActionBattleID(item);
    const ACTION_DATA* const data = btl_act::bactGetActionData(action);
    // An action without data counts as one without a target, and the item is used on its holder.
    switch (data ? data->direction : TARGET_DIR::NONE) {
        case TARGET_DIR::SIDE: UseForAllySide(action); break;
        case TARGET_DIR::ENEMY: UseForEnemySide(action); break;
        case TARGET_DIR::BOTH: UseForBothSides(); break;
        case TARGET_DIR::NONE:
        case TARGET_DIR::ME: UseForMe(); break;
        default: break;
    }
    Result->IsDecide(true);
}

void BattleToolList::PressButtonEquip() {
    // Input is blocked before the gear changes; on a curse it comes back when the curse message is
    // closed.
    if (LabelWindow) {
        LabelWindow->SetUseButtonCollider(false);
        LabelWindow->SetItemListCollider(false);
    }
    EquipOrUnequip(true);
    // Gear that a curse holds in place is no decision, so the member's choice stays open.
    if (!_isNotRemove) Result->IsDecide(true);
}

void BattleToolList::PressButtonUnequip() {
    if (LabelWindow) {
        LabelWindow->SetUseButtonCollider(false);
        LabelWindow->SetItemListCollider(false);
    }
    EquipOrUnequip(false);
    if (!_isNotRemove) Result->IsDecide(true);
}

void BattleToolList::PressButtonPray() {
    PresetForUse();
    UseForMe();
    Result->IsDecide(true);
}

void BattleToolList::UseForMe() {
    Result->TargetGroupId(static_cast<int>(GROUP_ID::HEROES));
    Result->TargetGroupListId(PlayerOrder);
    if (const Link<BattleCommandMenuTool> menu = BattleCommandMenuTool::Get()) menu->ToUseParty();
}

void BattleToolList::UseForAllySide(int actionId) {
    const Link<BattleCommandMenuTool> menu = BattleCommandMenuTool::Get();
    // An action that is not for a single target needs no pick and goes straight to the party step.
    // A single target opens the character selection, which is told the action and the item
    // beforehand.
    if (!ListAndCharaSelectWindow::IsTargetRangeOne(actionId)) {
        if (menu) menu->ToUseParty();
        return;
    }
    if (_partySelect) _partySelect->SetAction(BattleCommand::Tools, actionId, Result->UseItemId());
    if (menu) menu->ToUseWithSelect();
}

void BattleToolList::UseForEnemySide(int /*actionId*/) {
    if (const Link<BattleCommandMenuTool> menu = BattleCommandMenuTool::Get()) menu->ToUseWithEnemySelect();
}

void BattleToolList::UseForBothSides() {
    if (const Link<BattleCommandMenuTool> menu = BattleCommandMenuTool::Get()) menu->ToUseParty();
}

void BattleToolList::EquipOrUnequip(bool equip) {
    BindPanel(CurrentAreaItemPanel());
    const int unit = UnitID;
    int item = SelectedItem();
    const int slot = user_param::equip_type_convert2(item);
    // Two separate facts: _isCurse means that a curse message is due, _isNotRemove that the gear
    // will not come off.
    _isCurse = kx_menu_sub::IsCheckItemCurse(CHK_CURSE_ITEMONLY, unit, item) != 0;
    _isNotRemove = kx_menu_sub::IsCheckItemCurse(CHK_CURSE_PLAYER, unit, item) != 0;
    // Anyone but the hero who already wears a cursed piece in this slot can change nothing. The
    // request turns into a refused removal of the worn piece: if a cursed sword is worn and an axe
    // is chosen, the sword stays on and the message names the sword.
    if (unit != kHeroUnit && user_param::NowCurseEquip(unit, slot, false)) {
        _isCurse = _isNotRemove = true;
        item = Party().GetNowEquipNo(unit, slot);
        equip = false;
    }
    // The place among the carried items is passed on, not the item number, which would not tell
    // two equal pieces apart.
    const int carry = GetIndexInAllPage();
    BattleMenuProcess* const process = BattleGUIMenu::Process();
    const Link<BattleCommandMenuTool> menu = BattleCommandMenuTool::Get();
    if (equip) {
        Party().EquipItem(unit, carry);
        if (process) process->CheckChangeEquip(slot);
        if (menu) menu->ToEquip();
    } else {
        if (!_isNotRemove) {
            // A piece that does come off needs no message, even if the item itself is cursed.
            _isCurse = false;
            Party().RemoveEquip(unit, carry);
            if (process) process->CheckChangeEquip(slot);
        }
        if (menu) menu->ToUnequip();
    }
    // This only starts the jingle and prepares the text; DisplayCurseMessage opens the message
    // later.
    if (_isCurse) {
        PlayCurseSound();
        SetCurseMessage(unit, equip, item);
    }
    // Reached by the refused change as well; the load after it is skipped without an active scene.
    GUIUtility::UpdateCharacterStatus();
    if (kxCScene* const scene = Scene())
        kx_mainchara::GetEquipListMan().LoadCheck(*scene, unit, *kx_menu::GetCmdEnvInfo().getStack(), true, false);
}

// The curse jingle stands in for the main scene's music, which is there whether or not a field loop runs.
void BattleToolList::PlayCurseSound() { kx_sound::CurseMePlay(mloop::GetMainScene()); }

void BattleToolList::SetCurseMessage(int unitId, bool equip, int itemNo) {
    // With equip false this is reached only when the piece would not come off, hence the holding
    // message. Cursed gear just put on has one text for the hero and another for everyone else.
    _curseMsgNo = !equip ? kCurseHolds : unitId == kHeroUnit ? kCurseOnHero : kCurseOnOther;
    MessageWindowUtility::SetTagString(0, MsgUtility::GetNameStringForItem(itemNo));
    // Item tags are shifted by 10000, so item 25 is passed as 10025.
    MessageWindowUtility::SetTagItem(0, itemNo + kItemTag);
    _isDispCurseEnd = false;
    CaptureBehind(true);
    _tweenPauser.SetPauseAutoSearch(true);
}

void BattleToolList::DisplayCurseMessage() {
    if (!_isCurse || _isDispCurseEnd) return;
    kxCScene& scene = mloop::GetMainScene();
    // Calls return here until the curse sound has ended. The next one stops the jingle and opens
    // the message, and _isDispCurseEnd keeps later calls from opening it again.
    if (kx_sound::CurseSePlayNow(scene)) return;
    kx_sound::CurseMeEnd(scene);
    MessageWindowUtility::Open(_curseMsgNo, MessageWindowUtility::Style::MessageClick,
                               MessageWindowUtility::Position::Upper, false, true);
    // The message can outlast this list, so the callback carries a link to it and touches no
    // member once that link is empty.
    MessageWindowUtility::SetCloseDelegate([this, alive = Link<BattleToolList>(this, lifeline())] {
        if (alive) WhenMessageClosed(true);
    });
    _isDispCurseEnd = true;
}

void BattleToolList::OpenMessage(int msgNo, bool curse) {
    CaptureBehind(true);
    MessageWindowUtility::Open(msgNo, MessageWindowUtility::Style::MessageClick, MessageWindowUtility::Position::Upper,
                               false, true);
    _tweenPauser.SetPauseAutoSearch(true);
    MessageWindowUtility::SetCloseDelegate([this, curse, alive = Link<BattleToolList>(this, lifeline())] {
        if (alive) WhenMessageClosed(curse);
    });
}

void BattleToolList::WhenMessageClosed(bool curse) {
    _tweenPauser.Revert();
    CaptureBehind(false);
    // Both kinds of message paused the search and captured the background, which is undone above.
    // Only the curse path had switched the colliders off, so only it switches them on again.
    if (!curse) return;
    _isCurse = false;
    if (LabelWindow) {
        LabelWindow->SetUseButtonCollider(true);
        LabelWindow->SetItemListCollider(true);
    }
}

int BattleToolList::GetButtonStyle(int playerIndex, int carryItemIndex) const {
    const int item = GUIUtility::GetPlayerCarryItem(playerIndex, carryItemIndex);
    if (item <= 0) return NoItem;
    // The order of the tests matters: an item for prayer that could also be worn offers prayer
    // alone, and gear that the member cannot wear falls through to plain use.
    if (battle_cmd::IsPrayActionCondition(item)) return Pray;
    const int unit = GUIUtility::GetUnitIDByOrder(playerIndex);
    if (itemdata::IsEquipWeaponItem(item) != 0 && itemdata::CheckEquipItemChara(item, unit) != 0)
        return ItemUtility::IsEquip(unit, carryItemIndex) ? UseAndUnequip : UseAndEquip;
    return Use;
}

void BattleToolList::SetButtonStyle() {
    if (!itemListItem.IsValidSelect() || !_buttons) return;
    const int style = GetButtonStyle(PlayerOrder, GetIndexInAllPage());
    // Cleared first, because the item selected before may have shown two buttons where this one
    // needs a single button or none.
    _buttons->ResetDisp();
    using S = BattleListButtons::Style;
    switch (style) {
        case Use:
            _buttons->SetDecideButtonArrangement(S::Button1);
            _buttons->SetActive(true);
            SetActionButton(0, 0, kButtonMessages + MSG_ID_USE, "PressButtonUse");
            break;
        case Pray:
            _buttons->SetDecideButtonArrangement(S::Button1);
            _buttons->SetActive(true);
            SetActionButton(0, 0, kButtonMessages + MSG_ID_PRAY, "PressButtonPray");
            break;
        case UseAndEquip:
        case UseAndUnequip:
            _buttons->SetDecideButtonArrangement(S::Button2);
            _buttons->SetActive(true);
            SetActionButton(1, 1, kButtonMessages + MSG_ID_USE, "PressButtonUse");
            if (style == UseAndEquip) {
                SetActionButton(2, 2, kButtonMessages + MSG_ID_EQUIP, "PressButtonEquip");
            } else {
                SetActionButton(2, 2, kButtonMessages + MSG_ID_REMOVE, "PressButtonUnequip");
            }
            break;
        default:
            _buttons->SetDecideButtonArrangement(S::None);
            _buttons->HideAll();
            break;
    }
    if (!CanUse()) _buttons->DisableDisp(BattleListButtons::_1);
}

void BattleToolList::SetDescriptionText() {
    if (!itemListItem.IsValidSelect()) return;
    const int item = SelectedItem();
    if (item <= 0) return;
    const int carry = GetIndexInAllPage();
    // The list and the party selection get the same text, so it is already in place when the
    // character selection opens; either message may be missing.
    for (const Ref<CMessage>& mes : {GetDescriptionCMessageList(), GetDescriptionCMessagePartySelect()}) {
        if (!mes) continue;
        if (itemdata::IsEquipWeaponItem(item) == 0) {
            DescriptionMsg::ItemPrecious(*mes, item);
        } else if (ItemUtility::IsEquip(UnitID, carry)) {
            DescriptionMsg::ItemHaveEquip(*mes, item, UnitID);
        } else if (itemdata::CheckEquipItemChara(item, UnitID) != 0) {
            DescriptionMsg::ItemHaveCanEquip(*mes, item, UnitID);
        } else {
            DescriptionMsg::ItemHaveCanNotEquip(*mes, item);
        }
    }
}

}  // namespace kx
