/*
 * Tests what covers or alters the whole picture: colour fades, cross fades, sepia, transitions,
 * motion blur and the spot. The first tests step CFadeInOut by hand and read its state and the
 * list of ImageEffectManager. The Screen fixture instead hooks the effects into each frame of the
 * booted game and compares the pixel in the middle of the screen. There one frame is one step of a
 * fade, so taking a shot also moves the fade on.
 */
#include "engine/host/screen.hpp"
#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "app/input/physical_button_manager.hpp"
#include "effect/fade_in_out.hpp"
#include "effect/image_effect_manager.hpp"
#include "effect/screen_effect_fade_color.hpp"
#include "effect/scrn_effect.hpp"
#include "effect/sepia_tone.hpp"
#include "effect/spot.hpp"
#include "engine/render/graphics.hpp"
#include "engine/scene/frame.hpp"
#include "support/test_game.hpp"

namespace kx {
namespace {

using Fade = ScreenEffectFadeColor;
using testing::ElementsAre;

void Step(CFadeInOut& fade, int steps) {
    for (int i = 0; i < steps; ++i) fade.FadeStep();
}

TEST(Fade, CoversAndUncoversInItsCount) {
    CFadeInOut fade;
    fade.FadeOut(30, 0.0f, 0.0f, 0.0f, true);
    Step(fade, 15);
    // 15 of 30 steps give an alpha of 15 / 30 = 0.5.
    EXPECT_NEAR(Fade::Color.a, 0.5f, 1e-5f);
    Step(fade, 14);
    // After 29 of 30 steps neither the end of the fade nor the loading icon may show; both come
    // with the last step.
    EXPECT_FALSE(fade.FadeCheck() || Fade::IsLoadingIconDisplay());
    Step(fade, 1);
    EXPECT_TRUE(fade.FadeCheck() && Fade::IsLoadingIconDisplay());

    fade.FadeIn(20);
    Step(fade, 19);
    EXPECT_TRUE(Fade::Visible);
    Step(fade, 1);
    EXPECT_FALSE(Fade::Visible);

    // A count of -1 gives a fade that does not finish by itself, here not even in 500 steps.
    fade.FadeOut(-1, 255.0f, 255.0f, 255.0f, false);
    Step(fade, 500);
    EXPECT_FALSE(fade.FadeCheck());
    fade.FadeIn(0);
    EXPECT_EQ(fade.FadeStep(), 1);
    // A count of 0 is over after one step. The colour stays the white of the fade before, with 255
    // scaled to 1.0, and only the alpha drops to 0.
    EXPECT_EQ(Fade::Color, (Color{1.0f, 1.0f, 1.0f, 0.0f}));
}

TEST(ImageEffects, ACrossFadeIsListedWhileItRuns) {
    test::TestEngine test;
    engine::screen::SetSize(640, 1136);
    ImageEffectManager::Create(nullptr);
    ImageEffectManager& manager = *ImageEffectManager::GetInstance();
    EXPECT_EQ(manager.renderTarget->width(), 640);
    // The target's height is rounded up from 1136 to 1152, while the width of 640 already fits.
    EXPECT_EQ(manager.renderTarget->height(), 1152);

    CFadeInOut fade;
    fade.CaptureScreen();
    fade.CrossFade(20, 1.0f);
    Step(fade, 5);
    fade.Draw();
    test.Step();
    manager.RenderImage();
    // The old picture's share falls with the steps: 1 - 5 / 20 = 0.75.
    EXPECT_NEAR(fade.crossfade_object.material()->GetFloat("_Intensity"), 0.75f, 1e-5f);
    Step(fade, 15);
    EXPECT_TRUE(manager.effects().empty());

    fade.CaptureScreen();
    {
        SepiaTone sepia;
        manager.AddEffect(sepia, eIMAGE_EFF_PRI::PRI_MOTION_BLUR);
        // Adding an effect a second time must not list it twice, whatever the priority.
        manager.AddEffect(sepia, eIMAGE_EFF_PRI::PRI_DEFAULT);
        EXPECT_THAT(manager.effects(), ElementsAre(&fade.crossfade_object, &sepia));
    }
    // The end of the scope destroys sepia, which has to take itself off the list; the manager
    // would otherwise keep a pointer to a dead object.
    EXPECT_THAT(manager.effects(), ElementsAre(&fade.crossfade_object));
}

// A cross fade hides the colour; once it has ended, nothing covers the picture, whatever the fade before it left.
TEST(ImageEffects, AnEndedCrossFadeLeavesTheScreenUncovered) {
    test::TestEngine test;
    ImageEffectManager::Create(nullptr);
    for (const bool outward : {false, true}) {
        SCOPED_TRACE(outward ? "out" : "in");
        CFadeInOut fade;
        fade.FadeOut(10, 0.0f, 0.0f, 0.0f, true);
        Step(fade, 10);
        ASSERT_TRUE(AnywhereInput::IsInFade());
        // Leaves a half covering colour behind, as an earlier fade might, to show that the end of
        // the cross fade clears it.
        fade.fade_col.a = 128.0f;
        fade.CaptureScreen();
        outward ? fade.CrossFadeOut(CFadeInOut::CROSS_ALPHA, 20, 1.0f) : fade.CrossFade(20, 1.0f);
        Step(fade, 20);
        ASSERT_TRUE(fade.FadeCheck());
        EXPECT_FALSE(Fade::Visible);
        EXPECT_FALSE(AnywhereInput::IsInFade());
        EXPECT_TRUE(AnywhereInput::CanOpenQuitDialog());
        EXPECT_FALSE(Fade::IsLoadingIconDisplay());
    }
}

/// The booted game, drawn for real, with a picture behind its empty world.
class Screen : public testing::Test {
protected:
    Screen() {
        engine::screen::SetRasterising(true);
        // The hook uses the members below, which exist before the constructor's body runs. All
        // steps come before the draws, so a frame shows the state it has just reached.
        test::TestEngine::EveryFrame(engine::frame::Phase::PreRender, [this] {
            fade.FadeStep();
            transition.Step();
            fade.Draw();
            transition.Draw();
            spot.Draw();
        });
        game.Step(5);
        Show({200, 40, 40, 255});
    }

