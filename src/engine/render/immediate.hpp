#pragma once

#include "engine/render/material.hpp"

/// Drawing vertex by vertex, into the active target (graphics.hpp).
///
///     immediate::SetMaterial(material);
///     immediate::PushMatrix();
///     immediate::LoadOrtho();
///     immediate::Begin(immediate::Mode::Quads);
///     immediate::TexCoord({0, 0});
///     immediate::Vertex({0, 0, 0});  // and three more
///     immediate::End();
///     immediate::PopMatrix();
///
/// In a camera's callbacks the matrices start as that camera's, so that vertices are world positions.
namespace engine::immediate {

enum class Mode { Lines = 1, Triangles = 4, TriangleStrip = 5, Quads = 7 };

/// What the following primitives are drawn with. Its values are read at End. Nothing is drawn without one.
void SetMaterial(Ref<Material> material);

/// Saves and restores the projection and the model-view matrix. A pop without a push does nothing.
void PushMatrix();
void PopMatrix();

/// Makes the viewport the square from (0, 0) at the bottom left to (1, 1).
void LoadOrtho();

/// Applies `matrix` to the following vertices, before the matrices in force.
void MultMatrix(const Mat4& matrix);

/// The colour starts as white at each Begin. Vertices that complete no primitive are dropped.
void Begin(Mode mode);
void Color(engine::Color color);
void TexCoord(Vec2 uv);
void Vertex(Vec3 position);
void End();

/// All the steps above for one upright quad: `area` of the viewport's unit square shows `uv` of the textures.
void DrawQuad(const Ref<Material>& material, Rect area = {0.0f, 0.0f, 1.0f, 1.0f}, Rect uv = {0.0f, 0.0f, 1.0f, 1.0f},
              engine::Color color = kWhite);

}  // namespace engine::immediate
