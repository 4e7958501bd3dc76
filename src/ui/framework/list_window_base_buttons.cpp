/*
 * Lays out the action buttons of the selected entry and remembers which action the player chose
 * last. SetButtonStyle asks the subclass for the offered types and their places, then gives each
 * button its caption, operation and type. That type, kept as the button's data, is what
 * GetActiveButtonIndex matches on a second tap and what goes into the action record. With the
 * history on, the recorded type decides which button is selected for the next entry.
 */
#include "menu/field/field_menu_cursor_record_buffer.hpp"
#include "text/table/message_manager.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/list_window_base.hpp"

namespace kx {
namespace {

using ButtonType = ToolMethod::ButtonType;

/// By ButtonType.
constexpr ListWindowBase::ActionButotnSetting defaultActBtnTBL[] = {
    {61301, ""},          {60300, "PressUse"},     {60301, "PressEquip"}, {60302, "PressUnEquip"},
    {60304, "PressPass"}, {60309, "PressThrough"},
};

/// Putting on and taking off count as one place.
bool IsSamePlace(ButtonType remembered, ButtonType offered) {
    // After Equip was chosen, an entry that offers UnEquip instead still matches: both map to
    // Equip, so that button is selected.
    const auto place = [](ButtonType type) { return type == ButtonType::UnEquip ? ButtonType::Equip : type; };
    return remembered != ButtonType::None && place(remembered) == place(offered);
}

}  // namespace

void ListWindowBase::SetButtonSettingTargetList(std::vector<Link<engine::UILabel>> textList,
                                                std::vector<Link<UIButtonInvoke>> invokeList) {
    buttonTextList = std::move(textList);
    buttonInvokeList = std::move(invokeList);
}

void ListWindowBase::SetButtonStyle() {
    if (areaItemPanel->selectButtonIndex < 0) return;
    currentButtonNum = std::clamp(GetButtonStyle(setButtonType), 0, engine::Count(leftButtonIndex));
    SetButtonArrangement(currentButtonNum);
    if (currentButtonNum == 0) return;

    // Read only after the zero check, as without a set record it falls back to setButtonType[0].
    const ButtonType remembered = RememberedButtonType();
    bool selected = false;
    for (int i = 0; i < currentButtonNum; ++i) {
        int tagIndex = 0;
        Link<UIButtonInvoke> invoke;
        SetButtonOne(i, tagIndex, invoke);
        const auto button = RadioButtonAt(tagIndex);
        if (!button) continue;
        button->set_Data(static_cast<int>(setButtonType[i]));
        if (!UseActionHistory) continue;
        const bool select = !selected && IsSamePlace(remembered, setButtonType[i]);
        WatchActionButton(*button, select);
        selected |= select;
    }
    if (!UseActionHistory || selected) return;
    // Nothing offered matches the record, so the first button is selected; the record keeps its
    // type, which can match again at a later entry.
    if (const auto first = RadioButtonAt(GetButtonSettingIndex(currentButtonNum, 0, kButtonIndex))) {
        WatchActionButton(*first, true);
    }
}

// Looks at the cursor alone and not at the page, where the party order is kept, so a choice
// carries over from one member to another.
ButtonType ListWindowBase::RememberedButtonType() const {
    const auto record = GetLastActionCursorRecordData();
    return record && record->IsSet() ? static_cast<ButtonType>(record->GetCursor()) : engine::At(setButtonType, 0);
}

void ListWindowBase::WatchActionButton(UIRadioButton& button, bool select) {
    // Only the player's own choice goes into the history.
    button.SetValueChangedDelegate({});
    if (select) button.set_Value(true);
    button.SetValueChangedDelegate({this, &ListWindowBase::WhenChangedActionButton});
}

// The type is the row in defaultActBtnTBL, so the rows must follow the order of ButtonType.
// Caption and invoke are looked up separately, as their places may differ.
void ListWindowBase::SetButtonOne(int i, int& tagIndex, Link<UIButtonInvoke>& targetInvoke) {
    const auto& setting = engine::At(defaultActBtnTBL, engine::At(setButtonType, i));
    SetActionButtonText(engine::At(buttonTextList, GetButtonSettingIndex(currentButtonNum, i, kCaptionIndex)),
                        setting.buttonMsgID);
    GetButtonInvoke(i, tagIndex, targetInvoke);
    UIButtonInvoke::SetInvokeParameter(targetInvoke, this, setting.invokeString, 0.0f);
}

void ListWindowBase::GetButtonInvoke(int index, int& tagIndex, Link<UIButtonInvoke>& targetInvoke) {
    tagIndex = GetButtonSettingIndex(currentButtonNum, index, kButtonIndex);
    targetInvoke = engine::At(buttonInvokeList, tagIndex);
}

void ListWindowBase::SetActionButtonText(engine::UILabel* label, int msgID) {
    if (label) label->set_text(MessageManager::GetCommonMsgBody(msgID, true).value_or(u""));
}

Link<UIRadioButton> ListWindowBase::RadioButtonAt(int tagIndex) const {
    if (!engine::HasIndex(buttonInvokeList, tagIndex) || !buttonInvokeList[tagIndex]) return nullptr;
    return buttonInvokeList[tagIndex]->object().Get<UIRadioButton>();
}

Link<IRadioButton> ListWindowBase::SelectedInGroupOf(int tagIndex) const {
    const auto button = RadioButtonAt(tagIndex);
    return button ? RadioButtonGroup::GetSelected(button->radioGroup) : nullptr;
}

// Gives place 0 for one button, 1 for two and 4 for three; a count of 0 or 4 gives -1.
int ListWindowBase::GetLeftButtonIndex(int btnNum) {
    return engine::HasIndex(leftButtonIndex, btnNum - 1) ? leftButtonIndex[btnNum - 1] : INVALID_INDEX;
}

// Matches by type, not by place: with the types {Equip, UnEquip} and a selected button whose data
// is UnEquip, i is 1 and the result is GetButtonSettingIndex(2, 1, kButtonIndex).
int ListWindowBase::GetActiveButtonIndex(int btnNum) {
    const auto selected = SelectedInGroupOf(GetLeftButtonIndex(btnNum));
    if (!selected) return INVALID_INDEX;
    for (int i = 0; i < std::min(currentButtonNum, engine::Count(setButtonType)); ++i) {
        if (static_cast<int>(setButtonType[i]) == selected->Data())
            return GetButtonSettingIndex(currentButtonNum, i, kButtonIndex);
    }
    return INVALID_INDEX;
}

Link<UIRadioButton> ListWindowBase::GetTrueActionCommandRadioButton() {
    if (currentButtonNum < 1) return nullptr;
    return SelectedInGroupOf(GetButtonSettingIndex(currentButtonNum, 0, kButtonIndex)).As<UIRadioButton>();
}

void ListWindowBase::EnableActionCommandRadioButton(bool sw) {
    for (int i = 0; i < currentButtonNum; ++i) {
        const auto button = engine::At(buttonInvokeList, GetButtonSettingIndex(currentButtonNum, i, kButtonIndex));
        if (button) GUIUtility::SetEnableCollider(&button->object(), sw);
    }
}

void ListWindowBase::EnableActionCommandHistroy(bool sw) {
    // A missing buffer gives a null record: choices are then not kept, and the selection falls to
    // the first button.
    const auto* buffer = sw ? FieldMenuCursorRecordBuffer::Get() : nullptr;
    EnableActionCommandHistroy(sw,
                               buffer ? buffer->GetCursorRecordData(FieldMenuCursorRecordBuffer::ActionCmd) : nullptr);
}

void ListWindowBase::EnableActionCommandHistroy(bool sw, Ref<CursorRecordData> getBuf) {
    UseActionHistory = sw;
    if (!sw) return;
    InitActionCusrorRecord();
    SetActionCursorRecordData(getBuf);
}

// Only the backup is hooked up; SetButtonStyle does the restoring, as the buttons change with the
// entry.
void ListWindowBase::InitActionCusrorRecord() {
    cursorRecordAction.InitCusrorRecord({this, &ListWindowBase::BackupCursorOnActionCmd}, {}, {});
}

void ListWindowBase::WhenChangedActionButton(UIRadioButton& obj) {
    // A button that goes off is ignored, or it could overwrite the type just chosen.
    if (obj.Value()) BackupActionCursor(GetCharIndex(), obj.Data());
}

void ListWindowBase::BackupCursorOnActionCmd(int lastPage, int lastCursor) {
    if (const auto record = GetLastActionCursorRecordData()) record->Set(lastPage, lastCursor);
}

}  // namespace kx
