/*
 * Drives the message window commands on one message held in slot 0 and checks its text, values and
 * state directly. Event texts go into a pack file that LOAD_MES reads into one of the event's
 * stacks, after which MES_MAKE takes its numbers from that text until it is unloaded. The
 * remaining tests cover slot ranges, drawing options and the error text a script stops with.
 */
#include <gmock/gmock.h>

#include "app/scene/kx_scene.hpp"
#include "script/event_script.hpp"
#include "script/script_ext_function_table.hpp"
#include "script/script_func.hpp"
#include "support/event_commands.hpp"
#include "support/map_scene.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message.hpp"

namespace kx {
namespace {

using Code = ScriptExtFunctionTable;
using testing::EndsWith;
using testing::ThrowsMessage;

class MessageCommands : public testing::Test, public test::MapScene {
protected:
    MessageCommands() {
        scene.AssignMessage(0, message);
        ScriptFunc::Runner().SetScene(scene);
        // All stack entries are emptied except number 2, so loading into 2 works and loading into
        // 1 finds no stack.
        ScriptFunc::Runner().mEvInfo().stack_id.fill(-1);
        ScriptFunc::Runner().mEvInfo().stack_id[2] = scene.GetChildStack("ev");
    }

    /// The event texts, as a pack of one member.
    void WriteEventTexts(std::string_view member, std::string_view text) {
        game.WriteFile(lang_func::ConvertLanguageFilePath("event/text/event_text.pac"),
                       test::OneMemberPack(member, text));
    }

