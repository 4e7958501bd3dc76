#pragma once

#include "engine/scene/component.hpp"

namespace kx {

/// Draws the fade over the whole screen.
class ScreenEffectFadeColor : public engine::Component {
public:
    static inline engine::Color Color = engine::kClear;

    static bool IsLoadingIconDisplay();
};

}  // namespace kx
