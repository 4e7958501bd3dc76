import struct
import unittest

from kxpack.node import ContentError
from kxpack.testing import build_bytes

STEPS = """steps:
  terrain: [256, 256, 256, 256, 256, 256, 256, 128]
  first_strike: [[4, 2], [0, 0], [0, 0], [32, 0]]
  tile_factors: [256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 512]
  ranges: [[1, 1], [1, 2], [1, 3], [2, 3], [1, 4], [2, 4], [3, 4], [1, 5], [2, 5], [3, 5], [4, 5], [5, 6]]
  metres_per_step: 1.5
"""


def tables(tiles, parties="[]"):
    return build_bytes(f"kind: encounter_tables\nparties: {parties}\ntiles: {tiles}\n{STEPS}")


class EncounterTables(unittest.TestCase):
    def test_the_layout_and_the_area_index(self):
        data = tables(
            "[{tile: 2701, multi: [{monster: 101, rate: 10, most: 2}], most: 3},"
            " {tile: 2702, time: [night], single: [{monster: 102, rate: 5, range: 3}], special: {party: 0, rate: 2}},"
            " {tile: 1205, level: 9, step: 11, first_strike: 3, multi: [{monster: 120, rate: 1}]}]",
            "[[{monster: 120, range: 2}, {monster: 101}]]",
        )
        counts = struct.unpack_from("<8i", data, 48)
        self.assertEqual(counts, (3, 80, 1, 272, 1, 288, 2, 364))
        self.assertEqual(len(data), 364 + 16)
        first = data[80:144]
        self.assertEqual(first[:7], bytes([1, 0, 0, 0, 0, 3, 3]))
        self.assertEqual(struct.unpack_from("<I", first, 12), (2701,))
        self.assertEqual(struct.unpack_from("<BBH", first, 16), (10, 2, 101))
        self.assertEqual(struct.unpack_from("<BBH", first, 20), (0, 0, 65535))
        self.assertEqual(first[56:58], bytes([0, 255]))
        second = data[144:208]
        self.assertEqual(second[6], 2)
        self.assertEqual(struct.unpack_from("<BBH", second, 36), (5, 3, 102))
        self.assertEqual(second[56:58], bytes([2, 0]))
        self.assertEqual(struct.unpack_from("<HBxHBxHBxHBx", data, 272), (120, 2, 101, 0, 65535, 0, 65535, 0))
        self.assertEqual(struct.unpack_from("<f", data, 288 + 72), (1.5,))
        self.assertEqual(struct.unpack_from("<HHIHHI", data, 364), (27, 2, 0, 12, 1, 2))

    def test_mistakes_are_refused_with_their_line(self):
        for tiles, parties, message in [
            ("[{tile: 2701}]", "[]", "needs a group"),
            ("[{tile: 2701, special: {party: 1, rate: 3}}]", "[[{monster: 101}]]", "no special party 1"),
            ("[{tile: 2701, multi: [{monster: 101, rate: 1}]}, {tile: 2701, time: [day], multi: [{monster: 101, rate: 1}]}]",
             "[]", "for the day already"),
            ("[{tile: 2701, multi: [{monster: 101, rate: 1}]}, {tile: 1201, multi: [{monster: 101, rate: 1}]},"
             " {tile: 2702, multi: [{monster: 101, rate: 1}]}]", "[]", "area 27 must stand together"),
            ("[{tile: 2701, multi: [{monster: 101, rate: 0}]}]", "[]", "outside 1..255"),
            ("[{tile: 2701, single: [{monster: 70000, rate: 1, range: 0}]}]", "[]", "outside 100..999"),
            ("[{tile: 2701, single: [{monster: 101, rate: 1, range: 12}]}]", "[]", "outside 0..11"),
        ]:
            with self.subTest(message), self.assertRaisesRegex(ContentError, rf"test\.yaml:\d+: .*{message}"):
                tables(tiles, parties)

    def test_a_tile_on_a_step_factor_of_0_is_refused(self):
        steps = STEPS.replace("[256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 512]",
                              "[256, 0, 256, 256, 256, 256, 256, 256, 256, 256, 256, 512]")
        source = "kind: encounter_tables\ntiles: [{tile: 2700, step: %d, multi: [{monster: 101, rate: 1}]}]\n" + steps
        build_bytes(source % 0)
        with self.assertRaisesRegex(ContentError, r"test\.yaml:\d+: .*tile 2700 would never meet its monsters"):
            build_bytes(source % 1)

    def test_a_range_must_not_run_backwards(self):
        source = STEPS.replace("[5, 6]]", "[6, 5]]")
        with self.assertRaisesRegex(ContentError, r"test\.yaml:\d+: a range from 6 to 5"):
            build_bytes(f"kind: encounter_tables\ntiles: [{{tile: 2701, multi: [{{monster: 101, rate: 1}}]}}]\n{source}")


if __name__ == "__main__":
    unittest.main()
