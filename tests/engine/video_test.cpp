/*
 * Plays a short movie of coloured frames in a test engine and checks the frame number, the events
 * and the pixels that reach the renderer's texture. Time moves only through the engine's steps, so
 * the expected counts follow from their number.
 */
#include "engine/host/files.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/object.hpp"
#include "engine/video/video_player.hpp"
#include "support/errors.hpp"
#include "support/test_engine.hpp"

namespace engine {
namespace {

class VideoTest : public testing::Test {
protected:
    VideoTest() {
        renderer->set_sharedMaterial(MakeRef<Material>());
        player->url = "colors.webm";
        player->prepareCompleted = [this](VideoPlayer&) { ++prepared; };
        player->loopPointReached = [this](VideoPlayer&) { ++ends; };
    }

    /// How far a pixel of the renderer's texture is from a colour.
    float Distance(int y, Color color) {
        return glm::distance(renderer->material()->mainTexture()->image().At(49, y).color().vector(), color.vector());
    }

    // Members are built in this order, and it matters: the renderer is added to the player's
    // object, and the engine comes before both.
    kx::test::TestEngine test{"media"};
    Link<VideoPlayer> player = Object::Create("screen")->Add<VideoPlayer>();
    Link<Renderer> renderer = player->object().Add<MeshRenderer>();
    int prepared = 0, ends = 0;
};

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

TEST_F(VideoTest, PlaysToItsEndEventWithTheRightFrames) {
    player->Prepare();
    EXPECT_EQ(prepared, 0);
    test.Step(1);
    ASSERT_EQ(prepared, 1);
    EXPECT_EQ(player->frameCount(), 20);
    EXPECT_LT(Distance(0, kRed), 0.1f);

    player->Play();
    test.Step(5);
    player->Pause();
    test.Step(30);
    EXPECT_EQ(player->frame(), 5);
    EXPECT_LT(Distance(0, kGreen), 0.1f);

    player->Play();
    test.Step(14);
    // Five steps and fourteen more reach frame 19, the last of 20, but its end event is still to
    // come.
    EXPECT_EQ(ends, 0);
    test.Step(30);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(player->frame(), 19);
    EXPECT_LT(Distance(0, kBlue), 0.15f);
    EXPECT_LT(Distance(35, kWhite), 0.15f);
}

TEST_F(VideoTest, LoopsWithAnEventAtEachEndAndPreparingRewinds) {
    player->isLooping = true;
    player->Play();
    // One step prepares, two rounds of 20 frames give the two events, and six more steps land in
    // the green part.
    test.Step(1 + 20 + 20 + 6);
    EXPECT_EQ(ends, 2);
    EXPECT_LT(Distance(0, kGreen), 0.1f);
    player->Prepare();
    test.Step(1);
    EXPECT_EQ(player->time(), 0.0);
    EXPECT_LT(Distance(0, kRed), 0.1f);
}

TEST_F(VideoTest, ABrokenMovieIsReportedAndLeavesNobodyWaiting) {
    const files::Bytes good = *files::Read("colors.webm");
    test.WriteFile("cut.webm", std::span(good).first(good.size() * 6 / 10));
    test.WriteFile("text.webm", "no movie");
    // Even a looping player must report one end for a broken movie, not one per round.
    player->isLooping = true;
    for (const char* url : {"missing.webm", "cut.webm", "text.webm"}) {
        prepared = ends = 0;
        player->url = url;
        player->Prepare();
        player->Play();
        test.Step(4);
        EXPECT_EQ(prepared, 1) << url;
        EXPECT_EQ(ends, 1) << url;
        EXPECT_THAT(kx::test::TakeErrorText(), testing::HasSubstr(url));
    }
}

}  // namespace
}  // namespace engine
