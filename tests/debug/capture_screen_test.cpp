/*
 * Checks how the screen capture counts frames, names files and writes pictures, then covers two
 * helpers for capture targets and queued screenshots. The counting and naming tests use a bare
 * capture object, ticked by hand where frames matter. The picture tests turn rasterising on, run
 * the capture as a component under the engine and look at the files it leaves. Rasterising and the
 * app's camera manager are global, so they are put back at the end of each pass.
 */
#include "debug/capture_screen.hpp"

#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "engine/host/files.hpp"
#include "engine/host/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

TEST(CaptureScreen, TakesAPictureEveryIntervalPlusOneFrames) {
    CaptureScreen capture;
    // An interval of 2 means two skipped frames between pictures: frame 1 is taken, 2 and 3 are
    // passed over, then 4 and 7 are taken.
    capture.captureInterval = 2;
    capture.StartCapture();
    std::vector<int> taken;
    for (int frame = 1; frame <= 9; ++frame) {
        if (capture.Tick()) taken.push_back(frame);
    }
    EXPECT_THAT(taken, testing::ElementsAre(1, 4, 7));
}

TEST(CaptureScreen, RefusesAKeptCountBelowOneOrAboveItsBound) {
    // Zero, a negative number and the first value past the bound; each must leave the capture
    // stopped even though it was started.
    for (const int num : {0, -1, CaptureScreen::kMostKept + 1}) {
        CaptureScreen capture;
        capture.mode = 0;
        capture.captureNum = num;
        capture.StartCapture();
        EXPECT_FALSE(capture.IsCapturing()) << num;
    }
}

TEST(CaptureScreen, NamesItsPicturesInThePersistentFolderWhereverItsPathPoints) {
    CaptureScreen capture;
    const std::string folder = engine::files::PersistentPath();
    // A path that climbs out, an absolute path and an empty one all end in the persistent folder
    // itself, while a plain name such as "shots" adds a folder below it. The number is padded to
    // four digits.
    for (const char* climbing : {"../../Data/", "/tmp", ""}) {
        capture.outPath = climbing;
        EXPECT_EQ(capture.PictureName(3), folder + "/0003.png") << climbing;
    }
    capture.outPath = "shots";
    EXPECT_EQ(capture.PictureName(12), folder + "/shots/0012.png");
}

// Modes 2 and 0 write the same pictures: one at each capture, the other all at the end.
TEST(CaptureScreen, WritesNumberedPicturesOfTheDrawnScreen) {
    for (const int mode : {2, 0}) {
        test::TestEngine engine;
        ASSERT_TRUE(engine::screen::SetRasterising(true));
        const auto capture = engine::Object::Create("capture")->Add<CaptureScreen>();
        capture->mode = mode;
        capture->captureInterval = 2;
        capture->captureNum = 3;
        capture->StartCapture();
        // With an interval of 2 the pictures fall on frames 1, 4 and 7. Six frames therefore give
        // two of the three, and the next two steps take in the seventh.
        engine.Step(6);
        EXPECT_TRUE(capture->IsCapturing());
        engine.Step(2);
        EXPECT_FALSE(capture->IsCapturing()) << "the seventh frame takes the third picture and stops";
        for (const char* name : {"0000.png", "0001.png", "0002.png"}) {
            EXPECT_TRUE(std::filesystem::exists(engine.saveFolder() / name)) << name << " in mode " << mode;
        }
        // A fourth file would mean that the capture ran past its count of three.
        EXPECT_FALSE(std::filesystem::exists(engine.saveFolder() / "0003.png"));
        EXPECT_EQ(capture->screenshotCount, mode == 2 ? 3 : 0) << "mode 2 keeps counting on";
        EXPECT_THAT(capture->failedWrites(), testing::IsEmpty());
        engine::screen::SetRasterising(false);
        capture->object().DestroyNow();
    }
}

