#pragma once

#include "engine/scene/component.hpp"

namespace kx {

/// Turns its object to face the active camera.
class Billboard : public engine::Component {
    void OnLateUpdate() override;
};

}  // namespace kx
