"""The monsters that walk the bird's-eye areas: their placements and their names. See docs/formats/field-monsters.md."""

import struct

from .. import writer
from .pack import text_field, version_header

_MOVES = {"stand": 0, "wander": 1, "flee": 2, "chase": 3}
_SLOTS = {"day": 1, "night": 2}
_ENEMIES = 3
_FIRST_UNIT, _LAST_UNIT = 100, 999
_MOST_PLACES_BYTES, _MOST_NAMES_BYTES = 16383, 8191  # the game warns above these


def _place(node, positions):
    node.only("monster", "time", "move", "speed", "stage", "positions", "enemies")
    slots = 0
    for slot in node.get("time", ["day", "night"]).list(1, 2):
        slots |= slot.choice(_SLOTS)
    first, count = (value.int(0, 32767) for value in node["positions"].list(2, 2))
    if count < 1 or first + count > positions:
        node["positions"].fail(f"positions {first} to {first + count - 1}, and the file has {positions}")
    enemies = [enemy.int(_FIRST_UNIT, _LAST_UNIT) for enemy in node["enemies"].list(1, _ENEMIES)]
    enemies += [0] * (_ENEMIES - len(enemies))
    return (struct.pack("<hbbBb10xhh", node["monster"].int(1, 99), slots, node.get("move", "stand").choice(_MOVES),
                        node.get("speed", 100).int(0, 255), node.get("stage", 0).int(0, 7), first, count) +
            b"".join(struct.pack("<hh", enemy, 1) for enemy in enemies))


@writer("field_monster_places")
def write_field_monster_places(node, ctx):
    node.only("version", "created", "positions", "places")
    positions = node["positions"].list(1)
    points, maps = b"", b""
    for position in positions:
        position.only("at", "map")
        points += struct.pack("<4f", *position["at"].vector(3), 0.0)
        name = position.get("map", "field")
        data = name.str().encode("utf-8")
        if len(data) > 8:
            name.fail(f"'{name.str()}' takes {len(data)} bytes, and its field has 8")
        maps += data.ljust(8, b"\0")
    places = b"".join(_place(place, len(positions)) for place in node["places"].list(1))
    offset1 = 64
    offset2 = offset1 + len(points)
    offset3 = offset2 + len(maps)
    data = version_header(node) + struct.pack("<ii i4x ii 8x", offset1, len(positions), offset2, offset3,
                                              len(places) // 32)
    data += points + maps + places
    if len(data) > _MOST_PLACES_BYTES:
        node.fail(f"the placements take {len(data)} bytes; the game expects at most {_MOST_PLACES_BYTES}")
    return data


@writer("wandering_monster_names")
def write_wandering_monster_names(node, ctx):
    node.only("version", "created", "names")
    records, seen = b"", set()
    names = node["names"].list(1, 32767)
    for entry in names:
        entry.only("unit", "name", "species")
        unit = entry["unit"].int(_FIRST_UNIT, _LAST_UNIT)
        if unit in seen:
            entry["unit"].fail(f"a second name for unit {unit}")
        seen.add(unit)
        records += struct.pack("<h", unit) + text_field(entry["name"], 10)
        records += struct.pack("<h2x", entry.get("species", unit).int(_FIRST_UNIT, _LAST_UNIT))
    data = version_header(node) + struct.pack("<h2x", len(names)) + records
    if len(data) > _MOST_NAMES_BYTES:
        node.fail(f"the names take {len(data)} bytes; the game expects at most {_MOST_NAMES_BYTES}")
    return data
