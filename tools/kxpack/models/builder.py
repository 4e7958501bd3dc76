"""Walks a model's tree of nodes and writes it as glTF."""

import dataclasses

import numpy as np

from ..writers.stored_object import stored_node
from .clips import write_clips
from .collision import collision_mesh
from .geometry import join, matrix, quaternion
from .gltf import SPACES, Document
from .materials import Materials
from .shapes import surface, vector_or_number

_STORED_KEYS = ("layer", "active", "components")
_COLLISION_KEYS = ("collision", "collision_layer")
_CONTENT_KEYS = ("shapes", "children", *_COLLISION_KEYS, *_STORED_KEYS)
_MODEL_KEYS = ("space", "skinned", "clips_only", "shade", "textures", "materials", "clips", "play", "animated")
_COLLISION_LAYER = 23  # characters and the camera


@dataclasses.dataclass
class _Joint:
    """A node at rest, in the source's own space."""

    index: int
    parent: "_Joint"
    position: list
    rotation: list
    scale: list

    @property
    def to_model(self):
        local = matrix(self.position, self.rotation, self.scale)
        return self.parent.to_model @ local if self.parent else local


def _named(children):
    if children.is_map:
        return [(str(name), child.wrap(child.map())) for name, child in children.items()]
    return [(child["name"].str(), child.without("name")) for child in children]


def _picked(node, keys):
    return node.wrap({key: node[key] for key in keys if key in node})


def _stored_extras(node):
    return stored_node(_picked(node, _STORED_KEYS))


class ModelBuilder:
    def __init__(self, model, ctx):
        self._model = model.only(*_MODEL_KEYS, *_CONTENT_KEYS)
        self._document = Document()
        self._space = model.get("space", "engine").choice(SPACES)
        self._skinned = model.get("skinned", False).bool()
        self._clips_only = model.get("clips_only", False).bool()
        self._materials = Materials(model, self._document, ctx)
        self._joints, self._bones, self._skin_pieces = {}, [], []
        self._parts = []  # (node entry, name, pieces) of the rigid parts of a skinned model

    def build(self):
        model = self._model
        # The root is the glTF scene, which cannot hold a mesh itself.
        own = [(keys[0], _picked(model, keys)) for keys in (["shapes"], _COLLISION_KEYS) if keys[0] in model]
        roots = [self._add(name, node, None) for name, node in own + _named(model.get("children"))]
        self._add_parts()
        if self._skin_pieces:
            roots.append(self._skin())
        if not roots:
            model.fail("a model needs shapes, collision or children")
        write_clips(model.get("clips"), self._joints, self._bones, self._document, self._space)
        self._document.json["scene"] = self._document.add("scenes", {"nodes": roots, "extras": self._root_extras()})
        return self._document.to_bytes()

    def _root_extras(self):
        extras = _stored_extras(self._model)
        if play := self._model.get("play"):
            play.choice(tuple(self._model.get("clips").map()))
            extras["animation"] = {"defaultClip": play.str(), "playAutomatically": True}
        elif self._model.get("animated", self._skinned).bool():
            extras["animation"] = {"playAutomatically": False}
        return extras

    def _add(self, name, node, parent):
        node.only("position", "rotation", "scale", *_CONTENT_KEYS)
        entry = {"name": name, "extras": _stored_extras(node)}
        joint = _Joint(self._document.add("nodes", entry), parent, node.get("position", [0, 0, 0]).vector(3),
                       node.get("rotation", [0, 0, 0]).vector(3), vector_or_number(node.get("scale", 1), 3))
        entry["translation"] = self._space.position(joint.position).tolist()
        entry["rotation"] = self._space.rotation(quaternion(joint.rotation)).tolist()
        entry["scale"] = joint.scale
        self._joints.setdefault(name, joint)
        if self._skinned:
            self._bones.append(joint if self._joints[name] is joint else node.fail(f"a second bone named '{name}'"))

        children = _named(node.get("children"))
        if not self._clips_only:
            self._add_shapes(node.get("shapes"), entry, joint)
            if node.get("collision") and (children or node.get("shapes")):
                children.append((f"{name}_col", _picked(node, _COLLISION_KEYS)))
            elif node.get("collision"):
                self._add_collider(node, entry)
        if children:
            entry["children"] = [self._add(child_name, child, joint) for child_name, child in children]
        return joint.index

    def _add_parts(self):
        """A skinned model's shapes of a named part are a mesh of their own on a node under their bone, which moves
        with the bone and which a script can hide by its name. They come after every bone, whose node numbers are
        also their joint numbers."""
        for entry, name, named, pieces in self._parts:
            if name in self._joints:
                named.fail(f"a part named '{name}' beside a bone of that name")
            part = self._document.add("nodes", {"name": name, "mesh": self._mesh(name, pieces), "extras": {}})
            entry.setdefault("children", []).append(part)

    def _add_collider(self, node, entry):
        geometry, components = collision_mesh(node["collision"])
        primitive = self._document.primitive(geometry.transformed(self._space.transform))
        extras = entry["extras"]
        extras["collider"] = self._document.add("meshes", {"name": entry["name"], "primitives": [primitive]})
        extras["components"] = extras.get("components", []) + components
        extras.setdefault("layer", node.get("collision_layer", _COLLISION_LAYER).int(0, 31))

    def _add_shapes(self, shapes, entry, joint):
        pieces, parts = [], {}
        for shape in shapes:
            geometry = surface(shape, joint.to_model, self._model.get("shade", 1).float(0, 2), self._space.right_handed)
            material = self._materials.index(shape.get("material", "default"))
            if self._skinned and "part" in shape:
                parts.setdefault(shape["part"].str(), (shape["part"], []))[1].append((material, geometry))
            else:
                pieces.append((material, self._weighted(geometry, shape, joint) if self._skinned else geometry))
        self._parts += [(entry, name, *named) for name, named in parts.items()]
        if self._skinned:
            self._skin_pieces += pieces
        elif pieces:
            entry["mesh"] = self._mesh(entry["name"], pieces)

    def _weighted(self, geometry, shape, joint):
        """In the model's space. Within `blend` of its joint a shape bends, following the parent bone by up to half."""
        reach = shape.get("blend", 0).float(0)
        joints, weights = np.zeros((2, len(geometry.positions), 4))
        if reach and joint.parent:
            weights[:, 1] = np.round(0.5 * np.clip(1 - np.linalg.norm(geometry.positions, axis=1) / reach, 0, 1), 3)
            joints[:, 1] = np.where(weights[:, 1] > 0, joint.parent.index, 0)
        joints[:, 0], weights[:, 0] = joint.index, 1 - weights[:, 1]
        return geometry.replace(joints=joints, weights=weights).transformed(joint.to_model)

    def _mesh(self, name, pieces):
        """One primitive for each material."""
        primitives = []
        for material in dict.fromkeys(material for material, _ in pieces):
            geometry = join([piece for used, piece in pieces if used == material]).transformed(self._space.transform)
            primitives.append(self._document.primitive(geometry) | {"material": material})
        return self._document.add("meshes", {"name": name, "primitives": primitives})

    def _skin(self):
        # The bones are all the nodes so far, so a node's number is also its joint's.
        poses = [self._space.matrix(np.linalg.pinv(bone.to_model)) for bone in self._bones]
        skin = {"joints": [bone.index for bone in self._bones], "inverseBindMatrices": self._document.accessor(poses)}
        mesh = self._mesh("skin", self._skin_pieces)
        return self._document.add("nodes", {"name": "skin", "mesh": mesh, "skin": self._document.add("skins", skin)})
