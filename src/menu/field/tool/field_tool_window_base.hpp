#pragma once

#include <memory>
#include <optional>

#include "menu/field/field_menu_command.hpp"
#include "menu/field/tool_method.hpp"
#include "ui/framework/list_party_select_window_base.hpp"
#include "ui/framework/ui_common_specification03.hpp"

namespace kx {

/// The base of every list window of the tools screen, and of the shop's and the alchemy pot's bag windows: the tools
/// screen's button rules, rows coloured by a member's HP, and the action buttons turned into the tools flow's
/// operations.
class FieldToolWindowBase : public ListPartySelectWindowBase {
public:
    static void Describe(engine::Class<FieldToolWindowBase>& c);

    // The action buttons: each starts the operation on the live tools flow.
    void PressUse() { Invoke(FieldMenuCommand::Sub::Use); }
    void PressPass() { Invoke(FieldMenuCommand::Sub::Transfer); }
    void PressEquip() { Invoke(FieldMenuCommand::Sub::Equip); }
    void PressUnEquip() { Invoke(FieldMenuCommand::Sub::Remove); }

    /// 0 without an item panel or a selected row.
    int GetSelectedCarryItemID() const;
    /// -1 without an item panel.
    int GetSelectedCarryItemIndex() const;
    int GetLastIndex() const { return GetSelectedCarryItemIndex(); }
    /// The selected row's slot; -1 without a panel or a selection.
    int GetSelectedCarryItemInsideIndex() const;
    /// Marks the selected row as the touched one, when forced or when a row is being touched.
    void TakeOverLastIndex(bool force);
    void RestoreLastIndex(bool wasTouched, bool force) {
        if (wasTouched) TakeOverLastIndex(force);
    }
    void RestoreLastIndex(int lastIndex, bool force) {
        if (lastIndex != INVALID_INDEX) TakeOverLastIndex(force);
    }
    /// Also the page changer of the list's counter.
    void EnableList(bool sw) override;
    /// A row takes touches when `on` and its entry's item is 0 or more; without page data none does.
    void EnableListCollider(bool on);
    /// Dims or restores the whole window and closes or opens all its touch areas.
    void SetEnable(bool on);

    virtual void InitFontColorByRate();
    virtual void SetFontColorByRate(float rate);
    virtual void ResetFontColorByRate();
    virtual void ResetListTouch() { ResetLastTouchListItem(); }

    void CreateToolMethod() {
        if (!toolMethod) toolMethod.emplace();
    }

    std::optional<ToolMethod> toolMethod;
    bool isPageNoItem = false;       ///< the page last put on screen has no entry
    bool requestShowWindow = false;  ///< the description and buttons show at once, as a row had been touched
    std::unique_ptr<UICommonSpecification03> commonSpec03;

protected:
    /// The selected row's entry on the current page, or null.
    Ref<ListDataOne> SelectedEntry() const;
    /// The button types for ListWindowBase from the rules' three.
    static int CopyButtons(const ToolMethod::Buttons& from, int count, std::vector<ButtonType>& to);

private:
    static void Invoke(FieldMenuCommand::Sub sub);
};

}  // namespace kx
