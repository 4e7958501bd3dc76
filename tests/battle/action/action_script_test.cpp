/*
 * Follows battle scripts from source text to stored instructions, and from there to a result on a
 * stack machine. Compiled produces the bytes, Listing loads them without running so that the
 * instructions can be compared as text, and Run executes them on the first shared machine. The
 * compiler, the machines and the error log are shared state that lasts between calls. A result
 * must therefore be read before the next run, and logged errors taken before the next check.
 */
#include <cmath>

#include "battle/action/script/btl_actspt.hpp"
#include "debug/battle_debug.hpp"
#include "engine/core/text.hpp"

namespace kx::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A push instruction keeps the kind of its constant in the 16-bit field a, hence the casts.
constexpr auto kConst = static_cast<uint16_t>(TOKEN::CONST);
constexpr auto kConstF = static_cast<uint16_t>(TOKEN::CONSTF);

/// Compiles one text with the library's names into a fresh buffer.
struct Compiled {
    BytePtr bytes = BytePtr::New(16384);
    int size = 0;
    int reserved = 0;

    // Start and End must enclose the compile call. The returned number is the room a caller should
    // reserve, which is larger than what is stored: 28 against 24 bytes for a push, a call and an
    // end.
    explicit Compiled(std::u16string_view text) {
        btl_actspt::bactSptCompileStart();
        reserved = btl_actspt::bactSptCompile(text, bytes, 16384);
        btl_actspt::bactSptCompileEnd();
        BytePtr at = bytes;
        // Load moves the position forward, so this walk measures the real length up to and
        // including the finish code. When nothing was stored, reserved is 0 and the size stays 0.
        for (vmcode_t code; reserved > 0 && code.Load(at);) {
            size += code.StoredSize();
            if (code.IsFinishCode()) break;
        }
    }
    std::vector<uint8_t> Bytes() const { return {bytes.bytes->begin(), bytes.bytes->begin() + size}; }
};

/// An instruction as a short text: "call 47/1", "push f 0.25", "fjmp 0 keep 0"...
std::string Show(const vmcode_t& c) {
    switch (c.code) {
        case CODE::_PUSH:
            // Field a tells which member of b is valid: the integer, the float or the string.
            if (c.a == kConst) return fmt::format("push {}", c.b_i);
            if (c.a == kConstF) return fmt::format("push f {}", c.b_f);
            return fmt::format("push s {}", c.b_s);
        // Here b_i is the function's number and a the count of arguments, so "call 49/2" is min
        // with two arguments.
        case CODE::_EXT_CALL: return fmt::format("call {}/{}", c.b_i, c.a);
        // The keep flag tells whether the tested value stays on the stack when the jump is taken.
        // The logical operators use 1 because that value becomes their result; an if uses 0.
        case CODE::_FJMP: return fmt::format("fjmp {} keep {}", c.a, c.b_i);
        case CODE::_TJMP: return fmt::format("tjmp {} keep {}", c.a, c.b_i);
        case CODE::_JMP: return fmt::format("jmp {}", c.a);
        case CODE::_LABEL: return fmt::format("label {}", c.a);
        case CODE::_CMP: return fmt::format("cmp {}", TokenName(static_cast<TOKEN>(c.a)));
        case CODE::_POP: return "pop";
        case CODE::_END: return "end";
        case CODE::_EXIT: return "exit";
        case CODE::_ADD: return "add";
        case CODE::_MUL: return "mul";
        case CODE::_OR: return "or";
        case CODE::_INVT: return "invt";
        default: return fmt::format("code {}", static_cast<int>(c.code));
    }
}

std::vector<std::string> Listing(std::u16string_view text) {
    const Compiled compiled(text);
    ExecuteCode machine;
    // Loading asks for a stack, but nothing is executed, so a few slots are enough.
    std::vector<STACKDATA> stack(4);
    machine.load(compiled.bytes, stack);
    std::vector<std::string> lines;
    for (const vmcode_t& c : machine.m_prog_top) lines.push_back(Show(c));
    return lines;
}

class ActionScript : public testing::Test {
protected:
    ActionScript() {
        // The table binds function numbers to code on the shared machines. Errors left by an
        // earlier test are dropped so that each test can match the log exactly.
        btl_actspt::bactSetExtCallInfoTable();
        BattleDebug::TakeErrors();
    }

