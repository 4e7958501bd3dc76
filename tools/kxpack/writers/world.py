"""Streamed worlds: one source gives the blocks, the areas and their tables. See docs/formats/world.md."""

import math
import random
import re
import struct
from dataclasses import dataclass
from pathlib import PurePosixPath

from .. import writer
from .config import config_bytes
from .pack import pack_bytes, pack_members, text_field

_FIRST_CENTRE = (-56000, -40000)
_CELLS = 16
_SHORE_STEP = 10  # units along a ray between looks at the ground for the shore
_MAP_KEYS = ("textures", "materials", "parts")


@dataclass(frozen=True)
class _Grid:
    """How a world's blocks are named and laid out."""

    block: int  # units from one block's centre to the next
    rows: str
    columns: range
    suffix: str  # of a block's bundle

    def centre(self, name, source):
        if not re.fullmatch(r"[a-z]_\d\d", name) or name[0] not in self.rows or int(name[2:]) not in self.columns:
            source.fail(f"'{name}' is no block: a row from {self.rows[0]} to {self.rows[-1]}, '_' and a column "
                        f"from {self.columns[0]:02} to {self.columns[-1]:02}")
        row = ord(name[0]) - ord("a")
        return [_FIRST_CENTRE[0] + int(name[2:]) * self.block, 0, _FIRST_CENTRE[1] + row * self.block]


_FIELD = _Grid(4000, "abcdefghijklmnopqrstuv", range(100), "_f")
# The sea repeats every nine blocks each way.
_SEA = _Grid(16000, "abcdefghi", range(1, 10), "_s")
_SEA_FOLDER = "wm3"
_SEA_AREA = 26  # in the field's table of areas, which also holds the sea's
_SEA_AREA_NAME = "wm03"
_FIELD_BLOCKS, _SEA_BLOCKS = "memmap8.cfg", "memsea_0.cfg"
_SEA_HORIZON = "sky_sea0.stage3d"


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

    def drawn_height(self, x, z):
        """The height of the ground as its triangles draw it, between the points where `height` is taken."""
        cell = _FIELD.block / _CELLS
        column, row = math.floor(x / cell), math.floor(z / cell)
        u, v = x / cell - column, z / cell - row
        x0, z0, x1, z1 = column * cell, row * cell, (column + 1) * cell, (row + 1) * cell
        near, far_corner = self.height(x0, z0), self.height(x1, z1)
        # Each cell is cut from its (-x, -z) corner to its (+x, +z) corner.
        if v >= u:
            side = self.height(x0, z1)
            return near + u * (far_corner - side) + v * (side - near)
        side = self.height(x1, z0)
        return near + u * (side - near) + v * (far_corner - side)

    def shore(self, entry):
        """A wall standing where the drawn ground crosses `level` on rays out from `shore: [x, z]`, searched between
        the two distances of `reach`: facing in round an island (`inside`), facing out round a lake. Each of `piers`,
        boxes `[x, z, x, z]` that reach out from the land over the water, takes the wall out along its sides and round
        its far end, so that the boards can be walked to their end."""
        entry.only("shore", "level", "reach", "height", "segments", "inside", "piers")
        centre = entry["shore"].vector(2)
        level, height = entry["level"].float(), entry["height"].float(1)
        start, end = entry["reach"].vector(2)
        segments = entry.get("segments", 64).int(3, 1024)

        def crossing(origin, way, near, far):
            """The point on the line from `origin` along `way` where the ground crosses the level, between two
            distances; None when it never does."""
            def dry(distance):
                return self.drawn_height(origin[0] + way[0] * distance, origin[1] + way[1] * distance) >= level

            first, step = dry(near), near
            while step + _SHORE_STEP <= far and dry(step + _SHORE_STEP) == first:
                step += _SHORE_STEP
            if step + _SHORE_STEP > far:
                return None
            low, high = step, step + _SHORE_STEP
            while high - low > 0.25:
                middle = (low + high) / 2
                low, high = (middle, high) if dry(middle) == first else (low, middle)
            return [round(origin[0] + way[0] * low, 2), round(origin[1] + way[1] * low, 2)]

        def bearing(point):
            return math.atan2(point[0] - centre[0], point[1] - centre[1]) % (2 * math.pi)

        outline = []
        for segment in range(segments):
            angle = 2 * math.pi * segment / segments
            point = crossing(centre, (math.sin(angle), math.cos(angle)), start, end)
            if not point:
                entry.fail(f"no shore at {level} between {start} and {end} at {math.degrees(angle):.1f} degrees")
            outline.append(point)
        for pier in entry.get("piers").list():
            x0, z0, x1, z1 = pier.vector(4)
            middle = [(x0 + x1) / 2 - centre[0], (z0 + z1) / 2 - centre[1]]
            # Its sides run out along the axis on which its middle lies furthest from the shore's.
            axis = 0 if abs(middle[0]) >= abs(middle[1]) else 1
            out = 1 if middle[axis] > 0 else -1
            near_end, far_end = (x0, x1) if axis == 0 else (z0, z1)
            near_end, far_end = (near_end, far_end) if out > 0 else (far_end, near_end)
            sides = []
            for side in ((z0, z1) if axis == 0 else (x0, x1)):
                origin = [near_end, side] if axis == 0 else [side, near_end]
                way = [out, 0] if axis == 0 else [0, out]
                point = crossing(origin, way, 0, abs(far_end - near_end))
                if not point:
                    pier.fail(f"this pier does not reach out over the water at {level}")
                corner = [far_end, side] if axis == 0 else [side, far_end]
                sides.append((bearing(point), point, corner))
            (low, shore_a, corner_a), (high, shore_b, corner_b) = sorted(sides)
            if high - low > math.pi:
                pier.fail("a pier may not stand across the bearing of +z from the shore's middle")
            kept = [point for point in outline if bearing(point) < low]
            outline = kept + [shore_a, corner_a, corner_b, shore_b] + outline[len(kept):]
            outline = [point for point in outline if point in (shore_a, corner_a, corner_b, shore_b) or
                       not low <= bearing(point) <= high]
        return entry.wrap({"prism": outline, "height": height, "at": [0, -height / 2, 0],
                           "inside": entry.get("inside", False).bool()})

    def part(self, origin):
        size = _FIELD.block
        steps = [(step / _CELLS - 0.5) * size for step in range(_CELLS + 1)]
        rows = [[self.height(origin[0] + x, origin[2] + z) for x in steps] for z in steps]
        terrain = {"terrain": [size, size], "height": rows}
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
        x, z = (round(chance.uniform(-0.48, 0.48) * _FIELD.block) for _ in range(2))
        place = {"part": chance.choice(wild["parts"].list(1)), "at": [x, 0, z], "yaw": chance.randrange(360),
                 "scale": round(chance.uniform(1.1, 1.9), 2)}
        x, z = x + origin[0], z + origin[2]
        cleared = any(left <= x <= right and near <= z <= far for left, near, right, far in clearings)
        if not cleared and land.height(x, z) >= wild.get("above", -1e6).float():
            yield wild.wrap(place)


