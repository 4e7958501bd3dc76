import io
import json
import struct
import unittest

import numpy as np
from kxpack import ContentError
from kxpack.models import primitives, shapes
from kxpack.node import parse
from kxpack.testing import build_bytes
from PIL import Image


def gltf(text):
    data = build_bytes(text)
    return json.loads(data[20 : 20 + struct.unpack_from("<I", data, 12)[0]])


class ModelTest(unittest.TestCase):
    def test_bodies_are_closed_and_face_outwards(self):
        l_shape = [(0, 0), (2, 0), (2, 1), (1, 1), (1, 2), (0, 2)]
        for name, body, volume in [
            ("box", primitives.box((1, 2, 3)), 6),
            ("ramp", primitives.ramp((1, 2, 3)), 3),
            ("roof", primitives.roof((1, 2, 3)), 3),
            ("stairs", primitives.stairs((1, 2, 2), 2), 3),
            ("prism", primitives.prism(l_shape, 2), 6),
            ("reversed prism", primitives.prism(l_shape[::-1], 2), 6),
            ("cylinder", primitives.cylinder(1, 1, 2, 96), 2 * np.pi),
            ("cone", primitives.cylinder(1, 0, 3, 96), np.pi),
            ("sphere", primitives.sphere((1, 2, 3), 96), 8 * np.pi),
            ("capsule", primitives.capsule(1, 4, 96), 10 / 3 * np.pi),
            ("torus", primitives.torus(2, 1, 96), 4 * np.pi**2),
        ]:
            with self.subTest(name):
                faces, corners = body.face_normals(), body.triangles[:, 0]
                self.assertAlmostEqual(((body.positions[corners] + 5) * faces).sum() / 6 / volume, 1, delta=0.01)
                self.assertGreater((body.normals[corners] * faces).sum(axis=1).min(), 0)

    def test_a_gradient_s_colours_stand_at_their_heights_up_every_side(self):
        # A wall's pale band half way up its gradient, lost when its sides had vertices only at the top and the bottom.
        for name, text, volume in [
            ("box", "{box: [10, 20, 10], at: [0, 10, 0]", 2000),
            ("cylinder", "{cylinder: [5, 20], at: [0, 10, 0], segments: 96", 500 * np.pi),
            ("turned box", "{box: [10, 20, 10], at: [0, 10, 0], rotation: [0, 30, 0]", 2000),
        ]:
            with self.subTest(name):
                shape = parse(text + ", gradient: ['#ff0000', '#00ff00', '#0000ff'], shade: 0}", "test.yaml")[0]
                body = shapes.surface(shape, np.eye(4), 0, False)
                for height, color in [(0, (1, 0, 0)), (10, (0, 1, 0)), (20, (0, 0, 1))]:
                    at = np.isclose(body.positions[:, 1], height)
                    self.assertTrue(at.any(), f"vertices at {height}")
                    np.testing.assert_allclose(body.colors[at, :3], np.tile(color, (at.sum(), 1)), atol=1e-6)
                faces, corners = body.face_normals(), body.triangles[:, 0]
                self.assertAlmostEqual(((body.positions[corners] + 5) * faces).sum() / 6 / volume, 1, delta=0.01)
                self.assertGreater((body.normals[corners] * faces).sum(axis=1).min(), 0)

    def test_attribute_records_cover_the_collision_triangles_in_order(self):
        nodes = gltf("""
            kind: model
            children:
              yard:
                shapes: [{plane: [4, 4]}]
                collision:
                  - {plane: [4, 4], foot: Grass, two_sided: true}
                  - {plane: [1, 1], foot: Grass}
                  - {box: 1}
                  - {quad: [1, 1], pass: [CTRLCHR, THROWOBJ], atari: Pillar}
        """)["nodes"]
        self.assertEqual((nodes[1]["name"], nodes[1]["extras"]["layer"], "mesh" in nodes[1]), ("yard_col", 23, False))
        self.assertEqual(
            nodes[1]["extras"]["components"][0]["data"],
            [{"foot": 1, "maxPolyIndex": 6}, {"maxPolyIndex": 18}, {"atari": 2, "pass": 19, "maxPolyIndex": 20}],
        )

    def test_a_skeleton_s_clips_pose_every_bone(self):
        model = gltf("""
            {kind: model, skinned: true, clips_only: true, children: {hip: {shapes: [{box: 1}], children: {leg: {}}}},
             clips: {spin: {length: 1, tracks: {leg: {rotation: {0: [0, 0, 0], 1: [0, 360, 0]}}}}}}
        """)
        clip = model["animations"][0]
        self.assertNotIn("meshes", model)
        self.assertEqual(len(clip["channels"]), 6)
        self.assertEqual(model["accessors"][clip["samplers"][0]["input"]]["count"], 9, "a full turn needs keys between")
        # The held keys of the other five channels are written once, and channels that hold the same keys share a
        # sampler: a character with all its clips loads in a fraction of the time.
        held = {(sampler["input"], sampler["output"]) for sampler in clip["samplers"][1:]}
        self.assertEqual((len(clip["samplers"]), len({index for pair in held for index in pair})), (4, 4))
        self.assertEqual(len(model["bufferViews"]), len(model["accessors"]))

    def test_a_skinned_model_s_part_is_a_mesh_of_its_own_under_its_bone_after_every_bone(self):
        model = gltf("""
            kind: model
            skinned: true
            children:
              chest:
                shapes: [{box: 1}, {sphere: 1, at: [0, 0, -2], part: pot}]
                children: {head: {shapes: [{box: 1}]}}
        """)
        nodes = model["nodes"]
        names = [node["name"] for node in nodes]
        skin = model["skins"][0]
        self.assertEqual([names[joint] for joint in skin["joints"]], ["chest", "head"])
        self.assertEqual(skin["joints"], [0, 1], "a bone's node number is its joint number")
        pot = names.index("pot")
        self.assertIn(pot, nodes[names.index("chest")]["children"])
        self.assertNotIn("skin", nodes[pot])
        self.assertEqual(len(model["meshes"][nodes[pot]["mesh"]]["primitives"]), 1)
        self.assertEqual(nodes[names.index("skin")]["skin"], 0)
        with self.assertRaisesRegex(ContentError, "test.yaml:3: .*beside a bone"):
            build_bytes("kind: model\nskinned: true\nchildren: {hip: {shapes: [{box: 1, part: hip}]}}")

    def test_mistakes_are_placed(self):
        for line, message in [
            ("shapes: [{box: 1, sphere: 1}]", "exactly one of"),
            ("shapes: [{box: 1, material: oak}]", "no material 'oak'"),
            ("shapes: [{prism: [[0, 0], [1, 1], [2, 2], [3, 3]], height: 1}]", "cannot make this prism"),
            ("collision: [{box: 1, foot: Lava}]", "expected one of"),
            ("clips: {a: {length: 1, tracks: {tail: {scale: 2}}}}", "no node 'tail'"),
            ("clips: {a: {length: 1, tracks: {hip: {scale: {2: 1}}}}}", "outside"),
        ]:
            with self.subTest(line), self.assertRaisesRegex(ContentError, f"test.yaml:3: .*{message}"):
                build_bytes(f"kind: model\nchildren: {{hip: {{}}}}\n{line}")

    def test_text_is_painted_in_the_interface_font_round_its_middle(self):
        picture = Image.open(io.BytesIO(build_bytes("""
            kind: texture
            size: [60, 40]
            paint:
              - {text: "HP", at: [30, 20], height: 30, width: 2, color: "#000000"}
              - {text: "HP", at: [30, 20], height: 30, color: "#ffffff"}
        """)))
        alpha = [[picture.getpixel((x, y))[3] for x in range(60)] for y in range(40)]
        covered = [x for x in range(60) if any(alpha[y][x] for y in range(40))]
        self.assertLess(abs((covered[0] + covered[-1]) / 2 - 30), 2, "centred")
        self.assertEqual(alpha[0], [0] * 60, "within its height")
        self.assertIn((255, 255, 255, 255), [picture.getpixel((x, 20)) for x in covered], "the fill over the edge")
        with self.assertRaisesRegex(ContentError, r"test.yaml:\d+: .*`at`"):
            build_bytes("kind: texture\nsize: [8, 8]\npaint: [{text: A, color: '#ffffff'}]")

    def test_layers_paint_over_each_other(self):
        picture = Image.open(io.BytesIO(build_bytes("""
            kind: texture
            size: [4, 2]
            paint:
              - {rect: [0, 0, 3, 2], color: "#ff0000"}
              - {rect: [1, 0, 3, 2], checker: [1, 2], color: [0, 0, 1, 0.2]}
              - {rect: [0, 0, 1, 1], erase: true}
        """)))
        lower = [picture.getpixel((x, 1)) for x in (0, 1, 3)]
        self.assertEqual(lower, [(255, 0, 0, 255), (204, 0, 51, 255), (0, 0, 255, 51)])
        self.assertEqual([picture.getpixel((x, 0))[3] for x in range(4)], [0, 255, 255, 0])
