"""Reads one entry of a `shapes:` or `collision:` list."""

import numpy as np

from . import primitives
from .geometry import join, matrix, unit

_DEFAULT_SEGMENTS = 12
_MIRRORS = {"x": (-1, 1, 1), "y": (1, -1, 1), "z": (1, 1, -1)}

# Shading is baked, since no light reaches a shader: a sun high up, a little to the front and side.
_SUN = unit((0.35, 0.85, 0.4))
_DARKEST = 0.55

_FORM_KEYS = ("at", "rotation", "scale", "segments", "divisions", "steps", "height", "faces", "smooth", "rough", "seed",
              "inside", "two_sided", "mirror")
SURFACE_KEYS = ("material", "color", "gradient", "mottle", "shade", "uv", "tile", "blend", "part")


def vector_or_number(node, size):
    return node.vector(size) if node.is_list else [node.float()] * size


def _points(node, size, least):
    return [point.vector(size) for point in node.list(least)]


def _segments(shape):
    return shape.get("segments", _DEFAULT_SEGMENTS).int(3, 256)


def _cylinder(value, shape):
    *radii, height = (number.float(0) for number in value.list(2, 3))
    return primitives.cylinder(radii[0], radii[-1], height, _segments(shape))


def _cone(value, shape):
    radius, height = value.vector(2)
    return primitives.cylinder(radius, 0, height, _segments(shape))


def _plane(value, shape):
    return primitives.plane(value.vector(2), [n.int(1, 1024) for n in shape.get("divisions", [1, 1]).list(2, 2)])


def _terrain(value, shape):
    rows = shape["height"].list(2)
    return primitives.terrain(value.vector(2), [row.vector(len(rows[0].list(2))) for row in rows])


def _mesh(value, shape):
    points = _points(value, 3, 3)
    faces = [[corner.int(0, len(points) - 1) for corner in face.list(3)] for face in shape["faces"].list(1)]
    return primitives.faces(points, faces)


_KINDS = {
    "box": lambda value, shape: primitives.box(vector_or_number(value, 3)),
    "ramp": lambda value, shape: primitives.ramp(value.vector(3)),
    "roof": lambda value, shape: primitives.roof(value.vector(3)),
    "stairs": lambda value, shape: primitives.stairs(value.vector(3), shape["steps"].int(1, 256)),
    "prism": lambda value, shape: primitives.prism(_points(value, 2, 3), shape["height"].float()),
    "plane": _plane,
    "terrain": _terrain,
    "quad": lambda value, shape: primitives.quad(value.vector(2)),
    "disc": lambda value, shape: primitives.disc(value.float(0), _segments(shape)),
    "polygon": lambda value, shape: primitives.polygon(_points(value, 3, 3)),
    "mesh": _mesh,
    "cylinder": _cylinder,
    "cone": _cone,
    "sphere": lambda value, shape: primitives.sphere(vector_or_number(value, 3), _segments(shape)),
    "dome": lambda value, shape: primitives.dome(vector_or_number(value, 3), _segments(shape)),
    "capsule": lambda value, shape: primitives.capsule(*value.vector(2), _segments(shape)),
    "torus": lambda value, shape: primitives.torus(*value.vector(2), _segments(shape)),
    "lathe": lambda value, shape: primitives.lathe(_points(value, 2, 2), _segments(shape)),
}


def _noise_by_position(positions, seed, columns):
    """Values in -1..1, equal for vertices at one place, so that seams stay closed."""
    places, place = np.unique(np.round(positions, 5) + 0.0, axis=0, return_inverse=True)
    return np.random.RandomState(seed).uniform(-1, 1, (len(places), columns))[place.ravel()]


def _seed(shape):
    return shape.get("seed", 1).int(0, 2**32 - 1)


