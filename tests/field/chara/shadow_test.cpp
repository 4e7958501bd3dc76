/*
 * Checks how CharacterShadow bends its mesh to uneven ground, and that the field scene holds its
 * template. The fixture builds a floor with a step, and the tests move the model, call CanUpdate
 * and then step the engine, because each frame measures a single vertex and the full shape takes
 * five.
 */
#include "app/main_component.hpp"
#include "field/chara/character_shadow.hpp"
#include "support/collision.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

/// A model standing at the origin on a floor whose ground drops by 10 game units (0.5 engine units) at engine x 0.3.
class Shadow : public testing::Test {
protected:
    Shadow() {
        // Game x runs against engine x at twenty to one, so the edge at game -6 is engine 0.3.
        test::Terrain()
            .Quad({-6, 0, -100}, {100, 0, -100}, {100, 0, 100}, {-6, 0, 100})
            .Quad({-100, -10, -100}, {-6, -10, -100}, {-6, -10, 100}, {-100, -10, 100})
            .Build();
        const Link<engine::Object> blob = engine::Object::Create("blob", model);
        // The blob is inactive while its component is filled in, so the shadow starts with its
        // target and height set.
        blob->set_active(false);
        shadow = blob->Add<CharacterShadow>();
        shadow->targetObj = root;
        shadow->height = 0.05f;
        shadow->transformation = true;
        blob->set_active(true);
    }

    std::vector<float> Heights() const {
        std::vector<float> heights;
        for (const Vec3 vertex : shadow->meshFilter->mesh->vertices()) heights.push_back(vertex.y);
        return heights;
    }

    test::TestEngine test;
    Link<engine::Object> model = engine::Object::Create("model");
    Link<engine::Object> root = engine::Object::Create("root", model);
    Link<CharacterShadow> shadow;
};

TEST_F(Shadow, ItMeasuresTheGroundUnderItsCornersOnlyAfterAMove) {
    test.Step(8);
    EXPECT_EQ(shadow->originOffsets[4], Vec3(0.707f, 0, 0.707f));
    EXPECT_EQ(shadow->object().position(), Vec3(0, 0.05f, 0));
    EXPECT_THAT(Heights(), testing::Each(0.0f)) << "without a move nothing is measured";

    shadow->CanUpdate();
    test.Step(4);
    // Four frames measure vertices 1 to 4. Those at x 0.707 lie past the edge at 0.3 and get -0.5
    // + 0.05 = -0.45; vertex 0 still waits.
    EXPECT_THAT(Heights(),
                testing::ElementsAre(0.0f, 0.05f, testing::FloatEq(-0.45f), 0.05f, testing::FloatEq(-0.45f)));
    test.Step();
    EXPECT_EQ(Heights()[0], 0.05f) << "one corner a frame, the middle last";

    // The corners now reach no further than -3 + 0.707 = -2.293, well short of the edge.
    model->set_position({-3, 0, 0});
    shadow->CanUpdate();
    test.Step(5);
    EXPECT_THAT(Heights(), testing::Each(0.05f)) << "all of it on the upper floor";
    EXPECT_THAT(shadow->object().position(), test::IsAt(-3, 0.05f, 0));
}

TEST(ShadowTemplate, TheFieldSceneHoldsTheShadowAndTheRing) {
    test::TestEngine test;
    test.LoadScene("KXMain");
    ASSERT_TRUE(main_::instance);
    const auto shadow = main_::instance->shadowTemplate->Get<CharacterShadow>();
    ASSERT_TRUE(shadow);
    EXPECT_TRUE(shadow->material);
    EXPECT_TRUE(shadow->transformation);
    EXPECT_TRUE(main_::instance->ringTemplate->GetInTree<engine::Renderer>(engine::Search::InactiveToo));
}

}  // namespace
}  // namespace kx
