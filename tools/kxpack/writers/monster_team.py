"""The monster team's tables of "bin_ext/": the team monsters' growth, the arena's opponents, the team techniques and
the stock's sort keys. See docs/formats/monster-team-tables.md."""

import struct

from .. import writer
from .items import HIGHEST_ACTION, HIGHEST_ITEM
from .pack import text_field, version_header

_FIRST_UNIT, _LAST_UNIT = 100, 999  # the monster tables' units
_RANKS, _BOUTS = 8, 3  # arena ranks S 0 to G 7, three bouts each
_MEMBERS = 3
_FLAGS = {"eye_patch": 0x01, "angel": 0x02, "sword": 0x04, "bow": 0x08, "axe": 0x10, "spear": 0x20, "club": 0x40}
_GROWTH = ("hp", "mp", "power", "defence", "agility")
_BONUS_KEYS = ("hp", "mp", "power", "defence", "agility", "rounds")
_BONUS_CODES = {"none": 0, "add_15": 1, "add_30": 2, "double": 3}
_ROUND_BONUS = {"none": 0, "add_1": 1}
_NO_SUPPORT = 0xFFFF
_I16 = (-32768, 32767)
# What the game reads into its shared buffer: a table of this size or more is reported by the game.
_OWNER_FILE_BELOW, _TEAM_FILE_BELOW, _TECH_FILE_BELOW = 4096, 16384, 40960


def _unit(node):
    return node.int(_FIRST_UNIT, _LAST_UNIT)


def _unique(records, key, what):
    """The records, each with a `key` that no earlier one has: the game would find only the first."""
    seen = {}
    for record in records:
        value = record[key].plain() if not callable(key) else key(record)
        if value in seen:
            record.fail(f"a second {what} {value}, after line {seen[value]}: the game finds only the first")
        seen[value] = record.line
    return records


def _bounded(node, data, below):
    if len(data) >= below:
        node.fail(f"the table takes {len(data)} bytes, and the game reads less than {below}")
    return data


def _growth(node):
    """A ratio set: for each parameter its slope in tenths a level and its base, then where growth starts and stops."""
    node.only(*_GROWTH, "from_level", "levels")
    values = []
    for key in _GROWTH:
        slope, base = node[key].list(2, 2)
        values += [slope.int(*_I16), base.int(*_I16)]
    return struct.pack("<12h", *values, node.get("from_level", 0).int(*_I16), node.get("levels", 0).int(0, 32767))


def _team_monster(node):
    node.only("unit", "type", "flags", "turn", "special_item", "rate_of_get", "turn_of_get", "rate_of_escape",
              "as_opponent", "as_member")
    flags = 0
    for flag in node.get("flags", []).list():
        flags |= flag.choice(_FLAGS)
    head = struct.pack("<hBBhhhhh2x", _unit(node["unit"]), node.get("type", 0).int(0, 255), flags,
                       node["turn"].int(0, 32767), node.get("special_item", 0).int(0, HIGHEST_ITEM),
                       node.get("rate_of_get", 0).int(*_I16), node.get("turn_of_get", 0).int(*_I16),
                       node.get("rate_of_escape", 0).int(*_I16))
    return head + _growth(node["as_opponent"]) + _growth(node["as_member"])


@writer("team_monsters")
def write_team_monsters(node, ctx):
    node.only("version", "created", "records")
    records = _unique(node["records"].list(0, 32767), "unit", "record of unit")
    data = version_header(node) + struct.pack("<h2x", len(records)) + b"".join(map(_team_monster, records))
    return _bounded(node, data, _TEAM_FILE_BELOW)


def _owner(node):
    node.only("id", "rank", "bout", "model", "owner", "caption", "team")
    return struct.pack("<4H", node["id"].int(0, 0xFFFF), node["rank"].int(0, _RANKS - 1),
                       node["bout"].int(0, _BOUTS - 1), node.get("model", 0).int(0, 0xFFFF)) + \
        text_field(node.get("owner", ""), 10) + text_field(node.get("caption", ""), 26) + \
        text_field(node.get("team", ""), 20)


@writer("arena_owners")
def write_arena_owners(node, ctx):
    node.only("version", "created", "records")
    records = _unique(node["records"].list(0, 0xFFFF), "id", "record with id")
    _unique(records, lambda r: (r["rank"].plain(), r["bout"].plain()), "opponent of rank and bout")
    data = version_header(node) + struct.pack("<I12x", len(records)) + b"".join(map(_owner, records))
    return _bounded(node, data, _OWNER_FILE_BELOW)


def _bonus(node):
    node.only(*_BONUS_KEYS)
    codes = [node.get(key, "none").choice(_BONUS_CODES) for key in _BONUS_KEYS[:-1]]
    return codes + [node.get("rounds", "none").choice(_ROUND_BONUS)]


def _chances(node):
    return [chance.int(0, 100) for chance in node.list(3, 3)]


def _technique(node, supports):
    """A 96-byte record; its support monsters are appended to `supports`."""
    node.only("id", "members", "actors", "needs", "supports", "action", "arena_chances", "chances", "bonus")
    members = node["members"].int(1, _MEMBERS)
    actors = node.get("actors", members).int(1, members)
    needs = [_unit(need) for need in node.get("needs", []).list(0, members)]
    own = [_unit(support) for support in node.get("supports", []).list(0, 255)]
    if len(needs) < members and not own:
        node.fail(f"it takes {members} members and names {len(needs)}, with no supports to fill the rest")
    offset = len(supports) if own else _NO_SUPPORT
    if own and offset + len(own) > 0xFFFE:
        node.fail("the support list is full")
    supports += own
    bonus = _bonus(node["bonus"]) if "bonus" in node else [0] * 6
    return struct.pack("<H26xBB3HBxH26xH3Bx3Bx6B14x", node["id"].int(0, 0xFFFF), members, actors,
                       *needs, *[0] * (3 - len(needs)), len(own), offset if own else _NO_SUPPORT,
                       node.get("action", 0).int(0, HIGHEST_ACTION), *_chances(node["arena_chances"]),
                       *_chances(node["chances"]), *bonus)


@writer("team_techniques")
def write_team_techniques(node, ctx):
    node.only("version", "created", "techniques")
    techniques = _unique(node["techniques"].list(0, 0xFFFF), "id", "technique with id")
    supports = []
    records = b"".join(_technique(technique, supports) for technique in techniques)
    data_offset = 48
    support_offset = data_offset + len(records)
    head = version_header(node) + struct.pack("<4I", len(techniques), data_offset, len(supports), support_offset)
    data = head + records + struct.pack(f"<{len(supports)}h", *supports)
    return _bounded(node, data, _TECH_FILE_BELOW)


@writer("team_sort_keys")
def write_team_sort_keys(node, ctx):
    node.only("rows")
    rows = _unique(node["rows"].list(0, 32767), "unit", "row of unit")
    body = b""
    for row in rows:
        row.only("unit", "name", "number", "group")
        body += struct.pack("<4i", _unit(row["unit"]), *(row[key].int(-2**31, 2**31 - 1) for key in
                                                          ("name", "number", "group")))
    return struct.pack("<i12x", len(rows)) + body
