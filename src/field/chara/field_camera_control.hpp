#pragma once

#include "engine/scene/component.hpp"

namespace kx {

/// The touch panels that turn the field camera.
class FieldCameraControl : public engine::Component {
public:
    void SetAutoRunMode(bool on);
};

}  // namespace kx
