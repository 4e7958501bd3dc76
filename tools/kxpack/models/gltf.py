"""Writes binary glTF 2.0."""

import json
import struct

import numpy as np

_COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
_VERTEX_BUFFER, _INDEX_BUFFER = 34962, 34963


def _padded(data, filler):
    return data + filler * (-len(data) % 4)


def _floats(values):
    # Rounding hides the last-bit differences between maths libraries; adding 0 drops negative zeros.
    return (np.round(values, 6) + 0.0).astype(np.float32)


class Space:
    """How the numbers of a source become glTF's, which are right-handed."""

    def __init__(self, right_handed, unit):
        self.right_handed = right_handed
        self._sign = 1 if right_handed else -1
        self._scale = np.array([self._sign, 1, 1]) * unit
        self.transform = np.diag([*self._scale, 1])

    def position(self, position):
        return _floats(np.asarray(position) * self._scale)

    def rotation(self, quaternion):
        return _floats(np.asarray(quaternion) * (1, self._sign, self._sign, 1))

    def matrix(self, matrix):
        """In glTF's column order."""
        return _floats((self.transform @ matrix @ np.linalg.inv(self.transform)).T.ravel())


SPACES = {"engine": Space(right_handed=False, unit=1), "game": Space(right_handed=True, unit=0.05)}


class Document:
    def __init__(self):
        self.json = {"asset": {"version": "2.0", "generator": "kxpack"}}
        self._buffer = bytearray()
        self._accessors = {}  # an accessor's entry and bytes, to its index: a clip's held keys repeat many times

    def add(self, section, entry):
        """Appends to one of the top-level arrays and returns the index."""
        self.json.setdefault(section, []).append(entry)
        return len(self.json[section]) - 1

    def view(self, data, target=None):
        entry = {"buffer": 0, "byteOffset": len(self._buffer), "byteLength": len(data)}
        self._buffer += _padded(data, b"\0")
        return self.add("bufferViews", entry | ({"target": target} if target else {}))

    def accessor(self, values, target=None, bounds=False, **more):
        """One element per row."""
        values = np.asarray(values)
        values = (_floats(values) if values.dtype.kind == "f" else values).reshape(len(values), -1)
        if bounds:
            more |= {"min": values.min(axis=0).tolist(), "max": values.max(axis=0).tolist()}
        data = values.tobytes()
        entry = {"count": len(values), "componentType": _COMPONENT_TYPES[values.dtype.name],
                 "type": _TYPES[values.shape[1]]} | more
        key = (data, target, json.dumps(entry, sort_keys=True))
        if key not in self._accessors:
            self._accessors[key] = self.add("accessors", {"bufferView": self.view(data, target)} | entry)
        return self._accessors[key]

    def primitive(self, geometry):
        """A geometry without colours is written as bare triangles."""
        attributes = {"POSITION": self.accessor(geometry.positions, _VERTEX_BUFFER, bounds=True)}
        if geometry.colors is not None:
            attributes["NORMAL"] = self.accessor(geometry.normals, _VERTEX_BUFFER)
            attributes["TEXCOORD_0"] = self.accessor(geometry.uvs * (1, -1) + (0, 1), _VERTEX_BUFFER)
            colors = np.round(geometry.colors * 255).astype(np.uint8)
            attributes["COLOR_0"] = self.accessor(colors, _VERTEX_BUFFER, normalized=True)
        if geometry.joints is not None:
            attributes["JOINTS_0"] = self.accessor(geometry.joints.astype(np.uint16), _VERTEX_BUFFER)
            attributes["WEIGHTS_0"] = self.accessor(geometry.weights, _VERTEX_BUFFER)
        indices = geometry.triangles.ravel().astype(np.uint16 if len(geometry.positions) < 0xFFFF else np.uint32)
        return {"attributes": attributes, "indices": self.accessor(indices, _INDEX_BUFFER)}

    def to_bytes(self):
        buffers = {"buffers": [{"byteLength": len(self._buffer)}]} if self._buffer else {}
        text = json.dumps(self.json | buffers, ensure_ascii=False, separators=(",", ":"), allow_nan=False)
        chunks = [(b"JSON", _padded(text.encode(), b" ")), (b"BIN\0", bytes(self._buffer))]
        body = b"".join(struct.pack("<I4s", len(data), tag) + data for tag, data in chunks if data)
        return struct.pack("<4sII", b"glTF", 2, 12 + len(body)) + body
