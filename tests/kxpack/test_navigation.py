import struct
import unittest

from kxpack.node import ContentError
from kxpack.testing import build_bytes


class Navigation(unittest.TestCase):
    def test_lists_and_places(self):
        self.assertEqual(build_bytes("kind: navi_maps\nmaps: [1, 12]\n"), struct.pack("<3h", 2, 1, 12))
        self.assertEqual(build_bytes("kind: navi_flags\nmaps: [{map: 12, flag: 3}]\n"), struct.pack("<4h", 1, 0, 3, 12))
        places = build_bytes("kind: world_places\nplaces: [{map: 1, at: [0, 450], flag: 1}, {map: 2, at: [-1.5, 2]}]\n")
        self.assertEqual(places, struct.pack("<4i", 2, 0, 0, 0) + struct.pack("<i2fhh", 1, 0, 450, 1, 0)
                         + struct.pack("<i2fhh", 2, -1.5, 2, 0, 0))

    def test_mistakes_are_reported(self):
        for source, message in [
            ("kind: navi_maps\nmaps: [1, 1]\n", "test.yaml:2: map 1 is listed twice"),
            ("kind: navi_maps\nmaps: [-1]\n", "-1 is outside 0..32767"),
            ("kind: navi_flags\nmaps: [{map: 12}, {map: 12}]\n", "map 12 is listed twice"),
            ("kind: navi_flags\nmaps: [{map: 12, flg: 1}]\n", "unknown key 'flg'"),
            ("kind: world_places\nplaces: [{map: 1, at: [0]}]\n", "test.yaml:2:"),
            ("kind: world_places\nplaces: [{map: 1, at: [0, 0], flag: 40000}]\n", "40000 is outside"),
        ]:
            with self.subTest(message=message), self.assertRaisesRegex(ContentError, message):
                build_bytes(source)


if __name__ == "__main__":
    unittest.main()
