"""YAML values that remember where they were written, and the checks that writers read them through."""

import math
import re

import yaml

_LOADER = getattr(yaml, "CSafeLoader", yaml.SafeLoader)
_WORDS = {"": None, "~": None, "null": None, "true": True, "false": False}
_DECIMAL = re.compile(r"[-+]?(0|[1-9][0-9]*)")
_PREFIXED = re.compile(r"[-+]?0(x[0-9a-fA-F]+|b[01]+)")
_REAL = re.compile(r"[-+]?(([0-9]+\.[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)?|[0-9]+[eE][-+][0-9]+)")
_HEX_COLOR = re.compile(r"#([0-9a-fA-F]{2}){3,4}")


class ContentError(Exception):
    """A mistake in a source. Its text is `file:line: what is wrong`."""


def encode_text(text, encoding):
    """Like `str.encode`, but of cp932 it also refuses the extension rows, which the game reads as blanks."""
    data = text.encode(encoding)
    if encoding == "cp932" and not text.isascii():
        for index, character in enumerate(text):
            lead = character.encode(encoding)[0]
            if lead in (0x80, 0xA0) or lead >= 0xED:
                raise UnicodeEncodeError(encoding, text, index, index + 1, "the game has no such character")
    return data


class Node:
    """A scalar, a list of nodes or a dict of nodes, with its file and line.

    Every reader raises ContentError at this node's line when the value is not what was asked for.
    A node is false only when it is null, so `if node.get("key"):` tests for presence.
    """

    __slots__ = ("value", "file", "line")

    def __init__(self, value, file="<generated>", line=0):
        self.value = value
        self.file = file
        self.line = line

    def wrap(self, data):
        """Plain data, which may hold nodes, as a node located here."""
        if isinstance(data, Node):
            return data
        if isinstance(data, dict):
            data = {key: self.wrap(item) for key, item in data.items()}
        elif isinstance(data, (list, tuple, range)):
            data = [self.wrap(item) for item in data]
        return Node(data, self.file, self.line)

    def plain(self):
        """The value as ordinary dicts, lists and scalars."""
        if self.is_map:
            return {key: item.plain() for key, item in self.value.items()}
        if self.is_list:
            return [item.plain() for item in self.value]
        return self.value

    def fail(self, message):
        raise ContentError(f"{self.file}:{self.line}: {message}")

    @property
    def is_map(self):
        return isinstance(self.value, dict)

    @property
    def is_list(self):
        return isinstance(self.value, list)

    @property
    def is_text(self):
        return isinstance(self.value, str)

    def __bool__(self):
        return self.value is not None

    def __repr__(self):
        return f"Node({self.plain()!r})"

    def _expected(self, what):
        found = "a mapping" if self.is_map else "a list" if self.is_list else repr(self.value) if self else "nothing"
        self.fail(f"expected {what}, found {found}")

    # Mappings and lists. Null reads as an empty one.

    def map(self):
        if self and not self.is_map:
            self._expected("a mapping")
        return self.value or {}

    def items(self):
        return self.map().items()

    def __contains__(self, key):
        return key in self.map()

    def __getitem__(self, key):
        """The entry of a mapping, which must be there, or the element of a list."""
        if self.is_list and isinstance(key, int):
            if key >= len(self.value):
                self.fail(f"expected at least {key + 1} elements")
            return self.value[key]
        if key not in self:
            self.fail(f"missing '{key}'")
        return self.value[key]

    def get(self, key, default=None):
        """The entry as a node; `default`, also as a node, when it is absent or null."""
        return self.map().get(key) or self.wrap(default)

    def only(self, *keys):
        """Refuses any key but these, and `kind` and `out`. Returns this node."""
        for key, item in self.items():
            if key not in keys and key not in ("kind", "out"):
                item.fail(f"unknown key '{key}' (known: {', '.join(map(str, keys))})")
        return self

    def without(self, *keys):
        return self.wrap({key: item for key, item in self.items() if key not in keys})

    def list(self, least=0, most=math.inf):
        if self and not self.is_list:
            self._expected("a list")
        elements = self.value or []
        if not least <= len(elements) <= most:
            bound = least if least == most else f"at least {least}" if len(elements) < least else f"at most {most}"
            self.fail(f"expected {bound} elements, found {len(elements)}")
        return elements

    def one_or_many(self):
        """The elements of a list, or this node alone."""
        return [self] if self and not self.is_list else self.list()

    def __iter__(self):
        return iter(self.list())

    def __len__(self):
        return len(self.value if self.is_map else self.list())

    # Scalars.

    def _ranged(self, types, what, low, high):
        if type(self.value) not in types:
            self._expected(what)
        if not low <= self.value <= high:
            self.fail(f"{self.value} is outside {low}..{high}")
        return self.value

    def int(self, low=-math.inf, high=math.inf):
        return self._ranged((int,), "a whole number", low, high)

    def float(self, low=-math.inf, high=math.inf):
        return float(self._ranged((int, float), "a number", low, high))

    def bool(self):
        return self._ranged((bool,), "true or false", False, True)

    def str(self):
        """A text; a whole number counts as its digits."""
        if type(self.value) not in (str, int):
            self._expected("a text")
        return str(self.value)

    def choice(self, options):
        """One of `options`; when they are a dict, the value under that key."""
        if self.is_map or self.is_list or self.value not in options:
            self._expected(f"one of {', '.join(map(str, options))}")
        return options[self.value] if isinstance(options, dict) else self.value

    def vector(self, size):
        return [element.float() for element in self.list(size, size)]

    def color(self):
        """[r, g, b, a] in 0..1, from "#rrggbb", "#rrggbbaa" or three or four numbers."""
        if self.is_list:
            channels = [element.float() for element in self.list(3, 4)]
        elif self.is_text and _HEX_COLOR.fullmatch(self.value):
            channels = [byte / 255 for byte in bytes.fromhex(self.value[1:])]
        else:
            self._expected('a colour ("#rrggbb", in quotes, or a list)')
        return (channels + [1.0])[:4]

    def encode(self, encoding):
        try:
            return encode_text(self.str(), encoding)
        except UnicodeEncodeError as error:
            self.fail(f"{error.object[error.start]!r} cannot be written in {encoding}")