    // Created before the constructor body assigns it to the scene, and kept here so that tests can
    // look inside it.
    Ref<CMessage> message = MakeRef<CMessage>();
};

TEST_F(MessageCommands, ALoadedTextGivesItsMessagesAndOtherNumbersAreNotFound) {
    // A line with @ and a number begins a message, and what follows // is dropped, even behind a
    // number.
    WriteEventTexts("talk.txt", "// greetings\n@5\nWell met.\n@6 // a comment\nFarewell.");
    // The folder plays no part in the lookup: event/talk.txt finds the pack's member talk.txt.
    ScriptFunc::EXT_FUNC(Code::LOAD_MES, {0, 2, "event/talk.txt"});
    ScriptFunc::EXT_FUNC(Code::MES_MAKE, {0, 6});
    EXPECT_EQ(message->GetMesMakePtr(), u"Farewell.");
    EXPECT_NE(test::CommandResult(Code::GET_MES_STATUS, {0}), CMessage::kNotFound);

    // With a text loaded, an unknown number is no script error; it shows up just in the status.
    ScriptFunc::EXT_FUNC(Code::MES_MAKE, {0, 9});
    EXPECT_EQ(test::CommandResult(Code::GET_MES_STATUS, {0}), CMessage::kNotFound);

    // Unloaded, the numbers are the message table's again, which lacks this one.
    ScriptFunc::EXT_FUNC(Code::LOAD_MES, {0, -1});
    // The buffer has to be gone, or number 9 would again be looked up in the loaded text and not
    // throw.
    EXPECT_FALSE(message->GetMesFileBuff());
    EXPECT_THAT(
        [] {
            ScriptFunc::EXT_FUNC(Code::MES_MAKE, {0, 9});
        },
        ThrowsMessage<ScriptAssertException>(testing::HasSubstr("Invalid message number: 9")));
}

TEST_F(MessageCommands, SlotsKeepToTheirRanges) {
    // Number 0 is Value itself and the numbers from 1 on fill Value2, so 20 lands in Value2[19].
    // Number 21 is past the end and is ignored without an error.
    ScriptFunc::EXT_FUNC(Code::SET_MES_VALUE, {0, 0, 7});
    ScriptFunc::EXT_FUNC(Code::SET_MES_VALUE, {0, 20, 8});
    ScriptFunc::EXT_FUNC(Code::SET_MES_VALUE, {0, 21, 9});
    EXPECT_EQ(message->Value, 7);
    EXPECT_EQ(message->Value2[19], 8);
    ScriptFunc::EXT_FUNC(Code::SET_MES_STR, {0, 28, "last"});
    // Strings count from 1 too: 28 fills mStr[27], and 29 is dropped.
    ScriptFunc::EXT_FUNC(Code::SET_MES_STR, {0, 29, "beyond"});
    EXPECT_EQ(message->mStr[27], u"last");
    ScriptFunc::EXT_FUNC(Code::SET_MES_ITEM, {0, 1, 42});
    // The slot is again one less than the number given, and item 42 is stored with 10000 added.
    EXPECT_EQ(message->ItemNo[0], 10042);
    EXPECT_EQ(test::CommandResult(Code::CHECK_MES, {0}), 0);
}

TEST_F(MessageCommands, SkippingJumpsToThePageEndOnceAndAPositiveSpeedEndsIt) {
    ScriptFunc::EXT_FUNC(Code::SET_MES_DRAWSPEED, {0, -1.0f});
    EXPECT_TRUE(message->GetFontDrawSkipFlg());
    // A speed of 0 leaves a skip that is under way as it is; the positive speed below clears it.
    ScriptFunc::EXT_FUNC(Code::SET_MES_DRAWSPEED, {0, 0.0f});
    EXPECT_TRUE(message->GetFontDrawSkipFlg());
    ScriptFunc::EXT_FUNC(Code::SET_MES_DRAWSPEED, {0, 2.0f});
    EXPECT_FALSE(message->GetFontDrawSkipFlg());

    ScriptFunc::EXT_FUNC(Code::SET_MES_WINDOW_MODE, {0, 3});
    EXPECT_EQ(test::CommandResult(Code::GET_MES_WINDOW_MODE, {0}), 3);
    ScriptFunc::EXT_FUNC(Code::SET_MES_OKURI, {0, 2});
    // The setting is kept as a switch, so the 2 that was set reads back as 1.
    EXPECT_EQ(test::CommandResult(Code::GET_MES_OKURI, {0}), 1);
    ScriptFunc::EXT_FUNC(Code::SET_MES_POS, {0, -1});
    float x = 0, y = 0;
    message->GetFukidashiPos(x, y);
    EXPECT_EQ(Vec2(x, y), Vec2(-1, -1));
    // Uses other coordinates than the ones in place, so an accidental move would be seen.
    ScriptFunc::EXT_FUNC(Code::SET_MES_POS, {0, 1.0f, 2.0f, 3.0f});
    message->GetFukidashiPos(x, y);
    EXPECT_EQ(Vec2(x, y), Vec2(-1, -1)) << "four arguments change nothing";
}

TEST_F(MessageCommands, WrongArgumentsStopTheScriptWithTheReason) {
    // Runs one command and compares the end of the error text, leaving room for whatever stands
    // before it. The references in the inner lambda are good because it is called before this one
    // returns.
    const auto fails = [](int code, std::initializer_list<ScriptStack::Value> arguments, std::string text) {
        EXPECT_THAT([&] { ScriptFunc::EXT_FUNC(code, arguments); },
                    ThrowsMessage<ScriptAssertException>(EndsWith(text)));
    };
    fails(Code::MES_MAKE, {0, "text"}, "_MES_MAKE:String Message command not ready");
    fails(Code::MES_MAKE, {0, 1.5f}, "_MES_MAKE:Invalid message type [1]");
    fails(Code::MES_MAKE, {9, 1}, "_MES_MAKE:No Message mes_cls_no=9");
    // Slot 3 has no message assigned, so there is nothing to add to.
    fails(Code::MES_MAKE_ADD, {3, 1}, "_MES_MAKE_ADD:Message is NULL");
    // This test writes no event texts, so the pack itself can't be read and the error names the
    // pack, not talk.txt.
    fails(Code::LOAD_MES, {0, 2, "talk.txt"},
          "_LOAD_MES:Load error name=" + lang_func::ConvertLanguageFilePath("event/text/event_text.pac"));
    fails(Code::CHECK_MES_NO, {0, 1}, "_CHECK_MES_NO: Invalid argc=2");
    fails(Code::MES_SE_PLAY, {7}, "_MES_SE_PLAY:Invalid kind type[7]");
    fails(Code::SET_MES_POS, {0, 20}, "_SET_MES_POS:Invalid preset[20]");
    fails(Code::SET_MES_ETC, {0, 9}, "_SET_MES_ETC:Delete Type(Quessar)");
    fails(Code::SET_MES_ETC, {0, 19, 7}, "_SET_MES_ETC:No Message(oya)");
    fails(Code::SET_MES_ETC, {0, 22}, "_SET_MES_ETC:Invalid type");
    fails(Code::GET_MES_ETC, {0, 2, 0}, "_GET_MES_ETC:Invalid type");
    fails(Code::SET_MES_WIN_FLAG, {0, 1}, "_SET_MES_WIN_FLAG: WindowMode set isnot public !!");
    fails(Code::SET_MES_CLOSE_CNT, {5, 1}, "_SET_MES_CLOSE_CNT:No Message");
    fails(Code::MESSAGE_CLIP, {2}, "_MESSAGE_CLIP:Invalid type");
}

TEST_F(MessageCommands, ATextNeedsRoomInTheEventsStack) {
    WriteEventTexts("talk.txt", "@1\nHello.");
    EXPECT_THAT(
        [] {
            // The pack and its text exist here, so the empty stack entry is what stops the
            // command.
            ScriptFunc::EXT_FUNC(Code::LOAD_MES, {0, 1, "talk.txt"});
        },
        ThrowsMessage<ScriptAssertException>(EndsWith("_LOAD_MES:Stack empty")));
    EXPECT_THAT(
        [] {
            ScriptFunc::EXT_FUNC(Code::LOAD_MES, {0, 8, "talk.txt"});
        },
        ThrowsMessage<ScriptAssertException>(EndsWith("_LOAD_MES:Invalid stack id[8]")));
    EXPECT_THAT(
        [] {
            // The pack is found but has no such member, so this error names the member.
            ScriptFunc::EXT_FUNC(Code::LOAD_MES, {0, 2, "other.txt"});
        },
        ThrowsMessage<ScriptAssertException>(EndsWith("_LOAD_MES:no data name=other.txt")));

    const Link<mgCStack> stack = scene.GetStack(ScriptFunc::Runner().mEvInfo().stack_id[2]);
    // Takes all the room that is left, so that even this short text can't be placed.
    stack->Alloc(stack->GetRemain());
    EXPECT_THAT(
        [] {
            ScriptFunc::EXT_FUNC(Code::LOAD_MES, {0, 2, "talk.txt"});
        },
        ThrowsMessage<ScriptAssertException>(EndsWith("_LOAD_MES:Memory alloc error")));
    EXPECT_EQ(stack->GetUsed(), stack->GetSize()) << "nothing is taken beyond the end";
}

}  // namespace
}  // namespace kx
