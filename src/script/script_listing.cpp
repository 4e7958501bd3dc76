/*
 * Writes a loaded script as a tab-separated listing, in Shift-JIS, that a spreadsheet can open.
 * Listing builds the whole text in its constructor: header, strings, program table, functions and
 * then each instruction, with checks on jumps, calls and function ends. ScriptCmd::DebugPrint
 * encodes that text and writes it to a file, while DebugPrint_ext supplies the command number for
 * each external call.
 */
#include <fstream>

#include "port/debug.hpp"
#include "port/sjis2utf8.hpp"
#include "script/script_cmd.hpp"

namespace kx {
namespace {

using enum SCRIPTFUNC_TYPE;

/// The decoder run backwards; a character that it cannot give becomes a question mark.
std::string ToShiftJis(std::string_view utf8) {
    // Built anew on each call by decoding every candidate code, which is acceptable for a
    // debugging aid but slow for frequent use.
    std::map<char16_t, std::string> codes;
    const auto learn = [&](std::initializer_list<uint8_t> bytes) {
        // try_emplace keeps the first code learned for a character. Single bytes are therefore
        // preferred to pairs, and the lowest pair wins where several decode alike.
        codes.try_emplace(engine::ToUtf16(Sjis2Utf8::Conv(bytes)).front(), bytes.begin(), bytes.end());
    };
    for (uint8_t single = 0x20; single < 0xE0; ++single) learn({single});
    for (uint8_t lead = 0x81; lead < 0xFD; ++lead) {
        for (uint8_t trail = 0x40; trail < 0xFD; ++trail) learn({lead, trail});
    }
    std::string text;
    for (const char16_t character : engine::ToUtf16(utf8)) {
        const auto code = codes.find(character);
        // Control characters pass through unchanged, since the listing's columns and lines depend
        // on tabs and newlines.
        text += code != codes.end() ? code->second : std::string(1, character < 0x20 ? character : '?');
    }
    return text;
}

class Listing {
public:
    explicit Listing(const ScriptCmd& script) : m_script(script) {
        const RS_PROG_HEADER head = script.mHead();
        Line("off:{} top:{} tbl:{} num:{} adr:{} gvar:{}", head.mainfunc_off, head.prog_top, head.prog_table,
             head.prog_num, head.mes_adr, head.gvar_num);
        Line("----- string -----");
        for (int i = 0; const std::string& text : script.mStr()) Line("[{}]\t{}", i++, text);
        Line("----- table -----");
        for (int i = 0; const RS_PROG_TABLE& row : script.mTable()) {
            Line("[{}]\tno:{}\toff:{}", i++, row.prog_no, row.mainfunc_off);
        }
        Line("----- Func List -----");
        for (int i = 0; const FUNCDATA& function : script.mFunc()) {
            Line("[{}]\tcode:{}\tsize:{}\tnarg:{}", i++, function.code, function.framesize, function.narg);
        }
        Line("----- Func -----");
        for (int i = 0; i < engine::Count(script.mCode()); ++i) Instruction(i);
    }

    const std::string& text() const { return m_text; }

private:
    template <class... Args>
    void Line(fmt::format_string<Args...> format, Args&&... arguments) {
        m_text += fmt::format(format, std::forward<Args>(arguments)...) + '\n';
    }

    // A failed check is reported in both the log and the listing, and the listing goes on.
    void Check(bool sound, int index, std::string_view complaint) {
        if (sound) return;
        Debug::Log(complaint);
        Line("[{}]\t\t\t*{}", index, complaint);
    }

    void Instruction(int index) {
        const auto [code, a, b] = m_script.mCode()[index];
        const std::string start = fmt::format("[{}]\t{}", index, ToString(code));
        switch (code) {
            case _PUSH: Push(start, SCRIPTPUSH_TYPE{a}, b); break;
            case _JMP:
            case _FJMP:
            case _TJMP:
                Line("{}\t{}", start, a);
                Check(m_script.mCode()[a].code == _LABEL, index, "Jump Not Label !!");
                break;
            case _CALL:
                // The three tabs put the formula in column F, so COLUMN()-3 reads the function
                // number from column C of the same row.
                Line(
                    "{}\t{}\t\t\t{}", start, b,
                    R"(=VLOOKUP(CONCATENATE("----- tbl[",INDIRECT(ADDRESS(ROW(),COLUMN()-3)),"]"),B1:F65535,5,FALSE))");
                Check(engine::HasIndex(m_script.mFunc(), b), index, "Function Overflow Index !!");
                break;
            case _EXT:
                Line("{0}\t{1}\t{2}\t\t\t=CONCATENATE(\"{3} : \",VLOOKUP({3},env!A1:B65535,2))", start, a, b,
                     m_script.DebugPrint_ext(index));
                break;
            default: Line("{}\t{}\t{}", start, a, b); break;
        }
        // Functions must follow one another without gaps: after an _END at 41 the next must start
        // at 42. The heading for the next function is written either way.
        if (code == _END && m_nextFunction < engine::Count(m_script.mFunc())) {
            const int first = m_script.mFunc()[m_nextFunction].code;
            Check(first == index + 1, index, "Invalid Function End Pos !!");
            Line("----- tbl[{}]\tcode[{}]", m_nextFunction++, first);
        }
    }

    // A push of any other kind leaves no line in the listing.
    void Push(std::string_view start, SCRIPTPUSH_TYPE kind, int value) {
        switch (kind) {
            case SCRIPTPUSH_TYPE::CONST: Line("{}\tint\t{}", start, value); break;
            case SCRIPTPUSH_TYPE::CONSTF: Line("{}\tfloat\t{}", start, ScriptCmd::PtrCast2Float(value)); break;
            case SCRIPTPUSH_TYPE::STRING: Line("{}\tstr\t{}", start, m_script.mStr()[value]); break;
            default: break;
        }
    }

    const ScriptCmd& m_script;
    std::string m_text;
    // Starts at 1 because headings are written at the end of the function before, and function 0
    // has none before it.
    int m_nextFunction = 1;
};

}  // namespace

void ScriptCmd::DebugPrint(const std::string& fileName) const {
    std::ofstream file(fileName, std::ios::binary);
    // The flush forces the text out before the stream is tested, so a write that fails late, as on
    // a full disk, throws too.
    if (!(file << ToShiftJis(Listing(*this).text()) << std::flush)) throw engine::Error("cannot write " + fileName);
}

// Walks back from the call to the instruction that pushed the deepest of its `a` values, the
// command number. Operators that use up a value raise the count and loads and pushes lower it. For
// PUSH 7, PUSH 1, PUSH 2, ADD and a call with a = 2, the count goes 2, 3, 2, 1 and PUSH 7 answers
// 7.
int ScriptCmd::DebugPrint_ext(int index) const {
    int values = engine::At(mCmd.code, index).a;
    while (--index >= 0) {
        const VMCODE_T& instruction = mCmd.code[index];
        switch (instruction.code) {
            case _POP:
            case _ASGN:
            case _ADD:
            case _SUB:
            case _MUL:
            case _DIV:
            case _CMP:
            case _AND_:
            case _OR: ++values; break;
            case _LOAD:
            case _ADDR:
            case _PUSH:
            case _SIN:
            case _COS:
                // Only a constant push shows its number in the code; a loaded or computed one
                // gives -1. The walk follows the listing order and ignores jumps.
                if (values-- == 1) return instruction.code == _PUSH ? instruction.b : -1;
                break;
            default: break;
        }
    }
    return -1;
}

}  // namespace kx
