#pragma once

#include "engine/scene/component.hpp"

namespace kx {

/// The talk balloons over villagers.
class TalkBalloonControl : public engine::Component {
public:
    /// A balloon has a target that is active in the scene.
    bool IsActive() const;
};

}  // namespace kx
