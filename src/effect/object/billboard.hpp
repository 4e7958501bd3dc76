#pragma once

#include "engine/scene/component.hpp"

// Components that turn their object toward a camera in every frame.
namespace kx {

/// Points +z away from the active camera.
class Billboard : public engine::Component {
    void OnLateUpdate() override;
};

/// Upright, with +z against the active camera's heading.
class BillboardY : public engine::Component {
    void OnUpdate() override;
};

/// Points +z at the main camera.
class Billboard_LookAt : public engine::Component {
    void OnUpdate() override;
};

/// Parallel to the main camera's picture, with +z toward it.
class Billboard_Rotation : public engine::Component {
    void OnUpdate() override;
};

/// Upright, with +z against the main camera's heading.
class Billboard_RotationY : public engine::Component {
    void OnUpdate() override;
};

}  // namespace kx
