"""The monster tables, written from one description of the monsters; the event battles and the spell colours.

See docs/formats/monster-tables.md.
"""

import posixpath
import struct

from .. import writer
from .items import HIGHEST_ACTION, HIGHEST_ITEM
from .pack import text_field, version_header

_FIRST_UNIT, _LAST_UNIT = 100, 999
_PARAM_HEADER, _PARAM_RECORD, _RATE_TABLE, _MODEL_RECORD = 80, 128, 408, 128
_PARAM_FILE, _MODEL_FILE, _MEMORY_FILE = "btl_monster_param_10.bin", "btl_monster_id_6.bin", "mons_mem.txt"
_LIST_FILE, _LIST_HEADER, _LIST_ENTRY, _TOPIC_BYTES = "slay_monster_list_3.bin", 80, 224, 192
_LAST_BOOK = 511  # the battle record keeps 512 monster records, one per bestiary number
_NAME_FILE = "monster_name_1.txt"  # the English copy, which every language without its own falls back on
_MOST_MEMORY_LINES = 700
_PARAM_FILE_BELOW, _MODEL_FILE_BELOW = 98304, 81920  # the game's read buffers for the two files

_SERIES = {"dragon": 1, "metal": 2, "zombie": 4, "fly": 8, "blorp": 16, "devil": 32, "material": 64, "beast": 128}
_FAMILIES = [
    *"blorp dragon bird material zombie element water beast insect plant machine devil mystery unknown".split(),
]
_INTELLIGENCE = ["fool", "man", "god"]
_PATTERNS = ["table_0", "table_1", "table_2", "rot_a", "table_3", "rot_b", "rot_c", "rot_g"]
_TURNS = ["t1", "t1_2", "t2", "t3", "rot_1_2", "rot_1_3", "rot_2_1", "rot_3_1"]
_AIMS = ["nothing", "dead", "hp", "bottom"]
_RESISTANCES = [
    *"p100 cinder sear eo gale bolt rime mirage lull doom siphon hush addle soften slacken poison skipturn".split(),
    *"odorifuuji flame blizzard knock paralysis army mimicry selfblast".split(),
]
_MONSTER_KEYS = (
    *"unit number book family kinds level hp mp agility attack defence exp gold drops sure_drop resist".split(),
    *"tension_defence start_status intelligence pattern actions group_actions turn aim recovery evasion threat".split(),
    *"name reading topic model".split(),
)
_RATE_KEYS = (
    *"item_rates recovery_hp threats step_out_rates action_patterns recover_status target_weights".split(),
    *"step_out_graph cover_graph charm_graph".split(),
)


