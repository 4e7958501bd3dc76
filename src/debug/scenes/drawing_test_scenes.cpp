#include "debug/scenes/drawing_test_scenes.hpp"

#include "engine/host/input.hpp"
#include "engine/render/immediate.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"

namespace kx {

namespace {
constexpr float kDiagonal = 1.414f;
}  // namespace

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
    m_UvArray = {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
}

void drawGlTest::DrawQuad() const {
    if (!m_Mtl) return;
    engine::immediate::SetMaterial(m_Mtl);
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
    originOffsets = {{{0, 0, 0}, {-r, 0, -r}, {r, 0, -r}, {-r, 0, r}, {r, 0, r}}};
    vertices = originOffsets;
}

void MeshSampleCreator::OnUpdate() {
    if (sampleMesh) sampleMesh->Clear();
}

void MeshSampleCreator::CreateMesh() {
    if (sampleMesh) return;
    sampleMesh = engine::MakeRef<engine::Mesh>();
    sampleMesh->Clear();
    sampleMesh->SetVertices({vertices.begin(), vertices.end()});
    sampleMesh->SetUvs({uvs.begin(), uvs.end()});
    sampleMesh->SetTriangles(triangles);
}

}  // namespace kx
