#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "port/byte_ptr.hpp"

namespace kx {

/// The lexical tokens of the action-script language. Text produces only some of them; the others name forms the
/// language never had a rule for.
enum class TOKEN : uint16_t {
    IDENT,
    CONST,
    CONSTF,
    STRING,
    LOCALVAR,
    FUNC,
    DEF,
    PROGRAM,
    BEGIN,
    END,  // a closing brace
    EXT,
    SUSPEND,
    VAR,
    FVAR,
    IF,
    THEN,
    ELSE,
    WHILE,
    DO,
    BREAK,
    CONTINUE,
    PRINT,
    RETURN,
    FLOAT,
    INT,
    PLUS,
    MINUS,
    STAR,
    SLASH,
    PERC,
    LPAR,
    RPAR,
    LBRACK,
    RBRACK,
    COMMA,
    SEMICOLON,
    EQUAL,
    AND,
    ANDAND,
    OROR,
    EQEQ,
    NOTEQ,
    LT,
    LE,
    GT,
    GE,
    NOT,
    OR,
    DOLLAR,
    CONST_EXPR,
    PLUSEQ,
    MINUSEQ,
    STAREQ,
    SLASHEQ,
    EXIT,
    SKIP_POINT,
    SIN,
    COS,
    LBRACE,
    RBRACE,
    GLOBALVAR,
    EXT_CALL,  // the name of a battle function
    LEX_EOF,
};
inline constexpr int kTokenCount = 63;
/// The enumerator's name, for error texts.
std::string_view TokenName(TOKEN token);

/// The operations of the script machine.
enum class CODE : uint16_t {
    _END,
    _LOAD,
    _ADDR,
    _PUSH,
    _POP,
    _ASGN,
    _ADD,
    _SUB,
    _MUL,
    _DIV,
    _MOD,
    _INVT,
    _ITOF,
    _FTOI,
    _CMP,
    _RET,
    _JMP,
    _FJMP,
    _TJMP,
    _CALL,
    _PRNT,
    _EXT,
    _LABEL,
    _SUSPEND,
    _AND_,
    _OR,
    _NOT,
    _EXIT,
    _SKIP_POINT,
    _SIN,
    _COS,
    _EXT_CALL,
};
inline constexpr int kCodeCount = 32;

/// One instruction. `a` is the kind of a pushed constant, the test of a comparison, the label of a jump or label, or
/// the argument count of a call; `b_i` an integer constant, the keep flag of a conditional jump or a function id.
struct vmcode_t {
    CODE code = CODE::_END;
    uint16_t a = 0;
    int32_t b_i = 0;
    float b_f = 0.0f;
    std::string b_s;

    void Initialize() { *this = {}; }
    bool IsFinishCode() const { return code == CODE::_END; }
    /// The integer operand: a pushed float cut toward zero, a pushed string 1 unless it is empty, else `b_i`.
    int GetB() const;

    /// Bytes of the stored form.
    int StoredSize() const;
    /// Appends the stored form at the cursor, which moves past it.
    void Store(BytePtr& cursor) const;
    /// Reads one instruction at the cursor, which moves past it. False, and the cursor where it was, when the bytes
    /// there do not hold a whole instruction.
    bool Load(BytePtr& cursor);
};

}  // namespace kx
