#include <gmock/gmock.h>

#include "app/scene/kx_scene.hpp"
#include "script/event_script.hpp"
#include "script/script_ext_function_table.hpp"
#include "script/script_func.hpp"
#include "support/errors.hpp"
#include "support/map_scene.hpp"

namespace kx {
namespace {

using Code = ScriptExtFunctionTable;

class PictureCommands : public testing::Test, public test::MapScene {
protected:
    PictureCommands() {
        ScriptFunc::Runner().SetScene(scene);
        ScriptFunc::Runner().mEvInfo().stack_id.fill(-1);
        scene.SetSpriteTexb(215, 2);
    }

    /// Calls the command once a frame while it asks to be called again; the number of calls.
    int CallsUntilDone(int code, std::initializer_list<ScriptStack::Value> values, int limit = 300) {
        int retry = 0;
        for (int calls = 1; calls <= limit; ++calls) {
            ScriptFunc::Data().mExtFunc->Function(code, ScriptStack::Arguments(values), engine::Count(values), retry,
                                                  nullptr);
            if (retry == 0) return calls;
            game.Step();
        }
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
            CallsUntilDone(Code::LOAD_IMG, {0, "event/none.img", 0});
        },
        testing::ThrowsMessage<ScriptAssertException>(testing::EndsWith("_LOAD_IMG:Buffer is NULL")));
    test::TakeErrorText();
}

TEST_F(PictureCommands, AMovieThatCannotPlayEndsOnABlackScreen) {
    EXPECT_GT(CallsUntilDone(Code::LOAD_MOVIE, {0, "mv/none.webm", 1, 30}), 0);
    test::TakeErrorText();
}

}  // namespace
}  // namespace kx
