"""The battle's action data file, btl_action_def_18.bin. See docs/formats/action-data.md."""

import struct

from .. import writer
from .battle_names import ACTIONS, DAMAGES, EFFECTS, MAGIC_SORTS, MAGIC_TYPES, SPELL_DEFENCES, STATUSES
from .battle_names import SUBEFFECTS, SUBSTATUSES
from .pack import version_header

_HEADER = struct.Struct("<16s14i8x")
_ACTION = struct.Struct("<7B3BBBHBBBbBBB11xII8x4I6HBB2x")
_TABLE_SIZE = 160
_DAMAGE = struct.Struct("<9H")
_EFFECT = struct.Struct("<BB2x")
_SUBEFFECT = struct.Struct("<4B")
_STATUS = struct.Struct("<6B4H2x")
_SUBSTATUS = struct.Struct("<5Bx2H2x")

_DIRECTIONS = ("none", "me", "side", "enemy", "both")
_RANGES = ("none", "one", "group", "all", "group_omit_self", "all_omit_self")
_SELECTS = "none 1p_2t 1p_3t 1p_4t 1p_5t 1p_1a2t 1p_2a3t 1p_3a4t 1p_1a4t 2p_1t 1p_8t 1p_3a10t".split()
_DEFEATS = ("dead", "disappear", "runaway")
# A team technique is a move of the monster team together, which the battle hands out and narrates as the team's;
# a creature's own breath, blow or call is a skill.
_TYPES = {"none": -1, "null": 0, "spell": 1, "skill": 2, "item": 3, "team_technique": 4}
_RADIUS = {"field": 1, "battle": 2, "all": 3, "consume_on_field": 4, "consume_on_battle": 8}
_TENSION = ("damage", "rate", "off")
_TENSION_BITS = {"tension_off": 1, "damage_calc": 2}
_EFFECT_FLAGS = {
    name: 1 << bit
    for bit, name in enumerate(
        "KNOCK HUSH ODORIFUUJI BREATHWARD MIRAGE GUARD MIKAWASHI DUMMY_1 EMPOWR CRITICAL_HIT CONCENTRATED_ATTACK"
        " FIRE_SHIELD SPELLMIRROR CONFUSION TOKUSYU ICE_SHIELD PARAM_WISDOM PARAM_LUCK PARAM_CHARISMA WEAPON_A"
        " WEAPON_B WEAPON_C WEAPON_D WEAPON_E WEAPON_F WEAPON_G WEAPON_H WEAPON_I DMG_DIFFUSE ALL_OF_ROUND".split()
    )
}
_MISC_FLAGS = {
    name: 1 << bit
    for bit, name in enumerate(
        "AI DROP_ITEM TRIPLE_ACTION EFFECTIVE_DEAD MESSAGE_FOR_ALL_TARGET MESSAGE_FOR_ALL_ACTOR".split()
    )
}
_SUBEFFECT_TYPES = {"all": 0, "omit_hero": 1, "only_hero": 2}
_RECOVERY = ("null", "a", "b", "c", "eternal")
_SUBSTATUS_KINDS = ("null", "skipturn")
_SECOND_CHECKS = 118  # the battle AI's table of second checks
# The battle AI orders a round by priority times 1000, below its last place, 65000.
_HIGHEST_PRIORITY = 64
_HEROES = ("hero", "brumo", "tansy", "orvel")
_GRADES = 4  # of resistance, 0 to 3
_TENSION_LEVELS = 7
_SPELL_DEFENCE_BYTES = 7

_ACTION_KEYS = (
    *"mp direction range select standby magic_sort magic_type second_check defeat priority damage effect".split(),
    *"subeffect type radius tension tension_bits flags misc params messages display sound".split(),
)


def _number(node, names, what):
    """A record's number, from its name in the game's enumeration or as a number."""
    if isinstance(node.value, int):
        return node.int(0, len(names) - 1)
    if node.str() not in names:
        node.fail(f"no {what} is called '{node.str()}'")
    return names.index(node.str())


