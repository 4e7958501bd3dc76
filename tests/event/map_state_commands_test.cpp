/*
 * Runs event script commands about maps, flags and event data by their code and checks what they
 * store, answer or throw. The fixture enters map m01 and hands its scene to the script runner
 * first, because the commands work on that scene. State is set through Call or directly on the
 * scene, then read back through CommandResult or from the save data.
 */
#include <gmock/gmock.h>

#include <functional>

#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "script/event_script.hpp"
#include "script/script_ext_function_table.hpp"
#include "script/script_func.hpp"
#include "support/event_commands.hpp"
#include "support/map_scene.hpp"

namespace kx {
namespace {

using Code = ScriptExtFunctionTable;
using test::CommandResult;

class MapStateCommands : public testing::Test, public test::MapScene {
protected:
    MapStateCommands() : MapScene({"maps"}) {
        EXPECT_TRUE(Jump("m01"));
        ScriptFunc::Runner().SetScene(scene);
    }

    // Passes on the table's own answer, so a test can assert that the command ran; the failures
    // tested below come as a ScriptAssertException instead.
    static bool Call(int code, std::initializer_list<ScriptStack::Value> arguments) {
        return ScriptFunc::Data().mExtFunc->Function(code, arguments);
    }
};

TEST_F(MapStateCommands, MapNumbersKeepThePreviousOne) {
    ASSERT_TRUE(Call(Code::SET_NOW_MAP_NO, {5}));
    ASSERT_TRUE(Call(Code::SET_NOW_MAP_NO, {6}));
    // Setting the current number again must not shift it into the old one, or the old number would
    // read 6 instead of 5.
    ASSERT_TRUE(Call(Code::SET_NOW_MAP_NO, {6}));
    EXPECT_EQ(CommandResult(Code::GET_NOW_MAP_NO, {}), 6);
    EXPECT_EQ(CommandResult(Code::GET_OLD_MAP_NO, {}), 5);
}

// m93 of the test maps lights torches and lets the horse in; m01 does neither.
TEST_F(MapStateCommands, ATorchMapIsToldByItsBitWhateverElseItAllows) {
    EXPECT_EQ(CommandResult(Code::GET_MAP_INFO, {13, 0}), 1);
    EXPECT_EQ(CommandResult(Code::GET_MAP_INFO, {1, 0}), 0);
    EXPECT_EQ(CommandResult(Code::GET_MAP_INFO, {999, 0}), 0) << "no such map";
}

TEST_F(MapStateCommands, FlagsOutsideTheirRangeAreIgnored) {
    ASSERT_TRUE(Call(Code::SET_MAP_FLAG, {5, 1}));
    // Flag 128 is out of range: the command still succeeds, but the write is dropped and the flag
    // reads 0.
    ASSERT_TRUE(Call(Code::SET_MAP_FLAG, {128, 1}));
    EXPECT_EQ(CommandResult(Code::GET_MAP_FLAG, {5}), 1);
    EXPECT_EQ(CommandResult(Code::GET_MAP_FLAG, {128}), 0);
    EXPECT_EQ(CommandResult(Code::GET_MAP_FLAG, {-1}), 0);

    // The first argument picks the action: 0 writes flag 9 and 1 reads it.
    ASSERT_TRUE(Call(Code::NAVI_MAP_FLAG, {0, 9, 1}));
    EXPECT_EQ(CommandResult(Code::NAVI_MAP_FLAG, {1, 9}), 1);
    ASSERT_TRUE(Call(Code::RECALL_FLAG, {2, 30, 1}));
    EXPECT_TRUE(kx_main::SaveData().GetRecallFlag(30));

    // Mode 1 answers yes or no from the scene's recall flag: 3 gives 1, while 0 and -2 give 0.
    for (const auto& [flag, expected] : {std::pair{3, 1}, {0, 0}, {-2, 0}}) {
        scene.SetRecallFlag(flag);
        EXPECT_EQ(CommandResult(Code::RECALL_FLAG, {1}), expected) << flag;
    }
}

TEST_F(MapStateCommands, EventDataGivesTheFieldsOfTheEventsCause) {
    CSceneEventData& data = scene.GetEventData();
    data.param.union_data = 41;
    data.talk_chara_id = 66;
    data.talk_uniq_id = 512;
    data.recall_mapno = 140;
    // The four fields hold different numbers, so an item that reads the wrong field can't pass.
    for (const auto& [item, expected] : {std::pair{2, 41}, {13, 66}, {14, 512}, {101, 140}}) {
        EXPECT_EQ(CommandResult(Code::GET_EVENT_DATA, {item}), expected) << item;
    }
}

TEST_F(MapStateCommands, FailuresNameTheCommand) {
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] {
             Call(Code::GET_MAP_INFO, {1, 1});
         },
         "_GET_MAP_INFO: no case get_id=1"},
        {[] {
             Call(Code::GET_AREA_NO, {0, 0, 0});
         },
         "_GET_AREA_NO: wrong mode=0 : argc=3"},
        {[] {
             // argc counts the mode as well, so mode 2 with one further number reports 2.
             Call(Code::GET_AREA_NO, {2, 0});
         },
         "_GET_AREA_NO: wrong mode=2 : argc=2"},
        {[] { Call(Code::GET_EVENT_DATA, {15}); }, "_GET_EVENT_DATA:Invalid type[15]"},
        {[] { Call(Code::RECALL_FLAG, {3}); }, "_RECALL_FLAG: Invalid arg num[1]"},
        {[] { Call(Code::GET_MAP_TYPE, {0.5f}); }, "_GET_MAP_TYPE: GetStackType() wrong type"},
        {[] { Call(Code::STAIRS_FUNC_POINT, {99}); }, "_STAIRS_FUNC_POINT: not find CFuncPoint"},
        {[] {
             Call(Code::SET_DIST_CLIP_FLAG, {190, 1});
         },
         "_SET_DIST_CLIP_FLAG: mData.mEventScene.GetCharacter() fail chrid=190"},
    };
    for (const auto& [call, text] : cases) {
        EXPECT_THAT(call, testing::ThrowsMessage<ScriptAssertException>(testing::EndsWith(text))) << text;
    }
}

}  // namespace
}  // namespace kx
