#pragma once

#include "engine/scene/component.hpp"
#include "port/types.hpp"

namespace kx {

/// Holds the talk balloons.
class BalloonManager : public engine::Component {
public:
    /// Null while there is none.
    static Link<BalloonManager> Get();
};

}  // namespace kx
