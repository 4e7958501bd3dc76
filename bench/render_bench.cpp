/*
 * Times whole engine frames for two loads, animated skeletons and overlapping transparent sheets.
 * The sheet scene is measured with rasterising, without it, and as bare OpenGL calls, so the three
 * results can be set against each other. Sheets builds that scene and switches rasterising on for
 * its own lifetime. The bare version first needs one engine frame, because it draws with the state
 * which that frame leaves bound.
 */
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "engine/anim/animation.hpp"
#include "engine/host/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/frame.hpp"
#include "support/test_engine.hpp"

namespace engine {
namespace {

constexpr double kFrameSeconds = 1.0 / 15.0;

// Gives each bone three tracks of 31 keys over one second, so 30 bones make 90 tracks. A track
// carries its bone's number, which the caller also uses as the object's name.
Ref<AnimationClip> MakeClip(int bones) {
    using Target = AnimationTrack::Target;
    const auto clip = MakeRef<AnimationClip>();
    clip->length = 1.0f;
    clip->wrapMode = WrapMode::Loop;
    for (int bone = 0; bone < bones; ++bone) {
        for (Target target : {Target::Position, Target::Rotation, Target::Scale}) {
            AnimationTrack& track = clip->tracks.emplace_back(AnimationTrack{std::to_string(bone), target});
            for (int key = 0; key <= 30; ++key) {
                track.times.push_back(key / 30.0f);
                track.values.emplace_back(key * 0.01f, 0.1f, 0.2f, 1.0f);
            }
        }
    }
    return clip;
}

void Sample30CharactersOf30Bones(benchmark::State& state) {
    const kx::test::TestEngine test;
    const auto root = Object::Create("root");
    const auto clip = MakeClip(30);
    for (int i = 0; i < 30; ++i) {
        std::vector nodes{Object::Create("character", root)};
        // nodes[0] is the character, so bone n is nodes[n + 1]. Bones 0 and 1 hang from the
        // character, 2 and 3 from bone 0, 4 and 5 from bone 1; the parent always exists already.
        for (int bone = 0; bone < 30; ++bone) nodes.push_back(Object::Create(std::to_string(bone), nodes[bone / 2]));
        const auto animation = nodes[0]->Add<Animation>();
        animation->AddClip(clip, "walk");
        animation->Play("walk");
    }
    for (auto _ : state) frame::Step(kFrameSeconds);
}
BENCHMARK(Sample30CharactersOf30Bones)->Unit(benchmark::kMicrosecond);

/// 200 textured, blended sheets of 288 triangles, which cover the screen about three times.
struct Sheets {
    static constexpr int kCells = 12;

    Sheets() {
        std::vector<Vec3> vertices;
        std::vector<Vec2> uvs;
        std::vector<int> triangles;
        for (int i = 0; i < (kCells + 1) * (kCells + 1); ++i) {
            const int x = i % (kCells + 1), y = i / (kCells + 1), above = i + kCells + 1;
            // The texture coordinate runs from 0 to 1 and doubles as the position, shifted by half
            // to centre the sheet on its origin.
            vertices.emplace_back(uvs.emplace_back(Vec2(x, y) / float(kCells)) - 0.5f, 0.0f);
            // The last row and column start no cell. Vertex 0 gives the triangles 0, 13, 14 and 0,
            // 14, 1.
            if (x < kCells && y < kCells) triangles.insert(triangles.end(), {i, above, above + 1, i, above + 1, i + 1});
        }
        mesh->SetVertices(vertices);
        mesh->SetUvs(uvs);
        mesh->SetTriangles(triangles);
        const auto material = Material::Create("FlagComb_Transparent");
        material->set_mainTexture(texture);

        camera->orthographic = true;
        Random random;
        for (int i = 0; i < 200; ++i) {
            const auto sheet = Object::Create("sheet", &camera->object());
            const float x = random.Range(-2.8f, 2.8f);
            // Each sheet has its own depth, from 300 down to 101.
            sheet->set_position({x, random.Range(-4.5f, 4.5f), 300.0f - i});
            sheet->Add<MeshFilter>()->mesh = mesh;
            sheet->Add<MeshRenderer>()->set_sharedMaterial(material);
        }
        screen::SetRasterising(true);
    }

    ~Sheets() { screen::SetRasterising(false); }

    // Declared first, so the engine exists before the mesh, texture and camera are made and is
    // destroyed after them.
    kx::test::TestEngine test;
    Ref<Mesh> mesh = MakeRef<Mesh>();
    Ref<Texture> texture = MakeRef<Texture>(Image(128, 128, {200, 150, 100, 200}));
    Link<Camera> camera = Object::Create("camera")->Add<Camera>();
};

void SceneOf200Objects(benchmark::State& state) {
    const Sheets sheets;
    for (auto _ : state) {
        frame::Step(kFrameSeconds);
        // OpenGL may return before drawing is done; without this wait the loop could time little
        // more than the issuing of commands.
        glFinish();
    }
}
BENCHMARK(SceneOf200Objects)->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.5);

void SceneOf200ObjectsUnrasterised(benchmark::State& state) {
    const Sheets sheets;
    // Undoes what the constructor of Sheets switched on.
    screen::SetRasterising(false);
    for (auto _ : state) frame::Step(kFrameSeconds);
}
BENCHMARK(SceneOf200ObjectsUnrasterised)->Unit(benchmark::kMicrosecond);

/// The same triangles with the same program and state, and one matrix for each as the only work.
void SceneOf200ObjectsInBareOpenGl(benchmark::State& state) {
    const Sheets sheets;
    frame::Step(kFrameSeconds);
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    const GLint objectToClip = glGetUniformLocation(program, "u_objectToClip");
    const Mat4 projection = sheets.camera->projectionMatrix();
    for (auto _ : state) {
        // The depth mask also governs glClear, so it must be on for the depth buffer to be
        // cleared.
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glDepthMask(GL_FALSE);
        for (const Object* sheet : sheets.camera->object().childSpan()) {
            const Mat4 matrix = projection * sheet->worldMatrix();
            glUniformMatrix4fv(objectToClip, 1, GL_FALSE, &matrix[0].x);
            // The null pointer means offset 0 in the index buffer still bound from the engine's
            // frame.
            glDrawElements(GL_TRIANGLES, Count(sheets.mesh->triangles()), GL_UNSIGNED_INT, nullptr);
        }
        glFinish();
    }
}
BENCHMARK(SceneOf200ObjectsInBareOpenGl)->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.5);

}  // namespace
}  // namespace engine
