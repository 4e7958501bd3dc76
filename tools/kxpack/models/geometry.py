"""Triangle meshes and the transforms that move them.

The front of a triangle (a, b, c) is the side that (b - a) x (c - a) points to. Texture
coordinates have their origin at the bottom left.
"""

import dataclasses

import numpy as np


def unit(vectors):
    """The vectors (along the last axis) at length 1; a zero vector stays zero."""
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def multiply(a, b):
    """The product of two quaternions (x, y, z, w): b turns first."""
    return np.append(a[3] * b[:3] + b[3] * a[:3] + np.cross(a[:3], b[:3]), a[3] * b[3] - a[:3] @ b[:3])


def quaternion(degrees):
    """The rotation about z, then x, then y."""
    half = np.radians(degrees) / 2
    x, y, z = (np.append(np.eye(3)[axis] * np.sin(half[axis]), np.cos(half[axis])) for axis in range(3))
    return multiply(y, multiply(x, z))


def matrix(position=(0, 0, 0), degrees=(0, 0, 0), scale=(1, 1, 1)):
    """The 4 x 4 matrix that scales, turns, then moves."""
    x, y, z, w = quaternion(degrees)
    skew = np.array([[0, -z, y], [z, 0, -x], [-y, x, 0]])
    result = np.eye(4)
    result[:3, :3] = (np.eye(3) + 2 * w * skew + 2 * skew @ skew) * np.asarray(scale, float)
    result[:3, 3] = position
    return result


@dataclasses.dataclass
class Geometry:
    """Every array but `triangles` has one row per vertex."""

    positions: np.ndarray
    normals: np.ndarray
    uvs: np.ndarray
    triangles: np.ndarray
    colors: np.ndarray = None
    joints: np.ndarray = None
    weights: np.ndarray = None

    def replace(self, **changes):
        return dataclasses.replace(self, **changes)

    def transformed(self, transform):
        """A mirroring transform keeps the fronts on the outside."""
        linear = transform[:3, :3]
        return self.replace(
            positions=self.positions @ linear.T + transform[:3, 3],
            normals=unit(self.normals @ np.linalg.pinv(linear)),
            triangles=self.triangles[:, [0, 2, 1]] if np.linalg.det(linear) < 0 else self.triangles,
        )

    def inside_out(self):
        return self.replace(normals=-self.normals, triangles=self.triangles[:, [0, 2, 1]])

    def face_normals(self):
        """One per triangle, as long as twice its area."""
        a, b, c = (self.positions[self.triangles[:, corner]] for corner in range(3))
        return np.cross(b - a, c - a)

    def without_slivers(self):
        return self.replace(triangles=self.triangles[np.linalg.norm(self.face_normals(), axis=1) > 1e-12])

    def faceted(self):
        """Each triangle with vertices of its own and a flat normal."""
        corners = self.triangles.ravel()
        return Geometry(
            self.positions[corners],
            np.repeat(unit(self.face_normals()), 3, axis=0),
            self.uvs[corners],
            np.arange(len(corners)).reshape(-1, 3),
        )

    def smoothed(self):
        """Normals averaged over the triangles that meet at each position."""
        _, place = np.unique(np.round(self.positions, 6) + 0.0, axis=0, return_inverse=True)
        place = place.ravel()
        sums = np.zeros((place.max() + 1, 3))
        for corner in range(3):
            np.add.at(sums, place[self.triangles[:, corner]], self.face_normals())
        return self.replace(normals=unit(sums[place]))


def join(pieces):
    """One geometry with the pieces' vertices and triangles, in order."""
    starts = np.cumsum([0] + [len(piece.positions) for piece in pieces])
    arrays = {"triangles": np.concatenate([piece.triangles + start for piece, start in zip(pieces, starts)])}
    for field in dataclasses.fields(Geometry):
        if field.name not in arrays and getattr(pieces[0], field.name) is not None:
            arrays[field.name] = np.concatenate([getattr(piece, field.name) for piece in pieces])
    return Geometry(**arrays)
