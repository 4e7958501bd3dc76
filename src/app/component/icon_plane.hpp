#pragma once

#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/object.hpp"
#include "port/types.hpp"

namespace kx {

/// Draws a texture as a flat quad about its object's origin.
class IconPlane : public engine::Component {
public:
    static void Describe(engine::Class<IconPlane>& c);

    /// Builds the quad at the texture's size times `scaleFactor`, and puts it on the object.
    void Apply();
    void BuildMesh(float width, float height);

    /// These need Apply first. The alpha is clamped to 0..1.
    float alpha() const { return myMaterial->color().a; }
    void set_alpha(float alpha);

    Ref<engine::Texture> iconTexture;
    float scaleFactor = 1.0f;
    Ref<engine::Mesh> myMesh;
    Ref<engine::Material> myMaterial;
};

}  // namespace kx
