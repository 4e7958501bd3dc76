#pragma once

#include <string_view>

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

}  // namespace kx::MagicSpellUtility
