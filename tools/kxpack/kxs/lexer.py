"""Source text to tokens."""

import re
from dataclasses import dataclass

from ..node import ContentError


@dataclass(frozen=True)
class Place:
    file: str
    line: int


class CompileError(ContentError):
    """A mistake in a script; reads as `file:line: what is wrong`."""

    def __init__(self, place, what):
        super().__init__(f"{place.file}:{place.line}: {what}")


@dataclass(frozen=True)
class Token:
    kind: str  # "name", "integer", "real", "text", "end", or the keyword or sign itself
    value: object
    place: Place


KEYWORDS = set(
    "script include const program void int float string if else while for break continue return exit suspend "
    "skip_point print sin cos true false".split()
)

_TOKEN = re.compile(
    r"""
      (?P<blank>   \s+ | //[^\n]* | /\*.*?\*/ )
    | (?P<real>    \d+\.\d+(?:[eE][-+]?\d+)? | \d+[eE][-+]?\d+ )
    | (?P<integer> 0[xX][0-9a-fA-F]+ | \d+ )
    | (?P<name>    [A-Za-z_]\w* )
    | (?P<text>    "(?:[^"\\\n]|\\[^\n])*" )
    | (?P<open>    " | /\* )
    | (?P<sign>    && | \|\| | \+\+ | -- | [-+*/%=!<>]=? | [&|(){}\[\],;] )
    """,
    re.VERBOSE | re.DOTALL | re.ASCII,
)
_ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}


def _unescape(text, place):
    def replace(match):
        if match[1] not in _ESCAPES:
            raise CompileError(place, f"unknown escape \\{match[1]}")
        return _ESCAPES[match[1]]

    return re.sub(r"\\(.)", replace, text)


def _token(group, text, place):
    if group == "open":
        raise CompileError(place, "the string is not closed" if text == '"' else "the comment is not closed")
    if group == "real":
        return Token(group, float(text), place)
    if group == "integer":
        value = int(text, 16 if text[:2].lower() == "0x" else 10)
        if value >= 1 << 32:
            raise CompileError(place, f"{text} does not fit 32 bits")
        return Token(group, value, place)
    if group == "text":
        return Token(group, _unescape(text[1:-1], place), place)
    return Token("name" if group == "name" and text not in KEYWORDS else text, text, place)


def tokenize(source, start):
    """The tokens of `source`, which begins at the place `start`, closed by one of kind "end"."""
    tokens = []
    position, line = 0, start.line
    while position < len(source):
        match = _TOKEN.match(source, position)
        if not match:
            raise CompileError(Place(start.file, line), f"unexpected character {source[position]!r}")
        if match.lastgroup != "blank":
            tokens.append(_token(match.lastgroup, match[0], Place(start.file, line)))
        position = match.end()
        line += match[0].count("\n")
    return tokens + [Token("end", "the end of the file", Place(start.file, line))]
