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


KINDS = {
    "event": ScriptKind(SCRIPT_SOURCES / "commands" / "event.def", 256, 512),
    "villager": ScriptKind(SCRIPT_SOURCES / "commands" / "event.def", 80, 4),
    "effect": ScriptKind(SCRIPT_SOURCES / "commands" / "effect.def", 64, 2),
}


@cache
def commands(kind):
    """Command codes by the name that scripts call, which has a leading underscore."""
    rows = re.findall(r"^KX_COMMAND\((\d+), (\w+)\)", kind.commands_file.read_text("utf-8"), re.MULTILINE)
    return {"_" + name: int(code) for code, name in rows}


@cache
def constants():
    rows = re.findall(r"^inline constexpr int (\w+) = (-?\d+);", CONSTANTS_FILE.read_text("utf-8"), re.MULTILINE)
    return {name: int(value) for name, value in rows}
