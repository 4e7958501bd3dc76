#pragma once

#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"

namespace kx {

/// The icon that turns in the lower right corner while the game loads, with the save reminder beside it.
/// It sits on the camera after which it draws.
class LoadingIcon : public engine::Component {
public:
    /// Half the icon's side, on the base screen.
    static constexpr float DrawSize = 45.0f;

    /// Show the icon, whatever the fade does.
    static inline bool IsDisp = false;
    /// The icon may be loaded when the component starts.
    static inline bool IsLoadOK = false;

    /// Loaded, and either asked for or over a finished fade-out.
    static bool IsRender();
    /// Only the first call does anything.
    static void Load();
    /// For a change of language.
    static void Reload();

    /// In degrees.
    float angle() const { return _angle; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void Draw(engine::Camera& camera);

    float _pause_time = 0.0f;
    float _angle = 0.0f;
    float _next_angle_limit = 0.0f;
    float _rotation_speed = 30.0f;  // degrees a frame
    float _pause_duration = 0.5f;   // seconds
};

}  // namespace kx
