"""Streamed worlds: one source gives the blocks, the areas and their tables. See docs/formats/world.md."""

import math
import random
import re
import struct
from pathlib import PurePosixPath

from .. import writer
from .config import config_bytes
from .pack import pack_bytes, text_field

_BLOCK = 4000
_FIRST_CENTRE = (-56000, -40000)
_CELLS = 16
_MAP_KEYS = ("textures", "materials", "parts")


def _centre(name, source):
    if not re.fullmatch(r"[a-v]_\d\d", name):
        source.fail(f"'{name}' is no block: a row from a to v, '_' and two digits")
    return [_FIRST_CENTRE[0] + int(name[2:]) * _BLOCK, 0, _FIRST_CENTRE[1] + (ord(name[0]) - ord("a")) * _BLOCK]


class _Land:
    """The height of the ground, which is one function of the whole world so that blocks meet."""

    def __init__(self, source):
        source.only("level", "hills", "coast", "look", "foot")
        self._source = source
        self._level = source.get("level", 0).float()
        self._hills = [hill.vector(4) for hill in source.get("hills").list()]
        self._coast = source["coast"].vector(3) if source.get("coast") else None

    def height(self, x, z):
        y = self._level
        for hill_x, hill_z, radius, top in self._hills:
            y += top * _bell(math.hypot(x - hill_x, z - hill_z) / radius)
        if self._coast:
            start, width, depth = self._coast
            y -= depth * (1 - _bell(max(math.hypot(x, z) - start, 0) / width))
        return round(y, 2)

    def part(self, origin):
        steps = [(step / _CELLS - 0.5) * _BLOCK for step in range(_CELLS + 1)]
        rows = [[self.height(origin[0] + x, origin[2] + z) for x in steps] for z in steps]
        terrain = {"terrain": [_BLOCK, _BLOCK], "height": rows}
        return {"type": "view_col", "shapes": [terrain | self._source.get("look").map()],
                "collision": [terrain | {"foot": self._source.get("foot", "Grass"), "two_sided": True}]}


def _bell(distance):
    return (1 + math.cos(math.pi * min(distance, 1))) / 2


def _wild_places(name, origin, wild, land):
    """What grows by itself: the same for a block every time, and never in a clearing or below `above`."""
    wild.only("parts", "count", "clearings", "above")
    chance = random.Random(name)
    clearings = [clearing.vector(4) for clearing in wild.get("clearings").list()]
    for _ in range(wild["count"].int(0)):
        x, z = (round(chance.uniform(-0.48, 0.48) * _BLOCK) for _ in range(2))
        place = {"part": chance.choice(wild["parts"].list(1)), "at": [x, 0, z], "yaw": chance.randrange(360),
                 "scale": round(chance.uniform(1.1, 1.9), 2)}
        x, z = x + origin[0], z + origin[2]
        cleared = any(left <= x <= right and near <= z <= far for left, near, right, far in clearings)
        if not cleared and land.height(x, z) >= wild.get("above", -1e6).float():
            yield wild.wrap(place)


def _on_ground(node, key, origin, land):
    x, y, z = node.get(key, [0, 0, 0]).vector(3)
    return node.map() | {key: [x, y + land.height(origin[0] + x, origin[2] + z), z]}


def _write_block(name, block, world, land, ctx, path):
    block.only("area", "options", "start", "places", "points")
    origin = _centre(name, block)
    places = block.get("places").list()
    if wild := world.get("wild"):
        places += _wild_places(name, origin, wild, land)
    source = {key: world[key] for key in _MAP_KEYS if key in world} | {
        "kind": "map", "origin": origin, "suffix": "_f", "start": _on_ground(block, "start", origin, land)["start"],
        "parts": world.get("parts").map() | {"ground": land.part(origin)},
        "places": [{"part": "ground", "name": "ground"}] + [_on_ground(place, "at", origin, land) for place in places],
        "points": [_on_ground(point, "at", origin, land) for point in block.get("points").list()]}
    ctx.build_documents([block.wrap(source)], path)


def _write_area(number, area, world, ctx, folder):
    """Writes the area's map, and returns its record."""
    name, centre = f"world{number:02}", area["centre"]
    source = {key: world[key] for key in _MAP_KEYS if key in world} | area.without("centre", "script", "sound").map()
    source |= {"kind": "map", "origin": _centre(centre.str(), centre)}
    ctx.build_documents([area.wrap(source)], f"{folder}/{name}")
    shared = {"kind": "bundle", "objects": {"area": {"kind": "text", "text": name}}, "main": "area"}
    ctx.build_documents([area.wrap(shared)], f"{folder}/{name}res.stage3d")
    return struct.pack("<h12s10sii16x16s16x8s48x", number, f"{name}.pak".encode(), text_field(area["script"], 10),
                       area.get("sound", 1600).int(), 0, f"{name}.map".encode(), text_field(centre, 8))


def _chest_line(chest):
    x, z = chest.only("id", "at", "yaw")["at"].vector(2)
    return {"TRE": [chest["id"].str(), x, 0, z, math.radians(chest.get("yaw", 0).float())]}


@writer("world")
def write_world(node, ctx):
    node.only("areas", "blocks", "land", "wild", "chests", "search", *_MAP_KEYS)
    folder, land = PurePosixPath(ctx.path).parent, _Land(node.get("land"))
    areas = node["areas"].list(1, 26)
    records = [_write_area(number, area, node, ctx, folder) for number, area in enumerate(areas, 1)]
    ctx.emit(f"{folder}/worldinfo4.bin", struct.pack("<i12x", len(records)) + b"".join(records))

    blocks = []
    for name, block in node["blocks"].items():
        _write_block(name, block, node, land, ctx, f"{folder}/{name}")
        letter = chr(ord("a") + block.get("area", 1).int(1, len(areas)) - 1)
        blocks.append({"MAP": [name, 0, letter, block.get("options").list()]})
    texts = {"memmap8.cfg": [{"NUM": len(blocks)}, blocks], "search.cfg": node.get("search").list(),
             "fld_tre0.cfg": [_chest_line(chest) for chest in node.get("chests").list()]}
    members = [(name, config_bytes(node.wrap(lines))) for name, lines in texts.items() if lines]
    ctx.emit(f"{folder}/basedata2.pak", pack_bytes(members))
