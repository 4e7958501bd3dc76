"""Models and materials. See docs/models.md."""

from .. import writer
from ..models.builder import ModelBuilder
from ..models.materials import read_material
from .plain import to_json


@writer("model", asset_type="model", suffix=".glb")
def write_model(node, ctx):
    return ModelBuilder(node, ctx).build()


@writer("material", asset_type="material", suffix=".json")
def write_material(node, ctx):
    material = read_material(node)
    return to_json(material | {"textures": {key: name.str() for key, name in material["textures"].items()}})
