/*
 * Checks how movies are named, loaded, placed on the screen and played to their end. The naming
 * test needs no game, while the tests that load or play a movie step a TestGame frame by frame.
 * Playing is a loop of the movie's Step, which returns 0 at the end, followed by the game's Step,
 * with Dispose last. The ending also drives the shared message window and passes itself to
 * StaffRollUI, whose static state is read back.
 */
#include "engine/host/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "script/script_assert_exception.hpp"
#include "support/test_game.hpp"
#include "text/message.hpp"
#include "title/movie/cmovie.hpp"
#include "title/movie/movie_control.hpp"
#include "title/movie/video_player_texture.hpp"
#include "title/staff_roll_ui.hpp"
#include "ui/message/message_window_manager.hpp"

namespace kx::test {
namespace {

TEST(MovieNames, ComeFromTheScriptNameWithoutFolderOrExtension) {
    EXPECT_EQ(MovieControl::GetMovieName("TAKA_N"), "mv/TAKA_N.webm");
    EXPECT_EQ(MovieControl::GetAudioName("TAKA_N"), "mv/TAKA_N.android.abk.bytes");
    EXPECT_EQ(MovieControl::GetMovieName("ev\\op.xxx"), "mv/op.webm");
    // Folder, extension and the "_W" ending are all dropped here, so "ev/op_W.xxx" gives "op.txt".
    EXPECT_EQ(CMovie::GetMovieTextFileName("ev/op_W.xxx", ".txt"), "op.txt");
    EXPECT_EQ(CMovie::GetMovieTextFileName("a\\b/ED.pss", ".cfg"), "b/ED.cfg") << "a backslash rules over a slash";
    EXPECT_EQ(CMovie::GetMovieTextFileName("op", ".txt"), std::nullopt) << "too short to carry an extension";
}

TEST(Movie, ThrowsWhenUsedBeforeItsInitOrInitialisedTwice) {
    TestGame game;
    CMovie movie;
    EXPECT_THROW(movie.Step(), ScriptAssertException);
    EXPECT_THROW(movie.GetNowTime(), ScriptAssertException);
    movie.Init("TAKA_N", 0, 0);
    EXPECT_THROW(movie.Init("TAKA_N", 0, 0), ScriptAssertException);
    movie.Dispose();
}

/// A phone held upright, 720 by 1280: the picture keeps its shape across the width and stands in the middle of the
/// screen, as the title's sea that follows it fills the screen, not at the foot of the interface's column.
TEST(Movie, OnATallScreenFitsTheWidthAndStandsInTheMiddle) {
    engine::screen::SetSize(720, 1280);
    TestGame game;
    MovieControl control;
    bool loaded = control.Load("TAKA_N", 0);
    // Loading may take several frames, so LoadStep is asked after each game step, for at most 60
    // of them.
    for (int frame = 0; frame < 60 && !loaded; ++frame) {
        game.Step();
        loaded = control.LoadStep();
    }
    ASSERT_TRUE(loaded);
    engine::Object& screen = control.Texture()->object();
    const auto camera = screen.root()->GetInTree<engine::Camera>(engine::Search::InactiveToo);
    ASSERT_NE(camera, nullptr);
    // The screen's height over width is 1280 / 720 = 1.778, and the picture's is 1.5, so shrink is
    // about 1.185 and the expected scale about 0.844. The same value on x and z keeps the
    // picture's shape.
    const float shrink = (1280.0f / 720.0f) / 1.5f;
    EXPECT_NEAR(screen.localScale().x, 1.0f / shrink, 1e-4f);
    EXPECT_NEAR(screen.localScale().z, 1.0f / shrink, 1e-4f);
    EXPECT_NEAR(camera->WorldToScreenPoint(screen.position()).y, 640.0f, 1.0f);
    control.UnLoad();
}

/// The ending: its first caption from frame 15 to 75, two more later, and the staff roll readied at 555 and started at
/// 565 for 330 frames.
TEST(Movie, RunsItsCaptionsAndStartsTheStaffRollThenGivesTheWorldBack) {
    TestGame game;
    // Made before Init and never passed to the movie, which must hide it and show it again by
    // itself.
    const auto map = engine::Object::Create("Map");
    const auto controller = MessageWindowManager::Instance()->Controller();
    CMovie movie;
    movie.Init("ENDING.pss", 0, 1);
    ASSERT_EQ(movie.Controls().size(), 8u);
    ASSERT_NE(movie.Captions(), nullptr);
    EXPECT_FALSE(movie.Captions()->mDrawOkuri) << "no page mark under a caption";
    EXPECT_FALSE(movie.Captions()->mCloseSeFlg) << "nor a sound when it closes";

    bool captionShown = false, hiddenWhilePlaying = false;
    int frames = 0;
    while (movie.Step() != 0 && frames++ < 1200) {
        // While the movie is not initialised, -1 stands in for the frame and matches none of the
        // checks below.
        const int frame = movie.IsInitialized() ? movie.GetNowFrame() : -1;
        // The range lies five frames inside the caption's 15 to 75, which leaves room for the
        // window to open and close.
        if (frame >= 20 && frame < 70) captionShown |= controller->IsOpened();
        if (frame == 80) EXPECT_FALSE(controller->IsOpened()) << "closed at frame 75";
        if (frame > 0) hiddenWhilePlaying |= !map->active();
        game.Step();
    }
    EXPECT_TRUE(captionShown);
    EXPECT_TRUE(hiddenWhilePlaying);
    EXPECT_TRUE(map->active()) << "the world is back once the movie has ended";
    EXPECT_TRUE(StaffRollUI::IsPlayStart());
    EXPECT_EQ(StaffRollUI::MovieLength(), 330);
    EXPECT_EQ(StaffRollUI::Movie(), &movie);
    movie.Dispose();
    EXPECT_TRUE(StaffRollUI::IsQuit());
    EXPECT_EQ(StaffRollUI::Movie(), &movie) << "the screen drops it when it quits";
}

TEST(Movie, AMissingMoviePlaysTheStandInAndEnds) {
    TestGame game;
    CMovie movie;
    movie.Init("NOWHERE.pss", 0, 1);
    int frames = 0;
    while (movie.Step() != 0) {
        // The limit turns a movie that never ends into a failure instead of an endless loop.
        ASSERT_LT(++frames, 120) << "two seconds of the stand-in";
        game.Step();
    }
    movie.Dispose();
}

}  // namespace
}  // namespace kx::test
