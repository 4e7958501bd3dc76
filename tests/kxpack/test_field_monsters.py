import struct
import unittest

from kxpack.node import ContentError
from kxpack.testing import build_bytes


class FieldMonsters(unittest.TestCase):
    def test_the_placements_and_their_positions(self):
        data = build_bytes(
            "kind: field_monster_places\n"
            "positions: [{at: [1, 2, 3]}, {at: [4, 5, 6], map: m01}]\n"
            "places: [{monster: 11, time: [night], move: chase, speed: 150, stage: 3, positions: [0, 2],"
            " enemies: [510, 511]}]\n"
        )
        self.assertEqual(struct.unpack_from("<iii4xii", data, 32), (64, 2, 96, 112, 1))
        self.assertEqual(struct.unpack_from("<4f", data, 80), (4.0, 5.0, 6.0, 0.0))
        self.assertEqual(data[96:104], b"field\0\0\0")
        self.assertEqual(data[104:107], b"m01")
        self.assertEqual(struct.unpack_from("<hbbBb10xhh6h", data, 112), (11, 2, 3, 150, 3, 0, 2, 510, 1, 511, 1, 0, 1))
        self.assertEqual(len(data), 144)

    def test_the_names(self):
        data = build_bytes("kind: wandering_monster_names\nnames: [{unit: 510, name: Gorse, species: 120}]\n")
        self.assertEqual(struct.unpack_from("<h", data, 32), (1,))
        self.assertEqual(struct.unpack_from("<h10sh", data, 36), (510, b"Gorse\0\0\0\0\0", 120))

    def test_mistakes_are_refused_with_their_line(self):
        for source, message in [
            ("kind: field_monster_places\npositions: [{at: [0, 0, 0]}]\n"
             "places: [{monster: 1, positions: [0, 2], enemies: [510]}]", "positions 0 to 1, and the file has 1"),
            ("kind: field_monster_places\npositions: [{at: [0, 0, 0], map: longername}]\n"
             "places: [{monster: 1, positions: [0, 1], enemies: [510]}]", "its field has 8"),
            ("kind: field_monster_places\npositions: [{at: [0, 0, 0]}]\n"
             "places: [{monster: 100, positions: [0, 1], enemies: [510]}]", "outside 1..99"),
            ("kind: wandering_monster_names\nnames: [{unit: 510, name: A}, {unit: 510, name: B}]", "a second name"),
        ]:
            with self.subTest(message), self.assertRaisesRegex(ContentError, rf"test\.yaml:\d+: .*{message}"):
                build_bytes(source)


if __name__ == "__main__":
    unittest.main()
