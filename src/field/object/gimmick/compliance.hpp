#pragma once

#include "engine/scene/component.hpp"
#include "port/types.hpp"

namespace kx {

/// Puts its object where another one is, after all updates and animation.
class Compliance : public engine::Component {
public:
    static void Describe(engine::Class<Compliance>& c);

    /// Shows the renderers of this tree exactly when the target is active in the scene, whatever is passed. Does
    /// nothing without a target.
    void SetEnabledForAllRenderer(bool /*enabled*/);

    Link<engine::Object> target;
    Vec3 offset_position;  // in the world's axes
    Quat offset_rotation;
    bool affect_display = false;

private:
    void OnLateUpdate() override;
};

/// The same with a switch for each thing that it takes over.
class Compliance2 : public engine::Component {
public:
    static void Describe(engine::Class<Compliance2>& c);

    void SetEnabledForAllRenderer(bool enabled);

    Link<engine::Object> target;
    Vec3 offsetPosition;
    Quat offsetRotation;
    bool affectPosition = true;
    bool affectRotation = true;
    bool affectScale = true;
    bool affectDisplay = false;
    bool thisDestroyIfCutReference = false;  // remove this component once the target is gone

private:
    void OnLateUpdate() override;
};

}  // namespace kx
