/*
 * Runs the programs of the "machine" test script on a bare RunScript and judges them by the lines
 * they leave in calls. Run returns 0 when a program finishes, 1 when it is suspended and -1 when
 * it cannot be found, and Resume continues a suspended one. Two commands connect script and test:
 * Record logs its arguments, and Own hands the call to whatever ownCommand holds. The last two
 * suites feed a hand-built image to the loader and use the value stack directly.
 */
#include "script/run_script.hpp"

#include <chrono>
#include <filesystem>

#include "kxplay/temp_folder.hpp"
#include "script/event_script.hpp"
#include "script/script_cmd.hpp"
#include "script/script_ext_function_table.hpp"
#include "support/test_scripts.hpp"

namespace kx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::vector<std::string> calls;
// The fixture clears calls but not this, so a test whose program uses the command must assign it
// before running.
std::function<bool(ScriptCall&)> ownCommand;

/// Notes the arguments as text, floats with an "f".
void Record(ScriptCall& call) {
    std::string line;
    // Reading an argument moves on to the next, so the type has to be asked before the value is
    // taken, and the loop ends when none are left.
    while (call.Has()) {
        if (!line.empty()) line += ' ';
        // The "f" is needed because fmt prints 1.0f as "1", which would look the same as the int.
        line += call.IsString()  ? call.String()
                : call.IsFloat() ? fmt::format("{}f", call.Float())
                                 : std::to_string(call.Int());
    }
    // A call without arguments still adds an empty line, so the number of lines equals the number
    // of calls.
    calls.push_back(line);
}

// The result tells the interpreter whether the command was accepted; false ends the program with
// "illegal function call".
bool Own(ScriptCall& call) { return ownCommand(call); }

// Matches a part of the message, since a script name may precede it and an instruction number may
// follow.
auto FailsWith(std::string text) { return ThrowsMessage<ScriptAssertException>(HasSubstr(text)); }

class RunScriptTest : public testing::Test {
protected:
    RunScriptTest() {
        calls.clear();
        script.SetExtFunc(test::MakeCommands({KX_COMMAND_ROW(ScriptExtFunctionTable, TEST, Record),
                                              KX_COMMAND_ROW(ScriptExtFunctionTable, MT_TEST, Own)}));
        Load(bytes);
    }
    void Load(std::span<const uint8_t> image) { script.Load(image, 64, 6); }

    const std::vector<uint8_t> bytes = test::TestScript("machine");
    RunScript script;
};

TEST_F(RunScriptTest, ArithmeticWrapsAndAgreesWithTheCompiler) {
    EXPECT_EQ(script.Run(1), 0);
    // Both ends of the 32-bit range are expected here. Signed overflow is undefined in C++, so the
    // interpreter must get its wrapping by some other route than plain int arithmetic.
    EXPECT_THAT(calls, ElementsAre("-3 -1 1.5f -2147483648 0 -2147483648 2147483647 9", "-3 -1 1.5f 水の都"));
}

TEST_F(RunScriptTest, GlobalsLastUntilTheNextLoad) {
    script.Run(2);
    script.Run(2);
    // The same image again is enough to reset the globals: 1 and 0.5f had grown to 2 and 1f, and
    // they start over.
    Load(bytes);
    script.Run(2);
    EXPECT_THAT(calls, ElementsAre("1 0.5f", "2 1f", "1 0.5f"));
}

TEST_F(RunScriptTest, FunctionsArraysLoopsAndShortCircuits) {
    EXPECT_EQ(script.Run(3), 0);
    // The number and order of lines are fixed along with their text, so a loop pass too many fails
    // just as a wrong sum does.
    EXPECT_THAT(calls, ElementsAre("120 0f 2f 4f 13 8 4 -2 1f", "0", "5", "7", "8", "0 1 1 1 0"));
}

TEST_F(RunScriptTest, ResultsReadBackInTheVariablesOwnType) {
    // The variable decides the type, not the written value: the int 1 is read back as 1f, and
    // 2.75f loses its fraction and becomes 2.
    ownCommand = [](ScriptCall& call) { return call.Write(1, 2.75f), true; };
    script.Run(4);
    EXPECT_THAT(calls, ElementsAre("1f 2"));
}

TEST_F(RunScriptTest, AWaitingCommandIsCalledAgainWithItsArguments) {
    ownCommand = [](ScriptCall& call) {
        Record(call);
        // retry goes 1, 2, 0. Nonzero asks to be called again, so Run makes the first call and the
        // two Resumes the others, and on 0 the program moves on to record its "9".
        call.retry = (call.retry + 1) % 3;
        return true;
    };
    EXPECT_EQ(script.Run(5), 1);
    EXPECT_TRUE(script.IsStay());
    script.Resume();
    script.Resume();
    EXPECT_TRUE(script.IsEnd());
    EXPECT_FALSE(script.IsStay());
    EXPECT_THAT(calls, ElementsAre("9 2.5f same", "9 2.5f same", "9 2.5f same", "9"));
    EXPECT_EQ(script.stack().GetPos(), 4);  // two globals, one local and the return value
}

