"""Scripted effects and particle templates. See docs/effects.md."""

from pathlib import PurePosixPath

from .. import writer
from .character import write_character


@writer("effect")
def write_effect(node, ctx):
    """A character pack, with the script that plays it in the folder where the game looks for that."""
    name = node.get("script_name", PurePosixPath(ctx.path).stem).str()
    script = node["script"]
    ctx.emit(f"ef_spt/{name}.stb", ctx.build(script.wrap({"kind": "script", "from": script})))
    return write_character(node.without("script", "script_name"), ctx)


@writer("particles")
def write_particles(node, ctx):
    node.only("texture", "shader", "system", "components")
    name = PurePosixPath(ctx.path).stem
    system = node["system"].map() | {"materials": ["material"]}
    objects = {
        "texture": node["texture"].map() | {"kind": "texture"},
        "material": {"kind": "material", "shader": node.get("shader", "Basic/Particle"), "texture": "texture"},
        name: {"kind": "object", "components": {"ParticleSystem": system} | node.get("components").map()},
    }
    return ctx.build(node.wrap({"kind": "bundle", "main": name, "objects": objects}))
