/*
 * Holds small drawing experiments: scrolling textures, an immediate-mode quad, a sample mesh, a
 * mesh drawn without a renderer, and lists of shaders. The two scrolling techniques share
 * ScrollFraction but differ in target: SeaStressTest shifts the offset of the materials
 * themselves, while SeaTextureScroll redraws a texture that the sea materials then show. The
 * latter relies on OnStart having found its materials and made that texture before OnUpdate draws.
 */
#include "debug/scenes/drawing_test_scenes.hpp"

#include "engine/core/clock.hpp"
#include "engine/host/input.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/immediate.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"

namespace kx {

namespace {
constexpr float kDiagonal = 1.414f;
}  // namespace

// Keeps the fraction within 0 to 1 for a start in that range and a speed between -1 and 1, as it
// wraps at most once each way. So 0.75 + 0.5 = 1.25 becomes 0.25, and 0.25 - 0.5 = -0.25 becomes
// 0.75. Exactly 1 is left as 1.
float ScrollFraction(float frac, float speed) {
    float next = frac + speed;
    if (next < 0.0f) next += 1.0f;
    if (next > 1.0f) next -= 1.0f;
    return next;
}

void SeaStressTest::Describe(engine::Class<SeaStressTest>& c) {
    c.Field("anim_speed", &SeaStressTest::anim_speed);
    c.Field("animating", &SeaStressTest::animating);
}

void SeaStressTest::OnUpdate() {
    if (engine::input::WasMouseButtonPressed(0)) animating = !animating;
    if (!animating) return;
    anim_frac = ScrollFraction(anim_frac, anim_speed);
    // The renderers are looked up anew each frame, and all their materials get the same offset.
    for (const auto& renderer : object().GetAllInTree<engine::Renderer>()) {
        for (const engine::Ref<engine::Material>& material : renderer->materials()) {
            if (material) material->SetTextureOffset("_MainTex", {0.0f, anim_frac});
        }
    }
}

void drawGlTest::Describe(engine::Class<drawGlTest>& c) {
    c.Field("m_uvOffset", &drawGlTest::m_uvOffset);
    c.Field("m_Mtl", &drawGlTest::m_Mtl);
}

void drawGlTest::OnStart() {
    m_VtxArray = {{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}};
    // Paired with the corners by index, so both arrays must keep the same order.
    m_UvArray = {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
}

void drawGlTest::DrawQuad() const {
    if (!m_Mtl) return;
    engine::immediate::SetMaterial(m_Mtl);
    // LoadOrtho replaces the current matrix; pushing first lets PopMatrix bring the old one back
    // for later drawing.
    engine::immediate::PushMatrix();
    engine::immediate::LoadOrtho();
    engine::immediate::Begin(engine::immediate::Mode::Quads);
    engine::immediate::Color(engine::kWhite);
    for (size_t i = 0; i < m_VtxArray.size(); ++i) {
        engine::immediate::TexCoord(m_UvArray[i] + m_uvOffset);
        engine::immediate::Vertex(m_VtxArray[i]);
    }
    engine::immediate::End();
    engine::immediate::PopMatrix();
}

void MeshSampleCreator::Describe(engine::Class<MeshSampleCreator>& c) {
    c.Field("radius", &MeshSampleCreator::radius);
    c.Operation("CreateMesh", &MeshSampleCreator::CreateMesh);
    c.Operation("DeleteMesh", &MeshSampleCreator::DeleteMesh);
}

void MeshSampleCreator::OnStart() {
    const float r = radius * kDiagonal;
    // The centre first, then four corners on the ground plane. A radius of 1 puts the corners at
    // 1.414 along x and z.
    originOffsets = {{{0, 0, 0}, {-r, 0, -r}, {r, 0, -r}, {-r, 0, r}, {r, 0, r}}};
    vertices = originOffsets;
}

void MeshSampleCreator::OnUpdate() {
    if (sampleMesh) sampleMesh->Clear();
}

void MeshSampleCreator::CreateMesh() {
    // An existing mesh is kept, so a second call changes nothing.
    if (sampleMesh) return;
    sampleMesh = engine::MakeRef<engine::Mesh>();
    sampleMesh->Clear();
    sampleMesh->SetVertices({vertices.begin(), vertices.end()});
    sampleMesh->SetUvs({uvs.begin(), uvs.end()});
    // The triangles are indices into the vertices, which are therefore set first.
    sampleMesh->SetTriangles(triangles);
}

}  // namespace kx

namespace kx {

namespace {

constexpr int kScrollFrameRate = 60;

/// Every material of every renderer below the object, in order.
std::vector<engine::Ref<engine::Material>> MaterialsBelow(const engine::Object& object) {
    // A material shared by several renderers appears once for each of them; empty slots are left
    // out.
    std::vector<engine::Ref<engine::Material>> found;
    for (const auto& renderer : object.GetAllInTree<engine::Renderer>()) {
        for (const engine::Ref<engine::Material>& material : renderer->materials()) {
            if (material) found.push_back(material);
        }
    }
    return found;
}

}  // namespace

void SeaTextureScroll::Describe(engine::Class<SeaTextureScroll>& c) {
    c.Field("anim_speed", &SeaTextureScroll::anim_speed);
    c.Field("animating", &SeaTextureScroll::animating);
}

void SeaStressTest1::Describe(engine::Class<SeaStressTest1>& c) {
    c.Field("anim_speed", &SeaStressTest1::anim_speed);
    c.Field("animating", &SeaStressTest1::animating);
}

void SeaTextureScroll::OnCreate() { engine::clock::SetTargetFrameRate(kScrollFrameRate); }

void SeaTextureScroll::OnStart() {
    engine::Ref<engine::Material> sea;
    const auto materials = MaterialsBelow(object());
    for (const engine::Ref<engine::Material>& material : materials) {
        // If several materials bear one of these names, the last one found is kept.
        if (material->name == kDrawer) src_mat = material;
        if (material->name == kSea) sea = material;
    }
    // Without a sea material dst_tex stays unset, and OnUpdate then draws nothing.
    if (!sea) return;
    const engine::Ref<engine::Texture> shown = sea->mainTexture();
    // Takes the size of the sea's present texture, or 1 by 1 when it has none.
    dst_tex = engine::MakeRef<engine::RenderTexture>(shown ? shown->width() : 1, shown ? shown->height() : 1, 0);
    dst_tex->wrapU = dst_tex->wrapV = engine::TextureWrap::Repeat;
    dst_tex->Create();
    // Otherwise only the last sea material found shows the copy; the loop below gives it to all of
    // that name.
    if (!EverySea()) return sea->set_mainTexture(dst_tex);
    for (const engine::Ref<engine::Material>& material : materials) {
        if (material->name == kSea) material->set_mainTexture(dst_tex);
    }
}

void SeaTextureScroll::OnUpdate() {
    if (engine::input::WasMouseButtonPressed(0)) animating = !animating;
    if (!animating) return;
    anim_frac = ScrollFraction(anim_frac, anim_speed);
    // Without the drawing material or the copy there is nothing to scroll into.
    if (!src_mat || !dst_tex) return;
    // Remembered so that the last line can restore it; otherwise later drawing would go into the
    // copy.
    const engine::Ref<engine::RenderTexture> before = engine::graphics::ActiveTarget();
    engine::graphics::SetActiveTarget(dst_tex);
    engine::immediate::PushMatrix();
    engine::immediate::LoadOrtho();
    engine::immediate::SetMaterial(src_mat);
    engine::immediate::Begin(engine::immediate::Mode::Quads);
    const float f = anim_frac;
    // The top edge samples at f and the bottom edge at f + 1, one full texture height turned
    // upside down. With f = 0.25 the rows run from 0.25 at the top to 1.25 at the bottom, so the
    // source texture has to repeat for a seamless scroll.
    engine::immediate::TexCoord({0.0f, f});
    engine::immediate::Vertex({0.0f, 1.0f, 0.0f});
    engine::immediate::TexCoord({1.0f, f});
    engine::immediate::Vertex({1.0f, 1.0f, 0.0f});
    engine::immediate::TexCoord({1.0f, f + 1.0f});
    engine::immediate::Vertex({1.0f, 0.0f, 0.0f});
    engine::immediate::TexCoord({0.0f, f + 1.0f});
    engine::immediate::Vertex({0.0f, 0.0f, 0.0f});
    engine::immediate::End();
    engine::immediate::PopMatrix();
    engine::graphics::SetActiveTarget(before);
}

void drawDamageMeshTest::Describe(engine::Class<drawDamageMeshTest>& c) {
    c.Field("aMesh", &drawDamageMeshTest::aMesh);
    c.Field("aMaterial", &drawDamageMeshTest::aMaterial);
}

void drawDamageMeshTest::OnUpdate() {
    if (!aMesh) return;
    // Turns the mesh first and then moves it to the object's position; the object's scale plays no
    // part.
    const engine::Mat4 place =
        glm::translate(engine::Mat4(1.0f), object().position()) * glm::mat4_cast(object().rotation());
    engine::graphics::DrawMesh(aMesh, place, aMaterial, 0);
}

void TestListShader::ShaderAsset::Describe(engine::Class<ShaderAsset>& c) {
    c.Field("shader", &ShaderAsset::shader);
    c.Field("count", &ShaderAsset::count);
}

void TestListShader::Describe(engine::Class<TestListShader>& c) {
    c.Field("shaderAssets", &TestListShader::shaderAssets);
}

// An unset list gives nullopt, while a list without usable shaders gives an empty vector. Records
// lacking a shader are skipped, so positions may differ from shaderAssets, and `count` is not
// consulted.
std::optional<std::vector<engine::Ref<engine::Shader>>> TestListShader::ToArray() const {
    if (!shaderAssets) return std::nullopt;
    std::vector<engine::Ref<engine::Shader>> shaders;
    for (const ShaderAsset& record : *shaderAssets) {
        if (record.shader) shaders.push_back(record.shader);
    }
    return shaders;
}

void TestShaders::Describe(engine::Class<TestShaders>& c) { c.Field("shaders", &TestShaders::shaders); }

}  // namespace kx
