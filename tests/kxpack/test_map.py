import io
import json
import math
import struct
import unittest
import zipfile

import yaml

from kxpack.context import Context
from kxpack.inputs import PROJECT
from kxpack.node import ContentError
from kxpack.testing import build_outputs

_BLOCK = """
    kind: map
    origin: [4000, 0, 0]
    suffix: _f
    start: [1, 2, 3]
    parts: {rock: {shapes: [{box: 10}]}, unused: {shapes: [{box: 10}]}}
    places:
      - {part: rock, name: a, at: [100, 0, 200], yaw: 90}
"""


class MapTest(unittest.TestCase):
    def test_a_blocks_text_is_relative_and_its_scene_is_in_the_world(self):
        outputs = build_outputs(_BLOCK, "map/f01/k_15")
        self.assertIn(b"PARTS_POS 100,0,200;", outputs["map/f01/k_15.pak"])
        self.assertIn(b"CHARA_POS 4001,2,3;", outputs["map/f01/k_15.pak"])
        bundle = zipfile.ZipFile(io.BytesIO(outputs["map/f01/k_15_f.stage3d"]))
        self.assertNotIn("unused.glb", bundle.namelist())
        [node] = json.loads(bundle.read("k_15.json"))["objects"][0]["children"]
        self.assertEqual((node["position"], node["rotation"]), ([-205, 0, 10], [0, -90, 0]))

    def test_two_places_cannot_share_a_name(self):
        with self.assertRaisesRegex(ContentError, "test.yaml:8: a second place named 'a'"):
            build_outputs(_BLOCK + "      - {part: rock, name: a}\n")


def glb_json(data):
    """The JSON chunk of a binary glTF."""
    (length,) = struct.unpack_from("<I", data, 12)
    return json.loads(data[20:20 + length])


class LarkmeadSignsTest(unittest.TestCase):
    def test_each_hanging_sign_shows_its_trades_picture(self):
        # A sign was once a bare coloured disc, which read as a model whose texture had not loaded.
        context = Context([PROJECT / "content", PROJECT / "tests" / "content"])
        context.build_file("content/sample/map/m01/m01.yaml", "map/m01/m01")
        bundle = zipfile.ZipFile(io.BytesIO(context.outputs["map/m01/m01.stage3d"]))
        for house, picture in [("inn", "sign_mug"), ("shop", "sign_lantern"), ("smithy", "sign_anvil"),
                               ("ring_hall", "sign_swords")]:
            with self.subTest(house):
                model = glb_json(bundle.read(f"{house}.glb"))
                [material] = [m for m in model["materials"] if m.get("name") == picture]
                self.assertIn("baseColorTexture", material["pbrMetallicRoughness"])


class HollowMouthTest(unittest.TestCase):
    def test_the_road_lamps_stand_clear_of_the_doorways_lanterns(self):
        # Seen coming up the road, the last lamp once stood straight in front of the doorway's right lantern, so that
        # the door seemed to have two lanterns on one side.
        downs = PROJECT / "content" / "sample" / "map" / "f01"
        block = yaml.safe_load((downs / "_blocks.yaml").read_text())["j_14"]
        mouth_part = next(yaml.safe_load_all((downs / "downs.yaml").read_text()))["parts"]["hollow_mouth"]
        # The doorway's lanterns are the first lit panes of the piece; the path's lamps round the mound follow.
        pane = next(s for s in mouth_part["pieces"]["lanterns"]["shapes"] if s.get("material") == "lit_pane__c0")
        [mouth] = [p["at"] for p in block["places"] if p["part"] == "hollow_mouth"]
        lanterns = [(side * pane["at"][0] + mouth[0], pane["at"][2] + mouth[2]) for side in (-1, 1)]
        lamps = [p["at"] for p in block["places"] if p["part"] == "lamp"]
        eye = (0, mouth[2] + 420)  # the camera behind a hero a few steps down the road from the doorway
        bearing = lambda x, z: math.degrees(math.atan2(x - eye[0], eye[1] - z))
        for lamp in lamps:
            for lantern in lanterns:
                with self.subTest(lamp=lamp, lantern=lantern):
                    self.assertGreater(abs(bearing(lamp[0], lamp[2]) - bearing(*lantern)), 5)


