"""The villagers of a town: who stands where (docs/formats/villagers.md), their scripts, and what they say."""

import math
import posixpath
import re

from .. import writer
from ..kxs import compile_file
from .config import config_bytes
from .messages import I32_MAX, U16_MAX, merge_numbered, table_bytes
from .pack import pack_bytes

_CATALOGUE_ROWS = 316
_MOST_PLACED = 31  # further lines are ignored by the game
_MAIN_CHARACTER_TYPE = 2
_PARTY_MEMBERS = range(1, 4)
_SCRIPT_NAME = re.compile(r"v(\d+)")
_STATE_KEYS = ("kind", "snum", "s_id", "mv_f")
_VILLAGER_KEYS = ("id", "model", "type", "at", "yaw", "program", "motions", "turns_head", "talk_radius",
                  "talk_height", "says", "state")


def _sections(node):
    return node["sections"].list(1)


def _villagers(section):
    return section.only("progress", "stage", "time", "villagers")["villagers"].list(1)


def _check_villager(villager, seen):
    villager.only(*_VILLAGER_KEYS)
    uid = villager["id"].int(0, 32767)
    if uid in seen:
        villager["id"].fail(f"villager {uid} is placed twice in this section")
    seen.add(uid)
    villager["model"].int(0, _CATALOGUE_ROWS - 1)
    kind = villager.get("type", 0).int(0, _MAIN_CHARACTER_TYPE)
    if kind == _MAIN_CHARACTER_TYPE and uid not in _PARTY_MEMBERS:
        villager["type"].fail("only the party members 1 to 3 stand in their own character slot")
    return uid


def _disposition_line(villager):
    x, y, z = villager["at"].vector(3)
    arguments = [villager["id"].int(), villager["model"].int(), villager.get("type", 0).int(), x, y, z,
                 math.radians(villager.get("yaw", 0).float(-360, 360)), villager.get("program", -1).int(-1, 32767),
                 villager.get("motions", "").str(), int(villager.get("turns_head", True).bool()),
                 villager.get("talk_radius", -1).float(), villager.get("talk_height", 0).float()]
    return {"DISPOSITION": villager.wrap(arguments)}


@writer("villagers")
def write_villagers(node, ctx):
    """The disposition text of one town: a section for each story stage and time."""
    node.only("town", "sections")
    lines = []
    for section in _sections(node):
        stage, time = section["stage"].int(0, I32_MAX), section.get("time", 0).int(0, 2)
        placed = _villagers(section)
        if len(placed) > _MOST_PLACED:
            placed[_MOST_PLACED].fail(f"a section places at most {_MOST_PLACED} villagers")
        seen = set()
        lines.append({"PROGRESS": section.wrap([section.get("progress", 1).int(0, I32_MAX), stage, time])})
        for villager in placed:
            _check_villager(villager, seen)
            lines.append(_disposition_line(villager))
    return config_bytes(node.wrap(lines))


@writer("villager_scripts")
def write_villager_scripts(node, ctx):
    """A pack of the scripts of the files `v<id>.kxs` that `from` matches, as members `v<id>.stb`."""
    members = {}
    for pattern in node.only("from")["from"].one_or_many():
        for file in ctx.glob(pattern):
            if not _SCRIPT_NAME.fullmatch(file.stem):
                pattern.fail(f"'{file.name}' is not named v<unique id>.kxs")
            name = f"v{int(file.stem[1:])}.stb"
            if name in members:
                pattern.fail(f"a second script for {name}")
            members[name] = compile_file(file, ctx)
    return pack_bytes(sorted(members.items()))


def _talk_texts(town, ctx):
    """The talk lines of each villager by section, and the numbered texts that they say."""
    lines, states, texts = {}, [], []
    for section in _sections(town):
        stage, time, progress = section["stage"].int(), section.get("time", 0).int(), section.get("progress", 1).int()
        for villager in _villagers(section):
            uid = villager["id"].int()
            says = villager.get("says", {})
            texts.append(says)
            codes = [says.wrap(key).int(0, I32_MAX) for key, _ in says.items()] if says else []
            if codes:
                lines.setdefault(uid, []).append([uid, progress, stage, time, *codes])
            state = villager.get("state", {}).only(*_STATE_KEYS)
            states.append([uid, progress, stage, time, *(state.get(key, 0).int() for key in _STATE_KEYS)])
    return lines, states, texts


@writer("talk_tables")
def write_talk_tables(node, ctx):
    """What the towns' villagers say: a pack of `<town>.cfg` and `<town>ex.cfg` members at `out`, and their texts
    as `<town>.bin` message tables in the pack `texts`."""
    node.only("from", "texts")
    members, text_members = [], []
    for pattern in node["from"].one_or_many():
        for file in ctx.glob(pattern):
            town_node = ctx.load(file)
            town = town_node["town"].str()
            lines, states, texts = _talk_texts(town_node, ctx)
            # A villager's states must stand together, as the game reads on from its first one.
            states.sort(key=lambda state: state[0])
            talk = [{"VILL_NUM": len(lines)}]
            for uid, entries in lines.items():
                talk += [{"MES_NUM": [uid, len(entries)]}, *({"MES_DATA": entry} for entry in entries)]
            members.append((f"{town}.cfg", config_bytes(node.wrap(talk))))
            members.append((f"{town}ex.cfg", config_bytes(node.wrap([{"LINE_NUM": len(states)},
                                                                      *({"VILL_CFG": s} for s in states)]))))
            text_members.append((f"{town}.bin", table_bytes(town_node, merge_numbered(texts, U16_MAX))))
    ctx.emit(node["texts"].str(), pack_bytes(text_members))
    return pack_bytes(members)