TEST_F(RunScriptTest, ACommandThatReplacesItsScriptFinishesAndEndsIt) {
    ownCommand = [this](ScriptCall& call) {
        // Loading comes before Record to show that the arguments of the running call survive the
        // swap. The vector is a temporary, so Load may not keep a view of it.
        if (call.retry == 0) Load(test::TestScript("runner"));
        Record(call);
        // With one line recorded the command waits, with two it is done. The old program's closing
        // "9" must not follow, because its code has been replaced.
        call.WaitWhile(calls.size() < 2);
        return true;
    };
    EXPECT_EQ(script.Run(5), 1);
    script.Resume();
    EXPECT_TRUE(script.IsEnd());
    EXPECT_THAT(calls, ElementsAre("9 2.5f same", "9 2.5f same"));
    EXPECT_EQ(script.Run(7), 0);
}

TEST_F(RunScriptTest, SkippingPassesCommandsAndSuspends) {
    EXPECT_EQ(script.Run(6), 1);
    // Skip by itself records nothing. The next Resume then runs to the end without stopping again,
    // leaving no line between "1" and "3".
    script.Skip();
    EXPECT_THAT(calls, ElementsAre("1"));
    script.Resume();
    EXPECT_THAT(calls, ElementsAre("1", "3"));
    EXPECT_TRUE(script.IsEnd());
}

TEST_F(RunScriptTest, MissingPrograms) {
    EXPECT_EQ(script.Run(999), -1);
    EXPECT_EQ(script.Run(-1), 0);
    script.DeleteProgram();
    EXPECT_EQ(script.Run(1), -1);
    // The function table outlives DeleteProgram, so a true here does not mean that Run will
    // succeed.
    EXPECT_TRUE(script.IsExistFunc(1));
}

TEST_F(RunScriptTest, AnErrorEndsTheProgram) {
    ownCommand = [](ScriptCall&) { return false; };
    // A small limit makes the endless program 17 fail at once with "Jump limit" instead of running
    // to the default bound.
    script.Debug_SetJumpLimit(1000);
    const std::pair<int, std::string> cases[] = {
        {10, "@+Script ASSERT - Script:Divide By Zero"},
        {11, "Script:Divide By Zero"},
        {12, "Script:Subroutine call overflow !!"},
        {13, "Index out of range"},
        {14, "Index out of range"},
        {15, "Script:not found ext 20"},
        {16, "Script:illegal function call ext 667"},
        {17, "Jump limit"},
    };
    for (const auto& [program, text] : cases) {
        EXPECT_THAT([&] { script.Run(program); }, FailsWith(text));
        // The script is not reloaded between cases, so each error must leave the interpreter ready
        // for the next Run.
        EXPECT_TRUE(script.IsEnd());
    }
    // A script from the data folder is named in the failure, as a damaged one fails only as it runs.
    script.SetName("map/m02/m02.stb");
    EXPECT_THAT([&] { script.Run(10); }, ThrowsMessage<ScriptAssertException>(testing::StrEq(
                                             "map/m02/m02.stb: @+Script ASSERT - Script:Divide By Zero")));
}

// A script from the data folder that loops without waiting fails, naming itself and where it was, rather than holding
// the frame; the interpreter then runs the next program as after any error.
TEST_F(RunScriptTest, ALoopThatNeverWaitsFailsByNameWithinItsBound) {
    script.SetName("event/loops.stb");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THAT([&] { script.Run(17); },
                FailsWith("Script:event/loops.stb ran 10000000 steps without waiting, at instruction"));
    // The time only goes into the test report; no duration is asserted, so a slow machine cannot
    // fail the test.
    RecordProperty(
        "milliseconds",
        static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count()));
    EXPECT_TRUE(script.IsEnd());
    EXPECT_EQ(script.Run(1), 0);
    EXPECT_THAT(calls, ElementsAre("-3 -1 1.5f -2147483648 0 -2147483648 2147483647 9", "-3 -1 1.5f 水の都"));
}

TEST_F(RunScriptTest, AFailedLoadLeavesNoProgram) {
    // Leaves a suspended program behind, so the failed load below has something to discard: the
    // old script must not survive it.
    script.Run(6);
    EXPECT_THAT([&] { Load(std::span(bytes).first(60)); }, FailsWith("ByteScriptStream - Read buffer overflow"));
    EXPECT_FALSE(script.HasProgram());
    EXPECT_FALSE(script.IsExistFunc(6));
    EXPECT_EQ(script.Run(6), -1);
}

