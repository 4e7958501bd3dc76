#pragma once

#include "app/ux_root.hpp"
#include "engine/scene/object.hpp"
#include "port/types.hpp"

namespace kx {

/// The root of the field's interface scene. It outlives later scene loads, steps the hub's start-up once a frame, then
/// prepares the menu background and balloon cameras and becomes the application's interface root.
class FieldUx : public engine::Component, public IUxRoot {
public:
    /// The depth given back when the balloon camera has no camera.
    static constexpr float kDefaultBalloonDepth = 31.0f;
    /// Over the interface's camera among the input cameras.
    static constexpr float kBalloonsFirstInputDepth = 42.0f;
    /// The orthographic size at which one layout unit is one pixel of a 960-pixel-high screen.
    static constexpr float kBaseOrthographicSize = 480.0f;

    /// A field interface root exists and has not been destroyed.
    static inline bool Validate = false;

    static void Describe(engine::Class<FieldUx>& c);

    /// This object is the application's interface root.
    bool IsAlready() const override;
    /// Tears the field interface down.
    void Destroy() override;

    static void PrepareBgCamera();
    static void CleanupBgCamera();
    void PrepareBalloonCamera();
    void SetBalloonCameraEnabled(bool enable);
    /// Returns the old depth.
    float SetBalloonCameraDepth(float depth);
    /// Whether the balloons' taps are asked for before the interface's, wherever their camera draws them, or at the
    /// place of their camera's depth.
    void SetBalloonTapsFirst(bool first);

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(Begin()); }
    void OnDestroy() override { Validate = false; }
    engine::Routine Begin();
    void FollowScreenSize();

    Link<engine::Object> _balloonCamera;
};

}  // namespace kx
