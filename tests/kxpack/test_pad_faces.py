import io
import json
import unittest
import zipfile

import numpy as np
import yaml
from PIL import Image

from kxpack.inputs import PROJECT
from kxpack.testing import build_outputs

FACES = ["pad_lever", "pad_lever_base", "pad_lever_lit"]


def faces():
    """The colours of the pad knob's faces as the field's display atlas draws them, as 0 to 1, by sprite name."""
    art = yaml.safe_load((PROJECT / "content/system/Ux/_art/alpha/field_display.yaml").read_text())
    document = {"$vars": art["$vars"], "kind": "atlas", "out": "Ux/testPadAtlas.stage3d",
                "sprites": {name: art["sprites"][name] for name in FACES}}
    bundle = zipfile.ZipFile(io.BytesIO(build_outputs(yaml.safe_dump(document))["Ux/testPadAtlas.stage3d"]))
    sheet = Image.open(io.BytesIO(bundle.read("picture.png"))).convert("RGBA")
    sprites = json.loads(bundle.read("atlas.json"))["components"][0]["sprites"]
    out = {}
    for sprite in sprites:
        x, y, width, height = sprite["outer"]
        out[sprite["name"]] = np.asarray(sheet.crop((x, y, x + width, y + height))) / 255.0
    return out


def body_colour(face):
    """The mean colour of the knob's body, inside its rim."""
    size = face.shape[0]
    rows, columns = np.mgrid[0:size, 0:size]
    inside = np.hypot(columns + 0.5 - size / 2, rows + 0.5 - size / 2) < size * 0.3
    return face[inside][:, :3].mean(axis=0)


class PadFaceTest(unittest.TestCase):
    def test_the_lit_knob_is_not_the_colour_of_the_held_one(self):
        # The held knob is orange. A knob lit for a tap after the finger lifted, in the same orange, was taken for one
        # still held down: its body keeps the colour of the knob at rest.
        drawn = faces()
        lit, held, rest = (body_colour(drawn[name]) for name in ("pad_lever_lit", "pad_lever_base", "pad_lever"))
        self.assertGreater(np.abs(lit - held).sum(), 0.6, "lit and held are one colour")
        self.assertLess(lit[0], lit[2], "the lit knob is warm, as the held one is")
        self.assertGreater(np.abs(lit - rest).sum(), 0.0)


if __name__ == "__main__":
    unittest.main()
