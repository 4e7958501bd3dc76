#include "app/app.hpp"
#include "app/field/kx_main.hpp"
#include "app/scene/kx_scene.hpp"
#include "effect/fade_in_out.hpp"
#include "engine/host/host.hpp"
#include "engine/host/screen.hpp"
#include "engine/render/camera.hpp"
#include "support/test_field.hpp"
#include "ui/framework/captured_bg_ux.hpp"

namespace kx::test {
namespace {

/// The mean difference of two screens, per channel, in the column from `left` to `right` pixels.
float MeanDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int width, int left,
                     int right) {
    if (a.size() != b.size() || a.empty()) return 255.0f;
    const int height = static_cast<int>(a.size() / 4) / width;
    double sum = 0.0;
    long count = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = left; x < right; ++x) {
            for (int channel = 0; channel < 3; ++channel) {
                const auto at = static_cast<size_t>((y * width + x) * 4 + channel);
                sum += std::abs(static_cast<int>(a[at]) - static_cast<int>(b[at]));
                ++count;
            }
        }
    }
    return static_cast<float>(sum / static_cast<double>(count));
}

struct Shape {
    int width, height;
    int left, right;  // the 2:3 column, in pixels
};

// The still behind a menu is the picture that was on the screen, in the same place and at the same size, on every
// shape of screen, from the first frame it is shown: no frame goes black while the still is taken.
struct CapturedStill : testing::TestWithParam<Shape> {};

TEST_P(CapturedStill, LiesWhereTheLiveFieldWas) {
    const Shape shape = GetParam();
    engine::screen::SetSize(shape.width, shape.height);
    TestField field{"m01"};
    ASSERT_TRUE(engine::screen::SetRasterising(true));
    field.Step(60);  // the camera has settled behind the hero
    const std::vector<std::uint8_t> live = engine::screen::ReadPixels();
    ASSERT_TRUE(App::captureUx);
    App::captureUx->Enable();
    for (int frame = 1; frame <= 4; ++frame) {
        field.Step(1);
        const std::vector<std::uint8_t> still = engine::screen::ReadPixels();
        EXPECT_LT(MeanDifference(live, still, shape.width, shape.left, shape.right), 6.0f) << "frame " << frame;
    }
    const std::string name = fmt::format("captured_still_{}x{}", shape.width, shape.height);
    field.Screenshot(name);
    App::captureUx->Disable();
    field.Step(6);
    EXPECT_FALSE(App::captureUx->Visible());
}

INSTANTIATE_TEST_SUITE_P(Shapes, CapturedStill,
                         testing::Values(Shape{640, 960, 0, 640}, Shape{1080, 2400, 0, 1080},
                                         Shape{1280, 720, 400, 880}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

/// Draws the town's field for `settle` frames and then takes a still over it.
void TakeAStillAfter(TestField& field, int settle) {
    ASSERT_TRUE(engine::screen::SetRasterising(true));
    field.Step(settle);
    ASSERT_TRUE(App::captureUx);
    App::captureUx->Enable();
    field.Step(4);
}

/// Takes a still over the field at 1280 x 720 and asks that it is the live picture `live` in the 2:3 column, then gives
/// the field back.
void ExpectAStillOf(TestField& field, const std::vector<std::uint8_t>& live) {
    App::captureUx->Enable();
    field.Step(2);
    EXPECT_LT(MeanDifference(live, engine::screen::ReadPixels(), 1280, 400, 880), 6.0f);
    App::captureUx->Disable();
    field.Step(6);
}

// A still taken once at the old size and then again after the window took another shape is made at the new size: it
// fills the column where the live field was, not a strip of the old still's width.
TEST(CapturedStillAfterResize, FillsTheNewColumn) {
    engine::screen::SetSize(640, 960);
    TestField field{"m01"};
    TakeAStillAfter(field, 10);
    App::captureUx->Disable();
    field.Step(6);
    engine::Host::ResizeScreen(1280, 720);
    field.Step(60);
    ExpectAStillOf(field, engine::screen::ReadPixels());
    engine::Host::ResizeScreen(640, 960);
}

/// The mean of the red, green and blue channels in the column from `left` to `right` pixels.
float MeanBrightness(const std::vector<std::uint8_t>& pixels, int width, int left, int right) {
    return 255.0f - MeanDifference(pixels, std::vector<std::uint8_t>(pixels.size(), 255), width, left, right);
}

// A window resized while a still stands behind a menu: the still is taken again at the new shape, where the live field
// will be, and once the menu gives the field back, the live field is drawn again, as is a still taken after that. The
// field's camera had drawn into the image effects' target, which the resize made again.
TEST(CapturedStillDuringResize, IsTakenAgainAndGivesTheLiveFieldBack) {
    engine::screen::SetSize(720, 1280);
    TestField field{"m01"};
    TakeAStillAfter(field, 60);
    engine::Host::ResizeScreen(1280, 720);
    field.Step(4);
    const std::vector<std::uint8_t> resizedStill = engine::screen::ReadPixels();
    field.Screenshot("captured_still_resized");
    App::captureUx->Disable();
    field.Step(10);
    ASSERT_FALSE(App::captureUx->Visible());
    const std::vector<std::uint8_t> live = engine::screen::ReadPixels();
    EXPECT_GT(MeanBrightness(live, 1280, 400, 880), 40.0f);
    EXPECT_LT(MeanDifference(live, resizedStill, 1280, 400, 880), 6.0f);
    field.Screenshot("captured_still_resized_live");
    ExpectAStillOf(field, live);
    engine::Host::ResizeScreen(640, 960);
}

// The cross fade's capture, taken again after the window grew, is half the new screen's size, as it is at start-up: one
// of the old size would be stretched over the wider screen at the old resolution.
TEST(CrossFadeAfterResize, CapturesAtHalfTheNewSize) {
    engine::screen::SetSize(640, 960);
    TestField field{"m01"};
    kxCScene& scene = *kx_main::GetActiveScene();
    const auto captured = [&] {
        scene.CaptureCFadeScreen();
        scene.CrossFade(20, 1.0f);
        field.Step(2);
        const Ref<engine::Texture> capture = scene.FadeInOut->crossfade_object.material()->GetTexture("_Capture");
        field.Step(20);
        return capture ? std::pair(capture->width(), capture->height()) : std::pair(0, 0);
    };
    EXPECT_EQ(captured(), std::pair(320, 480));
    engine::Host::ResizeScreen(1280, 720);
    field.Step(10);
    EXPECT_EQ(captured(), std::pair(640, 360));
    engine::Host::ResizeScreen(640, 960);
}

}  // namespace
}  // namespace kx::test
