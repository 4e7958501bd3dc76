/*
 * Calls the script commands that prepare map loading and checks what they leave in the shared
 * event info and field state. The fixture jumps to m01 and hands its scene to the script runner
 * before a command is called. Bad arguments surface as a ScriptAssertException whose text ends
 * with the command's name and the refused value.
 */
#include <gmock/gmock.h>

#include <functional>

#include "app/scene/kx_scene.hpp"
#include "field/map/world/block_grid.hpp"
#include "field/map/world/field_state.hpp"
#include "script/event_script.hpp"
#include "script/script_ext_function_table.hpp"
#include "script/script_func.hpp"
#include "script/spt_def.hpp"
#include "support/map_scene.hpp"

namespace kx {
namespace {

using Code = ScriptExtFunctionTable;

class FieldLoadingCommands : public testing::Test, public test::MapScene {
protected:
    FieldLoadingCommands() : MapScene({"maps"}) {
        EXPECT_TRUE(Jump("m01"));
        ScriptFunc::Runner().SetScene(scene);
    }

    static bool Call(int code, std::initializer_list<ScriptStack::Value> arguments) {
        return ScriptFunc::Data().mExtFunc->Function(code, arguments);
    }

    // A reference to the shared script data, so it shows what a command has just written.
    ED_EVENT_INFO& info = ScriptFunc::Data().mEvInfo;
};

TEST_F(FieldLoadingCommands, FailuresNameTheCommand) {
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] {
             // The number in the message is the count of arguments given, here two.
             Call(Code::PAUSE_FIELD_BLOCK, {1, 0});
         },
         "_PAUSE_FIELD_BLOCK: Invalid arg num[2]"},
        {[] { Call(Code::REALLOC_FIELD_MEMRY, {2}); }, "_REALLOC_FIELD_MEMRY: Invalid type=2"},
        {[] { Call(Code::GET_CHILD_STACK, {-1}); }, "_GET_CHILD_STACK:Invalid stack id[-1]"},
        {[] { Call(Code::RELEASE_STACK, {8}); }, "_RELEASE_STACK:Invalid stack id[8]"},
        {[] {
             Call(Code::RECALL_MAP_JUMP, {0, 2});
         },
         "_RECALL_MAP_JUMP: map_no=2 not found"},
        {[] { Call(Code::SET_PRIORITY_BLOCK, {1.5f}); }, "_SET_PRIORITY_BLOCK:Invalid type[TYPE_FLOAT]"},
    };
    // Only the end of the text is compared, so whatever stands before the command's name does not
    // matter.
    for (const auto& [call, text] : cases) {
        EXPECT_THAT(call, testing::ThrowsMessage<ScriptAssertException>(testing::EndsWith(text))) << text;
    }
}

TEST_F(FieldLoadingCommands, EventStackSlotsHoldTheStackTakenUntilReleased) {
    ASSERT_TRUE(Call(Code::GET_CHILD_STACK, {3}));
    // Copied, because the release sets the slot itself back to -1.
    const int taken = info.stack_id[3];
    ASSERT_GE(taken, 0);
    EXPECT_TRUE(scene.GetStack(taken));
    ASSERT_TRUE(Call(Code::RELEASE_STACK, {3}));
    EXPECT_EQ(info.stack_id[3], -1);
    // Releasing an empty slot is harmless.
    EXPECT_TRUE(Call(Code::RELEASE_STACK, {3}));
}

TEST_F(FieldLoadingCommands, RecallJumpGoesToTheCentreBlockAndLoadsItsNeighboursFirst) {
    ASSERT_TRUE(Call(Code::RECALL_MAP_JUMP, {0, 140}));
    EXPECT_EQ(info.ret, SPT_DEF::RET_MAP_JUMP);
    EXPECT_EQ(info.in_name, "h_04");
    EXPECT_EQ(info.in_start_event, 102);
    // Four blocks are listed here, so the jump to 164 below has something to clear.
    EXPECT_EQ(kx_fieldmap::GetPrioBlock().size(), 4u);

    // A destination without neighbours to load first clears the list.
    ASSERT_TRUE(Call(Code::RECALL_MAP_JUMP, {0, 164}));
    EXPECT_EQ(info.in_name, "j_17");
    EXPECT_TRUE(kx_fieldmap::GetPrioBlock().empty());
}

TEST_F(FieldLoadingCommands, BlockListEndsAtTheWorldArea) {
    // Names are read until the first number, which is the world area: 3 ends the list after two
    // names, and c_03 is not stored as a third.
    ASSERT_TRUE(Call(Code::SET_FIELD_BUILD_INFO, {"a_01", "b_02", 3, "c_03"}));
    const auto& order = kx_fieldmap::state().ext_buildmap_info;
    ASSERT_TRUE(order.has_value());
    EXPECT_EQ(order->name[0], "a_01");
    EXPECT_EQ(order->name[1], "b_02");
    EXPECT_EQ(order->name[2], "");
    EXPECT_EQ(static_cast<int>(order->order_world_id), 3);
    EXPECT_EQ(order->numFixLoadMapBlock, -1);

    // Here the number comes first and is the count of fixed blocks; d_04 then replaces a_01 in the
    // first place.
    ASSERT_TRUE(Call(Code::SET_FIELD_BUILD_INFO_BG, {2, "d_04"}));
    EXPECT_EQ(kx_fieldmap::state().ext_buildmap_info->numFixLoadMapBlock, 2);
    EXPECT_EQ(kx_fieldmap::state().ext_buildmap_info->name[0], "d_04");
}

}  // namespace
}  // namespace kx
