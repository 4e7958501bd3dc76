#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/field/kx_main_save.hpp"

namespace kx::MagicSpellUtility {

/// The sprite that lists show for an action's effect type.
constexpr std::string_view GetIconName(int effectType) {
    switch (effectType) {
        case 0: return "_iconMagic_other";
        case 1:
        case 3: return "_iconMagic_attack";
        case 2:
        case 4:
        case 5:
        case 66: return "_iconMagic_heal";
        default: return "_iconMagic_assist";
    }
}

/// What an action of that listed cost takes from the member; 1000 when it takes all MP and there is none.
inline int GetUseMp(int unit, int cost) { return kx_main::SaveData().UserData.GetUseMp(unit, cost, 1); }

/// The member has that much MP.
bool CheckUseMP(int unit, int cost);
/// The member can cast the action: a cost of all MP needs some, another cost its amount, and an MP gift at least 1.
bool CheckUseActionMP(int unit, int action);

/// How many places the return spell offers, as the command menu last prepared them. Neither argument is read.
int CheckRecallDestination(int ability, int boot_item_no);
/// The map number of the prepared destination at `index`; -1 outside the prepared ones.
int GetRecallDestination(int index);

/// The castle and cave marks of the destinations.
inline constexpr std::array<std::string_view, 2> RECALL_DEST_ICON_SPRITE_NAME{"_iconCastle", "_iconCave"};
/// The mark of a destination by its map's kind; empty for a kind that is no destination.
std::string_view GetRecallIconName(int mapNo);
/// The destination's title, as the list shows it; empty for a map without one.
std::u16string GetRecallMapTitle(int mapNo);

}  // namespace kx::MagicSpellUtility
