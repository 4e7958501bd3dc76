"""Maps: one source gives the map's texts, its scene and its collision. See docs/formats/maps.md."""

import math
from pathlib import PurePosixPath

from .. import writer
from .config import config_bytes
from .pack import pack_bytes

_UNITS_PER_METRE = 20
_LARGEST_PACK = 262144
_PART_TYPES = {"full": 0, "view_col": 1, "view": 2, "water": 3, "blur": 4}
_EVENT_TYPES = ("door", "ed_door", "close_door", "lddr_b", "lddr_t", "t_box", "event")
_MARKS = {"none": 0, "red": 1, "blue": 2}
_NODE_KEYS = ("shapes", "collision", "collision_layer")
_MODEL_KEYS = ("clips", "play", "animated", "shade")
# Kinds of point whose value is the argument list of their command.
_PLAIN_POINTS = {"fire": "FUNC_FIRE_DATA", "flare": "FUNC_FIRE_DATA", "plight": "FUNC_PLIGHT_DATA",
                 "anime": "FUNC_ANIME_DATA", "sound": "FUNC_SOUND_DATA", "effect": "FUNC_EFFECT_NAME",
                 "place": "FUNC_PLACE_DATA"}


def _size(node):
    return node.vector(3) if node.is_list else [node.float()] * 3


def _radians(degrees):
    return [math.radians(angle) for angle in degrees]


def _bytes_of(color):
    return [round(channel * 255) for channel in color.color()[:3]]


def _light_set(number, light):
    light.only("sky", "horizon", "ambient", "sun", "fog")
    lines = [{"LIGHT_SET": number}, {"BGCOLOR": _bytes_of(light["sky"])},
             {"BGCOLOR2": _bytes_of(light.get("horizon", light["sky"]))}, {"AMBIENT": light["ambient"].vector(3)},
             {"LIGHT": [0, [0.4, 0.8, 0.4], light.get("sun", [0, 0, 0]).vector(3)]}]
    if fog := light.get("fog"):
        lines += [{"FOG_ENABLE": 1}, {"FOG": [fog.vector(2), _bytes_of(light.get("horizon", light["sky"])), 0, 1]}]
    return lines + ["LIGHT_SET_END"]


def light_lines(node):
    """The statements for `lights`: one set, or one for each time band."""
    lights = node.one_or_many()
    timed = [{"TIME_FLAG": [1, 1]}, {"TIME_LIGHT_NUM": len(node.list(2, 12))}] if len(lights) > 1 else []
    return timed + [_light_set(number, light) for number, light in enumerate(lights)]


def _point_data(point):
    """(kind, statements) of a point."""
    if "event" in point:
        params = [param.int() for param in point.get("params").list(0, 3)]
        data = [point.get("type", "event").choice(_EVENT_TYPES), point.get("mark", "none").choice(_MARKS),
                point["event"].int(), (params + [0, 0, 0])[:3], point.get("text", "").str(),
                point.get("action", False).bool(), point.get("item", False).bool()]
        return "event", [{"FUNC_EVENT_DATA": data}]
    for kind, tag in _PLAIN_POINTS.items():
        if kind in point:
            return kind, [{tag: point[kind]}]
    return "pos", []


def point_lines(points):
    lines = []
    for point in points:
        point.only("name", "at", "yaw", "size", "on", "hours", "event", "type", "mark", "params", "text", "action",
                   "item", *_PLAIN_POINTS)
        kind, data = _point_data(point)
        place = [point.get("at", [0, 0, 0]).vector(3), _radians([0, point.get("yaw", 0).float(), 0]),
                 _size(point.get("size", 1))]
        lines += [{"FUNC_DATA": [kind, point.get("on", True).bool()]}, {"FUNC_NAME": point.get("name", "").str()},
                  {"FUNC_FLAG": [0, 0, point.get("hours", [0, 0]).vector(2)]}, data, {"FUNC_POS": place},
                  "FUNC_DATA_END"]
    return lines + ["FUNC_POINT_END"] if lines else []


