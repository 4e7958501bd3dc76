/*
 * Checks the stack of menu records that a FieldMenuCommand keeps and the key requests it hands to
 * the main pad control. Two builders supply the records: a talk with a partner, and an action with
 * its fields filled. The tests push these through an instance after Init and read the top record
 * back by id or by value. The registered instance and the id counter outlive a single object, so
 * the literal ids of the first test hold only in a process where no record was pushed before it.
 */
#include "menu/field/field_menu_command.hpp"

#include <gtest/gtest.h>

#include "app/input/game_pad.hpp"
#include "app/input/pad_control.hpp"
#include "app/mloop.hpp"
#include "ui/framework/list_page_data.hpp"

namespace kx {
namespace {

using Type = MCParam::MCType;
using Main = FieldMenuCommand::Main;

// The partner goes in through the talk setter and comes out as fromOrderIndex too, so a talk
// record must not carry a separate value there.
MCParam Talk(int partner) {
    MCParam param{};
    param.type = Type::TalkAction;
    param.mainCmd = Main::TalkParty;
    param.set_toTalkOrderIndex(partner);
    return param;
}

// The numbers all differ, so a field copied into the wrong place shows up. The two pages are
// separate objects for the same reason: comparing references tells the source page from the
// destination page.
MCParam FullAction(Type type) {
    MCParam param{};
    param.type = type;
    param.mainCmd = Main::Magic;
    param.fromOrderIndex = 2;
    param.subCmd = FieldMenuCommand::Sub::Use;
    param.objectIndex = 53;
    param.listPageData = MakeRef<ListPageData>();
    param.logicalPageNo = 1;
    param.selectIndex = 4;
    param.toOrderIndex = 3;
    param.dstObjectIndex = 9;
    param.dstListPageData = MakeRef<ListPageData>();
    param.dstLogicalPageNo = 7;
    param.dstSelectIndex = 8;
    return param;
}

// Gives 0 for an empty stack. Ids start at 1, so 0 cannot be mistaken for a record.
int TopId(const FieldMenuCommand& bridge) {
    RecordMenuCommand top;
    return bridge.PeekMenuCommand(top) ? top.uniqueId : 0;
}

TEST(FieldMenuCommand, IdsStartAtOneAndCountOnAcrossOpenings) {
    EXPECT_EQ(FieldMenuCommand::Get(), nullptr);
    {
        FieldMenuCommand bridge;
        bridge.Init();
        EXPECT_EQ(FieldMenuCommand::Get(), &bridge);
        EXPECT_EQ(bridge.PushMenuCommand(Talk(1)), 1);
        EXPECT_EQ(bridge.PushMenuCommand(Talk(2)), 2);
        EXPECT_EQ(bridge.GetStackNum(), 2);
        bridge.Term();
        EXPECT_EQ(FieldMenuCommand::Get(), nullptr);
        // After Term the count is -1, which tells a closed stack from an open one with nothing in
        // it, where the count is 0.
        EXPECT_EQ(bridge.GetStackNum(), -1);
    }
    FieldMenuCommand again;
    again.Init();
    EXPECT_EQ(again.GetStackNum(), 0);
    // The first opening used up ids 1 and 2, and neither Term nor the new Init set the counter
    // back. Asking for the next id does not consume it: the push below still gets 3.
    EXPECT_EQ(FieldMenuCommand::GetNextUniqueId(), 3);
    EXPECT_EQ(again.SendBtnCmdOK2(Talk(1)), 3);

    FieldMenuCommand second;
    second.Init();
    EXPECT_EQ(FieldMenuCommand::Get(), &again) << "the first instance stays registered";
}

TEST(FieldMenuCommand, PopTakesOnlyTheTopRecord) {
    FieldMenuCommand bridge;
    bridge.Init();
    bridge.PopMenuCommand(0);  // an empty stack is left alone
    const int below = bridge.PushMenuCommand(Talk(1));
    const int top = bridge.PushMenuCommand(Talk(2));

    bridge.PopMenuCommand(below);
    EXPECT_EQ(bridge.GetStackNum(), 2) << "a record below the top is never removed";
    bridge.PopMenuCommand(top);
    EXPECT_EQ(TopId(bridge), below);
    // Id 0 stands for whatever record is on top, so the last one goes without its id being named.
    bridge.SendRemoveCommand(0);
    EXPECT_EQ(bridge.GetStackNum(), 0);

    RecordMenuCommand untouched;
    // The marker 77 proves that a failed read leaves the caller's record unwritten; callers must
    // test the result, not the record.
    untouched.uniqueId = 77;
    EXPECT_FALSE(bridge.GetCurrentCommand(untouched));
    EXPECT_EQ(untouched.uniqueId, 77);
}

TEST(FieldMenuCommand, ChangingTheMemberReplacesTheTop) {
    FieldMenuCommand bridge;
    bridge.Init();
    MCParam member{};
    member.mainCmd = Main::Tool;
    member.fromOrderIndex = 1;
    const int first = bridge.SendChangeCharacter(member);
    EXPECT_EQ(bridge.GetStackNum(), 1) << "an empty stack still gets the record";
    member.fromOrderIndex = 2;
    const int second = bridge.SendChangeCharacter(member);
    EXPECT_EQ(bridge.GetStackNum(), 1);
    // The replacement is a new record with a later id, not the old one edited in place, so an id
    // kept from before no longer matches the top.
    EXPECT_GT(second, first);
    RecordMenuCommand top;
    ASSERT_TRUE(bridge.GetCurrentCommand(top));
    EXPECT_EQ(top.param.fromOrderIndex, 2);
}

// Each kind copies its own extent and leaves the rest of the destination as it was.
TEST(FieldMenuCommand, CopyTakesTheExtentOfItsKind) {
    const MCParam source = FullAction(Type::TransferAction);
    struct Case {
        Type type;
        bool action, transfer;
    };
    for (const Case c : {Case{Type::Command, false, false}, Case{Type::TalkAction, false, false},
                         Case{Type::Action, true, false}, Case{Type::TransferAction, true, true}}) {
        MCParam from = source;
        from.type = c.type;
        MCParam to{};
        // No source field holds -5, so a field that still reads -5 was not written by the copy.
        to.objectIndex = to.toOrderIndex = to.dstSelectIndex = -5;
        from.CopyTo(to);
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(to.type, c.type);
        EXPECT_EQ(to.mainCmd, Main::Magic);
        EXPECT_EQ(to.fromOrderIndex, 2);
        EXPECT_EQ(to.objectIndex, c.action ? 53 : -5);
        EXPECT_EQ(to.toOrderIndex, c.action ? 3 : -5);
        // The source holds a page object made for it, which a fresh record cannot have, so
        // equality means the reference itself was carried over.
        EXPECT_EQ(to.listPageData == source.listPageData, c.action);
        EXPECT_EQ(to.dstSelectIndex, c.transfer ? 8 : -5);
        EXPECT_EQ(to.dstListPageData == source.dstListPageData, c.transfer);
    }
    MCParam odd = source;
    odd.type = static_cast<Type>(9);
    MCParam to{};
    odd.CopyTo(to);
    EXPECT_EQ(to.mainCmd, Main::None) << "an unknown kind copies its type alone";
}

TEST(FieldMenuCommand, ATalkRecordsPartnerIsTheSharedOrderIndex) {
    FieldMenuCommand bridge;
    bridge.Init();
    bridge.SendBtnCmdPTALKDECIDE(Talk(3));
    RecordMenuCommand top;
    ASSERT_TRUE(bridge.GetCurrentCommand(top));
    EXPECT_EQ(top.param.type, Type::TalkAction);
    EXPECT_EQ(top.param.fromOrderIndex, 3);
    EXPECT_EQ(top.param.toTalkOrderIndex(), 3);
}

// A request is seen as pressed for exactly one update of the main pad control.
TEST(FieldMenuCommand, AKeyRequestPressesForOneUpdate) {
    CPadControl& pad = mloop::GetMainPadCtrl();
    pad.Initialize();
    FieldMenuCommand bridge;
    bridge.Init();
    // A default game pad is passed to each update, so the presses seen below come from the
    // requests.
    const CGamePad gamePad;
    bridge.SendBtnCmdOK2();
    bridge.SendBtnCmdCancel2(5);
    // A request is only stored until the next Update. Both requests made above wait for the same
    // one and show up together.
    EXPECT_FALSE(pad.Btn(FieldMenuCommand::BTN_CMD_OK_2));
    pad.Update(gamePad);
    EXPECT_TRUE(pad.Btn(FieldMenuCommand::BTN_CMD_OK_2));
    EXPECT_TRUE(pad.Btn(FieldMenuCommand::BTN_CMD_CANCEL_2));
    pad.Update(gamePad);
    EXPECT_FALSE(pad.Btn(FieldMenuCommand::BTN_CMD_OK_2));
    bridge.SetBtnCmd(200);  // outside the table: ignored
    pad.Update(gamePad);
    EXPECT_FALSE(pad.Btn(200));
}

}  // namespace
}  // namespace kx
