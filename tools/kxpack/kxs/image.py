"""The instruction set, and the layout of a compiled script (docs/formats/compiled-script.md)."""

import struct
from dataclasses import dataclass, field
from enum import IntEnum

Op = IntEnum(
    "Op",
    "END LOAD ADDR PUSH POP ASGN ADD SUB MUL DIV MOD INVT ITOF FTOI CMP RET JMP FJMP TJMP CALL PRNT EXT LABEL SUSPEND "
    "AND OR NOT EXIT SKIP_POINT SIN COS",
    start=0,
)
PUSH_KINDS = {int: 1, float: 2, bytes: 3}
COMPARISONS = {"==": 40, "!=": 41, "<": 42, "<=": 43, ">": 44, ">=": 45}

_HEADER = struct.Struct("<7i36x")
_TABLE_ENTRY = struct.Struct("<2i")
_FUNCTION_RECORD = struct.Struct("<i4x2i40x")
_INSTRUCTION = struct.Struct("<3i")


@dataclass(eq=False)
class Instruction:
    """An operand is an int, or what becomes one: a float, a string's bytes, a label instruction or a routine."""

    op: Op
    a: object = 0
    b: object = 0


@dataclass(eq=False)
class Routine:
    """The code of a function or program."""

    argument_count: int = 0
    frame_size: int = 0
    code: list = field(default_factory=list)
    peak: int = 0  # the most values that lie above the frame at once
    calls: list = field(default_factory=list)  # (callee, values above the frame below the callee's arguments)


def _reachable(roots):
    found = dict.fromkeys(roots)
    waiting = list(found)
    while waiting:
        for callee, _ in waiting.pop().calls:
            if callee not in found:
                found[callee] = None
                waiting.append(callee)
    return list(found)


def link(programs, global_count):
    """The bytes of a script whose `programs` map numbers to routines."""
    # The interpreter may run the main function without a frame, so it is always this one.
    main = Routine(code=[Instruction(Op.PUSH, PUSH_KINDS[int], 0), Instruction(Op.RET), Instruction(Op.END)])
    routines = _reachable([main, *programs.values()])
    code = [instruction for routine in routines for instruction in routine.code]
    texts = list(dict.fromkeys(i.b for i in code if isinstance(i.b, bytes)))

    offsets, end = {}, 0
    sizes = [(routine, _FUNCTION_RECORD.size) for routine in routines]
    sizes += [(instruction, _INSTRUCTION.size) for instruction in code]
    sizes += [(text, len(text) + 1) for text in texts]
    for item, size in sizes:
        offsets[item] = end
        end += size

    def operand(value):
        if isinstance(value, float):
            return struct.unpack("<i", struct.pack("<f", value))[0]
        return value if isinstance(value, int) else offsets[value]

    top = _HEADER.size + _TABLE_ENTRY.size * len(programs)
    return b"".join(
        [
            _HEADER.pack(0, top + offsets[main], top, _HEADER.size, len(programs), 0, global_count),
            *(_TABLE_ENTRY.pack(number, top + offsets[routine]) for number, routine in programs.items()),
            *(_FUNCTION_RECORD.pack(offsets[r.code[0]], r.frame_size, r.argument_count) for r in routines),
            *(_INSTRUCTION.pack(i.op, operand(i.a), operand(i.b)) for i in code),
            *(text + b"\0" for text in texts),
        ]
    )