    /// Runs a text with no context and answers the machine that ran it.
    static const ExecuteCode& Run(std::u16string_view text) {
        // The bytes are freed on return, so callers read only the finished result from the
        // machine. The reference is to the shared machine 0, which the next Run overwrites.
        const Compiled compiled(text);
        btl_actspt::bactRunScript(nullptr, compiled.bytes);
        return btl_actspt::state().ExeCode[0];
    }
};

TEST_F(ActionScript, StoresTheInstructionsInTheirByteForm) {
    // An instruction is two bytes of code, two of a and four of b, low byte first. The bytes 00 00
    // 80 3E are the float 0.25, and 2F is function 47.
    const Compiled call(u"確率(0.25)");
    EXPECT_THAT(call.Bytes(), ElementsAre(0x03, 0x00, 0x02, 0x00, 0x00, 0x00, 0x80, 0x3E,  //
                                          0x1F, 0x00, 0x01, 0x00, 0x2F, 0x00, 0x00, 0x00,  //
                                          0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00));
    EXPECT_EQ(call.reserved, 28);

    // A backslash with a quote opens a string and a plain quote closes it. Field b holds the
    // length 10: three characters of three UTF-8 bytes each, plus the closing zero. The text
    // follows without padding, so the end starts at byte 18.
    const Compiled string(u"\\\"ソフン\"");
    EXPECT_THAT(string.Bytes(), ElementsAre(0x03, 0x00, 0x03, 0x00, 0x0A, 0x00, 0x00, 0x00, 0xE3, 0x82, 0xBD, 0xE3,
                                            0x83, 0x95, 0xE3, 0x83, 0xB3, 0x00,  //
                                            0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00));

    // What the caller reserves: a blank text stores the lone end, an empty string constant 9 bytes before it.
    EXPECT_EQ(Compiled(u" \u3000\t").reserved, 12);
    EXPECT_EQ(Compiled(u"\\\"\"").reserved, 20);
    EXPECT_EQ(Compiled(u"").reserved, 0);
    EXPECT_EQ(Compiled(u"").size, 0);
}

TEST_F(ActionScript, CompilesStatementsAndOperators) {
    // The semicolon is what adds the pop. An expression left open at the end of the text keeps its
    // value on the stack as the program's result.
    EXPECT_THAT(Listing(u"確率(0.25);"), ElementsAre("push f 0.25", "call 47/1", "pop", "end"));
    EXPECT_THAT(Listing(u"exit 0.5;"), ElementsAre("push f 0.5", "exit", "end"));
    // When the test is false, fjmp goes to label 0, the else part. Otherwise the first block runs
    // on to jmp 1, which skips the else part.
    EXPECT_THAT(Listing(u"if tIs死亡() { 復活(); } else { ダメージ(); }"),
                ElementsAre("call 7/0", "fjmp 0 keep 0", "call 56/0", "pop", "jmp 1", "label 0", "call 50/0", "pop",
                            "label 1", "end"));
    EXPECT_THAT(Listing(u"tIs死亡() || tIsゾンビ系();"),
                ElementsAre("call 7/0", "tjmp 0 keep 1", "call 12/0", "label 0", "pop", "end"));
    // A condition's own labels come before the if statement's.
    EXPECT_THAT(Listing(u"if 1 && 2 then 3; }"), ElementsAre("push 1", "fjmp 0 keep 1", "push 2", "label 0",
                                                             "fjmp 1 keep 0", "push 3", "pop", "label 1", "end"));
    EXPECT_THAT(Listing(u"1 + 2 * 3"), ElementsAre("push 1", "push 2", "push 3", "mul", "add", "end"));
    // The | is applied before the + that follows it, giving (1 | 2) + 3 = 6, where C would compute
    // 1 | (2 + 3) = 5.
    EXPECT_THAT(Listing(u"1 | 2 + 3"), ElementsAre("push 1", "push 2", "or", "push 3", "add", "end"));
    // Two minus signs are two negations, not a decrement.
    EXPECT_THAT(Listing(u"--4"), ElementsAre("push 4", "invt", "invt", "end"));
    EXPECT_THAT(Listing(u"2 <= 3"), ElementsAre("push 2", "push 3", "cmp LE", "end"));
    // An else without its brace runs to the end of the text.
    EXPECT_THAT(Listing(u"if 0 { 1; } else if 2 { 3; }"),
                ElementsAre("push 0", "fjmp 0 keep 0", "push 1", "pop", "jmp 1", "label 0", "push 2", "fjmp 2 keep 0",
                            "push 3", "pop", "label 2", "label 1", "end"));
    // A closing brace at the outermost level ends the program.
    EXPECT_THAT(Listing(u"1; } 2;"), ElementsAre("push 1", "pop", "end"));
}

