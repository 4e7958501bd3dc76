#pragma once

#include "engine/scene/component.hpp"

namespace kx {

/// The root of the battle's screens.
class BattleUx : public engine::Component {
public:
    /// While it is loaded.
    static bool IsValid();
};

}  // namespace kx
