#pragma once

#include <array>

namespace kx {

/// The rules of the tools screen: which action buttons an item gets, how a pass into a slot is named, and a few
/// queries and changes on the party's items. It keeps no game state: every answer is read from the party record at the
/// time of the call. Positions are party orders 0 to 3, and 4 or more for the bag; a slot is a place in a member's
/// carried items.
class ToolMethod {
public:
    static constexpr int ToolButtonSetMax = 3;
    static constexpr int ButtonSetMax = 3;

    /// What an action button of a list window does.
    enum class ButtonType { None, Use, Equip, UnEquip, Pass, Through, Num };
    enum class ToolButtonStatus { EquipableEquiped, EquipableNoEquip, Disequipable, Num };
    enum class ButtonPassType { Pass, Exchange, Add };
    enum class ToolUseTarget { None, ToPlayer, Special0, Special1, Special2, Special3 };
    enum class EquipInfo { None, NoEquipNoCurse, EquipNoCurse, EquipCurse };
    enum class EquipmentButtonStatus { Equiped, NoEquip, NoHave, Num };

    using Buttons = std::array<ButtonType, ButtonSetMax>;

    /// The item's buttons, left to right, and how many are not None. The bag's items always have two.
    int GetToolButtonStyle(int charIndex, int insideIndex, Buttons& setButtons) const;
    /// The strategy equipment window's buttons; for the bag 0 with `setButtons` untouched.
    int GetEquipmentButtonStyle(int charIndex, int insideIndex, Buttons& setButtons) const;
    ButtonPassType GetButtonPassType(int charIndex, int insideIndex) const;
    EquipInfo GetItemEquipInfo(int charIndex, int insideIndex) const;
    EquipInfo GetItemUnEquipInfo(int charIndex, int insideIndex) const {
        return GetItemEquipInfo(charIndex, insideIndex);
    }

    // Further rules on the same record.

    bool IsEquipedTargetInsideIndexItem(int charIndex, int insideIndex) const;
    bool IsCursedPlayerCarryItem(int charIndex, int insideIndex) const;
    bool CanTargetPlayerIndexBeCursed(int charIndex) const;
    /// Every character but the hero.
    bool CanTargetPlayerIDBeCursed(int unitId) const { return unitId != 0; }
    // True when the party record did it.
    bool EquipPlayerCarryItem(int charIndex, int insideIndex) const;
    bool UnEquipPlayerCarryItem(int charIndex, int insideIndex) const;
    /// Takes off what is worn in the item's place, then wears the item.
    bool UnEquipAndEquipPlayerCarryItem(int charIndex, int insideIndex) const;
    /// The item command's message for moving the source slot's item there, with what the move does in `exchange`.
    int ExchangePlayerCarryItem(int charIndex, int insideIndex, int toCharIndex, int toInsideIndex,
                                int& exchange) const;
    /// ToPlayer for an item aimed at one member of the party.
    ToolUseTarget GetItemUseTargetInfo(int charIndex, int itemNo) const;
    int GetUseItemId(int /*charIndex*/, int itemNo) const { return itemNo; }
    bool IsEquip() const { return willEquip; }
    /// The member carries more items than are worn.
    bool IsDisplayDisposeItemButton(int charIndex) const;
    bool IsDisplaySorItemButton(int charIndex) const { return IsDisplayDisposeItemButton(charIndex); }
    bool IsPlayingCurseBGM() const { return false; }
    void PlayCurseBGM() const {}
    void StopCurseBGM() const {}
    void SetItemPassWindow() const {}
    void DisplayMessage() const {}
    void ExchangeItem() const {}

    // [dead][status][slot]
    std::array<std::array<Buttons, static_cast<int>(ToolButtonStatus::Num)>, 2> fieldToolButtonStyle{{
        {{{ButtonType::Use, ButtonType::UnEquip, ButtonType::Pass},
          {ButtonType::Use, ButtonType::Equip, ButtonType::Pass},
          {ButtonType::Use, ButtonType::Pass, ButtonType::None}}},
        {{{ButtonType::UnEquip, ButtonType::Pass, ButtonType::None},
          {ButtonType::Equip, ButtonType::Pass, ButtonType::None},
          {ButtonType::Pass, ButtonType::None, ButtonType::None}}},
    }};
    Buttons fieldToolButtonStyleForBag{ButtonType::Use, ButtonType::Pass, ButtonType::None};
    std::array<Buttons, static_cast<int>(EquipmentButtonStatus::Num)> equipmentButtonStyle{{
        {ButtonType::UnEquip, ButtonType::Through, ButtonType::None},
        {ButtonType::Equip, ButtonType::Through, ButtonType::None},
        {ButtonType::None, ButtonType::Through, ButtonType::None},
    }};
    bool willEquip = false;
    EquipInfo exchageItemAction = EquipInfo::None;
};

}  // namespace kx