class _Part:
    """A definition: a model whose top nodes are the part's pieces."""

    def __init__(self, name, source):
        self.name = name
        self._source = source.only("type", "pieces", "nodes", "points", "far_clip", "move", *_NODE_KEYS, *_MODEL_KEYS)
        self._pieces = dict(source.get("pieces").items())
        if source.get("shapes"):
            self._pieces["body"] = source.wrap({"shapes": source["shapes"]})
        if source.get("collision"):
            # A piece of its own, so that the collider's parent is the part.
            self._pieces["col"] = source.wrap({key: source[key] for key in _NODE_KEYS[1:] if key in source})

    def lines(self):
        source = self._source
        lines = [{"PARTS": [self.name, source.get("type", "full").choice(_PART_TYPES)]}]
        if clip := source.get("far_clip"):
            lines.append({"FAR_CLIP": [clip.float(1), 1]})
        if source.get("move", False).bool():
            lines.append({"MOVE_FLAG": [1, 1, 1, 1]})
        for name, piece in self._pieces.items():
            lines += [{"PIECE": [name, piece.get("shown", True).bool()]},
                      {"PIECE_POS": piece.get("position", [0, 0, 0]).vector(3)},
                      {"PIECE_ROT": _radians(piece.get("rotation", [0, 0, 0]).vector(3))},
                      {"PIECE_SCALE": _size(piece.get("scale", 1))},
                      {"PIECE_TIME": piece.get("hours", [0, 0]).vector(2)}, "PIECE_END"]
        return lines + point_lines(source.get("points")) + ["PARTS_END"]

    def model(self, looks):
        children = {name: piece.without("shown", "hours") for name, piece in self._pieces.items()}
        model = {"kind": "model", "space": "game", "children": children | self._source.get("nodes").map()}
        return model | looks | {key: self._source[key] for key in _MODEL_KEYS if key in self._source}


class _Place:
    def __init__(self, number, source, parts):
        self._source = source.only("part", "name", "at", "yaw", "scale", "id", "shown")
        self.part = source["part"].choice(parts)
        self.name = source.get("name", f"{self.part.name}_{number}").str()
        self._at = source.get("at", [0, 0, 0]).vector(3)
        self._yaw = source.get("yaw", 0).float()
        self._scale = _size(source.get("scale", 1))

    def lines(self):
        source = self._source
        lines = [{"MAP_PARTS": [self.name, source.get("shown", True).bool()]}, {"PARTS_NAME": self.part.name}]
        if source.get("id"):
            lines.append({"PARTS_ID": source["id"].str()})
        return lines + [{"PARTS_POS": self._at}, {"PARTS_ROT": _radians([0, self._yaw, 0])},
                        {"PARTS_SCALE": self._scale}, "MAP_PARTS_END"]

    def node(self, origin):
        x, y, z = ((own + offset) / _UNITS_PER_METRE for own, offset in zip(self._at, origin))
        return {"name": self.name, "from": self.part.name, "position": [-x, y, z], "rotation": [0, -self._yaw, 0],
                "scale": self._scale}


def _places(node, parts):
    places = {}
    for number, source in enumerate(node):
        place = _Place(number, source, parts)
        if places.setdefault(place.name, place) is not place:
            source.fail(f"a second place named '{place.name}'")
    return list(places.values())


def _info_lines(node, origin):
    start = [own + offset for own, offset in zip(node.get("start", [0, 0, 0]).vector(3), origin)]
    lines = [{"CHARA_POS": start}, {"FOV_NAME": node.get("camera", "normal").str()},
             {"DEF_FOOT": node.get("foot", 0).int()}]
    if sky := node.get("sky"):
        lines.append({"SKY_INFO": [1, 0, node.get("north", 0).int(-360, 360), sky.str()]})
    if wind := node.get("wind"):
        lines.append({"WIND_NAME": wind.str()})
    return lines + light_lines(node.get("lights")) + node.get("lines").list()


@writer("map")
def write_map(node, ctx):
    node.only("start", "origin", "suffix", "camera", "wind", "foot", "sky", "north", "lights", "textures", "materials", "parts",
              "places", "points", "lines", "cfg")
    name, origin = PurePosixPath(ctx.path).name, node.get("origin", [0, 0, 0]).vector(3)
    places = _places(node.get("places"), {key: _Part(key, part) for key, part in node.get("parts").items()})
    used = list(dict.fromkeys(place.part for place in places))

    text = [_info_lines(node, origin), [part.lines() for part in used], [place.lines() for place in places],
            point_lines(node.get("points"))]
    members = [(f"{name}.map", config_bytes(node.wrap(text)))]
    if node.get("cfg"):
        members.append((f"{name}.cfg", config_bytes(node["cfg"])))
    if node.get("sky"):
        members.append((f"{name}.sky", b"\n"))  # only has to be there
    pack = pack_bytes(members)
    if len(pack) > _LARGEST_PACK:
        node.fail(f"the map's texts take {len(pack)} bytes, and the game reads {_LARGEST_PACK}")
    ctx.emit(f"{ctx.path}.pak", pack)

    looks = {key: node[key] for key in ("textures", "materials") if key in node}
    root = {"name": name, "components": ["MapSource"], "children": [place.node(origin) for place in places]}
    objects = [{"name": part.name} | part.model(looks) for part in used]
    bundle = {"kind": "bundle", "main": name, "objects": objects + [{"name": name, "kind": "scene", "objects": [root]}]}
    path = f"{ctx.path}{node.get('suffix', '').str()}.stage3d"
    ctx.emit(path, ctx.build(node.wrap(bundle), path))