// Within black borders only the event camera's part of the screen is a picture; mode 3 takes the whole screen.
TEST(CaptureScreen, TakesTheEventCamerasPartOfTheScreen) {
    for (const int mode : {2, 3}) {
        test::TestEngine engine;
        ASSERT_TRUE(engine::screen::SetRasterising(true));
        const auto cameras = engine::Object::Create("cameras")->Add<AppCameraManager>();
        App::cameraManager = cameras;
        cameras->eventCamera = engine::Object::Create("event")->Add<engine::Camera>();
        // The middle half of the width at full height: on a screen 640 wide, mode 2 must give a
        // picture 320 wide and mode 3 one of 640.
        cameras->eventCamera->viewport = {0.25f, 0.0f, 0.5f, 1.0f};
        const auto capture = engine::Object::Create("capture")->Add<CaptureScreen>();
        capture->mode = mode;
        capture->captureNum = 1;
        capture->StartCapture();
        engine.Step(2);
        const auto png = engine::files::Read(capture->PictureName(0));
        ASSERT_TRUE(png && png->size() > 24) << "mode " << mode;
        // Reads a big-endian 32-bit number. A PNG opens with 8 signature bytes, then the 4-byte
        // length and 4-byte type of its header chunk, so the width stands at byte 16 and the
        // height at byte 20.
        const auto big = [&](std::size_t at) {
            return (*png)[at] << 24 | (*png)[at + 1] << 16 | (*png)[at + 2] << 8 | (*png)[at + 3];
        };
        const int width = engine::screen::Width();
        EXPECT_EQ(big(16), mode == 2 ? width / 2 : width) << "mode " << mode;
        EXPECT_EQ(big(20), engine::screen::Height()) << "mode " << mode;
        // Cleared before the engine of this pass ends, so that the global does not refer to a
        // camera manager from an earlier pass.
        App::cameraManager = nullptr;
        engine::screen::SetRasterising(false);
    }
}

TEST(CaptureInfo, PutsItsTargetsBackWhereTheyWere) {
    engine::RegisterClass<CaptureInfo>("CaptureInfo");
    const auto a = engine::Object::Create("a");
    const auto b = engine::Object::Create("b", a.get());
    a->set_localPosition({1.0f, 2.0f, 3.0f});
    a->layer = 4;
    const auto info = engine::Object::Create("info")->Add<CaptureInfo>();
    info->captureTarget = {a};
    // Hiding moves the target far away instead of switching it off. All three coordinates are
    // replaced, z included, so the whole old position has to be remembered for the way back.
    info->SetActiveTargets(false);
    EXPECT_EQ(a->localPosition(), engine::Vec3(10000.0f, 10000.0f, 0.0f));
    info->SetActiveTargets(true);
    EXPECT_EQ(a->localPosition(), engine::Vec3(1.0f, 2.0f, 3.0f));
    info->SetCaptureLayer(9);
    // Only the parent is in the target list, so the child's new layer shows that the change goes
    // down the tree.
    EXPECT_EQ(b->layer, 9);
    a->DestroyNow();
    info->object().DestroyNow();
}

TEST(AutoScreenShot, QueuesTasksFirstInFirstOut) {
    AutoScreenShot::TaskList list;
    for (const char* name : {"a", "b", "c"}) list.PushTask(AutoScreenShot::ShutterTask(name, ""));
    // An empty task is not queued: after three real pushes and two pops the count is 1, where a
    // queued blank would make it 2.
    list.PushTask(std::nullopt);
    EXPECT_EQ(list.PopTask()->GetFileName(), "a.png");
    EXPECT_EQ(list.PopTask()->GetFileName(), "b.png");
    EXPECT_EQ(list.GetListCount(), 1);
    // Without a name there is no file name, even when the second argument is given.
    EXPECT_EQ(AutoScreenShot::ShutterTask("", "x").GetFileName(), std::nullopt);
}

}  // namespace
}  // namespace kx