    /// That colour in the middle, and a chequer round it.
    void Show(engine::Pixel middle) {
        // With 7 by 9 pixels the centre has index 4 * 7 + 3 = 31, which is odd and so gets the
        // middle colour. Nearest filtering keeps its neighbours from bleeding into it.
        engine::Image image(7, 9);
        int index = 0;
        for (engine::Pixel& pixel : image.pixels()) pixel = index++ % 2 ? middle : engine::Pixel{240, 240, 200, 255};
        App::cameraManager->bgTexture = MakeRef<engine::Texture>(image);
        App::cameraManager->bgTexture->filter = engine::TextureFilter::Nearest;
        game.Step();
    }

    /// Saves the next frame and gives the colour in its middle.
    glm::ivec3 Shot(const std::string& name) {
        game.Screenshot("effect_" + name);
        // Rasterising is switched on again after the screenshot so that the following frames are
        // drawn as well.
        engine::screen::SetRasterising(true);
        engine::Image image = engine::graphics::ReadPixels();
        const engine::Pixel middle = image.pixels()[image.height() / 2 * image.width() + image.width() / 2];
        return {middle.r, middle.g, middle.b};
    }

    test::TestGame game;
    CFadeInOut fade;
    CScrnEffect transition;
    Cspot spot;
};

MATCHER_P3(IsAbout, r, g, b, "") { return glm::all(glm::lessThan(glm::abs(arg - glm::ivec3(r, g, b)), glm::ivec3(4))); }

TEST_F(Screen, FadesReachTheScreen) {
    EXPECT_THAT(Shot("plain"), IsAbout(200, 40, 40));
    fade.FadeOut(2, 0.0f, 0.0f, 0.0f, false);
    // The shot is the first of the fade's 2 steps, so black covers half: 200 becomes 100 and 40
    // becomes 20.
    EXPECT_THAT(Shot("fade_out"), IsAbout(100, 20, 20));
    fade.Initialize();

    fade.CaptureScreen();
    Show({40, 40, 200, 255});
    EXPECT_THAT(Shot("frozen"), IsAbout(200, 40, 40));
    fade.CrossFade(2, 1.0f);
    // Halfway between the captured red and the new blue: (200 + 40) / 2 = 120 for red and for
    // blue. The next shot is the second step and shows the new picture alone.
    EXPECT_THAT(Shot("cross_fade"), IsAbout(120, 40, 120));
    EXPECT_THAT(Shot("plain"), IsAbout(40, 40, 200));

    App::cameraManager->sepiaTone->SwitchOn(eIMAGE_EFF_PRI::PRI_DEFAULT);
    const glm::ivec3 sepia = Shot("sepia");
    EXPECT_TRUE(sepia.r > sepia.g && sepia.g > sepia.b);
}

TEST_F(Screen, TransitionsReachTheScreen) {
    for (const auto& [mode, name] : {std::pair{CScrnEffect::kStretch, "stretch"}, {CScrnEffect::kSpin, "spin"}}) {
        transition.Begin(mode);
        game.Step(14);
        // Stretching and turning leave the centre where it is, so its colour must not change.
        EXPECT_THAT(Shot(name), IsAbout(200, 40, 40));
    }
    transition.Begin(CScrnEffect::kBlueFlash);
    game.Step(7);
    EXPECT_THAT(Shot("flash"), IsAbout(148, 138, 175));
    // The shot was the 8th frame of the flash; 11 more make 19, in which it still runs, and it
    // ends with the 20th.
    game.Step(11);
    EXPECT_TRUE(transition.IsExe());
    game.Step();
    EXPECT_FALSE(transition.IsExe());

    fade.MotionBlur(100, 0, 0);
    fade.MotionBlurScale(1.03f, 0.0f, 0.0f);
    game.Step(8);
    EXPECT_THAT(Shot("motion_blur"), IsAbout(200, 40, 40));
    fade.MotionBlur(0, 0, 0);

    spot.SetParam(200.0f, 250.0f, 150.0f);
    spot.Start();
    EXPECT_THAT(Shot("spot"), IsAbout(0, 0, 0));
}

}  // namespace
}  // namespace kx
