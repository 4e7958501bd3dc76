#include "script/script_cmd.hpp"

#include "script/byte_script_stream.hpp"
#include "script/script_assert_exception.hpp"

namespace kx {
namespace {

using enum SCRIPTFUNC_TYPE;

constexpr int kUnusedHeaderWords = 9;
// Far deeper than any script may call, and shallow enough for the machine's own stack.
constexpr int kDeepestCallChain = 2048;
// Functions may share code and pushes may share a string, so a small file could otherwise load to gigabytes.
constexpr int64_t kLoadedBytesPerFileByte = 64;

/// A file offset that an instruction names, and the index of that instruction.
struct CONV_ADDR2IDX {
    int64_t addr;
    int index;
};

class Loader {
public:
    explicit Loader(std::span<const uint8_t> bytes)
        : m_stream(bytes), m_bytesLeft(kLoadedBytesPerFileByte * engine::Count(bytes)) {}

    SCRIPTCMD DataConv() {
        RS_PROG_HEADER& head = m_script.head;
        m_stream.ReadInt();
        const int mainRecord = m_stream.ReadInt();
        for (int* field : {&head.prog_top, &head.prog_table, &head.prog_num, &head.mes_adr, &head.gvar_num}) {
            *field = m_stream.ReadInt();
        }
        for (int i = 0; i < kUnusedHeaderWords; ++i) m_stream.ReadInt();
        if (head.prog_num < 0) ScriptFail("Invalid Script Header !!");

        head.mainfunc_off = ReadyFuncdata(mainRecord, 0);
        m_stream.SetPos(head.prog_table);
        for (int i = 0; i < head.prog_num; ++i) {
            const int number = m_stream.ReadInt();
            const int record = m_stream.ReadInt();
            const int next = m_stream.GetPos();
            m_script.table.push_back({number, ReadyFuncdata(record, 0)});
            m_stream.SetPos(next);
        }
        return std::move(m_script);
    }

private:
    /// A relative offset may reach before the program area; where it lands is checked when it is read.
    int64_t Absolute(int relative) const { return int64_t{m_script.head.prog_top} + relative; }

    void Spend(size_t bytes) {
        m_bytesLeft -= static_cast<int64_t>(bytes);
        if (m_bytesLeft < 0) ScriptFail("Script Too Large !!");
    }

    /// The index of the function whose record lies at `record`, loading it and its callees when it is new.
    int ReadyFuncdata(int64_t record, int depth) {
        const auto [known, isNew] = m_functions.try_emplace(record, engine::Count(m_script.func));
        if (!isNew) return known->second;
        if (depth > kDeepestCallChain) ScriptFail("Script Calls Too Deep !!");

        m_stream.SetPos(record);
        FUNCDATA function{.code = engine::Count(m_script.code)};
        const int codeOffset = m_stream.ReadInt();
        m_stream.ReadInt();
        function.framesize = m_stream.ReadInt();
        function.narg = m_stream.ReadInt();
        for (int& type : function.argtype) type = m_stream.ReadInt();
        if (function.narg < 0 || function.narg > function.framesize) ScriptFail("Invalid Function Frame !!");
        m_script.func.push_back(function);

        for (const CONV_ADDR2IDX& call : ReadyCode(Absolute(codeOffset))) {
            const int callee = ReadyFuncdata(call.addr, depth + 1);
            m_script.code[call.index].b = callee;
        }
        return known->second;
    }

    /// Appends one function's instructions, and returns the calls among them.
    std::vector<CONV_ADDR2IDX> ReadyCode(int64_t start) {
        std::vector<CONV_ADDR2IDX> calls, jumps;
        std::map<int64_t, int> labels;
        m_stream.SetPos(start);
        do {
            const int position = m_stream.GetPos();
            const int index = engine::Count(m_script.code);
            VMCODE_T& instruction = ReadInstruction();
            switch (instruction.code) {
                case _PUSH:
                    if (SCRIPTPUSH_TYPE{instruction.a} == SCRIPTPUSH_TYPE::STRING) {
                        instruction.b = ReadString(Absolute(instruction.b));
                    }
                    break;
                case _JMP:
                case _FJMP:
                case _TJMP: jumps.push_back({int64_t{m_script.head.prog_top} + instruction.a, index}); break;
                case _CALL: calls.push_back({Absolute(instruction.b), index}); break;
                case _LABEL: labels[position] = index; break;
                default: break;
            }
        } while (m_script.code.back().code != _END);

        for (const CONV_ADDR2IDX& jump : jumps) {
            const auto label = labels.find(jump.addr);
            if (label == labels.end()) ScriptFail("Jump Label Not Found !!");
            m_script.code[jump.index].a = label->second;
        }
        return calls;
    }

    VMCODE_T& ReadInstruction() {
        Spend(sizeof(VMCODE_T));
        const SCRIPTFUNC_TYPE code{m_stream.ReadInt()};
        const int a = m_stream.ReadInt();
        const int b = m_stream.ReadInt();
        return m_script.code.emplace_back(code, a, b);
    }

    int ReadString(int64_t position) {
        ByteScriptStream text = m_stream;
        text.SetPos(position);
        Spend(text.GetStringLength());
        m_script.str.push_back(text.ReadStringSJIS());
        return engine::Count(m_script.str) - 1;
    }

    ByteScriptStream m_stream;
    int64_t m_bytesLeft;
    SCRIPTCMD m_script;
    std::map<int64_t, int> m_functions;  // record offset to function index
};

}  // namespace

void ScriptCmd::Initial(std::span<const uint8_t> bytes) { mCmd = Loader(bytes).DataConv(); }

}  // namespace kx
