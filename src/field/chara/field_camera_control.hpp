#pragma once

#include "engine/scene/component.hpp"

namespace kx {

class CameraLowerPanelWindow;

/// The touch panels that turn the field camera.
class FieldCameraControl : public engine::Component {
public:
    enum class ViewMode { ThirdPersonView, FirstPersonView };

    void SetAutoRunMode(bool on);
    // The lower panel's window.
    void Load();
    void CreateStart();
    bool IsLoaded() const;
    /// Hiding also ends a drag on that panel.
    void ShowUpper(bool show);
    void ShowLower(bool show);
    void UpdateUpperCameraArea(ViewMode mode);

    Link<engine::Object> upperCameraPanel;
    Link<CameraLowerPanelWindow> lowerCameraPanel;
};

}  // namespace kx
