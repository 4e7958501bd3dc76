"""The tables of maps, cameras and winds. See docs/formats/map-tables.md."""

import struct

from .. import writer
from .config import config_bytes
from .pack import text_field

_TYPES = {name: number for number, name in enumerate(
    "new town castle shrine tower dungeon sub field bird battle event sea".split())}
_WARP = {"none": -1, "allowed": 0, "forbidden": 1, "roof": 2, "mystery": 3}
_NAME_SIZE = 12
_EMPTY_LINE = ["", "", "", 0, 0, 0]


def _map_line(entry):
    entry.only("name", "title", "type", "script_type", "sound", "encounters", "event_battles", "horse", "time", "warp",
               "warp_flag", "torch", "motions", "ship_block", "talk", "egress")

    def flag(key):
        return entry.get(key, False).bool()

    def text(key):
        return entry.get(key, "").str()

    return [entry["name"].str(), "", text("title"), entry.get("script_type", 0).int(-128, 127),
            entry.get("sound", -1).int(-1, 32767), entry["type"].choice(_TYPES), flag("encounters"),
            flag("event_battles"), flag("horse"), flag("time"), entry.get("warp", "roof").choice(_WARP),
            entry.get("warp_flag", -1).int(-1, 127), flag("torch"), entry.get("motions", 0).int(-128, 127),
            text("ship_block"), text("talk"), flag("egress")]


@writer("map_table")
def write_map_table(node, ctx):
    lines = {}
    for number, entry in node.only("maps")["maps"].items():
        line = _map_line(entry)
        if any(other[0] == line[0] for other in lines.values()):
            entry.fail(f"a second map named '{line[0]}'")
        lines[entry.wrap(number).int(0, 32766)] = line
    count = max(lines, default=-1) + 1
    table = [{"MN": count}] + [{"M": lines.get(number, _EMPTY_LINE)} for number in range(count)]
    return config_bytes(node.wrap(table), "utf-8-sig")


def _records(entries, pack):
    records = [text_field(entry.wrap(name), _NAME_SIZE) + pack(entry) for name, entry in entries.items()]
    return struct.pack("<i12x", len(records)) + b"".join(records)


@writer("map_cameras")
def write_map_cameras(node, ctx):
    def pack(camera):
        camera.only("fov", "clip", "distance", "height")
        return struct.pack("<6f", camera["fov"].float(1, 179), *camera["clip"].vector(2), *camera["distance"].vector(2),
                           camera["height"].float())

    return _records(node.only("cameras")["cameras"], pack)


@writer("map_winds")
def write_map_winds(node, ctx):
    def pack(wind):
        return struct.pack("<4x4f", wind.only("strength", "direction")["strength"].float(), *wind["direction"].vector(3))

    return _records(node.only("winds")["winds"], pack)
