#pragma once

#include "port/types.hpp"

namespace kx {

class ColorChanger;

/// Chooses a party member.
class PartySelect {
public:
    /// Has every selector draw itself dimmed, through that colour changer.
    static void SetColorFromOutside(bool sw, float rate, const Ref<ColorChanger>& changer);
    static void UnsetColorFromOutside();
};

}  // namespace kx
