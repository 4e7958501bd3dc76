"""Configuration texts: one `TAG argument,argument;` statement a line."""

import re

from .. import writer

_TAG = re.compile(r"[A-Z_][A-Z0-9_]*")
_MOST_ARGUMENTS = 128
_ENCODINGS = ("cp932", "utf-8-sig")


def _arguments(node):
    """Each scalar in or below `node`, as it is written in a statement."""
    if node.is_list:
        return [argument for item in node for argument in _arguments(item)]
    if node.is_text:
        if re.search(r'(?<!\\)"|\\$|\n|\0', node.str()):
            node.fail("a text argument cannot hold a bare quote or a line break, or end in a backslash")
        return [f'"{node.str()}"']
    if isinstance(node.value, int):
        return [str(int(node.value))]
    return [f"{node.float(-3.4e38, 3.4e38):.9g}"]


def statement(tag, node):
    """One line. `node` holds the arguments: nothing, a scalar, or lists of them, which are flattened."""
    if not _TAG.fullmatch(tag):
        node.fail(f"'{tag}' is no tag: upper-case letters, digits and '_', not beginning with a digit")
    arguments = [] if node.value is None else _arguments(node)
    if len(arguments) > _MOST_ARGUMENTS:
        node.fail(f"{len(arguments)} arguments, and a statement takes {_MOST_ARGUMENTS}")
    return f"{tag} {','.join(arguments)};" if arguments else f"{tag};"


def statements(node):
    """The lines for a tag alone, a mapping of tags to their arguments, or a list of such."""
    if node.is_list:
        return [line for item in node for line in statements(item)]
    if node.is_text:
        return [statement(node.str(), node.wrap(None))]
    return [statement(str(tag), arguments) for tag, arguments in node.items()]


def config_bytes(node, encoding="cp932"):
    """The text of `statements(node)`. Other writers can hand in plain data with `node.wrap`."""
    return node.wrap("".join(line + "\n" for line in statements(node))).encode(encoding)


@writer("config")
def write_config(node, ctx):
    node.only("lines", "encoding")
    return config_bytes(node["lines"], node.get("encoding", "cp932").choice(_ENCODINGS))
