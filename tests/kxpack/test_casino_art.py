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


def _image(model, binary, index):
    from PIL import Image

    view = model["bufferViews"][model["images"][index]["bufferView"]]
    start = view.get("byteOffset", 0)
    return np.asarray(Image.open(io.BytesIO(binary[start:start + view["byteLength"]])).convert("RGBA"))


def _overlap_with_font(ink, text):
    """How far the inked pixels agree with the text drawn in the interface's font, centred, as high as they are."""
    from PIL import Image, ImageDraw, ImageFont

    from kxpack.art.fonts import UI_FONT, installed_font

    rows, columns = np.nonzero(ink)
    ink = ink[rows.min():rows.max() + 1, columns.min():columns.max() + 1]
    font = ImageFont.truetype(str(installed_font(UI_FONT)), 200)
    picture = Image.new("L", (1600, 400))
    ImageDraw.Draw(picture).text((800, 200), text, 255, font, "mm")
    drawn = np.asarray(picture) > 128
    rows, columns = np.nonzero(drawn)
    drawn = Image.fromarray(drawn[rows.min():rows.max() + 1, columns.min():columns.max() + 1])
    drawn = np.asarray(drawn.resize((ink.shape[1], ink.shape[0]))) > 0
    return (ink & drawn).sum() / (ink | drawn).sum()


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


class SlotBetDisplayTest(unittest.TestCase):
    def test_each_drum_face_carries_the_interfaces_own_figure(self):
        # The drums once showed figures drawn from bars, whose 0 read as the font's box for a missing character.
        from PIL import Image, ImageDraw, ImageFont

        from kxpack.art.fonts import UI_FONT, installed_font

        model, binary = _model("x/SlotRoot.stage3d", "content/system/Ux/Casino/SlotRoot.stage3d.yaml", "Digit.glb")
        [image] = model["images"]
        view = model["bufferViews"][image["bufferView"]]
        start = view.get("byteOffset", 0)
        texture = np.asarray(Image.open(io.BytesIO(binary[start:start + view["byteLength"]])).convert("L")) > 128
        height, width = texture.shape
        cell = width // 10
        font = ImageFont.truetype(str(installed_font(UI_FONT)), height * 7 // 8)

        def ink(figure):
            picture = Image.new("L", (cell, height))
            ImageDraw.Draw(picture).text((cell / 2, height / 2), figure, 255, font, "mm")
            return np.asarray(picture) > 128

        for digit in range(10):
            with self.subTest(digit=digit):
                drawn = texture[:, digit * cell:(digit + 1) * cell]
                overlap = [(drawn & ink(str(f))).sum() / (drawn | ink(str(f))).sum() for f in range(10)]
                self.assertEqual(int(np.argmax(overlap)), digit)
                self.assertGreater(overlap[digit], 0.8)


class BingoStandTest(unittest.TestCase):
    def test_the_balls_that_fall_out_of_the_tubes_drop_out_of_sight(self):
        # The balls of a round fall out of their tubes at its end and lie below them until the next round; they once
        # hung in the air beneath the machine. Here the engine's x is the model's turned about.
        model, binary = _model("x/Bingo.stage3d", "content/system/Scenes/Bingo.stage3d.yaml", "Drum.glb")
        boxes = []
        for mesh in model["meshes"]:
            for primitive in mesh["primitives"]:
                accessor = model["accessors"][primitive["attributes"]["POSITION"]]
                low, high = np.array(accessor["min"]), np.array(accessor["max"])
                boxes.append((np.array([-high[0], low[1], low[2]]), np.array([-low[0], high[1], high[2]])))
        radius = 40 * 0.8  # a ball's sphere, at the scale the machine gives it
        scale = 14  # a ball's place in the machine's units
        # Each tube's first ball rests at 25.7 and its fifth at 38.5; all fall together until the fifth is below 0.
        for x, z in [(-201.3972, -264.1021), (130.2175, 65.126)]:
            for level in (-14.5, -6.4, -0.1):
                with self.subTest(x=x, level=level):
                    centre = np.array([x, level * scale, z])
                    hidden = any((low[:2] <= centre[:2] - radius).all() and (centre[:2] + radius <= high[:2]).all()
                                 and high[2] < centre[2] - radius for low, high in boxes)
                    self.assertTrue(hidden, "a fallen ball is in sight")


class SlotLampsTest(unittest.TestCase):
    def test_each_lamp_says_what_it_lights_for(self):
        # The rows of lamps over the reels once bore nothing, and a new player could not tell what they were. A fruit
        # lamp lights for the win that pays its factor, a seven lamp for three sevens.
        model, binary = _model("x/Slot.stage3d", "content/system/Scenes/Slot.stage3d.yaml", "Cabinet.glb")
        factors = dict(zip(["cube13", "cube12", "cube11", "cube10", "cube9", "cube8", "cube7"],
                           ["×5", "×10", "×20", "×50", "×100", "×200", "×500"]))
        sevens = {name: "7" for name in ["_7_L_2", "_7_c_1", "_7_R_2", "grid56", "grid54", "grid55"]}
        nodes = {node["name"]: node for node in model["nodes"]}
        for name, text in (factors | sevens).items():
            with self.subTest(lamp=name):
                node = nodes[f"slot01:{name}"]
                materials = [model["materials"][p["material"]] for p in model["meshes"][node["mesh"]]["primitives"]]
                [texture] = [m["pbrMetallicRoughness"]["baseColorTexture"]["index"] for m in materials
                             if "baseColorTexture" in m.get("pbrMetallicRoughness", {})]
                ink = _image(model, binary, model["textures"][texture]["source"])[..., 3] > 128
                self.assertGreater(_overlap_with_font(ink, text), 0.7)
