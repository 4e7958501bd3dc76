#pragma once

#include <array>

#include "menu/field/tool/member_list_window.hpp"

namespace kx {

/// The caster's field spells, twelve to a page, with the selected spell's description and the use button, and the
/// row of faces through which a member can also be chosen. The spell screen's flow drives it.
class FieldMagicTopWindow : public MemberListWindow<ListPartySelectWindowBase> {
public:
    static constexpr int TYPE_MAGIC_ONEPERSON = 1977;
    /// The field menu cursor records of party positions 0 to 3.
    static constexpr int kFirstCursorSlot = 5;
    static constexpr int kUseLabel = 60300;
    enum ListIndex {
        EmptyLabel = 0,
        WHLabel = 1,
        Label2 = 2,
        Label3 = 3,
        MoveTween = 0,
        WhatMoveTween = 1,
        WhoMoveTween = 2,
        WhichMoveTween = 3,
        ListItemChild = 0,
        AreaPanel6x1Page1 = 0,
        AreaPanel6x1Page2 = 1,
        AreaItemPartyTarget = 2,
        ItemListCircular = 0,
    };
    /// The description part.
    enum DescIndex { DescLabel = 0, BtnLabel = 1, DescMoveTween = 0, MoveButtons = 1, DecideButtonInvoke = 0 };

    static void Describe(engine::Class<FieldMagicTopWindow>& c);

    void Init() override;
    /// Another member's spells; an entry that was touched before is touched again at the same place.
    void ChangeList(int charIndex) override;
    void SetItemList(int charIndex) override;
    int GetCharIndex() override { return targetPlayerIndex; }
    /// The empty page's line, with the member's name in the member's HP colour.
    void SetNoSpellPage(bool show, int page);
    /// The use button takes touches when the selected spell can be cast and the member stands.
    void SetButtonStyle() override;
    void EnableButton() { SetButtonStyle(); }
    void EnableButton(bool enable);
    bool IsButtonEnable() const;
    /// With `onlyCollider` only the touch areas change; enabling closes the empty rows again.
    void SetEnable(bool enable, bool onlyCollider);
    /// The selected row of the panel; -1 without a panel.
    int GetLastIndex() const;
    /// Selects and touches row `index`, for a list with a page.
    void RestoreLastIndex(int index);
    void ActiveItemItem() override;
    /// Writes the selected spell's description, noting MP that the member lacks.
    void SetDescriptionMagic(engine::UILabel* label);
    void SetDescriptionMagic();
    /// Asks the flow to cast the selected spell, when the use button takes touches.
    void TwiceTapItem() override;
    void PressUse();
    void PressInvalidUse() {}
    void InitDisplayTagIndex() override;
    void SettingItemPanelDefault() override;

    int targetPlayerIndex = -1;
    bool mIsListFirstActive = false;

protected:
    void BeforeSetLabelTextAuto() override;

private:
    Link<engine::UILabel> WindowLabel(int index) const;
    Link<UIButtonInvoke> UseButton() const;
    /// The selected row's spell entry on the shown page, or null.
    const ListMagicSpellOne* SelectedSpell() const;
    /// Whether the shown page holds a spell at that entry.
    bool SpellAt(int index) const;
    int Unit() const;
};

}  // namespace kx
