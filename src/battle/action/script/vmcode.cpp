/*
 * Converts script instructions between their structure in memory and a compact stored form, and
 * names tokens for error texts. Store and Load mirror each other and StoredSize gives the length
 * they agree on, so a change of layout must be made in all three. The operand's form depends on
 * the operation and the constant kind together, which two small predicates decide for every
 * method.
 */
#include "battle/action/script/vmcode.hpp"

#include <array>

#include "engine/core/numbers.hpp"

namespace kx {

namespace {

// Indexed by the value of TOKEN, so the order must match the enumeration exactly.
constexpr std::array<std::string_view, kTokenCount> kTokenNames = {
    "IDENT", "CONST",      "CONSTF",   "STRING", "LOCALVAR",   "FUNC",   "DEF",       "PROGRAM",  "BEGIN",
    "END",   "EXT",        "SUSPEND",  "VAR",    "FVAR",       "IF",     "THEN",      "ELSE",     "WHILE",
    "DO",    "BREAK",      "CONTINUE", "PRINT",  "RETURN",     "FLOAT",  "INT",       "PLUS",     "MINUS",
    "STAR",  "SLASH",      "PERC",     "LPAR",   "RPAR",       "LBRACK", "RBRACK",    "COMMA",    "SEMICOLON",
    "EQUAL", "AND",        "ANDAND",   "OROR",   "EQEQ",       "NOTEQ",  "LT",        "LE",       "GT",
    "GE",    "NOT",        "OR",       "DOLLAR", "CONST_EXPR", "PLUSEQ", "MINUSEQ",   "STAREQ",   "SLASHEQ",
    "EXIT",  "SKIP_POINT", "SIN",      "COS",    "LBRACE",     "RBRACE", "GLOBALVAR", "EXT_CALL", "LEX_EOF",
};

// The operation must be tested too, since `a` has other meanings elsewhere: a jump to label 2 has
// the same `a` as a pushed float.
bool PushesFloat(const vmcode_t& c) { return c.code == CODE::_PUSH && c.a == static_cast<uint16_t>(TOKEN::CONSTF); }
bool PushesString(const vmcode_t& c) { return c.code == CODE::_PUSH && c.a == static_cast<uint16_t>(TOKEN::STRING); }

}  // namespace

std::string_view TokenName(TOKEN token) {
    const auto index = static_cast<size_t>(token);
    return index < kTokenNames.size() ? kTokenNames[index] : "?";
}

int vmcode_t::GetB() const {
    if (PushesFloat(*this)) return engine::ToInt(b_f);
    if (PushesString(*this)) return b_s.empty() ? 0 : 1;
    return b_i;
}

// A string takes the two 16-bit fields, a 32-bit length, the text and a zero byte: "abc" needs 4 +
// 4 + 3 + 1 = 12. No padding follows, so the next instruction can start at an odd offset.
int vmcode_t::StoredSize() const { return PushesString(*this) ? 4 + 4 + static_cast<int>(b_s.size()) + 1 : 8; }

void vmcode_t::Store(BytePtr& cursor) const {
    cursor.Set<uint16_t>(static_cast<uint16_t>(code));
    cursor.Set<uint16_t>(a);
    if (PushesFloat(*this)) return cursor.Set<float>(b_f);
    if (!PushesString(*this)) return cursor.Set<int32_t>(b_i);
    // The stored length counts the closing zero, so even an empty string stores 1.
    cursor.Set<int32_t>(static_cast<int32_t>(b_s.size()) + 1);
    cursor.Write({reinterpret_cast<const uint8_t*>(b_s.data()), b_s.size()});
    cursor += static_cast<int>(b_s.size());
    cursor.Set<uint8_t>(0);
}

bool vmcode_t::Load(BytePtr& cursor) {
    // Works on a copy, so that a refusal halfway leaves the caller's cursor in place. The
    // instruction itself may already be changed by then.
    BytePtr at = cursor;
    if (!at.Has(8)) return false;
    // Clears the operands of an earlier instruction, as only one of the three is read below.
    Initialize();
    code = static_cast<CODE>(at.GetUInt16());
    a = at.GetUInt16();
    if (PushesFloat(*this)) {
        b_f = at.GetFloat();
    } else if (PushesString(*this)) {
        const int32_t length = at.GetInt32();
        // A length below 1 has no room for the closing zero. The text is taken without that zero,
        // but the cursor steps over it.
        if (length < 1 || !at.Has(length)) return false;
        const std::span<uint8_t> bytes = at.Span(length - 1);
        b_s.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        at += length;
    } else {
        b_i = at.GetInt32();
    }
    cursor = at;
    return true;
}

}  // namespace kx
