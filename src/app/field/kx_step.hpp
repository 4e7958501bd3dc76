#pragma once

namespace kx {
class kxCScene;
}

/// Advances the field scene by one frame. What is stepped is gated by the main draw info's off bits.
namespace kx::kx_step {

void kxMainStep(kxCScene& scene);
/// 0 without a scene or active camera; 1 when a camera-path character drove the camera; 2 after a normal step.
int KxCameraStep(kxCScene& scene);
/// The second argument is not read.
void StepMainChara(kxCScene& scene, int execute_position);
/// Steps the scene's nine message slots that hold a message engine.
void kxMessageStep(kxCScene& scene);

}  // namespace kx::kx_step
