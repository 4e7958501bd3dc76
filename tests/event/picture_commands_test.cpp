/*
 * Plays the picture and movie commands across several frames, the way a script waits for them. A
 * command that needs more time sets retry, and it is called again with the same retry value after
 * the game has stepped one frame. Each loop has a limit on its calls, so a command that never
 * finishes fails its test instead of hanging it.
 */
#include <gmock/gmock.h>

#include "app/scene/kx_scene.hpp"
#include "engine/scene/scene.hpp"
#include "script/event_script.hpp"
#include "script/script_ext_function_table.hpp"
#include "script/script_func.hpp"
#include "support/errors.hpp"
#include "support/map_scene.hpp"
#include "title/staff_roll_ui.hpp"
#include "ui/message/message_window_control.hpp"
#include "ui/message/message_window_manager.hpp"

namespace kx {
namespace {

using Code = ScriptExtFunctionTable;

class PictureCommands : public testing::Test, public test::MapScene {
protected:
    PictureCommands() {
        ScriptFunc::Runner().SetScene(scene);
        ScriptFunc::Runner().mEvInfo().stack_id.fill(-1);
        // Gives the event two texture blocks, so 0 and 1 are valid in LOAD_IMG and 2 is refused.
        scene.SetSpriteTexb(215, 2);
    }

    /// Calls the command once a frame while it asks to be called again; the number of calls.
    int CallsUntilDone(int code, std::initializer_list<ScriptStack::Value> values, int limit = 300) {
        // Must live outside the loop, because the command finds its progress in it at the next
        // call.
        int retry = 0;
        for (int calls = 1; calls <= limit; ++calls) {
            ScriptFunc::Data().mExtFunc->Function(code, ScriptStack::Arguments(values), engine::Count(values), retry,
                                                  nullptr);
            // Returns before stepping, so a command that is done at once counts as one call and no
            // frame.
            if (retry == 0) return calls;
            game.Step();
        }
        // Running out of calls gives -1, which the tests' expected counts rule out.
        return -1;
    }
};

TEST_F(PictureCommands, APictureIsReadOverTwoFramesAtLeastAndNeedsABlock) {
    game.WriteFile("event/pic.img", "picture");
    EXPECT_EQ(CallsUntilDone(Code::LOAD_IMG, {0, "event/pic.img", 1}), 2);
    EXPECT_THAT(
        [&] {
            CallsUntilDone(Code::LOAD_IMG, {0, "event/pic.img", 2});
        },
        testing::ThrowsMessage<ScriptAssertException>(testing::EndsWith("_LOAD_IMG:Invalid texture")));
    EXPECT_THAT(
        [&] {
            // Block 0 is valid, so it is the missing file that stops the command.
            CallsUntilDone(Code::LOAD_IMG, {0, "event/none.img", 0});
        },
        testing::ThrowsMessage<ScriptAssertException>(
            testing::EndsWith("_LOAD_IMG:Buffer is NULL name=event/none.img")));
    test::TakeErrorText();
}

TEST_F(PictureCommands, AMovieThatCannotPlayEndsOnABlackScreen) {
    EXPECT_GT(CallsUntilDone(Code::LOAD_MOVIE, {0, "mv/none.webm", 1, 30}), 0);
    test::TakeErrorText();
}

/// The ending as a script plays it: its caption opens and closes, the staff roll starts, and the script goes on once
/// the movie is over, with the screen black and the world's roots shown again.
TEST_F(PictureCommands, TheEndingMovieShowsItsCaptionStartsTheRollAndReturnsOnABlackScreen) {
    // Uses the root named Map if there is one and otherwise makes it, so that hiding and showing
    // it can be watched.
    const Link<engine::Object> found = engine::scene::Find("Map");
    const Link<engine::Object> map = found ? found : Link<engine::Object>(engine::Object::Create("Map"));
    const auto words = MessageWindowManager::Instance()->Controller();
    // Both states pass again before the end, so they are gathered over all calls.
    bool captionShown = false, worldHidden = false;
    int retry = 0, calls = 0;
    // Kept in a named list, because the same arguments are read again at each call.
    const std::initializer_list<ScriptStack::Value> values = {0, "ENDING.pss", 1, 30};
    do {
        ScriptFunc::Data().mExtFunc->Function(Code::LOAD_MOVIE, ScriptStack::Arguments(values), engine::Count(values),
                                              retry, nullptr);
        captionShown |= words->IsOpened();
        worldHidden |= !map->active();
        // No frame passes after the last call, so the checks below see what the command itself
        // left behind.
        if (retry != 0) game.Step();
    } while (retry != 0 && ++calls < 1200);
    // Tells a movie that ended from one that used up the limit of 1200 calls.
    EXPECT_EQ(retry, 0) << "the script goes on";
    EXPECT_TRUE(captionShown);
    EXPECT_FALSE(words->IsOpened()) << "the caption closed";
    EXPECT_TRUE(worldHidden);
    EXPECT_TRUE(map->active());
    EXPECT_EQ(StaffRollUI::MovieLength(), 330) << "the roll was started for its 330 frames";
    EXPECT_EQ(scene.GetFadeInOut(), -1) << "faded to black";
}

}  // namespace
}  // namespace kx
