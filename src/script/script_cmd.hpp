#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "script/instruction.hpp"

namespace kx {

struct RS_PROG_HEADER {
    int mainfunc_off = 0;  // the index of the main function, which is loaded first
    int prog_top = 0;
    int prog_table = 0;
    int prog_num = 0;
    int mes_adr = 0;
    int gvar_num = 0;
};

struct RS_PROG_TABLE {
    int prog_no;
    int mainfunc_off;  // an index into the functions
};

struct FUNCDATA {
    int code = 0;       // the index of the first instruction
    int framesize = 0;  // arguments included
    int narg = 0;
    std::array<int, 10> argtype{};
};

/// A loaded script. Every jump, call and string operand is a valid index into these arrays.
struct SCRIPTCMD {
    RS_PROG_HEADER head;
    std::vector<RS_PROG_TABLE> table;
    std::vector<FUNCDATA> func;
    std::vector<VMCODE_T> code;
    std::vector<std::string> str;
};

/// Loads a compiled script (docs/formats/compiled-script.md).
class ScriptCmd {
public:
    /// Throws ScriptAssertException for a damaged file, and then keeps what it held.
    void Initial(std::span<const uint8_t> bytes);
    void Dispose() {}

    RS_PROG_HEADER mHead() const { return mCmd.head; }
    const std::vector<RS_PROG_TABLE>& mTable() const { return mCmd.table; }
    const std::vector<FUNCDATA>& mFunc() const { return mCmd.func; }
    const std::vector<VMCODE_T>& mCode() const { return mCmd.code; }
    const std::vector<std::string>& mStr() const { return mCmd.str; }

    static float PtrCast2Float(int bits) { return std::bit_cast<float>(bits); }
    static int PtrCast2Int(float value) { return std::bit_cast<int>(value); }

    /// Writes a Shift-JIS listing, meant for a spreadsheet. Throws when the file cannot be written.
    void DebugPrint(const std::string& fileName) const;
    /// A guess at the code of the command that the `_EXT` at `index` calls, or -1.
    int DebugPrint_ext(int index) const;

private:
    SCRIPTCMD mCmd;
};

}  // namespace kx
