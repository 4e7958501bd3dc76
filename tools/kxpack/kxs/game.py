"""What the compiler takes from the game's own sources, so that the two cannot disagree."""

import re
from dataclasses import dataclass
from functools import cache
from pathlib import Path

from ..inputs import PROJECT

SCRIPT_SOURCES = PROJECT / "src" / "script"
CONSTANTS_FILE = SCRIPT_SOURCES / "spt_def.hpp"


@dataclass(frozen=True)
class ScriptKind:
    commands_file: Path
    stack_entries: int
    call_depth: int
    # Constants of the kind's own, besides those of CONSTANTS_FILE.
    constants_files: tuple = ()


KINDS = {
    "event": ScriptKind(SCRIPT_SOURCES / "commands" / "event.def", 256, 512),
    "villager": ScriptKind(SCRIPT_SOURCES / "commands" / "event.def", 80, 4),
    "effect": ScriptKind(SCRIPT_SOURCES / "commands" / "effect.def", 64, 2),
    "battle": ScriptKind(
        SCRIPT_SOURCES / "commands" / "battle.def",
        96,
        24,
        (PROJECT / "src" / "battle" / "present" / "btl_script2_def.hpp",),
    ),
}


@cache
def commands(kind):
    """Command codes by the name that scripts call, which has a leading underscore."""
    rows = re.findall(r"^KX_COMMAND\((\d+), (\w+)\)", kind.commands_file.read_text("utf-8"), re.MULTILINE)
    return {"_" + name: int(code) for code, name in rows}


@cache
def constants(file=CONSTANTS_FILE):
    rows = re.findall(r"^inline constexpr int (\w+) = (-?\d+);", file.read_text("utf-8"), re.MULTILINE)
    return {name: int(value) for name, value in rows}


def kind_constants(kind):
    """The constants that scripts of the kind see besides the common ones."""
    names = {}
    for file in kind.constants_files:
        names.update(constants(file))
    return names