TEST_F(ActionScript, FullWidthPunctuationCompilesLikeASCII) {
    EXPECT_EQ(Compiled(u"ダメージ（）；").Bytes(), Compiled(u"ダメージ();").Bytes());
    // A full-width digit is no digit, so "１ターン休み" is one name.
    EXPECT_THAT(Listing(u"１ターン休み();"), ElementsAre("call 70/0", "pop", "end"));
}

TEST_F(ActionScript, SyntaxErrorsAreLoggedAndCutTheProgram) {
    // The statement finished before the error stays in the program, and an end is still added, so
    // a cut program can be loaded.
    EXPECT_THAT(Listing(u"dmg(); tHP2"), ElementsAre("call 1/0", "pop", "end"));
    EXPECT_THAT(BattleDebug::TakeErrors(), ElementsAre(HasSubstr("関数呼び出しに ( がありません")));

    struct Case {
        std::u16string_view text;
        std::vector<std::string> listing;
        std::string error;
    };
    // Each listing shows how much survives its error: whole statements before it, and sometimes
    // part of the broken one, such as the push in "(1". The number 4294967296 is 2^32, one more
    // than 32 bits can hold.
    const Case cases[] = {
        {u"exit 0.5", {"push f 0.5", "exit", "end"}, "return文が ; で終っていません"},
        {u"1; unknown; 2;", {"push 1", "pop", "end"}, "式に不正な要素が含まれています [IDENT] : unknown"},
        {u"1; \"", {"push 1", "pop", "end"}, "式に不正な要素が含まれています [IDENT]"},
        {u"(1", {"push 1", "end"}, ") がありません"},
        {u"min(1, 2", {"push 1", "push 2", "call 49/2", "end"}, "不正な引数"},
        {u"if 1 2; }", {"push 1", "fjmp 0 keep 0", "label 0", "end"}, "if文のテスト式の後に then がありません"},
        {u"1 2", {"push 1", "pop", "end"}, "式文が ; で終了していません"},
        {u"4294967296;", {"end"}, "数値が正しくありません"},
        {u"1.2.3;", {"end"}, "数値が正しくありません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::ToUtf8(c.text));
        EXPECT_EQ(Listing(c.text), c.listing);
        const std::vector<std::string> errors = BattleDebug::TakeErrors();
        ASSERT_FALSE(errors.empty());
        // One mistake may log several messages, so only the first is compared.
        EXPECT_THAT(errors.front(), HasSubstr(c.error));
    }
    // A string that reaches the end of the text is lost.
    EXPECT_THAT(Listing(u"1; \\\"open"), ElementsAre("push 1", "pop", "end"));
}

TEST_F(ActionScript, HostileTextsStayInsideTheirBuffers) {
    // Nesting beyond the limit is refused, not a deep recursion.
    EXPECT_EQ(Listing(std::u16string(100000, u'(')).back(), "end");
    EXPECT_EQ(Listing(std::u16string(100000, u'{')).back(), "end");
    EXPECT_EQ(Listing(std::u16string(100000, u'-') + u"1").back(), "end");
    BattleDebug::TakeErrors();

    // Beyond 1000 instructions the program keeps its end.
    std::u16string many;
    // Each statement takes a push and a pop, so 600 of them need 1200 instructions, more than the
    // limit.
    for (int i = 0; i < 600; ++i) many += u"1;";
    const std::vector<std::string> listing = Listing(many);
    EXPECT_EQ(listing.size(), 1000u);
    EXPECT_EQ(listing.back(), "end");
    // The flag belongs to the shared compiler and describes its latest compile, so it is read
    // before the next one.
    EXPECT_TRUE(btl_actspt::state().Compiler.compile_error);

    // A program that does not fit its room is stored as a lone end, or not at all.
    EXPECT_EQ(btl_actspt::state().Compiler.Compile(u"1 + 2;", BytePtr::New(64), 16), 8);
    EXPECT_EQ(btl_actspt::state().Compiler.Compile(u"1 + 2;", BytePtr::New(64), 4), 0);
    EXPECT_THAT(BattleDebug::TakeErrors(), testing::Contains(HasSubstr("領域に収まりません")));
}

TEST_F(ActionScript, SymbolTableHashesAndScopes) {
    EXPECT_EQ(bact::HashTableMan::Hash(u"dmg"), 0);
    EXPECT_EQ(bact::HashTableMan::Hash(u"tHP"), 15);
    EXPECT_EQ(bact::HashTableMan::Hash(u"ダメージ"), 23);

    bact::HashTableMan table;
    TOKEN token;
    EXC_E id;
    EXPECT_EQ(table.hash_store(u"x", TOKEN::EXT_CALL, EXC_MIN), 0);  // no scope yet
    table.add_hashtable();
    const std::u16string longName(40, u'a');
    EXPECT_EQ(table.hash_store(longName, TOKEN::EXT_CALL, EXC_MIN), 1);
    // Only the first 32 characters of a name count. This one matches the 40 letters stored above
    // and is refused as a duplicate, and the 33 letters searched below find the same entry.
    EXPECT_EQ(table.hash_store(std::u16string(32, u'a') + u"b", TOKEN::EXT_CALL, EXC_PROB), 0);  // first wins
    table.add_hashtable();
    EXPECT_EQ(table.hash_search(std::u16string(33, u'a'), token, id), 1);
    EXPECT_EQ(id, EXC_MIN);
    // A miss also writes the token, which becomes IDENT.
    EXPECT_EQ(table.search(longName, token, id, 0, false), 0);
    EXPECT_EQ(token, TOKEN::IDENT);
    table.remove_all();
    EXPECT_EQ(table.hash_search(longName, token, id), 0);
}

// One expected result. The value is a double so that both ends of the int range and infinity can
// be written exactly.
struct Value {
    std::u16string_view text;
    TYPE type;
    double value;
};

TEST_F(ActionScript, MachineArithmeticAndTruth) {
    // Integer division drops the fraction, overflow wraps around, and an integer divided by 0
    // gives 0, while a float gives infinity. A float 0.0 counts as true: "if 0.0" enters its
    // block, and "0.0 || 5" stops at its left side with INT 1. When the right side is reached, its
    // own value and type are the result, as in "1 && 0.5".
    const Value cases[] = {
        {u"7 / 2", TYPE::INT, 3},
        {u"-7 / 2", TYPE::INT, -3},
        {u"-7 % 2", TYPE::INT, -1},
        {u"7 / 0", TYPE::INT, 0},
        {u"2147483647 + 1", TYPE::INT, -2147483648.0},
        {u"-2147483647 - 1 - 1", TYPE::INT, 2147483647},
        {u"(-2147483647 - 1) / -1", TYPE::INT, -2147483648.0},
        {u"1.0 / 0", TYPE::FLOAT, INFINITY},
        {u"2 < 2.5", TYPE::INT, 1},
        {u"3 == 3.0", TYPE::INT, 1},
        {u"0.0 || 5", TYPE::INT, 1},
        {u"0 || 5", TYPE::INT, 5},
        {u"1 && 0.5", TYPE::FLOAT, 0.5},
        {u"0 && 5", TYPE::INT, 0},
        {u"6 & 3 | 8", TYPE::INT, 10},
        {u"!0", TYPE::INT, 1},
        {u"int 2.75", TYPE::INT, 2},
        {u"int -2.75", TYPE::INT, -2},
        {u"float 3", TYPE::FLOAT, 3},
        {u"exit 5;", TYPE::INT, 5},
        {u"exit 0.75;", TYPE::FLOAT, 0.75},
        {u"if 0.0 { exit 1; } exit 2;", TYPE::INT, 1},
        {u"if 0 { exit 1; } exit 2;", TYPE::INT, 2},
        {u"min(3, 1.5, 2)", TYPE::FLOAT, 1.5},
        {u"min()", TYPE::FLOAT, 0},
    };
    for (const Value& c : cases) {
        SCOPED_TRACE(engine::ToUtf8(c.text));
        const ExecuteCode& machine = Run(c.text);
        EXPECT_TRUE(machine.m_end_flag);
        ASSERT_TRUE(machine.retval_ok());
        EXPECT_EQ(machine.m_ret_val.type, c.type);
        // Both sides are compared as floats, so 2147483647 is rounded to 2147483648 on each; the
        // type is checked separately above.
        EXPECT_EQ(machine.get_retf(), static_cast<float>(c.value));
    }
    EXPECT_TRUE(BattleDebug::TakeErrors().empty());

    // A NaN compares unequal to everything, and reads as 0 as an integer.
    EXPECT_EQ(Run(u"(0.0 / 0) == (0.0 / 0)").get_reti(), 0);
    EXPECT_EQ(Run(u"(0.0 / 0) != 1").get_reti(), 1);
    EXPECT_EQ(Run(u"int (0.0 / 0)").get_reti(), 0);
    EXPECT_EQ(Run(u"exit 0.75;").get_reti(), 0);
    // Infinity does not fit an int and is held at the largest value.
    EXPECT_EQ(Run(u"int (1.0 / 0)").get_reti(), 2147483647);
}

TEST_F(ActionScript, MachineRunErrorsStopTheRun) {
    struct Case {
        std::u16string_view text;
        std::string error;
    };
    const Case cases[] = {
        {u"5 % 0; exit 1;", "RUNTIME ERROR: Modulo by 0"},
        {u"!0.5; exit 1;", "RUNTIME ERROR: 整数でないオペランド"},
        {u"3 & 1.0; exit 1;", "RUNTIME ERROR: operand is not integer"},
        {u"5 % 2.0; exit 1;", "RUNTIME ERROR: operand is not integer"},
        {u"\\\"a\" + 1; exit 1;", "RUNTIME ERROR: operand is not number"},
        {u"-\\\"a\"; exit 1;", "RUNTIME ERROR: operand is not number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::ToUtf8(c.text));
        const ExecuteCode& machine = Run(c.text);
        EXPECT_FALSE(machine.m_end_flag);
        // Every text goes on with "exit 1;", so a result of 1 would mean that the run had
        // continued past the error.
        EXPECT_NE(machine.get_reti(), 1);
        EXPECT_THAT(BattleDebug::TakeErrors(), ElementsAre(c.error));
    }

    // The 65th value overflows a run's stack.
    std::u16string args = u"1";
    // The loop adds 64 arguments to the first, making 65. All are pushed before the call, so the
    // last push fails and min is never reached.
    for (int i = 1; i < 65; ++i) args += u", 1";
    Run(u"min(" + args + u")");
    EXPECT_THAT(BattleDebug::TakeErrors(), ElementsAre("RUNTIME ERROR: stack overflow"));
    // A call without arguments on a full stack has no slot for its value.
    Run(u"min(" + args.substr(0, args.size() - 3) + u", tHP())");
    EXPECT_THAT(BattleDebug::TakeErrors(), ElementsAre("RUNTIME ERROR: stack overflow"));
}

TEST_F(ActionScript, CallsLeaveOneValueAndUnboundIdsGiveZero) {
    // A bound function's result takes the place of its arguments.
    EXPECT_EQ(Run(u"min(4, 5) + 1").get_retf(), 5.0f);
    // Without a context the battle functions give nothing: the first argument stays as the call's value, and a call
    // without arguments leaves the fresh stack's INT 0.
    EXPECT_EQ(Run(u"ダメージ修正(7)").get_reti(), 7);
    EXPECT_EQ(Run(u"tHP()").get_reti(), 0);
    EXPECT_EQ(Run(u"確率()").get_reti(), 0);

    // A machine of its own, apart from the shared ones, so no function table has been bound to it.
    // The unbound call counts as 0, and 1 + 0 gives 1.
    ExecuteCode machine;  // no table: every call is unbound
    std::vector<STACKDATA> stack(8);
    const Compiled compiled(u"1 + tHP()");
    machine.load(compiled.bytes, stack);
    EXPECT_TRUE(machine.run(nullptr));
    EXPECT_EQ(machine.get_reti(), 1);
    // The result has moved from the stack to the return value, so the stack is empty again.
    EXPECT_EQ(machine.m_stack.m_sp, 0);

    // A function that leaves the stack unbalanced is logged, and the run goes on.
    static const EXT_CALL_INFO unbalanced[] = {{EXC_GET_tHP, [](EXT_CALL_ARG& arg) { return arg.pstack->pop(), 0; }}};
    machine.SetExtCallInfoTable(unbalanced);
    machine.load(compiled.bytes, stack);
    EXPECT_TRUE(machine.run(nullptr));
    EXPECT_THAT(BattleDebug::TakeErrors(), ElementsAre("stack pointer error callno=EXC_GET_tHP!!!\n"));
}

TEST_F(ActionScript, ProgramsWithoutAValueGiveNothing) {
    // The semicolon pops the 1, so the program ends properly but without a result. The readers
    // then give 0, and only retval_ok tells this apart from a real 0.
    const ExecuteCode& machine = Run(u"1;");
    EXPECT_TRUE(machine.m_end_flag);
    EXPECT_FALSE(machine.retval_ok());
    EXPECT_EQ(machine.get_reti(), 0);
    EXPECT_EQ(machine.get_retf(), 0.0f);
    EXPECT_FALSE(btl_actspt::bactRetValOK());
}

TEST_F(ActionScript, NestedRunsTakeTheNextMachine) {
    // A script run inside "min" by a bound table of our own: each level runs the same program again.
    static Compiled inner(u"min(9)");
    static int depth = 0;
    static std::vector<int> seen;
    static std::array<EXT_CALL_INFO, 2> table = {
        EXT_CALL_INFO{EXC_MIN,
                      [](EXT_CALL_ARG& arg) {
                          seen.push_back(btl_actspt::state().reflexive_cnt);
                          // The first four calls run at levels 0 to 3 and raise depth to 4. The
                          // fourth still asks for another run, which is refused and logged because
                          // no machine is left. Every level returns after that, so each one stores
                          // the final depth of 4.
                          if (++depth <= 4) btl_actspt::bactRunScript(arg.param, inner.bytes);
                          arg.pstack->ret_int(depth);
                          return 0;
                      }},
        EXT_CALL_INFO{},
    };
    // Nested runs use different machines, so each needs this table. The constructor of the next
    // fixture binds the usual one again.
    for (ExecuteCode& machine : btl_actspt::state().ExeCode) machine.SetExtCallInfoTable(table);
    btl_actspt::state().reflexive_cnt = -1;

    btl_actspt::bactRunScript(nullptr, inner.bytes);
    EXPECT_THAT(seen, ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(BattleDebug::TakeErrors(), ElementsAre("再帰呼び出しエラー\n"));
    // Every level has stepped back to -1, the value for no run in progress, and the result is that
    // of the outermost machine, number 0.
    EXPECT_EQ(btl_actspt::state().reflexive_cnt, -1);
    EXPECT_EQ(btl_actspt::state().ret_execode_id, 0);
    EXPECT_EQ(btl_actspt::bactGetRetInt(), 4);

    // A null program runs nothing and keeps the last result readable.
    btl_actspt::bactRunScript(nullptr, BytePtr());
    EXPECT_EQ(btl_actspt::bactGetRetInt(), 4);
}

TEST_F(ActionScript, ReadersBeforeAnyRun) {
    // Earlier tests in the same process may have left results in the shared state, so the readers
    // must start from nothing once the table is bound.
    btl_actspt::bactSetExtCallInfoTable();
    EXPECT_FALSE(btl_actspt::bactRetValOK());
    EXPECT_EQ(btl_actspt::bactGetRetFloat(), 0.0f);
    EXPECT_EQ(btl_actspt::bactGetRetInt(), 0);
}

TEST_F(ActionScript, TextArgumentsOfTheFunctions) {
    // A text that matches no name gives 0 in each of the lookups tried with one, so 0 stands for
    // no match.
    EXPECT_EQ(btl_actspt::s_GetMagicSort(u"ソフン"), 13);
    EXPECT_EQ(btl_actspt::s_GetMagicSort(u"nothing"), 0);
    EXPECT_EQ(btl_actspt::s_GetMagicType(u"P"), 15);
    EXPECT_EQ(btl_actspt::s_GetMagicType(u"Q"), 0);
    EXPECT_EQ(btl_actspt::s_GetActEffectFlag(u"たたき系"), 1);
    EXPECT_EQ(btl_actspt::s_GetActEffectFlag(u"マジミラー有効"), 4096);
    EXPECT_EQ(btl_actspt::s_GetSubEffect(u"首輪"), 9);
    EXPECT_EQ(btl_actspt::s_GetSubEffect(u"?"), 0);
    // The name at index 46 is the function called by number 47, so its number is one above its
    // index. The list closes with an empty name.
    EXPECT_EQ(btl_actspt::call_name()[46].m_name, u"確率");
    EXPECT_TRUE(btl_actspt::call_name().back().m_name.empty());
}

}  // namespace
}  // namespace kx::test
