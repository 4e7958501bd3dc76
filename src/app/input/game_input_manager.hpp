#pragma once

#include "engine/scene/component.hpp"
#include "port/types.hpp"

namespace kx {

class GameInputManager : public engine::Component {
public:
    /// While it is on, the touch screen is locked whenever a jingle plays.
    static void SetMeInputBlock(bool on);

    static Link<GameInputManager> Get();
    bool IsAnywherePress() const;
    bool IsAnywhereNewPress() const;
    Vec2 GetBeginTouchPos() const;
    Vec2 GetNowTouchPos() const;
};

class NoColliderInput : public engine::Component {
public:
    static void LockInput();
    static int UnlockInput();
};

}  // namespace kx
