#pragma once

#include <array>
#include <vector>

#include "engine/gui/gui.hpp"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

/// Test scenes of drawing techniques: a sea texture scrolled by its offset, a quad drawn vertex by vertex, and a small
/// mesh built by code.
namespace kx {

/// The scroll of a sea texture, in texture heights: kept within 0 to 1, where 1 itself stays.
float ScrollFraction(float frac, float speed);

/// Scrolls "_MainTex" of every material below it; a click pauses and resumes.
class SeaStressTest : public engine::Component {
public:
    static void Describe(engine::Class<SeaStressTest>& c);
    bool animating = true;
    float anim_speed = 0.1f;
    float anim_frac = 0.0f;

private:
    void OnUpdate() override;
};

/// One textured quad over the viewport, its texture coordinates shifted by `m_uvOffset`, drawn after the cameras.
class drawGlTest : public engine::gui::Drawer {
public:
    static void Describe(engine::Class<drawGlTest>& c);
    engine::Vec2 m_uvOffset{0.0f};
    engine::Ref<engine::Material> m_Mtl;

    void DrawQuad() const;

private:
    void OnStart() override;
    void OnGui() override { DrawQuad(); }

    std::array<engine::Vec3, 4> m_VtxArray{};
    std::array<engine::Vec2, 4> m_UvArray{};
};

/// A flat square of four triangles round its centre, built by code.
class MeshSampleCreator : public engine::Component {
public:
    static void Describe(engine::Class<MeshSampleCreator>& c);
    static constexpr int VERTEX_NUM = 5;
    static constexpr std::array<engine::Vec2, VERTEX_NUM> uvs{{{0.5f, 0.5f}, {0, 0}, {1, 0}, {0, 1}, {1, 1}}};
    static constexpr std::array<int, 12> triangles{0, 2, 1, 0, 4, 2, 0, 3, 4, 0, 1, 3};

    float radius = 0.5f;
    std::array<engine::Vec3, VERTEX_NUM> vertices{};
    std::array<engine::Vec3, VERTEX_NUM> originOffsets{};
    engine::Ref<engine::Mesh> sampleMesh;

    void CreateMesh();
    void DeleteMesh() { sampleMesh = nullptr; }

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace kx
