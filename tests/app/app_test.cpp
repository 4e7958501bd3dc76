/*
 * Runs the application inside a TestGame and checks its frame timing, the hand-over between loops,
 * quitting, shader building, cameras and the loading icon. Time passes just when a test calls Step
 * or plays a script, so results can be tied to exact frames. The loop slots, the device facts and
 * the rasterising switch lie outside the game object; where a test needs them changed from the
 * start, it sets them before making the game.
 */
#include "app/app.hpp"

#include "app/app_camera_manager.hpp"
#include "app/field/kx_main.hpp"
#include "app/game_delta_frame.hpp"
#include "app/latest_update_engine.hpp"
#include "app/loading_icon.hpp"
#include "app/scene/kx_scene.hpp"
#include "app/stage_main.hpp"
#include "engine/host/device.hpp"
#include "engine/host/files.hpp"
#include "engine/host/screen.hpp"
#include "engine/render/shader.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_camera.hpp"
#include "field/chara/camera_control.hpp"
#include "support/errors.hpp"
#include "support/test_game.hpp"
#include "text/font/touch_gui_localization.hpp"

namespace kx {
namespace {

using engine::nextFrame;
using engine::Routine;
using test::TestGame;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(AppFrameRate, IsTheGamesRateBeforeTheApplicationStarts) { EXPECT_EQ(App::FrameRate60, eFRAMERATE::FRMRATE_30); }

TEST(GameDeltaFrame, TurnsEngineFramesIntoGameFrames) {
    using namespace GameDeltaFrame;
    TestGame game;
    EXPECT_EQ(GetDeltaFrame(), 2);
    EXPECT_FLOAT_EQ(MOTSPEED_ADJUSTRATE(), 2.01f);
    // 30 / 2.01 is 14.93, and the expected 14 is that value cut down, not rounded.
    EXPECT_EQ(TIMESPEED_ADJUSTRATE(30), 14);
    EXPECT_EQ(mloop::GetMainScene().GetCharaStepRate(), MOTSPEED_ADJUSTRATE());

    game.host().SetFrameSeconds(1.0 / 60.0);
    // At 60 engine frames a second a game frame falls in every other step, so a delta of 0 is
    // normal and code that divides by it must allow for that.
    for (const int frames : {0, 1, 0, 1}) {
        game.Step();
        EXPECT_EQ(GetDeltaFrame(), frames);
    }
    EXPECT_EQ(TIMESPEED_ADJUSTRATE2(30), 15);
}

// What the loops did, with the frame in which they did it.
std::vector<std::string> g_log;
// The frame number goes in front, so a comparison of the log checks the timing along with the
// order.
void Note(std::string_view what) { g_log.push_back(fmt::format("{} {}", engine::clock::FrameCount(), what)); }

// Frame 1 notes the pass and waits. In frame 2 the yielded 0 means carry on, so the loop begins
// anew and notes its second pass in frame 3. In frame 4 the yielded 1 ends it, and the last note
// is not reached. Clearing EventNo after NextLoop shows that the request keeps its own copy: the
// next init still sees 1000.
Routine WaitThenLeave() {
    Note("pass");
    co_yield nextFrame;
    InitLoopArg arg{.EventNo = 1000};
    mloop::NextLoop(KXLOOP::MAIN, arg);
    arg.EventNo = 0;
    co_yield engine::clock::FrameCount() > 2 ? 1 : 0;
    Note("never");
}

// Takes an extra frame, to show that the next loop's init waits until the exit has finished.
Routine SlowExit() {
    Note("exit");
    co_yield nextFrame;
}

// A plain function and not a coroutine: it notes at once and returns an empty routine, with
// nothing left to run.
Routine NoteInit(InitLoopArg& arg) {
    Note(fmt::format("init {} in {}", arg.EventNo, engine::scene::ActiveName()));
    return {};
}

/// The loops that a case puts in the slots, and its log, go with the case.
class LoopSwitcher : public testing::Test {
protected:
    // The log is global, so the entries of an earlier case would otherwise be compared too.
    LoopSwitcher() { g_log.clear(); }
    ~LoopSwitcher() override {
        // The slots outlive the game. Without this, later tests would run the noting or throwing
        // loops in place of the real main loop.
        mloop::SetLoop(KXLOOP::DUMMY_LOOP, {}, {}, {});
        mloop::SetLoop(KXLOOP::MAIN, kx_main::kxMainInit, kx_main::kxMainLoop, kx_main::kxMainExit);
    }
};

TEST_F(LoopSwitcher, AnEndCodeHandsOverToTheNextLoop) {
    mloop::SetLoop(KXLOOP::DUMMY_LOOP, NoteInit, WaitThenLeave, SlowExit);
    mloop::SetLoop(KXLOOP::MAIN, NoteInit, {}, {});
    StageMain::LandingTrigger = true;
    TestGame game;
    EXPECT_TRUE(StageMain::LandingTrigger) << "the post phase waits for the pass";
    game.Step();
    EXPECT_FALSE(StageMain::LandingTrigger);
    game.Step(5);
    // The exit begins in frame 4 and waits one frame, and the new loop starts in frame 6, by then
    // in the Refresh scene.
    EXPECT_THAT(g_log, ElementsAre("1 init 0 in Boot", "1 pass", "3 pass", "4 exit", "6 init 1000 in Refresh"));
    EXPECT_EQ(mloop::GetNowLoopNo(), KXLOOP::MAIN);
}

// The co_return is not reached, but it makes this function a coroutine, so the error is thrown
// from within a running routine.
Routine Throwing() {
    Note("pass");
    throw engine::Error("broken pass");
    co_return;
}

TEST_F(LoopSwitcher, SurvivesAnEmptySlotAndAThrowingPass) {
    mloop::SetLoop(KXLOOP::DUMMY_LOOP, {}, Throwing, {});
    TestGame game;
    game.Step();
    mloop::NextLoop(KXLOOP::TEXVIEW, {});
    // The error ends the pass of frame 1 but not the loop, which passes again in frame 2.
    EXPECT_THAT(g_log, ElementsAre("1 pass", "2 pass"));
    // A request for an empty slot falls back to MAIN, and the error names the slot.
    EXPECT_EQ(mloop::GetNextLoopNo(), KXLOOP::MAIN);
    EXPECT_THAT(test::TakeErrorText(), AllOf(HasSubstr("broken pass"), HasSubstr("slot 10 is empty")));
}

TEST(App, ASecondOneDestroysItself) {
    TestGame game;
    const Link<App> first = App::instance;
    // Counted before Boot is loaded again, so that anything left behind by the second App would
    // show.
    const int objects = engine::scene::ObjectCount();
    game.LoadScene("Boot");
    EXPECT_EQ(App::instance, first);
    EXPECT_EQ(App::instanceCount, 1);
    EXPECT_EQ(engine::scene::ObjectCount(), objects);
}

TEST(App, QuitsInTheSixthStepOfItsRoutine) {
    TestGame game;
    // The script stops at the step in which the quit camera comes on. Four more steps leave the
    // application running and the next one quits: 1 + 4 + 1 = 6.
    game.Play("wait 1\nback\nuntil dialog == \"Exit Confirmation\" 2\nanswer yes\nuntil active:quitCamera == 1 1");
    game.Step(4);
    EXPECT_FALSE(engine::device::IsQuitting());
    game.Step();
    EXPECT_TRUE(engine::device::IsQuitting());
}

// A machine whose platform has no dialog at the device's scale, as the desktop: the question is the game's own.
TEST(App, AsksInItsOwnWindowWhereThePlatformHasNoDialogs) {
    TestGame game({}, KXLOOP::TITLE);
    engine::device::facts().platformDialogs = false;
    // A destructor puts the fact back even when an ASSERT leaves the test early; later tests rely
    // on platform dialogs.
    struct Restore {
        ~Restore() { engine::device::facts().platformDialogs = true; }
    } restore;
    game.Play(
        "until scene == \"KXTitle\" 900\nwait 30\nback\nuntil dialog == \"Exit Confirmation\" 2\n"
        "expect gui == \"Yes;No\"\nexpect gui_text contains \"Do you really want to quit\"");
    EXPECT_EQ(engine::device::OpenQuestion(), std::nullopt);
    EXPECT_TRUE(engine::UICamera::IsSystemBlockInput()) << "the game's own touches wait for the answer";
    // It is written in the screens' own letters, which the title has loaded, and stands in their window with their
    // buttons: a button's picture is lit at its top and shaded at its foot, where a flat face is one colour.
    ASSERT_TRUE(TouchGUILocalization::Font());
    game.Screenshot("quit_question_own_window");
    const std::vector<std::uint8_t> pixels = engine::screen::ReadPixels();
    ASSERT_EQ(pixels.size(), std::size_t{4} * engine::screen::Width() * engine::screen::Height());
    // The sum of red, green and blue, from 0 to 765, at four bytes a pixel.
    const auto brightness = [&](int x, int y) {
        const std::size_t at = (std::size_t(y) * engine::screen::Width() + x) * 4;
        return pixels[at] + pixels[at + 1] + pixels[at + 2];
    };
    for (const int x : {70, 350}) {  // beside each button's word, on a 640 x 960 screen
        EXPECT_GT(brightness(x, 542), brightness(x, 590) + 60) << x;
    }
    game.Play("tap-on gui:No\nwait 3\nexpect gui == \"\"");
    EXPECT_FALSE(engine::UICamera::IsSystemBlockInput());

    // The release of the back key that asked is no answer; a second one cancels.
    game.Play("back\nwait 3\nexpect gui == \"Yes;No\"\nexpect dialog == \"Exit Confirmation\"\nback\nwait 3");
    EXPECT_FALSE(engine::UICamera::IsSystemBlockInput());
    game.Play("back\nwait 3\ntap-on gui:Yes\nuntil active:quitCamera == 1 4");
    EXPECT_THAT(engine::TakeErrors(), testing::IsEmpty());
}

// Every shader of the data, by the files under its folder.
std::vector<Ref<engine::Shader>> AllShaders(const std::string& folder = "") {
    std::vector<Ref<engine::Shader>> shaders;
    // An entry that does not end in .json is taken for a folder and searched in turn. A file loses
    // its five-character ending to give the shader's name, folder included, and a name that Find
    // does not know is left out.
    for (const std::string& entry : engine::files::List("shaders/" + folder)) {
        const std::string name = folder.empty() ? entry : folder + "/" + entry;
        if (!name.ends_with(".json")) {
            for (Ref<engine::Shader>& shader : AllShaders(name)) shaders.push_back(std::move(shader));
        } else if (const auto shader = engine::Shader::Find(name.substr(0, name.size() - 5))) {
            shaders.push_back(shader);
        }
    }
    return shaders;
}

// Drawn, the start routine has every shader built once the shared shader bundles are in, so that the first frame to
// draw with one waits for no compiler; the idle loop draws none of them itself.
TEST(App, BuildsEveryShaderAtTheStartWhenTheFramesAreDrawn) {
    // Switched on before the game is made, as the start routine decides by it whether to build.
    ASSERT_TRUE(engine::screen::SetRasterising(true));
    TestGame game;
    game.Step(10);
    const auto shaders = AllShaders();
    // Without a lower bound, an empty list would let the loop below pass without checking
    // anything.
    ASSERT_GT(shaders.size(), 30u);
    for (const auto& shader : shaders) EXPECT_TRUE(shader->isBuilt()) << shader->name;
}

TEST(App, BuildsNoShaderWhenTheFramesAreNotDrawn) {
    TestGame game;
    game.Step(10);
    for (const auto& shader : AllShaders()) EXPECT_FALSE(shader->isBuilt()) << shader->name;
}

TEST(Cameras, FollowTheScenesActiveCameraBeforeTheLastUpdaters) {
    TestGame game;
    AppCameraManager& cameras = *App::cameraManager;
    const auto camera = MakeRef<CCameraControl>();
    // Field units are scaled by 1/20 and x is mirrored: 100 becomes -5 and 20 becomes 1. The view
    // from x = 100 towards 0 therefore faces along positive x in the scene.
    camera->SetPose({100.0f, 20.0f, 0.0f}, {0.0f, 20.0f, 0.0f}, 0.0f);
    mloop::GetMainScene().AssignCamera(CameraID::PARTY, camera);
    Vec3 seen;
    const auto updater = MakeRef<LatestUpdateEngine::DelegateUpdater>();
    // Reads the camera during the update and not after the step, which proves that the camera had
    // already moved. The updater removes itself while the updaters are running, so it runs once
    // and the count ends at 0.
    updater->m_update = [&](auto&) {
        seen = cameras.partyCamera->object().position();
        LatestUpdateEngine::RemoveUpdater(updater);
    };
    LatestUpdateEngine::AddUpdater(LatestUpdateEngine::PRIORITY::SKY, updater);

    game.Step();
    EXPECT_EQ(seen, Vec3(-5.0f, 1.0f, 0.0f));
    EXPECT_NEAR(cameras.partyCamera->object().forward().x, 1.0f, 1e-5f);
    EXPECT_FALSE(cameras.GetEnable(cameras.mainCamera));
    EXPECT_TRUE(cameras.GetEnable(cameras.partyTalkSubCamera));
    EXPECT_EQ(LatestUpdateEngine::updater_count(), 0);
}

TEST(Cameras, ComeBackFromTheCasinoAsTheyWere) {
    TestGame game;
    AppCameraManager& cameras = *App::cameraManager;
    cameras.SetProjection(CameraID::MAIN, 60.0f, 100.0f, 2000.0f);
    cameras.SetCasinoCamera(AppCameraManager::CasinoGame::BINGO);
    // A second casino game without a restore between them must not save the first one's settings
    // as those to return to.
    cameras.SetCasinoCamera(AppCameraManager::CasinoGame::SLOT);
    EXPECT_TRUE(cameras.mainCamera->orthographic);
    cameras.RestoreCasinoCamera();
    EXPECT_TRUE(cameras.GetEnable(cameras.menuCamera));
    EXPECT_FALSE(cameras.mainCamera->orthographic);
    EXPECT_FLOAT_EQ(cameras.mainCamera->farClip, 100.0f);
    cameras.Init(true);
    EXPECT_FLOAT_EQ(cameras.eventCamera->farClip, 750.0f);
}

TEST(LoadingIcon, ShowsInTheCornerAndHoldsTheBackKeyOff) {
    TestGame game;
    LoadingIcon::IsDisp = true;
    game.Play("wait 1\nback\nwait 3\nexpect dialog == \"\"");
    game.Screenshot("loading_icon");
    // Keeps its own copy of the pixels and reads the first of each four bytes, with a row width of
    // 640.
    const auto red = [pixels = engine::screen::ReadPixels()](int x, int y) { return pixels[(y * 640 + x) * 4]; };
    // The icon is bright near the lower right corner, while the middle of the screen stays black.
    EXPECT_GT(red(571, 880), 100);
    EXPECT_EQ(red(320, 480), 0);
}

}  // namespace
}  // namespace kx
