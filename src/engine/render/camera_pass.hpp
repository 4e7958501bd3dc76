#pragma once

#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

/// The Render phase of the frame. Each camera in turn: culling, its renderers' onWillRender, the clear, onPreRender,
/// the sorted draws, Camera::AfterAnyScene, onPostRender. Without rasterising only the draws are left out.
///
/// Draws go by rising queue. Within one, the opaque ones come first, nearest first; then the blended, farthest first.
namespace engine::camera_pass {

struct LooseMesh {
    Ref<Mesh> mesh;
    Mat4 objectToWorld;
    Ref<Material> material;
    int layer = 0;
};

void Submit(LooseMesh mesh);

void Run();

/// The cameras' draw calls in the last frame that was rasterised.
int DrawCallCount();

}  // namespace engine::camera_pass
