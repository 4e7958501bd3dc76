#include "debug/scenes/drawing_test_scenes.hpp"

#include "engine/render/mesh.hpp"
#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

TEST(SeaScroll, KeepsTheFractionWithinOneEitherWay) {
    struct Case {
        float frac, speed, next;
    };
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
    EXPECT_FLOAT_EQ(creator->vertices[4].x, 0.707f);
    EXPECT_FLOAT_EQ(creator->vertices[1].z, -0.707f);
    creator->CreateMesh();
    ASSERT_TRUE(creator->sampleMesh);
    EXPECT_EQ(creator->sampleMesh->vertices().size(), 5u);
    EXPECT_EQ(creator->sampleMesh->uvs()[0], engine::Vec2(0.5f, 0.5f));
    test.Step();
    EXPECT_TRUE(creator->sampleMesh->vertices().empty());
    creator->CreateMesh();
    EXPECT_TRUE(creator->sampleMesh->vertices().empty()) << "a mesh that exists is not made again";
    creator->DeleteMesh();
    creator->CreateMesh();
    EXPECT_EQ(creator->sampleMesh->vertices().size(), 5u);
    creator->object().DestroyNow();
}

}  // namespace
}  // namespace kx
