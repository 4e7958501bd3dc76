/*
 * Tests the scrolling sea texture, a hand-built mesh and a shader list from the drawing scenes.
 * For the sea, one helper builds the objects and a template runs a given scroll component over
 * them, then counts the sea materials and those that show the scrolled copy. The plain scroll and
 * the stress test thus meet the same scene and differ in their counts alone.
 */
#include "debug/scenes/drawing_test_scenes.hpp"

#include "engine/render/mesh.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/shader.hpp"
#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

TEST(SeaScroll, KeepsTheFractionWithinOneEitherWay) {
    struct Case {
        float frac, speed, next;
    };
    // A sum of 1.05 wraps to 0.05 and one of -0.1 to 0.9, but a sum of one stays at one, so the
    // upper wrap begins beyond it.
    for (const Case& c :
         {Case{0.95f, 0.1f, 0.05f}, Case{0.0f, -0.1f, 0.9f}, Case{0.9f, 0.1f, 1.0f}, Case{0.2f, 0.1f, 0.3f}}) {
        EXPECT_NEAR(ScrollFraction(c.frac, c.speed), c.next, 1e-6f) << c.frac << " + " << c.speed;
    }
}

TEST(MeshSampleCreator, BuildsAFlatSquareOfFourTrianglesThatTheNextFrameEmpties) {
    test::TestEngine test;
    engine::RegisterClass<MeshSampleCreator>("MeshSampleCreator");
    const auto creator = engine::Object::Create("mesh")->Add<MeshSampleCreator>();
    test.Step();
    // Five points make the four triangles: vertex 0 is the centre, as its texture coordinate of
    // (0.5, 0.5) shows, and the others are corners. A corner 0.707 out on both axes lies about one
    // unit from the centre.
    EXPECT_FLOAT_EQ(creator->vertices[4].x, 0.707f);
    EXPECT_FLOAT_EQ(creator->vertices[1].z, -0.707f);
    creator->CreateMesh();
    ASSERT_TRUE(creator->sampleMesh);
    EXPECT_EQ(creator->sampleMesh->vertices().size(), 5u);
    EXPECT_EQ(creator->sampleMesh->uvs()[0], engine::Vec2(0.5f, 0.5f));
    // The frame empties the mesh but keeps the object. That is why the next CreateMesh adds
    // nothing, and DeleteMesh has to come first before the five vertices return.
    test.Step();
    EXPECT_TRUE(creator->sampleMesh->vertices().empty());
    creator->CreateMesh();
    EXPECT_TRUE(creator->sampleMesh->vertices().empty()) << "a mesh that exists is not made again";
    creator->DeleteMesh();
    creator->CreateMesh();
    EXPECT_EQ(creator->sampleMesh->vertices().size(), 5u);
    creator->object().DestroyNow();
}

/// A sea of two surfaces and the material that draws the scrolled copy, each named as its scene names it.
engine::Link<engine::Object> Sea(bool withSurface) {
    const auto sea = engine::Object::Create("sea");
    std::vector<engine::Ref<engine::Material>> shared;
    // Two sea surfaces with the drawing material between them. Without surfaces the drawer alone
    // is left, so there is nothing to copy.
    for (const char* name : {"noIcon", "SeaTextureScroll", "noIcon"}) {
        if (!withSurface && std::string_view(name) == "noIcon") continue;
        auto material = engine::MakeRef<engine::Material>();
        material->name = name;
        material->set_mainTexture(engine::MakeRef<engine::Texture>(32, 16));
        shared.push_back(std::move(material));
    }
    for (int part = 0; part < 2; ++part) {
        engine::Object::Create("part", sea.get())->Add<engine::MeshRenderer>()->set_sharedMaterials(shared);
    }
    return sea;
}

template <class Scroll>
std::pair<int, int> ScrolledSeas(bool withSurface) {
    test::TestEngine test;
    const auto sea = Sea(withSurface);
    const auto scroll = sea->Add<Scroll>();
    test.Step(3);
    // Three frames at a tenth each.
    EXPECT_NEAR(scroll->anim_frac, 0.3f, 1e-5f);
    int shown = 0, seas = 0;
    for (const auto& renderer : sea->GetAllInTree<engine::Renderer>()) {
        for (const auto& material : renderer->materials()) {
            if (material->name != SeaTextureScroll::kSea) continue;
            ++seas;
            // The copy is checked first because a material without a texture would otherwise equal
            // a missing copy and be counted.
            if (scroll->dst_tex && material->mainTexture().get() == scroll->dst_tex.get()) ++shown;
        }
    }
    if (withSurface) {
        EXPECT_EQ(scroll->src_mat->name, SeaTextureScroll::kDrawer);
        // The copy takes its width from the 32 by 16 surface texture, and it repeats so that
        // scrolling past an edge comes round to the other side.
        EXPECT_EQ(scroll->dst_tex->width(), 32);
        EXPECT_EQ(scroll->dst_tex->wrapU, engine::TextureWrap::Repeat);
    } else {
        EXPECT_FALSE(scroll->dst_tex);
    }
    sea->DestroyNow();
    return {shown, seas};
}

TEST(SeaTextureScroll, TheCopyIsShownByTheLastSeaOrByEverySeaOfTheStressTest) {
    engine::RegisterClass<SeaTextureScroll>("SeaTextureScroll");
    engine::RegisterClass<SeaStressTest1>("SeaStressTest1");
    // Two parts with two sea materials each make four seas. The plain scroll shows its copy on one
    // of them, the stress test on all four.
    EXPECT_EQ(ScrolledSeas<SeaTextureScroll>(true), std::make_pair(1, 4));
    EXPECT_EQ(ScrolledSeas<SeaStressTest1>(true), std::make_pair(4, 4));
    EXPECT_EQ(ScrolledSeas<SeaTextureScroll>(false), std::make_pair(0, 0)) << "no sea, no copy";
}

TEST(TestListShader, LeavesOutRecordsWithoutAShaderAndHasNoneWithoutAList) {
    test::TestEngine test;
    engine::RegisterClass<TestListShader>("TestListShader");
    TestListShader& list = *engine::Object::Create("shaders")->Add<TestListShader>();
    // With no list set the result is empty as an optional, which is not the same as an array of
    // length zero.
    EXPECT_EQ(list.ToArray(), std::nullopt);
    const auto shader = engine::Shader::Find("Touch/GUI");
    ASSERT_TRUE(shader);
    // Three records, of which the middle one has no shader, leave two.
    list.shaderAssets = {{shader, 1}, {nullptr, 2}, {shader, 3}};
    ASSERT_TRUE(list.ToArray());
    EXPECT_EQ(list.ToArray()->size(), 2u);
    list.object().DestroyNow();
}

}  // namespace
}  // namespace kx
