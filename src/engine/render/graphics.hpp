#pragma once

#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/render_texture.hpp"

/// Drawing outside the cameras' own work. Wherever a target is asked for, null is the screen.
/// All of it may be called with nothing being rasterised; see screen::IsRasterising.
namespace engine::graphics {

/// Where immediate drawing goes. Setting it also sets the viewport to the whole target.
Ref<RenderTexture> ActiveTarget();
void SetActiveTarget(Ref<RenderTexture> target);

/// In pixels of the active target, from its bottom left.
void SetViewport(Rect pixels);

/// Clears the viewport of the active target.
void Clear(bool depth, std::optional<Color> color);

/// Stretches `source` over all of `target`, which stays active. With a material, `source` becomes its "_MainTex".
void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& target, const Ref<Material>& material = nullptr);

/// Has every camera that sees `layer` draw the mesh in this frame. Blended meshes of one queue whose
/// origins are equally far away are drawn in the order of these calls.
void DrawMesh(Ref<Mesh> mesh, const Mat4& objectToWorld, Ref<Material> material, int layer = 0);

/// What a target shows now; all transparent black with nothing being rasterised. The screen reads as opaque.
Image ReadPixels(const Ref<RenderTexture>& target = nullptr);

}  // namespace engine::graphics