def _on_ground(node, key, origin, land):
    """`node` with its height at `key` from the ground; at sea, with no `land`, as it is written."""
    x, y, z = node.get(key, [0, 0, 0]).vector(3)
    return node.map() | {key: [x, y + (land.height(origin[0] + x, origin[2] + z) if land else 0), z]}


def _with_shores(world, land):
    """The world with each `shore` in its parts' collision traced on the ground."""
    def traced(entry):
        return land.shore(entry) if entry.is_map and "shore" in entry else entry

    if not world.get("parts"):
        return world
    parts = {name: part.wrap(part.map() | {"collision": [traced(entry) for entry in part["collision"].list()]})
             if part.is_map and "collision" in part else part for name, part in world["parts"].items()}
    return world.wrap(world.map() | {"parts": parts})


def _looks(world):
    return {key: world[key] for key in _MAP_KEYS if key in world}


def _write_block(name, block, world, grid, land, ctx, path):
    block.only("area", "options", "start", "places", "points")
    origin = grid.centre(name, block)
    places = [_on_ground(place, "at", origin, land) for place in block.get("places").list()]
    parts = world.get("parts").map()
    if land:
        places = [{"part": "ground", "name": "ground"}] + places
        parts = parts | {"ground": land.part(origin)}
        if wild := world.get("wild"):
            places += [_on_ground(place, "at", origin, land) for place in _wild_places(name, origin, wild, land)]
    start = _on_ground(block, "start", origin, land)["start"]
    source = _looks(world) | {
        "kind": "map", "origin": origin, "suffix": grid.suffix, "start": start, "parts": parts, "places": places,
        "points": [_on_ground(point, "at", origin, land) for point in block.get("points").list()]}
    ctx.build_documents([block.wrap(source)], path)


