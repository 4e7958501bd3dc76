/*
 * Feeds short texts to CScriptInterpreter and compares the calls its tags receive, written out as
 * one string. Calls reads a bare text; CallsFrom reads it as a file with a path and adds the
 * errors reported, which name the first bad line and count the others. Further tests cover the
 * size limit, the time taken by damaged input, reads outside the argument stack and the types
 * numbers are given.
 */
#include "port/script_interpreter.hpp"

#include "support/errors.hpp"

namespace kx {
namespace {

using namespace std::string_literals;

// Each call of the tag AB as its arguments in brackets, and a full stop.
std::string Calls(std::string_view text) {
    std::string calls;
    const auto record = [&](SPI_STACK stack, int argc) {
        while (argc-- > 0) calls += "[" + strinput::spiGetStackString(stack++) + "]";
        calls += ".";
    };
    // The recorder holds calls by reference, which works because Analysis makes every call before
    // it returns.
    CScriptInterpreter::Analysis(text, {{"AB", record}});
    return calls;
}

TEST(ScriptInterpreter, SplitsStatements) {
    const std::pair<const char*, const char*> cases[] = {
        {" \tAB 1, 2;\r\nAB;", "[ 1][ 2].[]."},
        {"AB 1", "."},
        {"AB 1,a/b,3;\nAB 4; AB 5;", "[ 1].[ 4]."},
        {"ab 1;\n// AB 1;\nABC 1;\nA 1;", ""},
        {R"(AB "x,y;/\"z", 5;)", R"([x,y;/\"z][ 5].)"},
        {R"(AB "x" ;)", "[x][ ]."},
        {R"(AB "","x")", "[][x]."},
        {"AB 1,\"open;\nAB 2;", "[ 2]."},
        {"/* a\nAB 1; */AB 2;\n/* b */ AB 3;", "[ 2]."},
        {"AB 1;\n/*/\nAB 2;", "[ 1]."},
        {"/**/", ""},
    };
    for (const auto& [text, calls] : cases) EXPECT_EQ(Calls(text), calls) << text;
}

// A text read as a file: the calls of AB as Calls gives them, then what was reported.
std::string CallsFrom(const std::string& text, std::string path = "map/harbour.cfg") {
    std::string calls;
    const auto record = [&](SPI_STACK stack, int argc) {
        while (argc-- > 0) calls += "[" + strinput::spiGetStackString(stack++) + "]";
        calls += ".";
    };
    // RefuseLine is not told a line: it applies to the one whose tag is being called at that
    // moment.
    const auto refuse = [](SPI_STACK) { CScriptInterpreter::RefuseLine("no room is left for it"); };
    const FileBytePtr file(BytePtr::FromText(text), std::move(path), engine::Count(text));
    CScriptInterpreter::Analysis(file, file.filesize, {{"AB", record}, {"FULL", refuse}});
    // The blank is added even if nothing was reported, so the expected strings of clean texts end
    // in one.
    return calls + " " + test::TakeErrorText();
}

TEST(ScriptInterpreter, ADamagedFileIsNamedWithItsLineAndReadAsEver) {
    // The literals are split after \xBF and \x85 because the A and B that follow would be read as
    // more hex digits. The s suffix keeps the zero bytes, at which a plain literal would end. An
    // unknown tag without a semicolon, as in "xy 2", is no fault.
    const std::pair<std::string, std::string> cases[] = {
        {"AB 1;\r\nxy 2\n/* a\nb */AB 2;\n\x82\xa0 3;\n", "[ 1].[ 2]. "},
        {"\xEF\xBB\xBF"
         "AB \xC3\xA9;",
         "[ \xC3\xA9]. "},
        {"AB 1;\nAB 2", "[ 1].. map/harbour.cfg: line 2: the line ends before its \";\""},
        {"AB 1;\nAB 2,a/b;\n", "[ 1].[ 2]. map/harbour.cfg: line 2: the line ends before its \";\""},
        {"AB 1;\nAB \"open;\nAB 3;", "[ 1].[ 3]. map/harbour.cfg: line 2: a quote on it never closes"},
        {"AB 1;\n\n/* a\nAB 2;", "[ 1]. map/harbour.cfg: line 3: a comment opens on it and never closes"},
        {"AB 1;\nAB 2;\n\0\0\0"s, "[ 1].[ 2]. map/harbour.cfg: line 3: a zero byte ends the text before the file does"},
        {"AB 1;\nAB \x85\x20;\n", "[ 1].[  ]. map/harbour.cfg: line 2: a byte on it is no text"},
        {"AB 1;\nAB 2;\x01\nAB 3",
         "[ 1].[ 2].. map/harbour.cfg: line 2: a byte on it is no text (and 1 more lines that "
         "cannot be read)"},
        {"\x85"
         "AB 1;\nAB 2;\n",
         "[ 2]. map/harbour.cfg: line 1: a byte on it is no text"},
        {"AB 1;\nFULL;\nFULL;\n",
         "[ 1]. map/harbour.cfg: line 2: no room is left for it (and 1 more lines that cannot be read)"},
        // A quote may run over line ends: the lines after it are counted still.
        {"AB \"a\nb\";\nAB 2\n", "[a\nb].. map/harbour.cfg: line 3: the line ends before its \";\""},
        // A byte that is no text, after a line at fault before it: the first line is named, and each line once.
        {"AB 1\nAB 2;\x01\nAB 3",
         ".[ 2].. map/harbour.cfg: line 1: the line ends before its \";\" (and 2 more lines that cannot be read)"},
        {"AB 1\nAB 2\x01\n",
         ".. map/harbour.cfg: line 1: the line ends before its \";\" (and 1 more lines that cannot be read)"},
    };
    for (const auto& [text, outcome] : cases) EXPECT_EQ(CallsFrom(text), outcome) << text;
    // What has no path to name is read as ever, in silence.
    EXPECT_EQ(CallsFrom("AB 1;\nAB 2", ""), "[ 1].. ");
}

TEST(ScriptInterpreter, ATextLargerThanAnyTableIsRefusedUnread) {
    // "AB 1;" has five characters, so the line ends fill the text to exactly the limit, which is
    // still accepted. One byte more and not even the first statement is called.
    const std::string largest = "AB 1;" + std::string(CScriptInterpreter::kMostTextBytes - 5, '\n');
    EXPECT_EQ(CallsFrom(largest), "[ 1]. ");
    EXPECT_EQ(CallsFrom(largest + "\n"),
              " map/harbour.cfg: it holds 4194305 bytes, more than the 4194304 a table may hold");
}

TEST(ScriptInterpreter, QuotesThatNeverCloseTakeOnePassOverTheText) {
    std::string text;
    while (text.size() + 6 <= CScriptInterpreter::kMostTextBytes) text += "AB \\\"\n";  // each quote after a backslash
    // Each line is six bytes, so 699050 fit: one is named and 699049 are counted. Looking for the
    // closing quote anew from every line would mean passing over up to 4 MB each time, far beyond
    // the two seconds allowed.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(CallsFrom(text),
              " map/harbour.cfg: line 1: a quote on it never closes (and 699049 more lines that cannot be read)");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST(ScriptInterpreter, ReadsStayInTheStackButSeeEarlierStatements) {
    std::string text = "A ";
    // 200 arguments are more than the stack takes: the call gets 128, and with the 1000 from
    // SetTag that makes 1128.
    for (int i = 1; i <= 200; ++i) text += std::to_string(i) + ",";
    std::vector<int> seen;
    CScriptInterpreter interpreter;
    const auto read = [&](SPI_STACK s, int argc, spiFuncParam& call) {
        seen.push_back(argc + std::any_cast<int>(call.param));
        // Positions -1 and 128 lie just outside the stack and read as 0. In the second call
        // position 127 still gives 128, left by the first statement, as the stack is not cleared
        // between statements.
        for (const int at : {-1, 0, 127, 128}) seen.push_back(strinput::spiGetStackInt(s + at));
    };
    interpreter.SetTag({{"A", read}}, 1000);
    interpreter.SetScript(text + "\nA 7;");
    interpreter.Run();
    EXPECT_THAT(seen, testing::ElementsAre(1128, 0, 1, 128, 0, 1001, 0, 7, 128, 0));
}

TEST(ScriptInterpreter, Numbers) {
    // 16777217 is one more than 2 to the power of 24 and has no exact float, so it shows that
    // integers do not pass through one. 1e30 stops at INT_MAX, fractions are cut towards zero, and
    // text that is no plain decimal number stays a string and reads as 0.
    const std::tuple<const char*, int, SPI> cases[] = {
        {" +12 ", 12, SPI::INT},       {" 7.9", 7, SPI::FLOAT},          {"-7.9", -7, SPI::FLOAT},
        {"1e30", INT_MAX, SPI::FLOAT}, {"16777217", 16777217, SPI::INT}, {"0x10", 0, SPI::STRING},
        {"nan", 0, SPI::STRING},       {"inf", 0, SPI::STRING},
    };
    for (const auto& [text, value, type] : cases) {
        SPI_STACK stack;
        stack.Push(text);
        EXPECT_EQ(strinput::spiGetStackInt(stack), value) << text;
        EXPECT_EQ(stack.type(), type) << text;
    }
}

}  // namespace
}  // namespace kx
