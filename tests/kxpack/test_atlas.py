import io
import json
import unittest
import zipfile

from PIL import Image

from kxpack import ContentError
from kxpack.testing import build_bytes


class AtlasTest(unittest.TestCase):
    def test_entries_lead_to_their_pictures(self):
        source = """
            kind: atlas
            sprites:
              red: {size: [10, 6], border: 2, shapes: [{rect: [-1, -1, 12, 8], fill: "ff0000"}]}
              ring: {size: [40, 40], shapes: [{circle: [20, 20, 20], stroke: "0000ff", width: 4}]}
            """
        bundle = zipfile.ZipFile(io.BytesIO(build_bytes(source)))
        sheet = Image.open(io.BytesIO(bundle.read("picture.png")))
        red, ring = json.loads(bundle.read("atlas.json"))["components"][0]["sprites"]
        x, y, width, height = red["outer"]
        self.assertEqual((width, height, red["inner"]), (20, 12, [x + 4, y + 4, 12, 4]))
        self.assertEqual(sheet.getpixel((x - 1, y - 1)), (255, 0, 0, 255))  # the edge is repeated
        x, y, _, _ = ring["outer"]
        self.assertEqual((sheet.getpixel((x + 4, y + 40)), sheet.getpixel((x + 40, y + 40))[3]), ((0, 0, 255, 255), 0))

    def test_the_sheet_wastes_no_pixels_on_a_round_width(self):
        source = "kind: atlas\nsprites:\n" + "".join(f"  s{i}: {{size: [50, 50]}}\n" for i in range(3))
        sheet = Image.open(io.BytesIO(zipfile.ZipFile(io.BytesIO(build_bytes(source))).read("picture.png")))
        self.assertEqual(sheet.width * sheet.height, 3 * 104 * 104)  # at the density of 2, with a gutter of 2

    def test_a_sprite_may_be_drawn_finer_than_its_atlas(self):
        source = "kind: atlas\ndensity: 1\nsprites:\n  mini: {size: [50, 40]}\n  big: {size: [50, 40], density: 3}\n"
        sprites = json.loads(zipfile.ZipFile(io.BytesIO(build_bytes(source))).read("atlas.json"))["components"][0]
        self.assertEqual(sprites["pixelSize"], 1)
        self.assertEqual([sprite["outer"][2:] for sprite in sprites["sprites"]], [[50, 40], [150, 120]])

    def test_mistakes_name_their_line(self):
        for sprite in (
            "{size: [4, 4], border: 3}",
            "{size: [4, 4], shapes: [{circle: [2, 2, 2], fill: blue}]}",
            "{size: [4, 4], border: 1, density: 4}",
        ):
            with self.assertRaisesRegex(ContentError, "test.yaml:3"):
                build_bytes(f"kind: atlas\nsprites:\n  a: {sprite}")
