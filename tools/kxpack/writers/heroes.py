"""The four growth files, written from one description of the heroes. See docs/formats/party-tables.md."""

import posixpath
import struct

from .. import writer
from .items import HEROES, HIGHEST_ACTION, HIGHEST_ITEM, SKILLS
from .pack import version_header

_TOP_LEVEL = 99
_HIGHEST_EXPERIENCE = 16_777_215
_COLUMNS = ("hp", "mp", "strength", "agility", "resilience", "wisdom", "skill_points")
_MENUS = {"spells": 32, "abilities": 24, "field": 16}
_SPELLS_EACH = 24
_SPELL_BITS = [bit for bit in range(32) if bit not in (10, 11)]  # the game gives those two out itself
_SKILL_ENTRIES = 256
_REPLACEMENTS = 64
_EFFECTS = {"attack": 1, "defence": 2, "speed": 3, "mp": 4}
_SPECIALS = {1 << index: 5 + index for index in range(8)}


def _totals(curve, highest):
    """The value at each level, on straight lines through the curve's {level: value} points."""
    points = sorted((curve.wrap(level).int(1, _TOP_LEVEL), value.int(0, highest)) for level, value in curve.items())
    if not points or points[0][0] != 1 or points[-1][0] != _TOP_LEVEL:
        curve.fail(f"a curve needs a value at level 1 and one at level {_TOP_LEVEL}")
    totals = [points[0][1]]
    for (start, low), (end, high) in zip(points, points[1:]):
        totals += [low + (high - low) * step // (end - start) for step in range(1, end - start + 1)]
    return totals


def _gains(curve):
    totals = _totals(curve, 999)
    gains = [after - before for before, after in zip([0, *totals], totals)]
    if not all(-128 <= gain <= 127 for gain in gains):
        curve.fail("a value cannot start above 127, or change by more in one level")
    return struct.pack(f"<{_TOP_LEVEL}b", *gains)


def _shorts(node, count, highest):
    values = [value.int(0, highest) for value in node.list(most=count)]
    return struct.pack(f"<{len(values)}h", *values).ljust(2 * count, b"\0")


def _experience(hero):
    return struct.pack("<98i8x", *_totals(hero["experience"], _HIGHEST_EXPERIENCE)[1:])


def _parameters(heroes, gold):
    data = b""
    for hero in heroes:
        data += b"".join(_gains(hero["growth"].only(*_COLUMNS)[column]) for column in _COLUMNS) + bytes(11)
    for hero in heroes:
        data += struct.pack("<bx", hero.get("level", 1).int(1, _TOP_LEVEL))
        data += _shorts(hero.get("equipment"), 5, HIGHEST_ITEM) + bytes(4)
    for hero in heroes:
        menus = hero.get("menus").only(*_MENUS)
        data += b"".join(_shorts(menus.get(menu), size, HIGHEST_ACTION) for menu, size in _MENUS.items())
    return data + struct.pack("<h14x", gold)


def _spells(hero):
    data = b""
    for spell, bit in zip(hero.get("spells").list(most=_SPELLS_EACH), _SPELL_BITS):
        action = spell.only("action", "level", "bit")["action"].int(1, HIGHEST_ACTION)
        data += struct.pack("<3h2x", action, spell["level"].int(1, _TOP_LEVEL) - 1, spell.get("bit", bit).int(0, 31))
    return data.ljust(8 * _SPELLS_EACH, b"\0")


def _bonus(step):
    """(kind, value) of the status bonus that a step of a skill line gives."""
    given = [(kind, step[effect].int(-128, 127)) for effect, kind in _EFFECTS.items() if effect in step]
    if "special" in step:
        given.append((step["special"].choice(_SPECIALS), 0))
    if len(given) > 1:
        step.fail("a step gives one bonus at most")
    return given[0] if given else (0, 0)


def _skills(node, heroes):
    entries, replacements, owners = [], [], []
    for owner, hero in enumerate(heroes):
        for name, steps in hero.get("skills").items():
            skill = steps.wrap(name).choice([*SKILLS][1:])
            for level, step in enumerate(steps.list(most=10)):
                action = step.only("points", "action", "replaces", "special", *_EFFECTS)["action"].int(1, 32767)
                points = step["points"].int(0, 100)
                entries.append(struct.pack("<4bh2b", SKILLS[skill], owner, level, points, action, *_bonus(step)))
                if step.get("replaces"):
                    replacements.append(struct.pack("<2h", action, step["replaces"].int(1, 32767)))
                    owners.append(owner)
    if len(entries) > _SKILL_ENTRIES or len(replacements) > _REPLACEMENTS:
        node.fail(f"there is room for {_SKILL_ENTRIES} steps, {_REPLACEMENTS} of them replacing another")
    return (
        struct.pack("<2i8x", len(entries), len(replacements))
        + b"".join(entries).ljust(8 * _SKILL_ENTRIES, b"\0")
        + b"".join(replacements).ljust(4 * _REPLACEMENTS, b"\0")
        + bytes(owners).ljust(_REPLACEMENTS, b"\0")
    )


@writer("heroes")
def write_heroes(node, ctx):
    node.only("gold", "version", "created", *HEROES)
    heroes = [node[name].only("level", "equipment", "experience", "growth", "spells", "skills", "menus") for name in HEROES]
    header = version_header(node)
    files = {
        "explist3.bin": header + b"".join(map(_experience, heroes)),
        "p_paramlist6.bin": header + _parameters(heroes, node.get("gold", 500).int(0, 32767)),
        "magiclist3.bin": header + b"".join(map(_spells, heroes)),
        "skilllist6.bin": _skills(node, heroes),
    }
    for name, data in files.items():
        ctx.emit(posixpath.join(posixpath.dirname(ctx.path), name), data)
