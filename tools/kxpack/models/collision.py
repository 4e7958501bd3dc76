"""Collision meshes, and the attribute records that cover their triangles."""

from .geometry import join
from .shapes import solid

_FOOT = {name: number for number, name in enumerate(
    "Default Grass Stone HeavyWood Carpet Ice Iron HardGround Mud WoodLadder Wood HalfWater IronLadder Straw Sand "
    "Steel Ground Poison HalfWater2 Rope Snow Carpet2".split())}
_FOOT |= {"FootPrint1": 25, "FootPront2": 26, "Fennik1": 28, "Fennik2": 29, "Fennik": 59}

_ATARI = {name: number for number, name in enumerate(
    "NONE WATER CHRDARK LIGHT1 LIGHT2 STOPSLIP SHAKE_BRIDGE TALKCOUNTER FENNIK_STAIRS FENNIK_BROOM ENABLE_SHIPLAND "
    "POISON_TRAP SHIP_TARAP SLIP_GROUND AVOID_ATRB NOT_TALK LIGHT_ROAD NOT_TALKCOUNTER".split())}
_ATARI |= {"FIELD_LIGHT": 20, "FIELD_LIGHT_END": 24, "BIRD_NOTLAND": 30}
_ATARI |= {"DoorPass": 1, "Pillar": 2, "Ladder": 5}  # the camera's reading of the same field

_PASS = {"NONE": 0, "CTRLCHRONLY": 1, "THROWOBJ": 2, "RECALL_HEAD": 4, "FOOT_MIRROR": 8, "PUSHOBJ": 16,
         "NOT_EGRESS": 32, "NOT_HORSE_SE": 64, "SP_CAMERA": 128, "CTRLCHR": 17, "ALL": 65535}

_ATTRIBUTES = {
    "btlmap": {},
    "foot": _FOOT,
    "atari": _ATARI,
    "pass": _PASS,
    "encountNo": {},
    "envSound": {},
    "mask": {"NONE": 0, "CHARA": 1, "CAMERA": 2, "ALL": 3, "TILE": 4},
    "touch_attr": {"NONE": 0, "CLIMB_SLOPE": 1},
}


def _value(node, key):
    number = 0
    for part in node.one_or_many() if key == "pass" else [node]:
        number |= part.choice(_ATTRIBUTES[key]) if part.is_text and _ATTRIBUTES[key] else part.int(-32768, 65535)
    return number


def collision_mesh(shapes):
    """(geometry, components) of a `collision:` list. The triangles keep the order of the shapes."""
    pieces, records, count = [], [], 0
    for shape in shapes.list(1):
        pieces.append(solid(shape, _ATTRIBUTES))
        count += len(pieces[-1].triangles)
        attributes = {key: _value(shape[key], key) for key in _ATTRIBUTES if shape.get(key)}
        if records and records[-1][0] == attributes:
            records.pop()
        records.append((attributes, count))
    data = [attributes | {"maxPolyIndex": end} for attributes, end in records]
    return join(pieces), [{"class": "CollisionAttr", "data": data}] if any(record[0] for record in records) else []
