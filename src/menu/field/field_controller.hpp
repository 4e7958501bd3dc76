#pragma once

#include "engine/core/routine.hpp"
#include "engine/scene/component.hpp"
#include "port/types.hpp"

namespace kx {

class AutoPanelWindow;
class ButtonPanelWindow;
class FieldCameraControl;

/// What the player steers.
enum class FieldControllerType { None = -1, Default, Drovak, Ship, SkyBird, Fennik, Num, Invalid };

/// Whether a type is one of None to Fennik.
constexpr bool IsValidControllerType(FieldControllerType type) {
    return type >= FieldControllerType::None && type < FieldControllerType::Num;
}

/// The touch controls that change with the way the player moves: the button panel, the auto-play panel and the camera
/// panels. It creates their three windows once and passes a change of type and an input lock on to both panels.
class FieldController : public engine::Component {
public:
    static void Describe(engine::Class<FieldController>& c);

    engine::Link<AutoPanelWindow> AutoPanel() const { return _autoPanelWindow; }
    engine::Link<ButtonPanelWindow> ButtonPanel() const { return _buttonPanelWindow; }
    /// Null while the scene has no camera panels.
    engine::Link<FieldCameraControl> CameraControl() const { return _cameraControl; }
    FieldControllerType Type() const { return _type; }
    /// ChangeType, then keeps the type.
    void set_Type(FieldControllerType type);

    /// Switches both panels to the type; the caller keeps the type afterwards. Locks the panels unless the type left is
    /// None. A type outside None to Fennik is refused.
    void ChangeType(FieldControllerType type);
    /// Creates the three windows once.
    void LoadResource(FieldControllerType type);
    void SetInputLock(bool lock);

    bool IsLoaded = false;

private:
    void OnStart() override { StartRoutine(Begin()); }
    engine::Routine Begin();
    bool WindowsLoaded() const;

    engine::Link<AutoPanelWindow> _autoPanelWindow;
    engine::Link<ButtonPanelWindow> _buttonPanelWindow;
    engine::Link<FieldCameraControl> _cameraControl;
    FieldControllerType _type = FieldControllerType::Invalid;
};

}  // namespace kx
