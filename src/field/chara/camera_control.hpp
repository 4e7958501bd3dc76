#pragma once

#include "app/camera_id.hpp"
#include "field/chara/camera.hpp"
#include "save/suspend_data.hpp"

namespace kx {

/// A camera of a scene, which can follow the player.
class CCameraControl : public CCamera {
public:
    /// What the player asks of the camera in one step.
    struct Control {
        float roth = 0.0f;
        float rotv = 0.0f;
        /// Turn back behind the character.
        bool rot_back = false;

        void Clear() { *this = {}; }
    };

    /// It is turning back behind the character.
    bool IsRotBackFlag() const;
    float GetDistance() const;
    void SetStepCancel(bool cancel);
    void SetOffsetOfs(Vec3 offset);
    void ResetOffsetOfs();
    void SaveSuspendData(CSuspendData::CameraInfo& info) const;

    CameraID CameraId = CameraID::None;
    /// Back to the default response to the pad.
    void SetPadCtrlParam(std::nullptr_t none);
};

namespace camctrl {

/// What the touch controls have asked for since the last step.
inline CCameraControl::Control stageControl;

}  // namespace camctrl
}  // namespace kx