def _placed(shape, other_keys):
    """The geometry before sides and mirror images are added, and each vertex's height (0..1) in the shape."""
    shape.only(*_KINDS, *_FORM_KEYS, *other_keys)
    kinds = [kind for kind in _KINDS if kind in shape]
    if len(kinds) != 1:
        shape.fail(f"a shape is exactly one of {', '.join(_KINDS)}")
    try:
        with np.errstate(divide="raise", invalid="raise"):
            geometry = _KINDS[kinds[0]](shape[kinds[0]], shape)
    except (ValueError, FloatingPointError) as error:
        shape.fail(f"cannot make this {kinds[0]}: {error}")
    if rough := shape.get("rough"):
        shift = _noise_by_position(geometry.positions, _seed(shape), 3) * vector_or_number(rough, 3)
        geometry = geometry.replace(positions=geometry.positions + shift)
    if "smooth" in shape or rough:
        geometry = geometry.smoothed() if shape.get("smooth", False).bool() else geometry.faceted()
    # A gradient's inner stops fall where the shape has vertices at their heights: a box's sides have them only at
    # the top and the bottom.
    if (stops := len(shape.get("gradient", []).list())) > 2:
        y = geometry.positions[:, 1]
        geometry = geometry.cut_at_heights(y.min() + np.ptp(y) * np.arange(1, stops - 1) / (stops - 1))
    y = geometry.positions[:, 1]
    heights = (y - y.min()) / max(np.ptp(y), 1e-9)
    place = matrix(shape.get("at", [0, 0, 0]).vector(3), shape.get("rotation", [0, 0, 0]).vector(3),
                   vector_or_number(shape.get("scale", 1), 3))
    return geometry.transformed(place), heights


def _with_sides(geometry, shape):
    if shape.get("inside", False).bool():
        geometry = geometry.inside_out()
    if shape.get("two_sided", False).bool():
        geometry = join([geometry, geometry.inside_out()])
    for axis in shape.get("mirror").one_or_many():
        geometry = join([geometry, geometry.transformed(matrix(scale=axis.choice(_MIRRORS)))])
    return geometry


def solid(shape, other_keys):
    """The bare triangles of a shape, for collision."""
    return _with_sides(_placed(shape, other_keys)[0], shape)


def _tiled_uvs(geometry, size):
    """Projects along the axis that each face is nearest to, so that walls keep their texture upright."""
    x, y, z = geometry.positions.T
    axis = np.abs(geometry.normals * (1, 1.2, 1.001)).argmax(axis=1)
    return np.stack([np.where(axis == 0, z, x), np.where(axis == 1, z, y)], axis=1) / size


def _uvs(geometry, shape):
    if tile := shape.get("tile"):
        size = vector_or_number(tile, 2)
        return _tiled_uvs(geometry, size) if all(size) else tile.fail("a tile cannot be of size 0")
    left, bottom, right, top = shape.get("uv", [0, 0, 1, 1]).vector(4)
    return geometry.uvs * (right - left, top - bottom) + (left, bottom)


def _colors(geometry, heights, shape):
    stops = np.array([color.color() for color in shape.get("gradient", [shape.get("color", [1, 1, 1])]).list(1)])
    colors = np.stack([np.interp(heights, np.linspace(0, 1, len(stops)), channel) for channel in stops.T], axis=1)
    colors[:, :3] *= 1 + shape.get("mottle", 0).float(0, 1) * _noise_by_position(geometry.positions, _seed(shape), 1)
    return colors


def surface(shape, to_model, default_shade, right_handed):
    """A shape with texture coordinates and shaded colours. `to_model` turns it the way it faces the sun."""
    geometry, heights = _placed(shape, SURFACE_KEYS)
    if right_handed:  # the primitives lay textures out for left-handed space
        geometry = geometry.replace(uvs=geometry.uvs * (-1, 1) + (1, 0))
    geometry = _with_sides(geometry.replace(uvs=_uvs(geometry, shape), colors=_colors(geometry, heights, shape)), shape)
    facing = geometry.transformed(to_model).normals @ _SUN
    light = _DARKEST + (1 - _DARKEST) * np.minimum((facing + 1) / (1 + _SUN[1]), 1)
    colors = geometry.colors.copy()
    colors[:, :3] *= 1 + shape.get("shade", default_shade).float(0, 2) * (light[:, None] - 1)
    return geometry.replace(colors=np.clip(colors, 0, 1))