def _scalar(source):
    # Narrower than YAML 1.1, which would read No as false, 010 as 8 and 12:30 as 750.
    text = source.value
    if source.style:
        return text
    if text in _WORDS:
        return _WORDS[text]
    if _DECIMAL.fullmatch(text) or _PREFIXED.fullmatch(text):
        return int(text, 0)
    return float(text) if _REAL.fullmatch(text) else text


def _convert(source, file):
    node = Node(None, file, source.start_mark.line + 1)
    if isinstance(source, yaml.ScalarNode):
        node.value = _scalar(source)
    elif isinstance(source, yaml.SequenceNode):
        node.value = [_convert(element, file) for element in source.value]
    else:
        entries, inherited = {}, {}
        for key_source, value_source in source.value:
            key, value = _convert(key_source, file), _convert(value_source, file)
            if key.is_map or key.is_list or key.value in entries:
                key.fail(f"repeated or malformed key {key.plain()!r}")
            if key.value == "<<":
                for base in value.one_or_many():
                    inherited = base.map() | inherited
            else:
                entries[key.value] = value
        node.value = inherited | entries
    return node


def parse(text, file):
    """The documents of a YAML text, as nodes."""
    try:
        return [_convert(document, file) for document in yaml.compose_all(text, Loader=_LOADER)]
    except yaml.YAMLError as error:
        mark = getattr(error, "problem_mark", None)
        raise ContentError(f"{file}:{mark.line + 1 if mark else 1}: {getattr(error, 'problem', error)}") from None
