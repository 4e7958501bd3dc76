#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "port/byte_ptr.hpp"

// The battle-motion instructions of one action, as the motion instruction files store them: a command of codes, each
// with its arguments, back to back and without padding. Loading reads within the bytes: a negative count reads none,
// a list that the bytes end in is cut there, and an argument longer than what is left keeps what is left.

namespace kx {

/// One argument: a type, and the data bytes of its own copy (none when it has no data).
struct BIC_ARG {
    uint8_t type = 0;
    uint8_t dummy = 0;
    /// The whole argument's size in bytes, its 4 header bytes included.
    int16_t offset = 0;
    BytePtr dat;
    bool loaded = false;

    static BIC_ARG Null() { return {}; }
    void Load(BytePtr& p);
    void Copy(const BIC_ARG& source) { *this = source; }
    bool isNull() const { return !loaded; }
};

/// One instruction code with its arguments and a cursor over them.
struct BIC_CODE {
    int32_t code = 0;
    int16_t offset = 0;  // kept, not used for reading
    int16_t arg_num = 0;
    /// None in the empty code.
    std::optional<std::vector<BIC_ARG>> arg;
    int32_t arg_cnt = 0;

    static BIC_CODE Null() { return {}; }
    void Load(BytePtr& p);
    /// The argument at the cursor; the empty one past the last.
    const BIC_ARG& GetArg() const;
    void NextArg() { ++arg_cnt; }
    void ResetArgCnt() { arg_cnt = 0; }
    void Clear() { *this = {}; }
    /// Copies of the arguments share their data bytes with the source's.
    void Copy(const BIC_CODE& source) { *this = source; }
    bool isNull() const { return !arg; }
};

/// The instruction codes of one action, with a cursor over them. A play sequence keeps its own copy, so that several
/// can walk one action at once.
struct BIC_COMMAND {
    int32_t id = 0;      // an action
    int16_t offset = 0;  // kept, not used for reading
    int16_t code_num = 0;
    std::vector<BIC_CODE> code;
    int32_t code_cnt = 0;

    void Load(BytePtr& p);
    /// The code at the cursor, whose argument cursor the caller moves; past the last, an empty code of the
    /// command's own, emptied again at each call.
    BIC_CODE& GetCode();
    void NextCode() { ++code_cnt; }
    void ResetCodeCnt() { code_cnt = 0; }
    void Clear() { *this = {}; }
    void Copy(const BIC_COMMAND& source) { *this = source; }

private:
    BIC_CODE m_null;
};

}  // namespace kx
