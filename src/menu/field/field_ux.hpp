#pragma once

#include "app/ux_root.hpp"
#include "engine/scene/object.hpp"

namespace kx {

/// The root of the field's UI scene.
class FieldUx : public engine::Component, public IUxRoot {
public:
    /// While it is loaded.
    static inline bool Validate = false;

    void SetBalloonCameraEnabled(bool enable);
};

}  // namespace kx
