#pragma once

#include "engine/scene/component.hpp"
#include "port/types.hpp"

namespace kx {

/// The help screen of the flight on the great bird.
class TutorialQuill : public engine::Component {
public:
    /// The live screen, or null.
    static Link<TutorialQuill> Get();
};

}  // namespace kx
