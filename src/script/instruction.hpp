#pragma once

#include <string>

namespace kx {

/// The opcodes. Of two operands the left was pushed first. Any other number executes as nothing.
enum class SCRIPTFUNC_TYPE : int {
    _END,   // closes a function's code; executes as nothing
    _LOAD,  // pushes a variable: a is its offset, b its SCRIPTVAR_TYPE
    _ADDR,  // pushes a reference to one
    _PUSH,  // pushes b as a CONST, CONSTF or STRING (a)
    _POP,
    _ASGN,  // stores the value on top through the reference below it, and leaves the value
    _ADD,
    _SUB,
    _MUL,
    _DIV,
    _MOD,
    _INVT,  // negates
    _ITOF,
    _FTOI,
    _CMP,  // a is EQEQ to GE
    _RET,
    _JMP,   // to instruction a
    _FJMP,  // pops and jumps if false; with b set, a jump leaves the truth value
    _TJMP,
    _CALL,  // function b
    _PRNT,  // logs and drops a values
    _EXT,   // runs a command on a values, of which the first is its code
    _LABEL,
    _SUSPEND,
    _AND_,  // bitwise
    _OR,
    _NOT,  // logical
    _EXIT,
    _SKIP_POINT,
    _SIN,
    _COS,
};

/// How `_LOAD` and `_ADDR` find a variable. Arrays and references pop an index; the float kinds make `_LOAD` re-tag it.
enum class SCRIPTVAR_TYPE : int {
    VARTYPE_VAR = 1,
    VARTYPE_ARRAY = 2,
    VARTYPE_REFER = 4,
    VARTYPE_FVAR = 8,
    VARTYPE_FARRAY = 16,
    VARTYPE_FREFER = 32,
    VARTYPE_GVAR = 64,
    VARTYPE_GFVAR = 512,
    VARTYPE_END = 513,
};

/// The values of the format's token numbering that instructions carry.
enum class SCRIPTPUSH_TYPE : int { CONST = 1, CONSTF, STRING, EQEQ = 40, NOTEQ, LT, LE, GT, GE };

struct VMCODE_T {
    SCRIPTFUNC_TYPE code;
    int a;
    int b;
};

/// The name, or the number where there is none.
std::string ToString(SCRIPTFUNC_TYPE code);
std::string ToString(SCRIPTPUSH_TYPE token);

}  // namespace kx