TEST_F(RunScriptTest, NoDamagedWordCrashes) {
    // Accepts each call without waiting, so damaged programs are not held up by the command.
    ownCommand = [](ScriptCall& call) { return call.Write(1), true; };
    // Puts each of four values in turn into each whole word of a fresh copy. Only
    // ScriptAssertException is caught, so another exception fails the test. The one script object
    // is reused throughout, which means Load must also recover from whatever the previous damage
    // left.
    for (size_t offset = 0; offset + 4 <= bytes.size(); offset += 4) {
        for (const int word : {-1, 0, 21, std::numeric_limits<int>::max()}) {
            std::vector<uint8_t> damaged = bytes;
            std::memcpy(&damaged[offset], &word, sizeof word);
            try {
                Load(damaged);
                // Keeps a loop created by the damage from running up to the default bound.
                script.Debug_SetJumpLimit(200);
                for (int program = 1; program <= 6; ++program) script.Run(program);
            } catch (const ScriptAssertException&) {
            }
        }
    }
}

TEST_F(RunScriptTest, ListingIsInShiftJisAndNamesCommands) {
    const kxplay::TempFolder folder;
    script.DebugPrint(folder.path() / "listing");
    const std::vector<uint8_t> file = EventScript::LoadScriptFile(folder.path() / "listing");
    const std::string listing(file.begin(), file.end());
    // These bytes are 水の都 in Shift-JIS, whereas the recorded calls hold the same text in UTF-8.
    EXPECT_THAT(listing, HasSubstr("_PUSH\tstr\t\x90\x85\x82\xCC\x93\x73\n"));
    EXPECT_THAT(listing, HasSubstr("VLOOKUP(668,env!A1:B65535,2))\n"));
    EXPECT_THAT(listing, HasSubstr("[2]\t_END\t0\t0\n----- tbl[1]\tcode[3]\n"));
}

// Relative offsets count from the program area, and may reach back before it as far as the file's start.
TEST(ScriptLoad, StringsAndRecordsMayLieBeforeTheProgramArea) {
    // Byte positions in the image. Main's record sits at kTop and the string and the callee's
    // record before it, so their offsets are negative: 64 - 124 = -60 and 68 - 124 = -56. Main's
    // code takes nine ints, 36 bytes, hence 180 + 36 = 216.
    constexpr int kString = 64, kCallee = 68, kTop = 124, kMainCode = 180, kCalleeCode = 216;
    std::vector<int32_t> words(kCalleeCode / 4 + 3);
    words[1] = kTop;  // the main function's record opens the program area
    words[2] = kTop;
    words[3] = 0;  // the program table, with no programs
    std::memcpy(&words[kString / 4], "hi", 3);
    words[kCallee / 4] = kCalleeCode - kTop;
    words[kTop / 4] = kMainCode - kTop;
    const auto op = [](SCRIPTFUNC_TYPE code) { return static_cast<int32_t>(code); };
    using enum SCRIPTFUNC_TYPE;
    const int32_t main[] = {op(_PUSH), 3, kString - kTop, op(_CALL), 0, kCallee - kTop, op(_END), 0, 0};
    std::ranges::copy(main, &words[kMainCode / 4]);
    words[kCalleeCode / 4] = op(_END);
    // A view of words and not a copy, so the later change to words reaches the second Initial.
    const auto bytes = std::as_bytes(std::span(words));

    ScriptCmd loaded;
    loaded.Initial({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    EXPECT_THAT(loaded.mStr(), ElementsAre("hi"));
    ASSERT_EQ(loaded.mFunc().size(), 2u);
    // Instruction 1 is the _CALL. Loading has turned its offset of -56 into the callee's index in
    // mFunc.
    EXPECT_EQ(loaded.mCode()[1].b, 1);

    // 124 - 125 = -1, one byte before the file's start; -124 would still point at its first byte.
    words[kMainCode / 4 + 2] = -kTop - 1;  // before the file
    EXPECT_THAT(
        [&] {
            loaded.Initial({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
        },
        FailsWith("Index overflow"));
}

TEST(ScriptStack, FloatsKeepTheIntegerFieldAndCastsKeepTheBits) {
    ScriptStack stack = ScriptStack::Arguments({1, "text"});
    // The cast reinterprets the stored bits: an int 1 read as a float is the smallest denormal,
    // not 1.0f.
    stack.PtrCast(0, SCRIPT_DATA_TYPE::TYPE_FLOAT);
    EXPECT_EQ(stack.GetFloat(), std::numeric_limits<float>::denorm_min());
    stack.Ref().SetFloat(0.0f);
    // Still true after SetFloat(0.0f), because the integer field keeps its 1. The postfix step
    // then moves on to the string, where GetInt must fail.
    EXPECT_TRUE((stack++).GetBool());
    EXPECT_THAT([&] { stack.GetInt(); }, FailsWith("ScriptStackData:Type miss match(SetInt) !! now[TYPE_STR]"));
    stack.SetPos(stack.GetMaxNum());
    EXPECT_THAT([&] { stack.PushInt(0); }, FailsWith("ScriptStack:PushInt Buffer overflow"));
}

}  // namespace
}  // namespace kx
