#include "port/script_interpreter.hpp"

namespace kx {
namespace {

// Each call of the tag AB as its arguments in brackets, and a full stop.
std::string Calls(std::string_view text) {
    std::string calls;
    const auto record = [&](SPI_STACK stack, int argc) {
        while (argc-- > 0) calls += "[" + strinput::spiGetStackString(stack++) + "]";
        calls += ".";
    };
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

TEST(ScriptInterpreter, ReadsStayInTheStackButSeeEarlierStatements) {
    std::string text = "A ";
    for (int i = 1; i <= 200; ++i) text += std::to_string(i) + ",";
    std::vector<int> seen;
    CScriptInterpreter interpreter;
    const auto read = [&](SPI_STACK s, int argc, spiFuncParam& call) {
        seen.push_back(argc + std::any_cast<int>(call.param));
        for (const int at : {-1, 0, 127, 128}) seen.push_back(strinput::spiGetStackInt(s + at));
    };
    interpreter.SetTag({{"A", read}}, 1000);
    interpreter.SetScript(text + "\nA 7;");
    interpreter.Run();
    EXPECT_THAT(seen, testing::ElementsAre(1128, 0, 1, 128, 0, 1001, 0, 7, 128, 0));
}

TEST(ScriptInterpreter, Numbers) {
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
