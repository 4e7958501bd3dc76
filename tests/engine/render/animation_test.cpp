/*
 * Plays short clips in frames of fixed length and reads where they have moved a node. Most tests
 * build a body with one limb and slide it along x, so that the position tells both the clip's time
 * and its weight in a blend. The last one reads a colour from a spawned model's material instead.
 */
#include "engine/anim/animation.hpp"

#include "engine/scene/frame.hpp"
#include "stage.hpp"

namespace engine {
namespace {

class Animating : public Stage {
protected:
    /// A clip of one second that moves "limb" along x.
    Link<AnimationState> AddSlide(const std::string& name, float from, float to) {
        const auto clip = MakeRef<AnimationClip>();
        clip->length = 1.0f;
        // The slide is linear, so from 0 to 10 a time of 0.25 gives x = 2.5. The second track
        // names a node that is not in the tree, and must be passed over.
        clip->tracks = {{.node = "limb", .times = {0, 1}, .values = {Vec4(from, 0, 0, 0), Vec4(to, 0, 0, 0)}},
                        {.node = "absent", .times = {0}, .values = {Vec4()}}};
        return animation->AddClip(clip, name);
    }

    // Time moves in steps of 0.05, so 1.25 seconds are 25 frames; rounding keeps an inexact
    // product from losing one.
    static void Run(float seconds) {
        for (int i = 0; i < RoundToInt(seconds * 20); ++i) frame::Step(0.05);
    }

    float x() const { return limb->localPosition().x; }

    // Must stay declared before limb, whose initializer takes this object as its parent.
    Link<Animation> animation = Object::Create("body")->Add<Animation>();
    Link<Object> limb = Object::Create("limb", &animation->object());
};

TEST_F(Animating, WrapModes) {
    // Each case runs 1.25 seconds of a clip of one. Loop backwards from 0 reaches -1.25, which
    // wraps to 0.75; PingPong keeps the time 1.25 but shows the clip at 2 - 1.25 = 0.75.
    const struct {
        WrapMode mode;
        float speed, start, x, time;
        bool playing;
    } cases[] = {
        {WrapMode::Once, 1, 0, 10, 0, false},          {WrapMode::Once, -1, 1, 0, 0, false},
        {WrapMode::Hold, 1, 0, 10, 1, true},           {WrapMode::Loop, 1, 0, 2.5f, 0.25f, true},
        {WrapMode::Loop, -1, 0, 7.5f, 0.75f, true},    {WrapMode::Loop, 0, 0.5f, 5, 0.5f, true},
        {WrapMode::PingPong, 1, 0, 7.5f, 1.25f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const auto state = AddSlide("slide", 0, 10);
        state->wrapMode = c.mode;
        state->speed = c.speed;
        state->time = c.start;
        animation->Play("slide");
        Run(1.25f);
        EXPECT_NEAR(x(), c.x, 1e-3f);
        EXPECT_NEAR(state->time, c.time, 1e-3f);
        EXPECT_EQ(animation->isPlaying(), c.playing);
    }
}

TEST_F(Animating, CrossFadeBlendsThenStopsTheOldClip) {
    animation->wrapMode = WrapMode::Loop;
    const auto low = AddSlide("low", 0, 0);
    AddSlide("high", 6, 6);
    animation->CrossFade("low");
    EXPECT_EQ(low->weight(), 1.0f) << "there was nothing to fade from";
    Run(0.5f);
    animation->CrossFade("high");
    Run(0.1f);
    // A third of the way from 0 to 6 after 0.1 seconds, so the fade lasts 0.3. The refused Play
    // below must not disturb it.
    EXPECT_NEAR(x(), 2, 1e-3f);
    EXPECT_FALSE(animation->Play("unknown"));
    Run(0.2f);
    EXPECT_NEAR(x(), 6, 1e-3f);
    EXPECT_FALSE(low->isPlaying());
    EXPECT_EQ(low->time, 0.0f);
}

TEST_F(Animating, ClipsBindByNameInACopyAndSurviveRemovals) {
    const auto carried = Object::Create("carried", &animation->object());
    carried->Add<Animation>();
    const auto carriedLimb = Object::Create("limb", carried);
    limb->SetParent(carried);
    limb->SetParent(&animation->object());  // now after the carried model's node of the same name

    const auto state = AddSlide("12:slide", 0, 10);
    const auto copy = animation->object().Instantiate();
    copy->Get<Animation>()->Play("12:slide");
    animation->Play("12:slide");
    Run(0.25f);
    animation->RemoveClip(state->name());
    EXPECT_FALSE(state);
    Run(0.25f);
    EXPECT_NEAR(x(), 2.5f, 1e-3f);
    EXPECT_NEAR(copy->Find("limb")->localPosition().x, 5, 1e-3f);
    EXPECT_EQ(carriedLimb->localPosition().x, 0.0f);
    // The copy's clip still plays when its node goes, and the next frames have to get by without
    // it.
    copy->Find("limb")->DestroyNow();
    Run(0.25f);
}

TEST_F(Animating, ModelInGameSpacePlaysItsTintClip) {
    const auto glass = Spawn("Lamp")->GetInTree<Renderer>();
    EXPECT_LT(glm::distance(glass->bounds().center, Vec3(-2, 0, 2)), 1e-4f);
    Run(0.25f);
    EXPECT_NEAR(glass->material()->GetColor("_TintColor").a, 0.75f, 1e-3f);
}

}  // namespace
}  // namespace engine
