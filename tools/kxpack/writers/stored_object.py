"""Stored objects and scenes: trees of named nodes with components, as JSON."""

from pathlib import PurePosixPath

from .. import Node, writer
from .plain import to_json


def _components(node):
    if node.is_map:
        return [{"class": name} | fields.wrap(fields.map()).plain() for name, fields in node.items()]
    return [{"class": item.str()} if item.is_text else {"class": item["class"].str()} | item.plain() for item in node]


def _children(node):
    if node.is_map:
        return [{"name": str(name)} | stored_node(child) for name, child in node.items()]
    return [stored_node(child) for child in node]


_READERS = {
    "name": Node.str,
    "id": Node.str,
    "from": Node.str,
    "layer": lambda node: node.str() if node.is_text else node.int(0, 31),
    "active": Node.bool,
    "position": lambda node: node.vector(3),
    "rotation": lambda node: node.vector(3),
    "scale": lambda node: node.vector(3) if node.is_list else [node.float()] * 3,
    "components": _components,
    "children": _children,
    "edits": lambda node: {path: stored_node(edit) for path, edit in node.items()},
}


def stored_node(node):
    """A node and everything under it, as the plain data of its JSON form."""
    node.only(*_READERS)
    return {key: read(node[key]) for key, read in _READERS.items() if node.get(key)}


@writer("object", asset_type="object", suffix=".json")
def write_object(node, ctx):
    return to_json({"name": PurePosixPath(ctx.path).stem} | stored_node(node))


@writer("scene", asset_type="scene", suffix=".json")
def write_scene(node, ctx):
    return to_json({"objects": _children(node.only("objects").get("objects"))})
