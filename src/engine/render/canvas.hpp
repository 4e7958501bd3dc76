#pragma once

#include "engine/render/gpu.hpp"

/// The state behind `graphics` and `immediate`, which the camera pass sets for its callbacks.
///
/// While nothing is rasterised, what is drawn into a render texture from ordinary textures is kept and drawn when
/// rasterising resumes. A face that was composed once, long before a screenshot, so still shows in it.
namespace engine::canvas {

/// All of the screen until one is set, and after Reset.
gpu::Target CurrentTarget();
void SetTarget(gpu::Target target);
void Reset();

gpu::Matrices& CurrentMatrices();

/// The matrices that make the viewport the unit square.
gpu::Matrices UnitSquare();

/// Binds the current target, after drawing what was kept. False while nothing is rasterised, and for a part of the
/// screen that is hidden.
bool Prepare();

/// While an area is given, what is drawn or cleared on the screen inside it is left out: something drawn over it
/// later in the frame covers it whole.
void HideScreen(std::optional<Rect> area);

/// Separate lines or triangles, into the current target.
void Draw(std::span<const Vertex> vertices, bool lines, const gpu::Matrices& matrices, const Material& material);
void Clear(bool depth, std::optional<Color> color);

/// Drops what was kept for a texture, which is about to be covered or released.
void Forget(const RenderTexture& texture);

}  // namespace engine::canvas
