/*
 * Builds a quad mesh and a material from one texture and hands both to the object's mesh filter
 * and renderer; set_alpha then works on that same material.
 */
#include "app/component/icon_plane.hpp"

#include "engine/render/renderer.hpp"

namespace kx {

void IconPlane::Describe(engine::Class<IconPlane>& c) {
    c.Field("iconTexture", &IconPlane::iconTexture);
    c.Field("scaleFactor", &IconPlane::scaleFactor);
}

void IconPlane::Apply() {
    myMaterial = engine::Material::Create("Touch/GUI");
    myMaterial->set_mainTexture(iconTexture);
    // A 64 by 32 texture at a scale of 0.5 gives a quad of 32 by 16, reaching 16 and 8 from the
    // origin.
    BuildMesh(static_cast<float>(iconTexture->width()) * scaleFactor,
              static_cast<float>(iconTexture->height()) * scaleFactor);
    object().GetOrAdd<engine::MeshFilter>()->mesh = myMesh;
    object().GetOrAdd<engine::MeshRenderer>()->set_material(myMaterial);
}

void IconPlane::BuildMesh(float width, float height) {
    const float x = width * 0.5f, y = height * 0.5f;
    myMesh = MakeRef<engine::Mesh>();
    // Top left, top right, bottom left, bottom right; the UVs and the triangle indices rely on
    // this order.
    myMesh->SetVertices({{-x, y, 0.0f}, {x, y, 0.0f}, {-x, -y, 0.0f}, {x, -y, 0.0f}});
    myMesh->SetUvs({{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}});
    myMesh->SetTriangles({0, 1, 2, 1, 3, 2});
}

void IconPlane::set_alpha(float alpha) {
    Color color = myMaterial->color();
    color.a = engine::Clamp01(alpha);
    myMaterial->set_color(color);
}

}  // namespace kx
