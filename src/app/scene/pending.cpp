#include "engine/core/pending.hpp"
#include "app/scene/active_camera.hpp"
#include "app/scene/kx_scene.hpp"

namespace kx {

// clang-format off
Link<mgCCamera> active_camera::GameCamera() { KX_PENDING(); return nullptr; }
Link<engine::Camera> active_camera::StageCamera() { KX_PENDING(); return nullptr; }
void active_camera::SetProjection(float, float, float) { KX_PENDING(); }
void active_camera::SetProjection(float) { KX_PENDING(); }
void kxCScene::FadeInit() { KX_PENDING(); }
void kxCScene::SetStepUnitTimeRate(float) { KX_PENDING(); }
void kxCScene::StepSnd() { KX_PENDING(); }
void kxCScene::PlayBGMWaitStep() { KX_PENDING(); }
// clang-format on

}  // namespace kx
