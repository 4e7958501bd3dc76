import io
import json
import math
import struct
import unittest
import zipfile

import numpy as np

from kxpack.context import Context
from kxpack.inputs import PROJECT

_POCKETS = 28


def _model(bundle_path, source, member):
    context = Context([PROJECT / "content", PROJECT / "tests" / "content"])
    context.build_file(source, bundle_path)
    data = zipfile.ZipFile(io.BytesIO(context.outputs[bundle_path])).read(member)
    (length,) = struct.unpack_from("<I", data, 12)
    return json.loads(data[20:20 + length]), data[28 + length:]


def _attribute(model, binary, primitive, name, width):
    accessor = model["accessors"][primitive["attributes"][name]]
    view = model["bufferViews"][accessor["bufferView"]]
    start = view.get("byteOffset", 0) + accessor.get("byteOffset", 0)
    return np.frombuffer(binary, np.float32, accessor["count"] * width, start).reshape(-1, width)


class RouletteWheelTest(unittest.TestCase):
    def test_each_pocket_has_its_number_beside_it_reading_outward(self):
        # The pockets once carried no numbers, so the player could not see where the ball had landed.
        model, binary = _model("x/Roulette.stage3d", "content/system/Scenes/Roulette.stage3d.yaml", "Wheel.glb")
        names = [material["name"] for material in model["materials"]]
        [primitive] = [p for mesh in model["meshes"] for p in mesh["primitives"] if names[p["material"]] == "numbers"]
        corners = _attribute(model, binary, primitive, "POSITION", 3).reshape(-1, 4, 3)
        uvs = _attribute(model, binary, primitive, "TEXCOORD_0", 2).reshape(-1, 4, 2)
        self.assertEqual(len(corners), _POCKETS)
        for pocket, (tile, uv) in enumerate(zip(corners, uvs)):
            with self.subTest(pocket=pocket):
                centre = tile.mean(axis=0)
                # Pocket i stands half a pocket past i pockets round from +z, the way the game counts them.
                angle = math.degrees(math.atan2(-centre[0], centre[2])) % 360
                self.assertAlmostEqual(angle, (pocket + 0.5) * 360 / _POCKETS, delta=0.5)
                # A picture's top is its least v: the number's top points away from the middle of the wheel.
                top = tile[uv[:, 1] < uv[:, 1].mean()].mean(axis=0) - tile[uv[:, 1] > uv[:, 1].mean()].mean(axis=0)
                outward = np.array([centre[0], 0, centre[2]])
                self.assertGreater(top @ outward / np.linalg.norm(top) / np.linalg.norm(outward), 0.99)
