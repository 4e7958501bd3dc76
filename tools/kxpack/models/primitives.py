"""The shapes that models are put together from.

Boxes and round bodies are centred on the origin, with y as their axis. What stands on the
ground (ramp, roof, stairs, prism) has its base at y = 0.
"""

import numpy as np

from .geometry import Geometry, join, matrix, unit

# Two segments of a lathe profile that meet at a sharper angle than this leave a hard edge.
_CREASE_COSINE = np.cos(np.radians(50))


def _ears(outline):
    """Triangles covering a counter-clockwise 2D outline, which may be concave."""

    def turn(a, b, c):
        (ux, uy), (vx, vy) = outline[b] - outline[a], outline[c] - outline[a]
        return ux * vy - uy * vx

    def is_ear(a, b, c):
        others = (p for p in left if p not in (a, b, c))
        return turn(a, b, c) > 0 and not any(min(turn(a, b, p), turn(b, c, p), turn(c, a, p)) >= 0 for p in others)

    left, triangles = list(range(len(outline))), []
    while len(left) > 3:
        corners = ((left[i - 1], left[i], left[(i + 1) % len(left)]) for i in range(len(left)))
        ear = next((corner for corner in corners if is_ear(*corner)), None)
        if ear is None:
            raise ValueError("the outline crosses itself or has no area")
        triangles.append(ear)
        left.remove(ear[1])
    return np.array(triangles + [left])


def _area_vector(points):
    return np.cross(points, np.roll(points, -1, axis=0)).sum(axis=0)


def polygon(points):
    """A flat face whose corners run clockwise seen from its front, with an upright texture."""
    points = np.asarray(points, float)
    normal = unit(_area_vector(points))
    right = unit(np.cross(normal, (0, 1, 0) if abs(normal[1]) < 0.999 else (0, 0, 1)))
    flat = np.stack([points @ right, points @ np.cross(right, normal)], axis=1)
    uvs = (flat - flat.min(axis=0)) / np.maximum(np.ptp(flat, axis=0), 1e-12)
    return Geometry(points, np.tile(normal, (len(points), 1)), uvs, _ears(flat * (1, -1)))


def faces(points, corner_lists):
    points = np.asarray(points, float)
    return join([polygon(points[list(corners)]) for corners in corner_lists])


def _extrusion(base, offset):
    """The closed body that a flat outline sweeps when moved by `offset`."""
    base = np.asarray(base, float)
    if _area_vector(base) @ offset < 0:
        base = base[::-1]
    top = base + offset
    following = np.roll(np.arange(len(base)), -1)
    sides = [polygon([base[i], base[j], top[j], top[i]]) for i, j in enumerate(following)]
    return join([polygon(top), *sides, polygon(base[::-1])])


def prism(outline, height):
    """An outline of (x, z) points, raised to a height."""
    return _extrusion([(x, 0, z) for x, z in outline], np.array([0, height, 0]))


def _profiled(profile, width):
    """An outline of (z, y) points, drawn out along x."""
    return _extrusion([(-width / 2, y, z) for z, y in profile], np.array([width, 0, 0]))


def box(size):
    x, y, z = np.asarray(size) / 2
    return prism([(-x, -z), (-x, z), (x, z), (x, -z)], 2 * y).transformed(matrix((0, -y, 0)))


def ramp(size):
    """Rises towards +z."""
    width, height, depth = size
    return _profiled([(-depth / 2, 0), (depth / 2, 0), (depth / 2, height)], width)


def roof(size):
    """A gable whose ridge runs along x."""
    width, height, depth = size
    return _profiled([(-depth / 2, 0), (depth / 2, 0), (0, height)], width)


def stairs(size, steps):
    """Rises towards +z."""
    width, height, depth = size
    rise, run = height / steps, depth / steps
    tops = [(step + 1) * rise for step in range(steps)]
    places = [(0, top / 2, (step + 0.5) * run - depth / 2) for step, top in enumerate(tops)]
    return join([box((width, top, run)).transformed(matrix(place)) for top, place in zip(tops, places)])


def _grid_triangles(rows, columns):
    """For vertices in rows, where the front is the side of (next row) x (next column)."""
    index = np.arange(rows * columns).reshape(rows, columns)
    a, b, c, d = index[:-1, :-1], index[1:, :-1], index[1:, 1:], index[:-1, 1:]
    return np.stack([a, b, c, a, c, d], axis=-1).reshape(-1, 3)


