"""Tables of numbered texts. See docs/formats/messages.md."""

import struct

from .. import writer

U16_MAX = 0xFFFF
I32_MAX = 0x7FFFFFFF
END_INDEX = 999  # ends an indexed text


def merge_numbered(mappings, highest):
    """{number: node} in ascending order, from mappings that must not give a number twice."""
    entries = {}
    for mapping in mappings:
        for key, entry in mapping.items():
            number = entry.wrap(key).int(0, highest)
            if (first := entries.setdefault(number, entry)) is not entry:
                entry.fail(f"number {number} is already given at {first.file}:{first.line}")
    return dict(sorted(entries.items()))


def contributions(node, ctx):
    """The documents of every file that the source's `from` patterns match."""
    return [ctx.load(file) for pattern in node.get("from").one_or_many() for file in ctx.glob(pattern)]


def numbered_texts(node, ctx, highest):
    node.only("texts", "from")
    return merge_numbered([node.get("texts"), *contributions(node, ctx)], highest)


def _text_without(entry, *marks):
    text = entry.str()
    for mark in marks:
        if mark in text:
            entry.fail(f"this kind of text cannot hold {mark!r}")
    return text


def _sections(texts, *forbidden):
    return "".join(f"@{number}\n{_text_without(entry, *forbidden)}\n" for number, entry in texts.items())


@writer("messages")
def write_messages(node, ctx):
    return table_bytes(node, numbered_texts(node, ctx, U16_MAX))


def table_bytes(node, texts):
    """A message table of {number: node}, numbers at most U16_MAX."""
    start = 4 + 4 * len(texts)
    if start > U16_MAX:
        node.fail(f"{len(texts)} messages are more than a table holds")
    directory, bodies = [], []
    for number, entry in texts.items():
        body = _text_without(entry, "\0").encode() + b"\0"
        if len(body) > U16_MAX:
            entry.fail("the message is too long")
        directory.append(struct.pack("<HH", number, len(body)))
        bodies.append(body)
    return b"".join([struct.pack("<HH", len(texts), start), *directory, *bodies])


@writer("message_file")
def write_message_file(node, ctx):
    # A message of such a file runs up to the next header, so nothing may stand between them but a comment's line end.
    texts = numbered_texts(node, ctx, I32_MAX)
    return "".join(f"@{number}\n{_text_without(entry, '@', '//')}//\n" for number, entry in texts.items()).encode()


@writer("id_messages")
def write_id_messages(node, ctx):
    return _sections(numbered_texts(node, ctx, I32_MAX), "\0", "\n@", "//").removesuffix("\n").encode()


@writer("indexed_texts")
def write_indexed_texts(node, ctx):
    texts = numbered_texts(node.without("heading"), ctx, U16_MAX)
    if END_INDEX in texts:
        texts[END_INDEX].fail(f"{END_INDEX} marks the end of the file")
    heading = f"{node['heading'].str()}\n" if "heading" in node else ""
    return f"{heading}{_sections(texts, '@')}@{END_INDEX}\n".encode("utf-8-sig")
