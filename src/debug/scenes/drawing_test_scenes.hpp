#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/gui/gui.hpp"

namespace engine {
class Material;
class Mesh;
class RenderTexture;
class Shader;
class Texture;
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

/// Scrolls the sea by drawing a scrolled copy of it into a texture that the sea shows: the material named
/// "SeaTextureScroll (Instance)" draws the copy into the texture of the last one named "noIcon (Instance)". The one
/// scroll test gives the texture to that material alone; the stress test to every sea material below it.
class SeaTextureScroll : public engine::Component {
public:
    static void Describe(engine::Class<SeaTextureScroll>& c);
    static constexpr const char* kSea = "noIcon (Instance)";
    static constexpr const char* kDrawer = "SeaTextureScroll (Instance)";

    bool animating = true;
    float anim_speed = 0.1f;
    float anim_frac = 0.0f;
    engine::Ref<engine::Texture> water_tex;  // not read
    engine::Ref<engine::RenderTexture> dst_tex;
    engine::Ref<engine::Material> src_mat;

protected:
    /// Whether every sea material below it shows the copy, or only the last.
    virtual bool EverySea() const { return false; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
};

class SeaStressTest1 : public SeaTextureScroll {
public:
    static void Describe(engine::Class<SeaStressTest1>& c);

protected:
    bool EverySea() const override { return true; }
};

/// Draws a mesh at its object's place in every frame, with no renderer of its own.
class drawDamageMeshTest : public engine::Component {
public:
    static void Describe(engine::Class<drawDamageMeshTest>& c);
    engine::Ref<engine::Mesh> aMesh;
    engine::Ref<engine::Material> aMaterial;

private:
    void OnUpdate() override;
};

/// A stored list of shaders.
class TestListShader : public engine::Component {
public:
    struct ShaderAsset {
        static void Describe(engine::Class<ShaderAsset>& c);
        engine::Ref<engine::Shader> shader;
        int count = 0;  // not read
    };
    static void Describe(engine::Class<TestListShader>& c);

    std::optional<std::vector<ShaderAsset>> shaderAssets;
    /// The shaders of the records that have one, in record order; none without a list.
    std::optional<std::vector<engine::Ref<engine::Shader>>> ToArray() const;
};

/// Shaders set in the scene, which nothing reads.
class TestShaders : public engine::Component {
public:
    static void Describe(engine::Class<TestShaders>& c);
    std::vector<engine::Ref<engine::Shader>> shaders;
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
