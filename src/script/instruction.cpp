/*
 * Turns opcodes and token numbers into readable names by their place in a list.
 */
#include "script/instruction.hpp"

namespace kx {
namespace {

std::string NameOf(std::string_view names, int value) {
    // Places count from 0, so a name's position must equal its enum value: 14 gives "_CMP", and
    // token 40 gives "EQEQ". A number outside the list, such as 99, comes back as "99".
    const auto list = engine::Split(names, ' ');
    return engine::HasIndex(list, value) ? std::string(list[value]) : std::to_string(value);
}

}  // namespace

std::string ToString(SCRIPTFUNC_TYPE code) {
    return NameOf(
        "_END _LOAD _ADDR _PUSH _POP _ASGN _ADD _SUB _MUL _DIV _MOD _INVT _ITOF _FTOI _CMP _RET _JMP _FJMP _TJMP _CALL "
        "_PRNT _EXT _LABEL _SUSPEND _AND_ _OR _NOT _EXIT _SKIP_POINT _SIN _COS",
        static_cast<int>(code));
}

std::string ToString(SCRIPTPUSH_TYPE token) {
    // Names that no instruction carries are listed too, since leaving one out would shift all
    // after it.
    return NameOf(
        "IDENT CONST CONSTF STRING LOCALVAR FUNC DEF PROGRAM BEGIN END EXT SUSPEND VAR FVAR IF THEN ELSE WHILE DO "
        "BREAK CONTINUE PRINT RETURN FLOAT INT PLUS MINUS STAR SLASH PERC LPAR RPAR LBRACK RBRACK COMMA SEMICOLON "
        "EQUAL AND ANDAND OROR EQEQ NOTEQ LT LE GT GE NOT OR DOLLAR CONST_EXPR PLUSEQ MINUSEQ STAREQ SLASHEQ EXIT "
        "SKIP_POINT SIN COS LBRACE RBRACE GLOBALVAR LEX_EOF",
        static_cast<int>(token));
}

}  // namespace kx
