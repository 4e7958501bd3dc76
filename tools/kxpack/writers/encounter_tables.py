"""The encounter tables, "TileData_10.bin" of the battle pack. See docs/formats/encounter-tables.md."""

import struct

from .. import writer
from .pack import text_field, version_header

_HEADER, _TILE, _PARTY, _STEPS, _AREA = 80, 64, 16, 76, 8
_MOST_BYTES = 30720  # the game refuses this much and more
_MULTI = _SINGLE = 5
_PARTY_ENTRIES = 4
_TERRAINS, _FIRST_STRIKES, _TILE_FACTORS, _RANGES = 8, 4, 12, 12
_NO_MONSTER, _NO_PARTY = 65535, 255
_FIRST_UNIT, _LAST_UNIT = 100, 999
_MOST_TILE = 32767  # what the ground's encounter attribute can hold
_MOST_MONSTERS = 12  # monsters that stand in a battle at once
_SLOTS = {"day": 1, "night": 2}
_TILE_KEYS = ("tile", "level", "first_strike", "step", "two_groups", "three_groups", "most", "time", "multi", "single",
              "special")


def _unit(node):
    return node.int(_FIRST_UNIT, _LAST_UNIT)


def _groups(node, count, pack):
    groups = node.list(0, count)
    return b"".join(pack(group) for group in groups) + pack(None) * (count - len(groups)), groups


def _multi(group):
    if group is None:
        return struct.pack("<BBH", 0, 0, _NO_MONSTER)
    group.only("monster", "rate", "most")
    return struct.pack("<BBH", group["rate"].int(1, 255), group.get("most", 1).int(1, 255), _unit(group["monster"]))


def _single(group):
    if group is None:
        return struct.pack("<BBH", 0, 0, _NO_MONSTER)
    group.only("monster", "rate", "range")
    return struct.pack("<BBH", group["rate"].int(1, 255), group["range"].int(0, _RANGES - 1),
                       _unit(group["monster"]))


def _tile(node, parties):
    node.only(*_TILE_KEYS)
    slots = 0
    for slot in node.get("time", ["day", "night"]).list(1, 2):
        slots |= slot.choice(_SLOTS)
    multi, multis = _groups(node.get("multi"), _MULTI, _multi)
    single, singles = _groups(node.get("single"), _SINGLE, _single)
    special = node.get("special")
    if special:
        special.only("party", "rate")
        party = special["party"].int(0, 254)
        if party >= parties:
            special["party"].fail(f"there is no special party {party}: the table has {parties}")
        special_bytes = struct.pack("<BB", special["rate"].int(1, 255), party)
    else:
        special_bytes = struct.pack("<BB", 0, _NO_PARTY)
    if not (multis or singles or special):
        node.fail("a tile needs a group of monsters, or its battles have none")
    head = struct.pack("<7B5xI", node.get("level", 1).int(0, 255), node.get("first_strike", 0).int(0, 3),
                       node.get("step", 0).int(0, _TILE_FACTORS - 1), node.get("two_groups", 0).int(0, 255),
                       node.get("three_groups", 0).int(0, 255), node.get("most", 3).int(1, _MOST_MONSTERS), slots,
                       node["tile"].int(1, _MOST_TILE))
    return head + multi + single + special_bytes + bytes(6), slots


def _party(node):
    entries = node.list(1, _PARTY_ENTRIES)
    data = b""
    for entry in entries:
        entry.only("monster", "range")
        data += struct.pack("<HBx", _unit(entry["monster"]), entry.get("range", 0).int(0, _RANGES - 1))
    return data + struct.pack("<HBx", _NO_MONSTER, 0) * (_PARTY_ENTRIES - len(entries))


def _steps(node):
    node.only("terrain", "first_strike", "tile_factors", "ranges", "metres_per_step")

    def factors(key, count):
        return [value.int(0, 65535) for value in node[key].list(count, count)]

    odds = b""
    for pair in node["first_strike"].list(_FIRST_STRIKES, _FIRST_STRIKES):
        player, monster = (value.int(0, 32) for value in pair.list(2, 2))
        odds += struct.pack("<BB", player, monster)
    ranges = b""
    for pair in node["ranges"].list(_RANGES, _RANGES):
        least, most = (value.int(1, _MOST_MONSTERS) for value in pair.list(2, 2))
        if most < least:
            pair.fail(f"a range from {least} to {most}")
        ranges += struct.pack("<BB", least, most)
    metres = node["metres_per_step"].float(0.01, 1000)
    tile_factors = factors("tile_factors", _TILE_FACTORS)
    data = (struct.pack("<8H", *factors("terrain", _TERRAINS)) + odds + struct.pack("<12H", *tile_factors) + ranges +
            struct.pack("<f", metres))
    return data, tile_factors


@writer("encounter_tables")
def write_encounter_tables(node, ctx):
    node.only("version", "created", "steps", "parties", "tiles")
    parties = [_party(party) for party in node.get("parties").list(0, 254)]
    tiles, areas, seen = [], [], {}
    for source in node["tiles"].list(1):
        data, slots = _tile(source, len(parties))
        number = source["tile"].int()
        for slot_name, slot in _SLOTS.items():
            if slots & slot and (number, slot) in seen:
                source.fail(f"tile {number} has a record for the {slot_name} already, on line {seen[number, slot]}")
            if slots & slot:
                seen[number, slot] = source.line
        # Each area's tiles lie together, so that one index record finds them.
        area = number // 100
        if areas and areas[-1][0] == area:
            areas[-1][1] += 1
        elif any(code == area for code, _, _ in areas):
            source.fail(f"the tiles of area {area} must stand together, as the area index finds them in one run")
        else:
            areas.append([area, 1, len(tiles)])
        tiles.append((source, data))

    steps, tile_factors = _steps(node["steps"])
    # A factor of 0 never counts the walk down, so a tile on it keeps its monsters to itself for ever.
    for source, _ in tiles:
        step = source.get("step", 0)
        if tile_factors[step.int()] == 0:
            step.fail(f"tile {source['tile'].int()} would never meet its monsters: its step factor {step.int()} is 0")
    tiles = [data for _, data in tiles]
    tile_offset = _HEADER
    party_offset = tile_offset + _TILE * len(tiles)
    steps_offset = party_offset + _PARTY * len(parties)
    area_offset = steps_offset + _STEPS
    header = version_header(node) + text_field(node.wrap("TileData"), 16)
    header += struct.pack("<8i", len(tiles), tile_offset, len(parties), party_offset, 1, steps_offset, len(areas),
                          area_offset)
    data = header + b"".join(tiles) + b"".join(parties) + steps
    data += b"".join(struct.pack("<HHI", code, count, first) for code, count, first in areas)
    if len(data) >= _MOST_BYTES:
        node.fail(f"the tables take {len(data)} bytes; the game reads fewer than {_MOST_BYTES}")
    return data
