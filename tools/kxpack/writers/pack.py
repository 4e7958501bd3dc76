"""Pack files, and the version header and text fields that the fixed-layout tables share."""

import struct

from .. import writer
from .bundle import named

_ENTRY = struct.Struct("<64s4i")
_NAME_SIZE = 64
_ALIGNMENT = 16


def text_field(node, size):
    """A Shift-JIS text padded with zeros to a field of `size` bytes, which it may fill."""
    data = node.wrap(node.str()).encode("cp932")
    if len(data) > size:
        node.fail(f"'{node.str()}' takes {len(data)} bytes, and its field has {size}")
    return data.ljust(size, b"\0")


def version_header(node):
    """The 32 bytes that begin a table, from its source's optional `version` and `created`."""
    version, created = node.get("version", "1.00"), node.get("created", "2000/01/01 00:00:00")
    return text_field(version, 8) + text_field(created, 20) + bytes(4)


def pack_bytes(members):
    """A pack of (name, bytes) pairs, closed by an empty entry."""
    chunks = []
    for name, data in members:
        padded = data + bytes(-len(data) % _ALIGNMENT)
        chunks += [_ENTRY.pack(name.encode("cp932"), _ENTRY.size, len(data), _ENTRY.size + len(padded), 0), padded]
    return b"".join(chunks) + bytes(_ENTRY.size)


def pack_members(data):
    """The (name, bytes) pairs of a pack that `pack_bytes` made."""
    members, offset = [], 0
    while True:
        name, header, size, following, _ = _ENTRY.unpack_from(data, offset)
        if not following:
            return members
        members.append((name.rstrip(b"\0").decode("cp932"), data[offset + header:offset + header + size]))
        offset += following


@writer("pack")
def write_pack(node, ctx):
    members = {}
    for name, source in named(node.only("members")["members"]):
        text_field(source.wrap(name), _NAME_SIZE)
        if not name or "/" in name:
            source.fail(f"a member named '{name}' could never be found")
        if name.lower() in members:
            source.fail(f"a second member named '{name}' (case does not count)")
        members[name.lower()] = name, ctx.build(source, name)
    return pack_bytes(members.values())
