#pragma once

#include "record/record_of_battle_window.hpp"

namespace engine {
class Camera;
enum class ClearMode;
}  // namespace engine

namespace kx {

/// The camera that draws the detail page's monster, on the page's 3D layer. It keeps its stored place beside the
/// model, and the band of the screen across which it draws, full height as the menu's camera is.
class RecordOfBattle3dCamera : public RecordOfBattleWindowBase {
public:
    static void Describe(engine::Class<RecordOfBattle3dCamera>& c);

    void Init() override;
    void SetActive(bool active);
    /// 0 with no camera.
    float GetCameraDepth() const;
    void SetCameraDepth(float depth);
    void SetCameraClearFlags(engine::ClearMode flags);
    /// Null before the window is made.
    Link<engine::Camera> Camera() const;

protected:
    void PreCreate() override;
};

}  // namespace kx
