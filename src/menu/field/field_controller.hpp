#pragma once

#include "engine/scene/component.hpp"

namespace kx {

class AutoPanelWindow;
class ButtonPanelWindow;
class FieldCameraControl;

/// What the player steers.
enum class FieldControllerType { None = -1, Default, Drovak, Ship, SkyBird, Fennik, Num, Invalid };

/// Holds the panels of the field's display.
class FieldController : public engine::Component {
public:
    FieldControllerType Type() const;
    engine::Link<ButtonPanelWindow> ButtonPanel() const;
    engine::Link<AutoPanelWindow> AutoPanel() const;
    engine::Link<FieldCameraControl> CameraControl() const;
};

}  // namespace kx
