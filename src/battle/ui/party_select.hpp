#pragma once

#include "port/types.hpp"

namespace kx {

class ColorChanger;

/// Chooses a party member.
class PartySelect {
public:
    /// Has every selector draw its rows dimmed by `rate` through that colour changer while `sw` is set; the last call
    /// wins for all of them.
    static void SetColorFromOutside(bool sw, float rate, const Ref<ColorChanger>& changer);
    /// Forgets the changer, when the screen that dimmed the selectors goes.
    static void UnsetColorFromOutside();

    static inline bool isColorChangeFromOuter = false;
    static inline float colorChangeRate = 0.0f;
    static inline Ref<ColorChanger> colorChanger;
};

}  // namespace kx
