"""The guide map's lists of maps with a navigation map, and the world places. See docs/formats/navigation.md."""

import struct

from .. import writer

_INT16 = (-32768, 32767)


def _map_numbers(node, key):
    numbers = []
    for entry in node[key].list(most=32767):
        number = entry.int(0, 32767)
        if number in numbers:
            entry.fail(f"map {number} is listed twice")
        numbers.append(number)
    return numbers


@writer("navi_maps")
def write_navi_maps(node, ctx):
    """bin/navi_town.bin and bin/navi_dng.bin: the towns or the dungeons that have a navigation map."""
    numbers = _map_numbers(node.only("maps"), "maps")
    return struct.pack(f"<h{len(numbers)}h", len(numbers), *numbers)


@writer("navi_flags")
def write_navi_flags(node, ctx):
    """bin/navi_flg.bin: the dungeons whose navigation map may be opened, each with its flag number."""
    entries, seen = [], set()
    for entry in node.only("maps")["maps"].list(most=32767):
        entry.only("map", "flag")
        number = entry["map"].int(0, 32767)
        if number in seen:
            entry.fail(f"map {number} is listed twice")
        seen.add(number)
        entries.append(struct.pack("<hh", entry.get("flag", 0).int(*_INT16), number))
    return struct.pack("<hh", len(entries), 0) + b"".join(entries)


@writer("world_places")
def write_world_places(node, ctx):
    """wld2dpos.bin: where each place lies in the world, as field x and z. `from` names a file that holds `places`."""
    if "from" in node.map():
        node.only("from")
        node = ctx.load(node["from"])
    places = []
    for entry in node.only("places")["places"].list(most=2**31 - 1):
        entry.only("map", "at", "flag")
        x, z = entry["at"].vector(2)
        places.append(struct.pack("<i2fhh", entry["map"].int(0, 32767), x, z, entry.get("flag", 0).int(*_INT16), 0))
    return struct.pack("<4i", len(places), 0, 0, 0) + b"".join(places)