def _bits(node, names):
    return sum(flag.choice(names) for flag in node.one_or_many()) if node else 0


def _action(node):
    node.only(*_ACTION_KEYS)
    second = node.get("second_check", [0, 0, 0]).list(3, 3)
    params = [param.int(0, 0xFFFFFFFF) for param in node.get("params").list(most=4)]
    messages = [message.int(0, 0xFFFF) for message in node.get("messages").list(most=6)]
    return _ACTION.pack(
        node.get("mp", 0).int(0, 255),
        _DIRECTIONS.index(node.get("direction", "none").choice(_DIRECTIONS)),
        _RANGES.index(node.get("range", "none").choice(_RANGES)),
        _SELECTS.index(node.get("select", "none").choice(_SELECTS)),
        node.get("standby", False).bool(),
        _number(node.get("magic_sort", 0), MAGIC_SORTS, "magic sort"),
        _number(node.get("magic_type", 0), MAGIC_TYPES, "magic type"),
        *(check.int(0, _SECOND_CHECKS - 1) for check in second),
        _DEFEATS.index(node.get("defeat", "dead").choice(_DEFEATS)),
        0,
        node.get("priority", 0).int(0, _HIGHEST_PRIORITY),
        _number(node.get("damage", 0), DAMAGES, "damage record"),
        _number(node.get("effect", 0), EFFECTS, "effect"),
        _number(node.get("subeffect", 0), SUBEFFECTS, "sub-effect"),
        node.get("type", "null").choice(_TYPES),
        _bits(node.get("radius"), _RADIUS),
        _TENSION.index(node.get("tension", "damage").choice(_TENSION)),
        _bits(node.get("tension_bits"), _TENSION_BITS),
        _bits(node.get("flags"), _EFFECT_FLAGS),
        _bits(node.get("misc"), _MISC_FLAGS),
        *params,
        *[0] * (4 - len(params)),
        *messages,
        *[0] * (6 - len(messages)),
        node.get("display", 0).int(0, 255),
        node.get("sound", 0).int(0, 255),
    )


def _actions(node):
    records = [bytes(_ACTION.size)] * len(ACTIONS)
    for key, record in node.items():
        records[_number(record.wrap(key), ACTIONS, "action")] = _action(record)
    return b"".join(records)