def glb_vertices(data, mesh_name, material_name):
    """The positions (in game units), normals and colours of the vertices that a glTF's mesh draws in a material."""
    model = glb_json(data)
    (length,) = struct.unpack_from("<I", data, 12)
    binary = data[20 + length + 8:]

    def read(index):
        accessor = model["accessors"][index]
        view = model["bufferViews"][accessor["bufferView"]]
        width = {"VEC2": 2, "VEC3": 3, "VEC4": 4}[accessor["type"]]
        kind, scale = {5126: ("f", 1), 5121: ("B", 255), 5123: ("H", 65535)}[accessor["componentType"]]
        start = view.get("byteOffset", 0) + accessor.get("byteOffset", 0)
        values = [v / scale for v in struct.unpack_from(f"<{accessor['count'] * width}{kind}", binary, start)]
        return [values[i:i + width] for i in range(0, len(values), width)]

    [material] = [i for i, m in enumerate(model["materials"]) if m.get("name") == material_name]
    [mesh] = [m for m in model["meshes"] if m.get("name") == mesh_name]
    vertices = []
    for primitive in mesh["primitives"]:
        if primitive.get("material") != material:
            continue
        attributes = primitive["attributes"]
        positions, normals, colors = (read(attributes[key]) for key in ("POSITION", "NORMAL", "COLOR_0"))
        vertices += [([v * 20 for v in p], n, c) for p, n, c in zip(positions, normals, colors)]
    return vertices


class HollowLedgeTest(unittest.TestCase):
    def test_the_ledges_face_and_top_and_the_chasms_sides_stand_out_from_the_hall_floor(self):
        # The ledge and the chasm's sides were drawn in the hall floor's own tint: from the hall the ledge's face read
        # as more floor running back to the ladder, so that a player who stood well short of the ladder took himself to
        # be at its foot, and from the ledge its edge did not show; from either bank the chasm read as floor running on
        # to the other, and a player was stopped at its edge on what looked like open ground.
        context = Context([PROJECT / "content", PROJECT / "tests" / "content"])
        context.build_file("content/sample/map/d02/d02.yaml", "map/d02/d02")
        bundle = zipfile.ZipFile(io.BytesIO(context.outputs["map/d02/d02.stage3d"]))
        vertices = glb_vertices(bundle.read("cave.glb"), "body", "rock")
        light = lambda picked: sum(sum(c[:3]) for _, _, c in picked) / max(len(picked), 1)
        face_foot = [v for v in vertices if abs(v[0][2] + 350) < 0.5 and v[1][2] > 0.9 and v[0][1] < 1]
        top = [v for v in vertices if abs(v[0][1] - 80) < 0.5 and v[1][1] > 0.9 and v[0][2] < -350]
        hall = [v for v in vertices if abs(v[0][1]) < 0.5 and v[1][1] > 0.9 and -481 < v[0][2] < -79]
        # The sides of the chasm that each bank looks across at, a stride below the lip: the colour there along each
        # upright edge of the side, between the vertices above and below it.
        edges = {}
        for v in vertices:
            if abs(abs(v[0][2]) - 80) < 0.5 and v[0][2] * v[1][2] < -0.9:
                edges.setdefault((round(v[0][0]), round(v[0][2])), []).append((v[0][1], sum(v[2][:3])))
        below_lip = []
        for edge in edges.values():
            above = min((p for p in edge if p[0] >= -25), default=None)
            under = max((p for p in edge if p[0] <= -25), default=None)
            if above and under:
                t = 0 if above[0] == under[0] else (-25 - under[0]) / (above[0] - under[0])
                below_lip.append(under[1] + t * (above[1] - under[1]))
        for name, picked in [("face", face_foot), ("top", top), ("hall", hall), ("chasm's sides", below_lip)]:
            self.assertTrue(picked, f"no vertices of the {name}")
        self.assertLess(light(face_foot), 0.75 * light(hall))
        self.assertGreater(light(top), 1.1 * light(hall))
        self.assertLess(sum(below_lip) / len(below_lip), 0.6 * light(hall))


