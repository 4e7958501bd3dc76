#pragma once

#include "engine/scene/component.hpp"

namespace kx {

class GameInputManager : public engine::Component {
public:
    /// While it is on, the touch screen is locked whenever a jingle plays.
    static void SetMeInputBlock(bool on);
};

}  // namespace kx