def _write_area(number, name, area, world, grid, ctx, folder):
    """Writes the area's map, and returns its record and its light text."""
    centre = area["centre"]
    source = _looks(world) | area.without("centre", "script", "sound").map()
    source |= {"kind": "map", "origin": grid.centre(centre.str(), centre)}
    ctx.build_documents([area.wrap(source)], f"{folder}/{name}")
    shared = {"kind": "bundle", "objects": {"area": {"kind": "text", "text": name}}, "main": "area"}
    ctx.build_documents([area.wrap(shared)], f"{folder}/{name}res.stage3d")
    record = struct.pack("<h12s10sii16x16s16x8s48x", number, f"{name}.pak".encode(), text_field(area["script"], 10),
                         area.get("sound", 1600).int(), 0, f"{name}.map".encode(), text_field(centre, 8))
    light = dict(pack_members(ctx.outputs[f"{folder}/{name}.pak"]))[f"{name}.map"]
    return record, (f"{name}.map", light)


def _block_lines(blocks, letter_of):
    lines = [{"MAP": [name, 0, letter_of(block), block.get("options").list()]} for name, block in blocks]
    return [{"NUM": len(lines)}, lines]


def _write_sea(sea, world, ctx, folder):
    """Writes the sea beside the field. Returns its area's record, which the field's table holds."""
    sea.only("area", "blocks", "search", "horizon", *_MAP_KEYS)
    world = world.wrap({key: world.get(key).map() | sea.get(key).map() for key in _MAP_KEYS})
    record, _ = _write_area(_SEA_AREA, _SEA_AREA_NAME, sea["area"], world, _SEA, ctx, folder)
    blocks = list(sea["blocks"].items())
    for name, block in blocks:
        if block.get("area"):
            block["area"].fail("the sea has one area")
        _write_block(name, block, world, _SEA, None, ctx, f"{folder}/{name}")
    ctx.emit(f"{folder}/{_SEA_BLOCKS}", config_bytes(sea.wrap(_block_lines(blocks, lambda _: _area_letter(_SEA_AREA)))))
    search = [("search.cfg", config_bytes(sea["search"]))] if sea.get("search") else []
    ctx.emit(f"{folder}/basedata2.pak", pack_bytes(search))
    if horizon := sea.get("horizon"):
        ctx.build_documents([horizon.wrap(horizon.map() | {"kind": "model"})], f"{folder}/{_SEA_HORIZON}")
    return record


def _area_letter(number):
    return chr(ord("a") + number - 1)


def _chest_line(chest):
    x, z = chest.only("id", "at", "yaw")["at"].vector(2)
    return {"TRE": [chest["id"].str(), x, 0, z, math.radians(chest.get("yaw", 0).float())]}


@writer("world")
def write_world(node, ctx):
    node.only("areas", "blocks", "land", "wild", "chests", "search", "sea", *_MAP_KEYS)
    folder, land = PurePosixPath(ctx.path).parent, _Land(node.get("land"))
    node = _with_shores(node, land)
    areas = node["areas"].list(1, _SEA_AREA - 1)
    written = [_write_area(number, f"world{number:02}", area, node, _FIELD, ctx, folder)
               for number, area in enumerate(areas, 1)]
    records = [record for record, _ in written]
    if sea := node.get("sea"):
        records.append(_write_sea(sea, node, ctx, folder.parent / _SEA_FOLDER))
    ctx.emit(f"{folder}/worldinfo4.bin", struct.pack("<i12x", len(records)) + b"".join(records))
    # The sea finds the field's landings in the areas' light texts.
    ctx.emit(f"{folder}/fld_lgt.pak", pack_bytes([light for _, light in written]))

    blocks = list(node["blocks"].items())
    for name, block in blocks:
        _write_block(name, block, node, _FIELD, land, ctx, f"{folder}/{name}")

    def letter(block):
        return _area_letter(block.get("area", 1).int(1, len(areas)))

    texts = {_FIELD_BLOCKS: _block_lines(blocks, letter), "search.cfg": node.get("search").list(),
             "fld_tre0.cfg": [_chest_line(chest) for chest in node.get("chests").list()]}
    members = [(name, config_bytes(node.wrap(lines))) for name, lines in texts.items() if lines]
    ctx.emit(f"{folder}/basedata2.pak", pack_bytes(members))
    # A change of map finds the sound of the area that it enters in a copy of the table beside the base data.
    ctx.emit(f"{folder}/{_FIELD_BLOCKS}", dict(members)[_FIELD_BLOCKS])
