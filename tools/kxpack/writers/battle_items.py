"""The battle item file, btlitem5.bin. See docs/formats/battle-items.md."""

import struct

from .. import writer
from .battle_names import SPELL_DEFENCES, SUBEFFECTS
from .pack import version_header

_CORRECTIONS = ("none", "dmgsub", "dmgmul", "ratemul", "dmgadd")
_RANGES = ("none", "group", "boomerang_all", "all", "ball_group", "ball_all")
_DAMAGE_KINDS = ("none", "dragon", "zombie", "rate75", "metal")
_HEALS = ("none", "add_025", "sub_025")
# (word, bit, width) of each key, with the highest value it takes.
_FIELDS = {
    "correction": (0, 0, 3),
    "value": (0, 3, 9),
    "damage_return": (0, 12, 2),
    "round_hp": (0, 14, 1),
    "spell_mirror": (0, 15, 1),
    "evasion": (0, 16, 2),
    "mp_catch": (0, 18, 2),
    "charm": (0, 20, 2),
    "against": (1, 0, 25),
    "miss": (2, 0, 1),
    "range": (2, 1, 3),
    "damage_kind": (2, 4, 3),
    "fixed": (2, 7, 2),
    "instant_death": (2, 9, 2),
    "attacks": (2, 11, 2),
    "hp_heal": (2, 13, 2),
    "mp_heal": (2, 15, 2),
    # The game reads these three from bits 16 to 18, the first over the top bit of mp_heal.
    "critical": (2, 16, 1),
    "echo": (2, 17, 1),
    "mp_use": (2, 18, 1),
    "bonus": (2, 20, 2),
    "adds_status": (2, 22, 1),
    "skip_rate": (3, 0, 8),
    "skip_effect": (3, 8, 8),
}
# The codes that have a rate in the game's tables.
_HIGHEST_CODE = {"damage_return": 2, "evasion": 3, "mp_catch": 2, "charm": 2, "instant_death": 2, "skip_rate": 7}


def _code(record, key):
    node = record.get(key)
    width = _FIELDS[key][2]
    if key == "correction":
        return _CORRECTIONS.index(node.choice(_CORRECTIONS))
    if key == "range":
        return _RANGES.index(node.choice(_RANGES))
    if key == "damage_kind":
        return _DAMAGE_KINDS.index(node.choice(_DAMAGE_KINDS))
    if key in ("hp_heal", "mp_heal"):
        return _HEALS.index(node.choice(_HEALS))
    if key == "attacks":
        return node.int(1, 2) - 1
    if key == "against":
        return sum(1 << SPELL_DEFENCES.index(kind.choice(SPELL_DEFENCES)) for kind in node.one_or_many())
    if key == "skip_effect":
        return SUBEFFECTS.index(node.choice(SUBEFFECTS))
    if isinstance(node.value, bool):
        return int(node.bool())
    return node.int(0, _HIGHEST_CODE.get(key, (1 << width) - 1))


def _record(record):
    record.only(*_FIELDS, "spell_defence")
    if record.get("mp_heal", "none").str() == "sub_025":
        record["mp_heal"].fail("sub_025 sets the bit that the game reads as a critical rise")
    words = [0, 0, 0, 0]
    for key in _FIELDS:
        if key in record:
            word, bit, _ = _FIELDS[key]
            words[word] |= _code(record, key) << bit
    cells = [0, 0, 0, 0]
    for kind, grade in record.get("spell_defence").items():
        number = SPELL_DEFENCES.index(grade.wrap(kind).choice(SPELL_DEFENCES))
        cells[number // 8] |= (grade.int(0, 3) + 1) << (4 * (number % 8))
    return struct.pack("<4I4I", *words, *cells)


@writer("battle_items")
def write_battle_items(node, ctx):
    node.only("version", "created", "items")
    items = {}
    for number, record in node.get("items").items():
        items[record.wrap(number).int(0, 32767)] = record
    records = [bytes(32)] * (max(items) + 1 if items else 0)
    for number, record in items.items():
        records[number] = _record(record)
    return struct.pack("<i12x", len(records)) + version_header(node) + b"".join(records)
