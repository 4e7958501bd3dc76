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

    def cut_at_heights(self, heights):
        """The same surface with an edge along each of the heights wherever a triangle spans it, so that what is
        given at the vertices, as the stops of a colour gradient, falls at those heights and not only at the ends."""
        positions, normals, uvs = list(self.positions), list(self.normals), list(self.uvs)
        triangles = [tuple(triangle) for triangle in self.triangles]

        def between(a, b, height):
            t = (height - positions[a][1]) / (positions[b][1] - positions[a][1])
            positions.append(positions[a] + (positions[b] - positions[a]) * t)
            normals.append(unit(normals[a] + (normals[b] - normals[a]) * t))
            uvs.append(uvs[a] + (uvs[b] - uvs[a]) * t)
            return len(positions) - 1

        for height in heights:
            cut = []
            for triangle in triangles:
                sides = [int(np.sign(np.round(positions[corner][1] - height, 6))) for corner in triangle]
                if 1 not in sides or -1 not in sides:
                    cut.append(triangle)
                    continue
                # Turned so that the corner alone on its side, or the one on the height, comes first.
                lone = sides.index(0) if 0 in sides else next(i for i in range(3) if sides.count(sides[i]) == 1)
                p, q, r = (triangle[(lone + i) % 3] for i in range(3))
                if 0 in sides:
                    m = between(q, r, height)
                    cut += [(p, q, m), (p, m, r)]
                else:
                    m, n = between(p, q, height), between(p, r, height)
                    cut += [(p, m, n), (m, q, r), (m, r, n)]
            triangles = cut
        return self.replace(
            positions=np.array(positions), normals=np.array(normals), uvs=np.array(uvs), triangles=np.array(triangles)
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