def _packed_resistances(node):
    """Seven bytes of 2-bit grades: kind k in byte k / 4 at shift 6 - 2 (k % 4)."""
    packed = bytearray(7)
    for kind, grade in node.items():
        grade.wrap(kind).choice(_RESISTANCES)
        k = _RESISTANCES.index(kind)
        packed[k // 4] |= grade.int(0, 3) << (6 - 2 * (k % 4))
    return bytes(packed)


def _bytes(node, count, low=0, high=255, total=None):
    values = [value.int(low, high) for value in node.list(count, count)]
    if total is not None and sum(values) != total:
        node.fail(f"these weights add up to {sum(values)}, and must make {total}")
    return bytes(values)


def _shorts(node, count, high=65535):
    return struct.pack(f"<{count}H", *(value.int(0, high) for value in node.list(count, count)))


def _graph(node):
    points = [point.list(2, 2) for point in node.list(11, 11)]
    params = [param.int(0, 65535) for param, _ in points]
    if params != sorted(params):
        node.fail("a line graph's points go up in their first number")
    return b"".join(struct.pack("<2H", param, rate.int(0, 65535)) for param, (_, rate) in zip(params, points))


def _rate_table(node):
    """The 408-byte battle rate table."""
    node.only(*_RATE_KEYS)
    data = _shorts(node["item_rates"], 8, 4095)
    data += b"".join(_range(pair) for pair in node["recovery_hp"].list(4, 4))
    for row in node["threats"].list(16, 16):
        row.only("level", "below", "above")
        data += struct.pack("<H", row["level"].int(0, 65535))
        data += b"".join(_bytes(row[side], 4, 0, 100, 100) for side in ("below", "above"))
    data += _shorts(node["step_out_rates"], 5)
    # A pattern's draw runs from 1 to 256, so its weights make 256: a short row falls through to slot 5.
    data += b"".join(_bytes(row, 6, total=256) for row in node["action_patterns"].list(4, 4))
    for row in node["recover_status"].list(3, 3):
        data += b"".join(_bytes(pair, 2, 0, 8) for pair in row.list(4, 4))
    for candidates, row in enumerate(node["target_weights"].list(5, 5), 1):
        weights = _bytes(row, 5, 0, 100, 100)
        if any(weights[candidates:]):
            row.fail(f"row {candidates} serves {candidates} candidates, and weighs no more")
        data += weights
    data += b"\0"
    data += b"".join(_graph(node[key]) for key in ("step_out_graph", "cover_graph", "charm_graph"))
    assert len(data) == _RATE_TABLE
    return data


def _range(pair):
    low, high = (value.int(0, 65535) for value in pair.list(2, 2))
    if low > high:
        pair.fail(f"a range runs from low to high, not {low} to {high}")
    return struct.pack("<2H", low, high)


def _drops(node):
    items, classes = [0, 0], [0, 0]
    for index, drop in enumerate(node.list(0, 2)):
        drop.only("item", "class")
        items[index] = drop["item"].int(1, HIGHEST_ITEM)
        classes[index] = drop["class"].int(0, 7)
    return struct.pack("<2H2B", *items, *classes)


def _start_status(node):
    if not node:
        return 0, 0
    node.only("status", "chance")
    return node["status"].int(1, 4), node["chance"].int(1, 3)


def _actions(monster):
    actions = [action.int(0, HIGHEST_ACTION) for action in monster["actions"].list(6, 6)]
    groups = monster.get("group_actions", [False] * 6).list(6, 6)
    return struct.pack("<6H", *actions) + bytes(int(flag.bool()) for flag in groups)


def _param_record(monster):
    kinds = 0
    for kind in monster.get("kinds", []):
        kinds |= kind.choice(_SERIES)
    status, chance = _start_status(monster.get("start_status"))
    numbers = [monster[key].int(0, 2**31 - 1) for key in ("hp", "mp", "agility", "attack", "defence", "exp", "gold")]
    data = bytes(32) + struct.pack(
        "<HBxHBxHxx7i",
        monster["number"].int(0, 65535),
        _FAMILIES.index(monster.get("family", "unknown").choice(_FAMILIES)),
        kinds,
        monster["level"].int(1, 255),
        monster.get("book", 0).int(0, _LAST_BOOK),
        *numbers,
    )
    data += _drops(monster.get("drops"))
    data += bytes([int(monster.get("sure_drop", False).bool())])
    data += _packed_resistances(monster.get("resist"))
    data += bytes([monster.get("tension_defence", 0).int(0, 3), status, chance]) + bytes(7)
    data += bytes([
        _INTELLIGENCE.index(monster.get("intelligence", "fool").choice(_INTELLIGENCE)),
        _PATTERNS.index(monster.get("pattern", "table_0").choice(_PATTERNS)),
    ])
    data += _actions(monster)
    data += bytes([
        _TURNS.index(monster.get("turn", "t1").choice(_TURNS)),
        _AIMS.index(monster.get("aim", "nothing").choice(_AIMS)),
        monster.get("recovery", 0).int(0, 3),
        monster.get("evasion", 0).int(0, 4),
        monster.get("threat", 0).int(0, 15),
        0,
    ])
    data += struct.pack("<H4x", monster["unit"].int(_FIRST_UNIT, _LAST_UNIT))
    assert len(data) == _PARAM_RECORD
    return data


def _model_record(monster, model):
    model.only("file", "width", "height", "length", "fly", "book_scale", "book_y", "memory")
    chr_file = model["file"].str()
    if chr_file != chr_file.lower():
        model["file"].fail("a model's file name is kept in lower case; write it so")
    sizes = [model[key].int(0, 10000) for key in ("width", "height")]
    return (
        text_field(monster["name"], 32)
        + text_field(model["file"], 32)
        + bytes(32)
        + struct.pack("<2ih2x2f2i4x", *sizes, monster["unit"].int(),
                      model.get("book_scale", 1.0).float(0, 100), model.get("book_y", 0.0).float(-1000, 1000),
                      model.get("length", 0).int(0, 10000), model.get("fly", 0).int(0, 10000))
    )


def _name_line(monster):
    name = monster["name"].str()
    if not name or '"' in name or len(name.encode("utf-8")) > 31:
        monster["name"].fail("a monster's name is 1 to 31 bytes, without double quotes")
    return f'MN {monster["unit"].int()}, "{name}", {monster.get("reading", 0).int(0, 65535)};'


def _list_entry(monster):
    """The bestiary's entry of a monster: its unit, bestiary number, family, reading key and description."""
    topic = monster.get("topic", "")
    text = topic.str().encode("utf-8")
    if len(text) > _TOPIC_BYTES:
        topic.fail(f"a description takes {len(text)} bytes in UTF-8, and its field has {_TOPIC_BYTES}")
    family = _FAMILIES.index(monster.get("family", "unknown").choice(_FAMILIES))
    entry = struct.pack("<4hi20x", monster["unit"].int(), monster.get("book", 0).int(0, _LAST_BOOK), family,
                        monster.get("reading", 0).int(0, 32767), 0)
    return entry + text.ljust(_TOPIC_BYTES, b"\0")


def _padding_models(monsters):
    """Empty model records after the monsters' own, so that the bestiary, which visits one unit from 100 up per model
    record, reaches the highest unit that it lists: one with a bestiary number."""
    units = [monster["unit"].int() for monster in monsters if monster.get("book", 0).int() != 0]
    with_models = sum(1 for monster in monsters if monster.get("model"))
    wanted = max(units, default=_FIRST_UNIT - 1) - _FIRST_UNIT + 1
    return bytes(_MODEL_RECORD * max(wanted - with_models, 0)), max(wanted, with_models)


@writer("monsters")
def write_monsters(node, ctx):
    """The parameter file with its rate table and the name text into this folder; models and memory into bin/."""
    node.only("version", "created", "rates", "monsters")
    monsters = node["monsters"].list(1)
    units = {}
    for monster in monsters:
        monster.only(*_MONSTER_KEYS)
        unit = monster["unit"].int(_FIRST_UNIT, _LAST_UNIT)
        if unit in units:
            monster["unit"].fail(f"a second monster with unit {unit}")
        units[unit] = monster
    header = version_header(node)
    params = b"".join(map(_param_record, monsters))
    rates = _rate_table(node["rates"])
    table_offset = _PARAM_HEADER + len(params)
    param_file = header + text_field(node.get("version", "1.00"), 32)
    param_file += struct.pack("<4i", len(monsters), _PARAM_HEADER, 1, table_offset) + params + rates

    models = [(monster, monster["model"]) for monster in monsters if monster.get("model")]
    padding, model_count = _padding_models(monsters)
    model_file = header + struct.pack("<i28x", model_count) + b"".join(_model_record(*pair) for pair in models)
    model_file += padding
    list_file = header + struct.pack("<i12x", len(monsters)) + text_field(node.get("version", "1.00"), 32)
    list_file += b"".join(map(_list_entry, monsters))
    for data, below, what in ((param_file, _PARAM_FILE_BELOW, "parameter"), (model_file, _MODEL_FILE_BELOW, "model")):
        if len(data) >= below:
            node["monsters"].fail(f"the {what} file takes {len(data)} bytes, and the game reads less than {below}")
    memory = []
    for monster, model in models:
        sizes = model.get("memory", [0, 0]).list(2, 2)
        memory.append("\t".join(str(value) for value in (monster["unit"].int(), *(s.int(0, 65535) for s in sizes))))
    if len(memory) > _MOST_MEMORY_LINES:
        node.fail(f"the memory list holds {_MOST_MEMORY_LINES} models at most")

    folder = posixpath.dirname(ctx.path)
    ctx.emit(posixpath.join(folder, _PARAM_FILE), param_file)
    ctx.emit(posixpath.join(folder, _LIST_FILE), list_file)
    ctx.emit(posixpath.join(folder, _NAME_FILE), ("\n".join(map(_name_line, monsters)) + "\n").encode("utf-8-sig"))
    ctx.emit(posixpath.join("bin", _MODEL_FILE), model_file)
    ctx.emit(posixpath.join("bin", _MEMORY_FILE), ("\n".join(memory + ["END"]) + "\n").encode("ascii"))


@writer("monster_habitat")
def write_monster_habitat(node, ctx):
    """Where the monsters live: the habitat records, the map area of each area code, and the event tiles' codes."""
    node.only("version", "created", "areas", "habitats", "event_tiles")
    areas, codes = [], set()
    for area in node.get("areas", []).list():
        area.only("code", "area")
        code = area["code"].int(0, 255)
        codes.add(code)
        areas.append(struct.pack("<2B", code, area["area"].int(0, 42)))
    habitats = []
    for habitat in node.get("habitats", []).list():
        habitat.only("code", "units")
        code = habitat["code"].int(0, 65535)
        if code not in codes:
            habitat["code"].fail(f"area code {code} has no map area among `areas`, so its monsters would show nowhere")
        for unit in habitat["units"].list(1):
            habitats.append(struct.pack("<2H", code, unit.int(_FIRST_UNIT, _LAST_UNIT)))
    tiles, seen = [], set()
    for tile in node.get("event_tiles", []).list():
        tile.only("tile", "code")
        number = tile["tile"].int(0, 65535)
        if number in seen:
            tile["tile"].fail(f"a second record for tile {number}; only the first would be used")
        seen.add(number)
        tiles.append(struct.pack("<2H", number, tile["code"].int(0, 65535)))
    offset = 64
    header = version_header(node)
    data = b""
    for records in (habitats, areas, tiles):
        header += struct.pack("<2I", len(records), offset + len(data))
        data += b"".join(records)
    data = header + bytes(8) + data
    if len(data) >= 4096:
        node.fail(f"the habitat table takes {len(data)} bytes, and the game reads less than 4096")
    return data


@writer("battle_events")
def write_battle_events(node, ctx):
    """The event battle table: camera scripts and fixed monster places per event battle."""
    node.only("battles")
    records, seen = [], set()
    for battle in node["battles"].list():
        battle.only("battle", "camera", "opening_camera", "units")
        number = battle["battle"].int(9001, 9303)
        if number in seen:
            battle["battle"].fail(f"a second record for event battle {number}")
        seen.add(number)
        units = battle.get("units").list()
        data = struct.pack("<4i", number, battle.get("camera", 0).int(-1, 9999),
                           battle.get("opening_camera", 0).int(-1, 9999), len(units))
        for unit in units:
            unit.only("unit", "at", "facing")
            x, y, z = unit["at"].vector(3)
            data += struct.pack("<i12x4f", unit["unit"].int(_FIRST_UNIT, _LAST_UNIT), x, y, z,
                                unit.get("facing", 0.0).float(-7, 7))
        records.append(data)
    data = struct.pack("<i", len(records)) + b"".join(records)
    if len(data) >= 1024:
        node.fail(f"the event battle table takes {len(data)} bytes, and the game reads less than 1024")
    return data


@writer("spell_colours")
def write_spell_colours(node, ctx):
    """The tints in which monsters casting these actions are drawn once more."""
    node.only("colours")
    records, seen = [], set()
    for entry in node["colours"].list():
        entry.only("action", "colour")
        action = entry["action"].int(1, HIGHEST_ACTION)
        if action in seen:
            entry["action"].fail(f"a second colour for action {action}; only the first would be used")
        seen.add(action)
        red, green, blue = (round(channel * 255) for channel in entry["colour"].color()[:3])
        records.append(struct.pack("<i3Bx", action, red, green, blue))
    data = struct.pack("<i", len(records)) + b"".join(records)
    if len(data) >= 1024:
        node.fail(f"the spell colours take {len(data)} bytes, and the game reads less than 1024")
    return data
