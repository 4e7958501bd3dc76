"""Files that need no format of their own."""

import json
import posixpath

from .. import writer


def to_json(data):
    return json.dumps(data, ensure_ascii=False, separators=(",", ":"), allow_nan=False).encode()


@writer("copy")
def write_copy(node, ctx):
    return ctx.read(node.only("from")["from"])


@writer("copy_all")
def write_copies(node, ctx):
    folder = node.only("from", "to").get("to", posixpath.dirname(ctx.path)).str()
    for pattern in node["from"].one_or_many():
        for file in ctx.glob(pattern):
            ctx.emit(posixpath.join(folder, file.name), ctx.read(file))


@writer("text")
def write_text(node, ctx):
    node.only("text", "encoding")
    return node["text"].encode(node.get("encoding", "utf-8").choice(("utf-8", "utf-8-sig", "cp932")))


@writer("json")
def write_json(node, ctx):
    return to_json(node.only("value")["value"].plain())


@writer("bytes")
def write_bytes(node, ctx):
    node.only("hex", "size")
    digits = node.get("hex", "")
    try:
        data = bytes.fromhex(digits.str())
    except ValueError:
        digits.fail("expected pairs of hexadecimal digits")
    return data.ljust(node.get("size", len(data)).int(len(data)), b"\0")
