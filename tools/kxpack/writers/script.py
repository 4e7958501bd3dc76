"""Compiled scripts (docs/scripts.md)."""

import posixpath

from .. import writer
from ..kxs import compile_file, compile_text


@writer("script")
def write_script(node, ctx):
    node.only("from", "source")
    return compile_text(node["source"], ctx) if "source" in node else compile_file(node["from"], ctx)


@writer("scripts")
def write_scripts(node, ctx):
    folder = node.only("from", "to").get("to", posixpath.dirname(ctx.path)).str()
    for pattern in node["from"].one_or_many():
        for file in ctx.glob(pattern):
            if not file.name.startswith("_"):
                ctx.emit(posixpath.join(folder, f"{file.stem}.stb"), compile_file(file, ctx))
