#include "engine/core/pending.hpp"
#include "app/scene/kx_scene.hpp"

namespace kx {

// clang-format off
void kxCScene::FadeInit() { KX_PENDING(); }
void kxCScene::SetStepUnitTimeRate(float) { KX_PENDING(); }
void kxCScene::StepSnd() { KX_PENDING(); }
void kxCScene::PlayBGMWaitStep() { KX_PENDING(); }
// clang-format on

}  // namespace kx
