/*
 * Checks the commands for time of day, sprites, spotlight, menu, pad and debug switches against
 * the objects they act on. Values are set through a command or directly in the shared pad, menu
 * and debug state, then read back the other way. The pad and the debug switches outlive a test, so
 * the tests that change them put them back at the end.
 */
#include <gmock/gmock.h>

#include "app/input/game_pad.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "effect/spot.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "script/event_script.hpp"
#include "script/script_ext_function_table.hpp"
#include "script/script_func.hpp"
#include "support/event_commands.hpp"
#include "support/map_scene.hpp"

namespace kx {
namespace {

using Code = ScriptExtFunctionTable;
using testing::EndsWith;
using testing::ThrowsMessage;

class ScreenCommands : public testing::Test, public test::MapScene {
protected:
    ScreenCommands() {
        ScriptFunc::Runner().SetScene(scene);
        // Sprites get two texture blocks from 215 on, so block 1 is 216 and block 2 does not
        // exist.
        scene.SetSpriteTexb(215, 2);
    }
};

TEST_F(ScreenCommands, TheTimeWrapsAroundTheDayAndFallsInItsBand) {
    // A time outside the day is moved by 24 hours: 25.5 becomes 1.5 and -1 becomes 23. The rows at
    // 18, 1 and 6 show that a band includes its first hour, and 0.5 shows that band 1 runs on past
    // midnight.
    const struct {
        float set, time;
        int band;
    } cases[] = {{25.5f, 1.5f, 2}, {-1.0f, 23.0f, 1}, {18.0f, 18.0f, 1},
                 {0.5f, 0.5f, 1},  {1.0f, 1.0f, 2},   {6.0f, 6.0f, 0}};
    for (const auto& [set, time, band] : cases) {
        ScriptFunc::EXT_FUNC(Code::SET_TIME, {set});
        EXPECT_FLOAT_EQ(scene.GetTime(), time) << set;
        EXPECT_EQ(test::CommandResult(Code::GET_TIME_BAND, {}), band) << set;
    }
}

TEST_F(ScreenCommands, PicturesAndTheSpotlightUseTheEventsTwoBlocks) {
    ScriptFunc::EXT_FUNC(Code::SPOT_CONTROL, {0, 1});
    // The block number is added to the first texture block: 215 + 1 = 216.
    EXPECT_EQ(ScriptFunc::Data().mSpot->mTexb, 216);
    EXPECT_THAT(
        [] {
            ScriptFunc::EXT_FUNC(Code::SPOT_CONTROL, {0, 2});
        },
        ThrowsMessage<ScriptAssertException>(EndsWith("_SPOT_CONTROL: wrong data")));
    EXPECT_THAT([] { ScriptFunc::EXT_FUNC(Code::DEL_IMG, {2}); },
                ThrowsMessage<ScriptAssertException>(EndsWith("_DEL_IMG:GetTexture Error")));
}

TEST_F(ScreenCommands, TheMenuHandsBackItsFirstValue) {
    // Five different values, so the 5 can have come from the first one alone.
    kx_menu::GetCmdArgInfo().endvol = {5, 6, 7, 8, 9};
    EXPECT_EQ(test::CommandResult(Code::GET_MENU_PARAM, {}), 5);
}

TEST_F(ScreenCommands, ButtonsAndSticksReadAsTheScriptNamesThem) {
    CGamePad& pad = mloop::GetMainGamePad();
    // Both states are cleared, so input left by an earlier test can't count as pressed.
    pad.old_pad = {};
    pad.pad = {};
    // This bit is what the script calls button 1; the other numbers have to read 0.
    pad.pad.button = 0x20;
    // A stick axis runs from 0 to 255 with its middle near 128, so 255 is a full push and reads
    // close to 1.
    pad.pad.l3h = 255;
    pad.pad.l3v = pad.pad.r3h = pad.pad.r3v = 128;
    for (const auto& [button, pressed] : {std::pair(1, 1), {0, 0}, {2, 0}, {3, 0}}) {
        EXPECT_EQ(test::CommandResult(Code::CHECK_BUTTON, {button}), pressed) << button;
    }
    const auto sticks = test::CommandResults(Code::GET_APAD, {}, 2);
    EXPECT_GT(sticks[0].GetFloat(), 0.9f);
    EXPECT_EQ(sticks[1].GetStackType(), ScriptStackData::TYPE_FLOAT);
    // The button bit is still set, so the 0 comes from the lock.
    pad.KeyLock(true);
    EXPECT_EQ(test::CommandResult(Code::CHECK_BUTTON, {1}), 0);
    pad.KeyLock(false);
    pad.pad = {};
}

TEST_F(ScreenCommands, TheSoundTestAnswersTheEventSoundTestSwitch) {
    DEBUG_INFO& info = mloop::DebugInfo();
    // Holds the whole set of switches, since it is restored as one number.
    const int kept = info.AlwaysViewInfo;
    // Going through on and off shows that the answer follows the switch, whatever it was before.
    for (const bool on : {true, false}) {
        info.CtrlAlwaysFlag(eDBG_VIEW_AL::EV_SND_TEST, on);
        EXPECT_EQ(test::CommandResult(Code::GET_SOUND_TEST, {}), on ? 1 : 0) << on;
    }
    info.AlwaysViewInfo = kept;
}

TEST_F(ScreenCommands, WrongArgumentsStopTheScriptWithTheReason) {
    const auto fails = [](int code, std::initializer_list<ScriptStack::Value> arguments, std::string text) {
        EXPECT_THAT([&] { ScriptFunc::EXT_FUNC(code, arguments); },
                    ThrowsMessage<ScriptAssertException>(EndsWith(text)));
    };
    // With no arguments the same command works, as the time test shows; two are refused.
    fails(Code::GET_TIME_BAND, {0, 0}, "_GET_TIME_BAND:Invalid arg num[2]");
    fails(Code::EX_SHADOW_LIGHT, {0}, "_EX_SHADOW_LIGHT: 影が伸びる演出でつかう");
    fails(Code::GET_LIGHT_PARAM, {3, 1}, "_GET_LIGHT_PARAM: GetCharaLighting() fail id=3");
    // Refused for the number itself, before any light is assigned.
    fails(Code::ASSIGN_CHARA_LIGHT, {8, 0}, "_ASSIGN_CHARA_LIGHT:Invalid stack id[8]");
    fails(Code::BEGIN_WEATHER, {2, 3}, "_BEGIN_WEATHER: Invalid snow level[3]");
    fails(Code::CHECK_BUTTON, {4, 0}, "_CHECK_BUTTON: button wrong = 4");
    fails(Code::GET_PADUP, {}, "_GET_PADUP:Invalid arg num[0]");
    fails(Code::CHK_PAD_CTRL, {1}, "_CHK_PAD_CTRL:Invalid arg num[1]");
    fails(Code::SET_CMD_OFF_FLAG, {3}, "_SET_CMD_OFF_FLAG: kx_main.SetCmdOffFlag() cannot call tmp_int=3");
    fails(Code::TEST, {}, "_TEST: use realy?");
    fails(Code::SET_MENU_MODE, {}, "_SET_MENU_MODE: not availe console file");
}

}  // namespace
}  // namespace kx
