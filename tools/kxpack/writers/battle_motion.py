"""How combatants act in battle: motion-instruction blocks ("def_motinfo.bin", "motinfo.bin" and the party files) and
the motion parameter table "btl_motion_8.bin". See docs/formats/motion-instructions.md and
docs/formats/motion-parameters.md."""

import re
import struct
from functools import cache

from .. import writer
from ..inputs import PROJECT
from .battle_names import ACTIONS, SPECIAL_ACTIONS

# The play-sequence ids that instruction codes name, as the game declares them.
_CODES_FILE = PROJECT / "src" / "battle" / "playseq" / "btl_playseq_func.hpp"
_LAST_CODE = 178  # a code above has no handler
_INT32 = (-(2**31), 2**31 - 1)
_INT16_MAX = 2**15 - 1
_ARGS_PER_TYPE = 8  # the player reads at most 8 arguments of each type
_INT, _FLOAT, _TEXT = 0, 1, 2
_TYPE_NAMES = ("int", "float", "text")
_REFLECTED = 3000  # added to a reflected spell's action id

_NAME_LEN = 16
_FILE_TYPE = b"KXBTLMOTION"
_HEADER = struct.Struct("<16s8i")
_RECORD = struct.Struct("<iifi2fiffifihBBB11si")
_ATTACK = struct.Struct("<4iif7fi8f")
_ESCAPES = {"normal": 0, "turn": 1, "flee_turn": 2, "flee_loop": 3}
_UNIT_FLAGS = {"center": 1, "metal": 2, "no_impact_turn": 4, "clip_off": 8, "reset_put": 16}
_ATTACK_FLAGS = {
    "attack_interpolated": 1,
    "attack_loop": 2,
    "approach_interpolated": 4,
    "approach_loop": 8,
    "back_interpolated": 16,
    "back_loop": 32,
    "turn_on_back": 64,
}


@cache
def _codes():
    if not _CODES_FILE.exists():
        return {}
    rows = re.findall(r"^\s*((?:BPS|BTL)_\w+) = (\d+),", _CODES_FILE.read_text("utf-8"), re.MULTILINE)
    return {name: int(value) for name, value in rows}


def _code(node):
    if isinstance(node.value, int):
        return node.int(0, _LAST_CODE)
    name = node.str()
    if name not in _codes():
        node.fail(f"no play step is called '{name}'")
    return node.wrap(_codes()[name]).int(0, _LAST_CODE)


def action_id(node):
    """An action by its number or its name; a name may end in "+REFLECT" for the reflected form of a spell."""
    if isinstance(node.value, int):
        return node.int(*_INT32)
    name, reflected = node.str(), 0
    if name.endswith("+REFLECT"):
        name, reflected = name[: -len("+REFLECT")], _REFLECTED
    if name in ACTIONS:
        return ACTIONS.index(name) + reflected
    if name in SPECIAL_ACTIONS:
        return 2001 + SPECIAL_ACTIONS.index(name) + reflected
    node.fail(f"no action is called '{name}'")


def _argument(node):
    """The record of one argument: type, a zero byte, the record's size, then its bytes."""
    value = node.value
    if isinstance(value, bool):
        node.fail("a truth value is no argument: write 0 or 1")
    if isinstance(value, int):
        kind, data = _INT, struct.pack("<i", node.int(*_INT32))
    elif isinstance(value, float):
        kind, data = _FLOAT, struct.pack("<f", node.float())
    else:
        kind, data = _TEXT, node.encode("cp932") + b"\0"
    size = 4 + len(data)
    if size > _INT16_MAX:
        node.fail(f"the argument takes {size} bytes; a record holds at most {_INT16_MAX}")
    return kind, struct.pack("<BBh", kind, 0, size) + data


def _instruction(node):
    """One code: [name or number, arguments...]."""
    items = node.list(least=1)
    args = [_argument(item) for item in items[1:]]
    for kind in (_INT, _FLOAT, _TEXT):
        if sum(1 for k, _ in args if k == kind) > _ARGS_PER_TYPE:
            node.fail(f"more than {_ARGS_PER_TYPE} {_TYPE_NAMES[kind]} arguments: the play step reads only 8")
    return struct.pack("<ihh", _code(items[0]), 0, len(args)) + b"".join(data for _, data in args)


def _command(node):
    node.only("action", "codes")
    codes = node["codes"].list(least=1, most=_INT16_MAX)
    body = b"".join(_instruction(code) for code in codes)
    return struct.pack("<ihh", action_id(node["action"]), 0, len(codes)) + body