def _spell_defence(node):
    """Seven bytes of 2-bit grades, the first kind in the top bits of the first byte."""
    packed = bytearray(_SPELL_DEFENCE_BYTES)
    for kind, grade in node.items():
        number = _number(grade.wrap(kind), SPELL_DEFENCES, "resistance kind")
        packed[number // 4] |= grade.int(0, _GRADES - 1) << (6 - 2 * (number % 4))
    return bytes(packed)


def _constants(node):
    node.only("spell_effect", "tension_power", "spell_defence")
    effect = node.get("spell_effect").only(*MAGIC_TYPES)
    data = b""
    for name in MAGIC_TYPES:
        data += bytes(value.int(0, 255) for value in effect.get(name, [0] * _GRADES).list(_GRADES, _GRADES))
    for row in node.get("tension_power", [[1.0] * _TENSION_LEVELS] * 2).list(2, 2):
        levels = row.list(_TENSION_LEVELS, _TENSION_LEVELS)
        data += struct.pack(f"<{_TENSION_LEVELS}f", *(value.float(1.0, 100.0) for value in levels))
    data += bytes(8)
    defence = node.get("spell_defence").only(*_HEROES)
    data += b"".join(_spell_defence(defence.get(hero)) for hero in _HEROES)
    return data + bytes(4)


def _pair(node, key, high=0xFFFF):
    low_high = node.get(key, [0, 0]).list(2, 2)
    values = [value.int(0, high) for value in low_high]
    if values[0] > values[1]:
        node[key].fail(f"{key}: the first value is the lower")
    return values


def _damages(node):
    records = [bytes(_DAMAGE.size)] * len(DAMAGES)
    for key, record in node.items():
        number = _number(record.wrap(key), DAMAGES, "damage record")
        record.only("monster", "spread", "wisdom", "player", "limits")
        monster, wisdom, player = (_pair(record, key) for key in ("monster", "wisdom", "player"))
        limits = [value.int(0, 9999) for value in record.get("limits", [0, 0]).list(2, 2)]
        records[number] = _DAMAGE.pack(*monster, record.get("spread", 0).int(0, 9999), *wisdom, *player, *limits)
    return b"".join(records)


def _effects(node):
    return [
        _EFFECT.pack(_number(status.wrap(effect), EFFECTS, "effect"), _number(status, STATUSES, "status"))
        for effect, status in node.items()
    ]


def _subeffects(node):
    records = []
    for entry in node:
        entry.only("subeffect", "effect", "works_on", "substatus")
        records.append(
            _SUBEFFECT.pack(
                _number(entry["subeffect"], SUBEFFECTS, "sub-effect"),
                _number(entry["effect"], EFFECTS, "effect"),
                entry.get("works_on", "all").choice(_SUBEFFECT_TYPES),
                _number(entry.get("substatus", 0), SUBSTATUSES, "sub-status"),
            )
        )
    return records


def _statuses(node):
    records = []
    for status, record in node.items():
        record.only("kind", "turns", "recovery", "timing", "messages")
        messages = [message.int(0, 0xFFFF) for message in record.get("messages").list(most=4)]
        records.append(
            _STATUS.pack(
                _number(record.wrap(status), STATUSES, "status"),
                _SUBSTATUS_KINDS.index(record.get("kind", "null").choice(_SUBSTATUS_KINDS)),
                *_pair(record, "turns", 255),
                _RECOVERY.index(record.get("recovery", "null").choice(_RECOVERY)),
                record.get("timing", 0).int(0, 255),
                *messages,
                *[0] * (4 - len(messages)),
            )
        )
    return records


def _substatuses(node):
    records = []
    for substatus, record in node.items():
        record.only("kind", "priority", "turns", "messages")
        messages = [message.int(0, 0xFFFF) for message in record.get("messages").list(most=2)]
        records.append(
            _SUBSTATUS.pack(
                _number(record.wrap(substatus), SUBSTATUSES, "sub-status"),
                _SUBSTATUS_KINDS.index(record.get("kind", "skipturn").choice(_SUBSTATUS_KINDS)),
                record.get("priority", 0).int(0, 255),
                *_pair(record, "turns", 255),
                *messages,
                *[0] * (2 - len(messages)),
            )
        )
    return records


def _refuse_repeats(node, names, what):
    seen = set()
    for key, record in node.items():
        number = _number(record.wrap(key), names, what)
        if number in seen:
            record.fail(f"a second {what} {names[number]}")
        seen.add(number)


@writer("action_table")
def write_action_table(node, ctx):
    node.only("version", "created", "actions", "constants", "damage", "effects", "subeffects", "statuses",
              "substatuses")
    for key, names, what in (
        ("actions", ACTIONS, "action"),
        ("damage", DAMAGES, "damage record"),
        ("effects", EFFECTS, "effect"),
        ("statuses", STATUSES, "status"),
        ("substatuses", SUBSTATUSES, "sub-status"),
    ):
        _refuse_repeats(node.get(key), names, what)
    tables = [
        _actions(node.get("actions")),
        _constants(node.get("constants")),
        _damages(node.get("damage")),
        *(b"".join(records) for records in (
            _effects(node.get("effects")),
            _subeffects(node.get("subeffects")),
            _statuses(node.get("statuses")),
            _substatuses(node.get("substatuses")),
        )),
    ]
    counts = [len(ACTIONS), 1, len(DAMAGES)] + [
        len(node.get(key)) for key in ("effects", "subeffects", "statuses", "substatuses")
    ]
    directory, offset = [], _HEADER.size + 32
    for count, table in zip(counts, tables):
        directory += [count, offset]
        offset += len(table)
    header = version_header(node) + _HEADER.pack(b"ACTION_DATA", *directory)
    return header + b"".join(tables)