def terrain(size, heights):
    """Ground of (x, z) size. Rows of heights run from -z to +z, and each row from -x to +x."""
    heights = np.asarray(heights, float)
    rows, columns = heights.shape
    u, v = np.meshgrid(np.linspace(0, 1, columns), np.linspace(0, 1, rows))
    positions = np.stack([(u - 0.5) * size[0], heights, (v - 0.5) * size[1]], axis=-1).reshape(-1, 3)
    uvs = np.stack([u, v], axis=-1).reshape(-1, 2)
    return Geometry(positions, None, uvs, _grid_triangles(rows, columns)).smoothed()


def plane(size, divisions):
    """Level, facing up."""
    return terrain(size, np.zeros((divisions[1] + 1, divisions[0] + 1)))


def quad(size):
    """Upright, facing -z: towards a camera that looks along +z."""
    x, y = np.asarray(size) / 2
    return polygon([(-x, -y, 0), (-x, y, 0), (x, y, 0), (x, -y, 0)])


def disc(radius, segments):
    """Level, facing up."""
    angles = np.linspace(0, 2 * np.pi, segments, endpoint=False)
    return polygon([(radius * np.sin(angle), 0, radius * np.cos(angle)) for angle in angles])


def _lathe_rings(profile):
    """(point, normal, distance along the profile) for each ring; a crease has two rings."""
    steps = np.diff(profile, axis=0)
    normals = unit(steps[:, ::-1] * (1, -1))
    distances = np.append(0, np.cumsum(np.linalg.norm(steps, axis=1)))
    for i, point in enumerate(profile):
        before, after = normals[max(i - 1, 0)], normals[min(i, len(normals) - 1)]
        for normal in [unit(before + after)] if before @ after > _CREASE_COSINE else [before, after]:
            yield point, normal, distances[i] / distances[-1]


def lathe(profile, segments):
    """(radius, y) points, bottom first, turned about y. The middle of the texture faces +z."""
    u = np.linspace(0, 1, segments + 1)
    sine, cosine = np.sin(2 * np.pi * u), -np.cos(2 * np.pi * u)

    def circle(radius, y):
        return np.stack([radius * sine, np.full_like(u, y), radius * cosine], axis=1)

    rings = list(_lathe_rings(np.asarray(profile, float)))
    return Geometry(
        np.concatenate([circle(*point) for point, _, _ in rings]),
        np.concatenate([circle(*normal) for _, normal, _ in rings]),
        np.concatenate([np.stack([u, np.full_like(u, v)], axis=1) for _, _, v in rings]),
        _grid_triangles(len(rings), segments + 1),
    ).without_slivers()


def _arc(radius, first, last, steps, centre=(0, 0)):
    angles = np.radians(np.linspace(first, last, steps + 1))
    return list(np.stack([np.cos(angles), np.sin(angles)], axis=1) * radius + centre)


def cylinder(bottom_radius, top_radius, height, segments):
    """A radius of 0 makes a cone."""
    y = height / 2
    caps = [disc(radius, segments).transformed(matrix((0, side * y, 0), scale=(1, side, 1)))
            for radius, side in ((bottom_radius, -1), (top_radius, 1)) if radius > 0]
    return join([lathe([(bottom_radius, -y), (top_radius, y)], segments), *caps])


def sphere(radii, segments):
    return lathe(_arc(1, -90, 90, max(segments // 2, 2)), segments).transformed(matrix(scale=radii))


def dome(radii, segments):
    """The upper half of a sphere, open below."""
    return lathe(_arc(1, 0, 90, max(segments // 4, 2)), segments).transformed(matrix(scale=radii))


def capsule(radius, height, segments):
    """`height` includes the rounded ends."""
    y, steps = max(height / 2 - radius, radius * 1e-3), max(segments // 4, 2)
    return lathe(_arc(radius, -90, 0, steps, (0, -y)) + _arc(radius, 0, 90, steps, (0, y)), segments)


def torus(radius, thickness, segments):
    return lathe(_arc(thickness, -180, 180, max(segments // 2, 8), (radius, 0)), segments)
