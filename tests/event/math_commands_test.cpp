/*
 * Checks the vector, angle, distance and random number commands on a script stack built by hand,
 * with no scene behind them. Call lays out the arguments, runs one command and gives back the
 * variables it may have changed, so a table row needs just a code, its arguments and the expected
 * numbers. The last test looks at the command table itself.
 */
#include "engine/core/random.hpp"
#include "script/script_ext_function_table.hpp"

namespace kx {
namespace {

using Code = ScriptExtFunctionTable;

/// An argument passed by value, or as a variable that holds the value.
struct Argument {
    // Converts implicitly, so a table row can mix plain numbers with Var() and Int().
    Argument(double number) : value(static_cast<float>(number)) {}
    float value;
    bool isVariable = false;
    bool isInt = false;
};

Argument Int(int value) {
    Argument argument(value);
    argument.isInt = true;
    return argument;
}

// The default of 99 stands for an old value, so a result the command fails to write shows up.
Argument Var(double value = 99) {
    Argument argument(value);
    argument.isVariable = true;
    return argument;
}

/// The variables after the command.
std::vector<float> Call(int code, const std::vector<Argument>& arguments) {
    const int count = engine::Count(arguments);
    // Holds the values first and the arguments after them: with 4 arguments, slots 0 to 3 are
    // values and 4 to 7 arguments. The extra slot keeps the size above zero when there are none.
    ScriptStack stack(2 * count + 1);
    for (const Argument& argument : arguments) {
        argument.isInt ? stack.PushInt(engine::ToInt(argument.value)) : stack.PushFloat(argument.value);
    }
    // A variable is passed as the index of its value slot, so the command can write to it; the
    // others are passed as copies.
    for (int i = 0; i < count; ++i) arguments[i].isVariable ? stack.PushStackIdx(i) : stack.PushStack(stack.Ref(i));
    int retry = 0;
    // The command's view of the stack starts at slot count, where the arguments begin.
    EXPECT_TRUE(ScriptFunction(Code()).Function(code, stack.CloneVal(count), count, retry, nullptr));
    std::vector<float> variables;
    for (int i = 0; i < count; ++i) {
        if (arguments[i].isVariable) variables.push_back(stack.Ref(i).GetFloat());
    }
    return variables;
}

TEST(MathCommands, EachFormGivesItsResult) {
    // The variables come first for vector results and last for single numbers. In the first
    // ANGLE_CMP row, 3.1 and -3.1 lie 0.083 apart across the half turn, within the 0.1 allowed, so
    // they count as equal. ANGLE_LIMIT adds a full turn: -4 + 6.2832 = 2.2832. LINE_POINT_DIST
    // accepts a point level with the segment's end but gives -1 for one before its start.
    const std::tuple<int, std::vector<Argument>, std::vector<float>> cases[] = {
        {Code::NORMAL_VECTOR, {Var(3), Var(0), Var(4)}, {0.6f, 0.0f, 0.8f}},
        {Code::NORMAL_VECTOR, {Var(), Var(), Var(), 0, 0, 0.000001}, {0, 0, 0}},
        {Code::COPY_VECTOR, {Var(), Var(), Var(), 1, 2, 3, 4}, {1, 2, 3}},
        {Code::ADD_VECTOR, {Var(1), Var(2), Var(3), 10, 20, 30}, {11, 22, 33}},
        {Code::SUB_VECTOR, {Var(), Var(), Var(), 1, 2, 3, 10, 20, 30}, {-9, -18, -27}},
        {Code::SCALE_VECTOR, {Var(), Var(), Var(), 1, 2, 3, 2}, {2, 4, 6}},
        {Code::DIV_VECTOR, {Var(1), Var(2), Var(3), 0.5}, {2, 4, 6}},
        {Code::DIST_VECTOR, {3, 0, 4, Var()}, {5}},
        {Code::DIST_VECTOR2, {4, 1, 5, 1, 1, 1, Var()}, {5}},
        {Code::ATAN2F, {1, 0, Var()}, {1.5708f}},
        {Code::ANGLE_CMP, {3.1, -3.1, 0.1, Var()}, {0}},
        {Code::ANGLE_CMP, {0.5, 1, 0.1, Var()}, {-1}},
        {Code::ANGLE_LIMIT, {Var(-4)}, {2.2832f}},
        {Code::LINE_POINT_DIST, {0, 0, 0, 10, 0, 0, 10, 4, 0, Var()}, {4}},
        {Code::LINE_POINT_DIST, {0, 0, 0, 10, 0, 0, -1, 3, 0, Var()}, {-1}},
    };
    for (const auto& [code, arguments, expected] : cases) {
        EXPECT_THAT(Call(code, arguments), testing::Pointwise(testing::FloatNear(1e-4f), expected)) << code;
    }
}

// A float bound is drawn from 0 to the bound, both included; an int bound from 0 up to but not including it.
TEST(MathCommands, ARandomNumberMayReachAFloatBoundButNotAnIntOne) {
    constexpr std::uint32_t kSeedThatDrawsTheTop = 22771378;  // its first draw is the generator's highest value
    engine::Random::Shared().Seed(kSeedThatDrawsTheTop);
    EXPECT_THAT(Call(Code::GET_RAND, {2.5, Var()}), testing::ElementsAre(2.5f));
    for (int draw = 0; draw < 200; ++draw) {
        // An int bound of 1 leaves 0 as its sole result, and a bound of 0 gives 0 as well.
        EXPECT_THAT(Call(Code::GET_RAND, {Int(1), Var()}), testing::ElementsAre(0.0f));
        EXPECT_THAT(Call(Code::GET_RAND, {Int(0), Var()}), testing::ElementsAre(0.0f));
        EXPECT_THAT(Call(Code::GET_RAND, {1.0, Var()}),
                    testing::Each(testing::AllOf(testing::Ge(0.0f), testing::Le(1.0f))));
    }
}

TEST(MathCommands, FailuresNameTheCommand) {
    const std::tuple<int, std::vector<Argument>, std::string> cases[] = {
        {Code::DIV_VECTOR, {Var(), Var(), Var(), 0}, "_DIV_VECTOR:Divide by zero"},
        {Code::DIST_VECTOR2, {1, 2}, "_DIST_VECTOR:Invalid arg num[2]"},
        {Code::CREATE_ROTATION, {}, "ScriptStack:Index out of range -> 1"},
        {Code::GET_UNIQUE_ID, {Var()}, "_GET_UNIQUE_ID:Not a villager script"},
        {Code::EVENT_BOOT_ENTRY, {4, 1}, "_EVENT_BOOT_ENTRY: wrong type=4"},
        {Code::ESM_SET_VALUE, {}, "_ESM_SET_VALUE: not availe console file"},
        {Code::IMG_SET_COLOR, {}, "_IMG_SET_COLOR: is comment console file"},
    };
    for (const auto& [code, arguments, text] : cases) {
        EXPECT_THAT([&] { Call(code, arguments); },
                    testing::ThrowsMessage<ScriptAssertException>(testing::EndsWith(text)));
    }
}

TEST(CommandTable, NoTwoGroupsClaimOneCode) {
    const std::vector<FUNCCONVTABLE> rows = Code().GetConvTable();
    // Compares neighbours alone, so it relies on GetConvTable giving its rows in order of num.
    const auto twice = std::ranges::adjacent_find(rows, {}, &FUNCCONVTABLE::num);
    // The name is read just when the check fails, so the end iterator is not dereferenced on
    // success.
    EXPECT_TRUE(twice == rows.end()) << twice->name;
}

}  // namespace
}  // namespace kx
