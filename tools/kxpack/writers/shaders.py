"""GLSL programs with their render state, one file per shader name. See docs/rendering.md."""

import re

from .. import Node, writer
from ..inputs import name_of
from ..template import merge
from .plain import to_json

_INCLUDE = re.compile(r'#include "(.+)"')
_BLENDS = ("none", "alpha", "premultiplied", "add", "subtract", "multiply")


def property_value(node):
    """Four numbers, from a colour, a vector of two to four numbers or one number."""
    if node.is_text or node.is_list and len(node) >= 3:
        return node.color()
    return ([number.float() for number in node.one_or_many()] + [0.0] * 4)[:4]


def _glsl(name, ctx, seen):
    """The text of a file, with each included file taken in once."""
    file = ctx.find(name)
    if file in seen:
        return ""
    seen.add(file)
    lines = []
    for number, line in enumerate(ctx.read_text(file).splitlines(), 1):
        include = _INCLUDE.fullmatch(line)
        lines.append(_glsl(Node(include[1], name_of(file), number), ctx, seen) if include else line)
    return "\n".join(lines)


def _compiled(shader, ctx):
    shader.only("program", "defines", "queue", "blend", "depth_write", "depth_test", "cull", "properties", "variants")
    properties = shader.get("properties").items()
    defines = "".join(f"#define {define.str()}\n" for define in shader.get("defines"))
    return to_json({
        "queue": shader.get("queue", 2000).int(0, 5000),
        "blend": shader.get("blend", "none").choice(_BLENDS),
        "cull": shader.get("cull", "back").choice(("none", "back", "front")),
        "depthWrite": shader.get("depth_write", True).bool(),
        "depthTest": shader.get("depth_test", True).bool(),
        "textures": [name for name, value in properties if value.value == "texture"],
        "matrices": [name for name, value in properties if value.value == "matrix"],
        "vectors": {name: property_value(value) for name, value in properties
                    if value.value not in ("texture", "matrix")},
        "source": defines + _glsl(shader["program"], ctx, set()) + "\n",
    })


@writer("shaders")
def write_shaders(node, ctx):
    node.only("common", "variants", "shaders")
    for name, own in node["shaders"].items():
        shader = merge(node.get("common", {}), own)
        ctx.emit(f"shaders/{name}.json", _compiled(shader, ctx))
        for suffix, changes in merge(node.get("variants", {}), shader.get("variants", {})).items():
            ctx.emit(f"shaders/{name}{suffix}.json", _compiled(merge(shader, changes), ctx))
