/*
 * Shows one party member's field spells, keeps the description and the use button in step with the
 * selected row, and hands the chosen spell to the FieldMagic flow. Init prepares labels, cursor
 * records and buttons, then loads the first member through SetItemList, which later member changes
 * also go through. Activating a row leads to ActiveItemItem, which refreshes the layout and
 * description; PressUse then stores the spell's number in the flow and messages it. The methods
 * share targetPlayerIndex, listPageData and the panel's selectButtonIndex, so the list must be
 * loaded before anything asks for the selected spell.
 */
#include "menu/field/magic/field_magic_top_window.hpp"

#include "battle/action/data/btl_act_data.hpp"
#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/box_collider.hpp"
#include "menu/field/action_list_pages.hpp"
#include "menu/field/field_tool.hpp"
#include "menu/field/magic/field_magic.hpp"
#include "menu/field/magic_spell_utility.hpp"
#include "menu/field/tool/field_menu_party_select_window.hpp"
#include "text/desc/description_msg.hpp"
#include "text/desc/description_tag.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/ui_button_invoke.hpp"

namespace kx {
namespace {

constexpr int kWhatCaption = 61213, kHowCaption = 61214, kWhoCaption = 60102;
constexpr int kNoSpell = 61211;  // "{0} knows no spell to cast here."

// A negative unit yields 0 HP, so a list without a valid member counts as fallen and its use
// button stays closed.
int CurrentHp(int unit) {
    int now = 0, max = 0;
    if (unit >= 0) GUIUtility::GetHpInfo(unit, now, max);
    return now;
}

}  // namespace

// These operations are reached by their text names: Init binds the use button to "PressUse", so
// the string here and the one there have to change together.
void FieldMagicTopWindow::Describe(engine::Class<FieldMagicTopWindow>& c) {
    c.Base<ListWindowBase>();
    c.Operation("PressUse", &FieldMagicTopWindow::PressUse);
    c.Operation("PressInvalidUse", &FieldMagicTopWindow::PressInvalidUse);
    c.Operation("ActivateTargetPlayerInvoke", &FieldMagicTopWindow::ActivateTargetPlayerInvoke);
    c.Operation("TwiceTapTargetPlayerInvoke", &FieldMagicTopWindow::TwiceTapTargetPlayerInvoke);
}

Link<engine::UILabel> FieldMagicTopWindow::WindowLabel(int index) const {
    return windowPrefabTag ? engine::EntryOr(windowPrefabTag->textList, index) : nullptr;
}

Link<UIButtonInvoke> FieldMagicTopWindow::UseButton() const {
    return descTag ? engine::EntryOr(descTag->setInvokeList, DecideButtonInvoke) : nullptr;
}

// Converts the party position held in targetPlayerIndex to the unit ID that the HP and MP queries
// take. Gives -1 when the position is not a party index, so callers must handle a negative result.
int FieldMagicTopWindow::Unit() const {
    return GUIUtility::IsPlayerIndex(targetPlayerIndex) ? GUIUtility::GetUnitIDByOrder(targetPlayerIndex) : -1;
}

void FieldMagicTopWindow::Init() {
    // While this is false, ChangeList loads a new member's list without trying to carry a
    // selection over.
    mIsListFirstActive = false;
    targetPlayerIndex = -1;
    // Comes before SetItemList below, which indexes recordLastCursor by party position.
    InitMemberCursorRecords(kFirstCursorSlot, TYPE_MAGIC_ONEPERSON);
    if (!windowPrefabTag) return;
    const std::array panels{engine::EntryOr(windowPrefabTag->areaItemPanelList, AreaPanel6x1Page1),
                            engine::EntryOr(windowPrefabTag->areaItemPanelList, AreaPanel6x1Page2)};
    InitItemList(engine::EntryOr(windowPrefabTag->circularList, ItemListCircular).get(), panels);
    ChangeCurrentUIAreaItemPanel(panels[0].get(), DescLabel);
    InitDisplayTagIndex();
    SetActionButtonText(WindowLabel(WHLabel).get(), kWhatCaption);
    SetActionButtonText(WindowLabel(Label2).get(), kHowCaption);
    SetActionButtonText(WindowLabel(Label3).get(), kWhoCaption);
    if (circularManager) circularManager->SetPhysicalPageNum(1);
    const FieldMagic* const flow = FieldMagic::Get().get();
    SetItemList(flow ? flow->selectedTab : 0);
    // The selector has to exist before its target button is set. That button calls
    // ToUseMagicWithSide on the flow directly and does not pass through PressUse.
    CreatePartyPlayerTargetSelector();
    if (const FieldMagic* const magic = FieldMagic::Get().get()) {
        partyPlayerTargetSelector()->SetUseTargetButton(
            engine::EntryOr(windowPrefabTag->prefabChildList, ListItemChild).get(), const_cast<FieldMagic*>(magic),
            nullptr, "ToUseMagicWithSide");
    }
    if (descTag) {
        SetActionButtonLabel(engine::EntryOr(descTag->textList, BtnLabel).get(), kUseLabel);
        if (const Link<UIButtonInvoke> use = UseButton())
            UIButtonInvoke::SetInvokeParameter(use.get(), this, "PressUse", 0.0f);
    }
}

void FieldMagicTopWindow::ChangeList(int charIndex) {
    SetItemList(charIndex);
    if (!mIsListFirstActive) return;
    // Read after the new list is in, so this is the row the refilled panel holds. With row 3
    // selected, a member who has a spell in row 3 gets it activated again; otherwise, or at -1,
    // the selection is cleared below.
    const int last = GetLastIndex();
    if (SpellAt(last)) {
        RestoreLastIndex(last);
        return;
    }
    // The new member has no spell where the last one was chosen: the old description and use button go with the
    // old list, and the window asks for a spell again.
    if (areaItemPanel) areaItemPanel->ResetNowTouchButtonFromOutside(true);
    if (descriptionText) descriptionText->set_text(u"");
    SettingItemPanelDefault();
    SetButtonStyle();
}

bool FieldMagicTopWindow::SpellAt(int index) const {
    if (index < 0 || !circularManager) return false;
    const Ref<ListDataOne> entry = GetListDataOne(circularManager->currentPanelIndex(), index);
    return entry && entry->item_no > 0;
}

void FieldMagicTopWindow::SetItemList(int charIndex) {
    // Stored before the check: an invalid position leaves the old list in place, but Unit() then
    // gives -1. The check also protects the array access, where -1 cast to size_t would be a huge
    // index.
    targetPlayerIndex = charIndex;
    if (!GUIUtility::IsPlayerIndex(charIndex)) return;
    const Ref<CursorRecordData> record = recordLastCursor[static_cast<size_t>(charIndex)];
    SetCursorRecordData(record);
    listPageData = ListUtility::ApplyMagicSpellList(ListUtility::MagicListType::Field, charIndex,
                                                    MagicSpellListPage::fieldMagicListNumPerPage);
    if (!listPageData) return;
    if (circularManager) {
        circularManager->SetLogicalPageNum(listPageData->totalPageNum());
        circularManager->ResetPageManager();
    }
    MagicSpellNoTouchEmptyListPage page;
    page.SetGUIWindow(this);
    page.SetPlayerMagicList(
        charIndex, GUIUtility::GetUsableMagicList(charIndex, ACTION_RADIUS::FIELD).value_or(std::vector<int>()));
    // Settles which page to show before the panel is filled, since the fill below needs the page
    // number.
    const int pageNo = SettleCursorRecord(page, *listPageData, record.get());
    if (areaItemPanel) {
        page.SetUIAreaItemPanelFromListPageData(*areaItemPanel, *listPageData, pageNo,
                                                {this, &FieldMagicTopWindow::SetNoSpellPage});
    }
    // The cursor goes back only once the panel has its rows for this member.
    if (record) RestoreCursor(record->GetCursor());
    if (circularManager) circularManager->RestartInitialPanel();
}

void FieldMagicTopWindow::SetNoSpellPage(bool show, int /*page*/) {
    const Link<engine::UILabel> label = WindowLabel(EmptyLabel);
    if (!label) return;
    if (!show) {
        label->set_text(u"");
        return;
    }
    // The name goes into tag 0 first because the message set next contains the {0} placeholder.
    SetTagString(label.get(), 0, GUIUtility::GetNameByOrder(targetPlayerIndex), false);
    SetLabelText(label.get(), kNoSpell);
    label->color = GUIUtility::GetHPColor(Unit());
    if (areaItemPanel) areaItemPanel->ClearTouchInfo();
}

void FieldMagicTopWindow::BeforeSetLabelTextAuto() {
    if (const Link<engine::UILabel> label = WindowLabel(EmptyLabel)) SetTagString(label.get(), 0, u" ", false);
}

// Null when nothing is selected or the entry is not a magic entry. The returned pointer holds no
// reference, so use it at once and do not store it.
const ListMagicSpellOne* FieldMagicTopWindow::SelectedSpell() const {
    if (!areaItemPanel || areaItemPanel->selectButtonIndex < 0 || !circularManager) return nullptr;
    const Ref<ListDataOne> entry =
        GetListDataOne(circularManager->currentPanelIndex(), areaItemPanel->selectButtonIndex);
    return dynamic_cast<const ListMagicSpellOne*>(entry.get());
}

void FieldMagicTopWindow::SetButtonStyle() {
    const ListMagicSpellOne* const spell = SelectedSpell();
    // All conditions must hold: a castable spell still leaves the button closed when the member
    // has 0 HP.
    EnableButton(spell && spell->item_no > 0 && spell->useable && CurrentHp(Unit()) > 0);
}

void FieldMagicTopWindow::EnableButton(bool enable) {
    if (const Link<UIButtonInvoke> use = UseButton()) GUIUtility::EnableObject(use->object(), enable);
}

// The button's collider is the state that PressUse consults, so a press obeys what SetButtonStyle
// last decided. A missing button or collider counts as disabled.
bool FieldMagicTopWindow::IsButtonEnable() const {
    const Link<UIButtonInvoke> use = UseButton();
    const auto box = use ? use->object().Get<engine::BoxCollider>() : nullptr;
    return box && box->enabled();
}

void FieldMagicTopWindow::SetEnable(bool enable, bool onlyCollider) {
    if (!windowInstance) return;
    if (onlyCollider) {
        GUIUtility::EnableObjectCollider(*windowInstance, enable);
    } else {
        GUIUtility::EnableObject(*windowInstance, enable);
    }
    if (!enable || !areaItemPanel) return;
    // Rows without a spell never take a touch; nor does any row of a list without a page.
    const Ref<ListPageOne> page = GetListPageOne(0);
    for (int row = 0; row < engine::Count(areaItemPanel->listItems); ++row) {
        const Ref<ListDataOne> entry = page ? page->GetData(row) : nullptr;
        if (!page || !entry || entry->item_no < 0) areaItemPanel->DisableListbaseItem(row, false);
    }
    // Runs last because enabling the window may have opened the use button regardless of the
    // selected spell.
    SetButtonStyle();
}

int FieldMagicTopWindow::GetLastIndex() const {
    return areaItemPanel ? areaItemPanel->selectButtonIndex : INVALID_INDEX;
}

void FieldMagicTopWindow::RestoreLastIndex(int index) {
    if (index == INVALID_INDEX || !areaItemPanel || !listPageData || listPageData->totalPageNum() < 1) return;
    areaItemPanel->SetSelectButton(index);
    // Must be set before ActiveItemItem, whose description step finds the spell through this
    // index.
    areaItemPanel->selectButtonIndex = index;
    ActiveItemItem();
    areaItemPanel->SetFirstActiveRadioButton(index);
    areaItemPanel->SetNowTouchButtonFromOutside(index);
}

void FieldMagicTopWindow::ActiveItemItem() {
    ListWindowBase::ActiveItemItem();
    mIsListFirstActive = true;
    if (const auto flow = FieldMagic::Get()) flow->SettingActiveListTouch();
    SetDescriptionMagic();
}

void FieldMagicTopWindow::SetDescriptionMagic(engine::UILabel* label) {
    if (!label) return;
    // Keeps a negative unit out of the cost, MP and description calls below.
    const int unit = std::max(0, Unit());
    const ListMagicSpellOne* const spell = SelectedSpell();
    const int action = spell ? spell->item_no : 0;
    if (action <= 0) {
        label->set_text(u"");
        return;
    }
    const ACTION_DATA* const data = btl_act::bactGetActionData(action);
    const int cost = MagicSpellUtility::GetUseMp(unit, data ? data->usedMP : 0);
    int mp = 0, mpMax = 0;
    GUIUtility::GetMpInfo(unit, mp, mpMax);
    const Ref<CMessage> mes = DescriptionMsg::AddLabel(*label);
    // Having exactly the cost is enough: 8 MP for a cost of 8 gives the normal text, 7 MP the
    // shortage text.
    if (mp < cost) {
        DescriptionMsg::SpellMpNotEnough(*mes, action, unit);
    } else {
        DescriptionMsg::Spell(*mes, action, unit);
    }
}

void FieldMagicTopWindow::SetDescriptionMagic() {
    SetDescriptionMagic(descriptionText.get());
    FieldTool* const tool = FieldTool::Get();
    if (tool && tool->partySelect) {
        // The member choice gets a callback, so it writes the spell selected when it is called,
        // not when it was registered. It captures a Link and tests it, because the window may be
        // gone by then.
        tool->partySelect->DescriptionSetMethod([window = Link<FieldMagicTopWindow>(this)](engine::UILabel* label) {
            if (window) window->SetDescriptionMagic(label);
        });
    }
}

// Takes the same path as the button, so a double tap on a row that cannot be cast does nothing.
void FieldMagicTopWindow::TwiceTapItem() { PressUse(); }

void FieldMagicTopWindow::PressUse() {
    const ListMagicSpellOne* const spell = SelectedSpell();
    const auto flow = FieldMagic::Get();
    if (!spell || spell->item_no <= 0 || !IsButtonEnable() || !flow) return;
    // Stored before the message is sent, so the flow already has the spell when ToUseMagic runs.
    flow->useMagicId = spell->item_no;
    flow->object().Send("ToUseMagic");
}

void FieldMagicTopWindow::InitDisplayTagIndex() {
    InitPromptTweens(WhatMoveTween, WhoMoveTween, WhichMoveTween, MoveButtons);
}

// The layout with no spell chosen, to which ChangeList falls back when the selection cannot be
// kept.
void FieldMagicTopWindow::SettingItemPanelDefault() { ShowDefaultPanels(*this); }

}  // namespace kx