def motion_block(node):
    """A block: the unit it is for, then its commands in order (the first of an action is the one played)."""
    node.only("unit", "commands")
    commands = node["commands"].list(most=_INT16_MAX)
    seen = {}
    for command in commands:
        action = action_id(command["action"])
        if action in seen:
            command.fail(f"action {action} has a command already, at line {seen[action]}: only the first is played")
        seen[action] = command.line
    head = struct.pack("<ihh", node["unit"].int(*_INT32), 0, len(commands))
    return head + b"".join(_command(command) for command in commands)


@writer("motion_instructions")
def write_motion_instructions(node, ctx):
    return motion_block(node)


def _name_index(node, names):
    name = node.str()
    if name not in names:
        node.fail(f"'{name}' is not in the table's names")
    return names.index(name)


def _flags(node, table):
    bits = 0
    for item in node.list():
        bits |= item.choice(table)
    return bits


def _attack(node, names):
    node.only("type", "attack", "approach", "back", "flags", "distance", "frames", "hits", "impacts")
    frames = [item.float() for item in node["frames"].list(7, 7)]
    impacts = [item.float() for item in node.get("impacts", node.wrap([])).list(most=8)]
    return _ATTACK.pack(
        node.get("type", node.wrap(0)).int(*_INT32),
        _name_index(node["attack"], names),
        _name_index(node.get("approach", node["attack"]), names),
        _name_index(node.get("back", node["attack"]), names),
        _flags(node.get("flags", node.wrap([])), _ATTACK_FLAGS),
        node.get("distance", node.wrap(0.0)).float(),
        *frames,
        node.get("hits", node.wrap(len(impacts))).int(0, 8),
        *(impacts + [0.0] * (8 - len(impacts))),
    )


def _record(node, names):
    keys = ("unit", "dead_effect", "dead_scale", "escape", "escape_frames", "flags", "dead_quake", "spell_timing")
    node.only(*keys, "normal_attack", "dead_camera", "dead_camera_type", "boss", "finish_se", "attacks")
    quake = node.get("dead_quake", node.wrap({}))
    quake.only("timing", "amplitude", "frames")
    attacks = node.get("attacks", node.wrap([])).list()
    head = _RECORD.pack(
        node["unit"].int(*_INT32),
        1 if node.get("dead_effect", node.wrap(False)).bool() else 0,
        node.get("dead_scale", node.wrap(1.0)).float(),
        node.get("escape", node.wrap("normal")).choice(_ESCAPES),
        *node.get("escape_frames", node.wrap([0, 0])).vector(2),
        _flags(node.get("flags", node.wrap([])), _UNIT_FLAGS),
        quake.get("timing", node.wrap(0.0)).float(),
        quake.get("amplitude", node.wrap(0.0)).float(),
        quake.get("frames", node.wrap(0)).int(*_INT32),
        node.get("spell_timing", node.wrap(0.5)).float(0.0, 1.0),
        action_id(node.get("normal_attack", node.wrap("ATTACK"))),
        node.get("dead_camera", node.wrap(0)).int(-(2**15), _INT16_MAX),
        node.get("dead_camera_type", node.wrap(0)).int(0, 255),
        1 if node.get("boss", node.wrap(False)).bool() else 0,
        node.get("finish_se", node.wrap(0)).int(0, 255),
        bytes(11),
        len(attacks),
    )
    return head + b"".join(_attack(attack, names) for attack in attacks)


@writer("motion_parameters")
def write_motion_parameters(node, ctx):
    """The head, one offset per record, the names, then the records."""
    node.only("names", "units")
    names = []
    for item in node["names"].list(least=1):
        data = item.encode("cp932")
        if len(data) >= _NAME_LEN:
            item.fail(f"the name takes {len(data)} bytes; a name holds at most {_NAME_LEN - 1}")
        if item.str() in names:
            item.fail(f"'{item.str()}' is named twice")
        names.append(item.str())
    units = node["units"].list(least=1)
    seen = {}
    for unit in units:
        number = unit["unit"].int(*_INT32)
        if number in seen:
            unit.fail(f"unit {number} has a record already, at line {seen[number]}: only the first is read")
        seen[number] = unit.line
    records = [_record(unit, names) for unit in units]
    offsets_at = _HEADER.size
    names_at = offsets_at + 4 * len(records)
    data_at = names_at + _NAME_LEN * len(names)
    offsets, at = [], data_at
    for record in records:
        offsets.append(at)
        at += len(record)
    name_table = b"".join(name.encode("cp932").ljust(_NAME_LEN, b"\0") for name in names)
    header = _HEADER.pack(_FILE_TYPE, len(records), offsets_at, len(names), names_at, len(records), data_at, 0, 0)
    return header + struct.pack(f"<{len(offsets)}i", *offsets) + name_table + b"".join(records)
