#pragma once

#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/render_texture.hpp"

/// The calls that reach OpenGL, for the renderer's own use. Only to be made while the screen is rasterising.
namespace engine::gpu {

/// Where drawing goes: a viewport, in pixels, of a render texture or (null) of the screen.
struct Target {
    Ref<RenderTexture> texture;
    Rect viewport;

    static Target Whole(Ref<RenderTexture> texture);
};

struct Matrices {
    Mat4 projection;
    Mat4 worldToView;
    Mat4 objectToWorld;
};

/// A run of a geometry's indices, or of its vertices if it has no indices.
struct Range {
    const Geometry* geometry = nullptr;
    int first = 0, count = 0;
    bool lines = false;
};

void UploadVertices(Geometry& geometry, std::span<const Vertex> vertices);
void UploadIndices(Geometry& geometry, std::span<const int> indices);

void Bind(const Target& target);

/// These three act on the target bound last.
void Clear(bool depth, std::optional<Color> color);
void Draw(const Range& range, const Matrices& matrices, const Material& material,
          const PropertyBlock* overrides = nullptr);
Image ReadPixels(int width, int height);

}  // namespace engine::gpu