class WalkersWallsTest(unittest.TestCase):
    # Walls that nothing draws, on purpose: the town's edge beyond its fences and the road beyond the gate, and the
    # edges of the hollow's chasm, which are where its floor ends; and the body of the newt that lies on the hollow's
    # floor, which the newt itself draws.
    UNSEEN = {"map/m01/m01": {"bounds"}, "map/d02/d02": {"brink", "newt_body"}}
    SLACK = 2  # game units: rough stones and a house's trim reach a little past or short of the outline

    def test_what_stops_a_walker_is_drawn_where_it_stands(self):
        # The brook's bank was once a wall that nothing drew, some way out onto the dry bed's stones, and one who
        # walked up to it was stopped on open ground.
        context = Context([PROJECT / "content", PROJECT / "tests" / "content"])
        for source, out in [("m01/m01", "map/m01/m01"), ("m01/m01i01", "map/m01/m01i01"), ("d02/d02", "map/d02/d02")]:
            context.build_file(f"content/sample/map/{source}.yaml", out)
            bundle = zipfile.ZipFile(io.BytesIO(context.outputs[f"{out}.stage3d"]))
            for name in bundle.namelist():
                part = name.removesuffix(".glb")
                if part == name or part in self.UNSEEN.get(out, ()):
                    continue
                model = glb_json(bundle.read(name))
                walls = [node["extras"]["collider"] for node in model["nodes"]
                         if node.get("extras", {}).get("collider") is not None and node["extras"].get("layer") == 22]
                if not walls:
                    continue
                with self.subTest(map=out, part=part):
                    drawn = plan(model, [i for i, mesh in enumerate(model["meshes"]) if mesh.get("name") != "col"])
                    self.assertIsNotNone(drawn, "a wall with nothing drawn")
                    (x0, z0), (x1, z1) = plan(model, walls)
                    (dx0, dz0), (dx1, dz1) = drawn
                    self.assertTrue(x0 >= dx0 - self.SLACK and z0 >= dz0 - self.SLACK and x1 <= dx1 + self.SLACK
                                    and z1 <= dz1 + self.SLACK, f"walls {plan(model, walls)} past what is drawn {drawn}")


    def test_the_brooks_bed_ends_at_its_kerb(self):
        # The dry bed's pale stones once ran on past the kerb on the town's side, and one who walked up to the bank
        # stood out on them, as if in the brook.
        town = yaml.safe_load((PROJECT / "content/sample/map/m01/m01.yaml").read_text())
        [bed] = [shape["polygon"] for shape in town["parts"]["ground"]["shapes"]
                 if isinstance(shape, dict) and shape.get("material") == "stones" and "polygon" in shape]
        edge = max(x for x, _, _ in bed)
        for (width, _), (x, _) in town["parts"]["brook_bank"]["$vars"]["walls"]:
            with self.subTest(kerb=x):
                self.assertGreaterEqual(edge, x - width / 2)
                self.assertLessEqual(edge, x + width / 2)

def plan(model, meshes):
    """The ground plan of the meshes of a glTF, in game units: its least and greatest x and z, or None for none."""
    corners = [(accessor["min"], accessor["max"]) for mesh in meshes for primitive in model["meshes"][mesh]["primitives"]
               for accessor in [model["accessors"][primitive["attributes"]["POSITION"]]]]
    if not corners:
        return None
    low = [min(c[0][axis] for c in corners) * 20 for axis in (0, 2)]
    high = [max(c[1][axis] for c in corners) * 20 for axis in (0, 2)]
    return tuple(low), tuple(high)
