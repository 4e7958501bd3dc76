import math
import struct
import unittest

from kxpack.node import ContentError, Node
from kxpack.testing import build_outputs
from kxpack.writers.pack import pack_members
from kxpack.writers.world import _Land

# An island with a quay, and the sea round it with a landing of its own.
_WORLD = """
    kind: world
    parts:
      rock: {shapes: [{box: 10}]}
      quay: {shapes: [{box: 10}], points: [{name: ship_landk_16, at: [8800, -12, 0], yaw: 90}]}
    areas: [{centre: k_14, script: downs.stb, places: [{part: quay}]}]
    blocks: {k_14: {}}
    sea:
      parts: {landings: {shapes: [{box: 10}], points: [{name: ship_land_m01, at: [2000, -12, 10850], yaw: 180}]}}
      area: {centre: c_04, script: bay.stb, sound: 7, places: [{part: landings}]}
      blocks:
        c_04: {places: [{part: rock, at: [100, 5, 200]}], points: [{name: buoy, at: [10, 0, 20]}]}
        i_09: {}
      horizon: {shapes: [{disc: 100}]}
"""


def _areas(table):
    """(number, pack, script, sound set, centre) of each record of a table of areas."""
    count, = struct.unpack_from("<i", table)
    records = [table[16 + 136 * n:][:136] for n in range(count)]
    return [struct.unpack_from("<h12s10si", record) + (record[80:88],) for record in records]


def _text(data):
    return data.rstrip(b"\0").decode()


class WorldTest(unittest.TestCase):
    def test_the_sea_lies_beside_the_field_and_its_area_is_in_the_fields_table(self):
        outputs = build_outputs(_WORLD, "map/f01/downs")
        self.assertEqual(build_outputs(_WORLD, "map/f01/downs"), outputs, "the same bytes every time")
        areas = [(number, _text(pack), _text(script), sound, _text(centre))
                 for number, pack, script, sound, centre in _areas(outputs["map/f01/worldinfo4.bin"])]
        self.assertEqual(areas, [(1, "world01.pak", "downs.stb", 1600, "k_14"), (26, "wm03.pak", "bay.stb", 7, "c_04")])

        for name in ("wm03.stage3d", "wm03res.stage3d", "basedata2.pak", "c_04.pak", "c_04_s.stage3d", "i_09_s.stage3d",
                     "sky_sea0.stage3d"):
            self.assertIn(f"map/wm3/{name}", outputs)
        self.assertEqual(outputs["map/wm3/memsea_0.cfg"], b'NUM 2;\nMAP "c_04",0,"z";\nMAP "i_09",0,"z";\n')
        # A block's own texts are from its centre, at (8000, 0, -8000) for c_04; nothing stands on ground at sea.
        block = dict(pack_members(outputs["map/wm3/c_04.pak"]))["c_04.map"]
        self.assertIn(b"CHARA_POS 8000,0,-8000;", block)
        self.assertIn(b"PARTS_POS 100,5,200;", block)
        self.assertIn(b"FUNC_POS 10,0,20,", block)
        self.assertIn(b"ship_land_m01", dict(pack_members(outputs["map/wm3/wm03.pak"]))["wm03.map"])

        # The sea finds the field's landings in the light texts of its areas.
        lights = dict(pack_members(outputs["map/f01/fld_lgt.pak"]))
        self.assertEqual(lights, {"world01.map": dict(pack_members(outputs["map/f01/world01.pak"]))["world01.map"]})
        self.assertIn(b"ship_landk_16", lights["world01.map"])
        blocks = dict(pack_members(outputs["map/f01/basedata2.pak"]))["memmap8.cfg"]
        self.assertEqual(outputs["map/f01/memmap8.cfg"], blocks, "the table of blocks also stands on its own")

    def test_a_world_without_a_sea_has_no_sea_area(self):
        outputs = build_outputs(_WORLD[:_WORLD.index("    sea:")], "map/f01/downs")
        self.assertEqual([record[0] for record in _areas(outputs["map/f01/worldinfo4.bin"])], [1])
        self.assertFalse([path for path in outputs if path.startswith("map/wm3/")])

    def test_mistakes_in_the_sea_are_refused_where_they_are_written(self):
        for old, new, error in [
            ("i_09: {}", "j_09: {}", "test.yaml:12: 'j_09' is no block: a row from a to i, '_' and a column from 01 "
                                     "to 09"),
            ("i_09: {}", "c_00: {}", "test.yaml:12: 'c_00' is no block"),
            ("i_09: {}", "i_09: {area: 2}", "test.yaml:12: the sea has one area"),
            ("centre: c_04", "centre: k_14", "test.yaml:9: 'k_14' is no block"),
            ("horizon:", "skyline:", "test.yaml:13: unknown key 'skyline'"),
        ]:
            with self.subTest(new), self.assertRaisesRegex(ContentError, error):
                build_outputs(_WORLD.replace(old, new), "map/f01/downs")

    def test_a_shore_wall_stands_where_the_drawn_ground_goes_under_the_water(self):
        # An island whose coast falls away from 3000 out, with a hill on its east shore and a pond in the west.
        land = _Land(Node({}).wrap({"coast": [3000, 1200, 160], "hills": [[3200, 0, 1500, 300], [-1000, 0, 400, -80]]}))
        island = {"shore": [0, 0], "level": -24, "reach": [1600, 6000], "height": 3000, "segments": 48, "inside": True}
        pond = {"shore": [-1000, 0], "level": -24, "reach": [0, 400], "height": 600, "segments": 24}
        for shore, wet_within in ((island, False), (pond, True)):
            with self.subTest(shore["shore"]):
                wall = land.shore(Node({}).wrap(shore)).plain()
                self.assertEqual(wall["inside"], shore.get("inside", False))
                self.assertEqual(wall["at"], [0, -shore["height"] / 2, 0])
                self.assertEqual(len(wall["prism"]), shore["segments"])
                middle = shore["shore"]
                for x, z in wall["prism"]:
                    self.assertAlmostEqual(land.drawn_height(x, z), -24, delta=0.5)
                    # A step on either side of the wall, the ground is on the side of the water it should be.
                    along = [(x - middle[0]) / math.hypot(x - middle[0], z - middle[1]),
                             (z - middle[1]) / math.hypot(x - middle[0], z - middle[1])]
                    before = land.drawn_height(x - along[0] * 5, z - along[1] * 5)
                    self.assertEqual(before < -24, wet_within, (x, z))
        # The hill lifts the east shore well out beyond the coast's own edge.
        east = land.shore(Node({}).wrap(island)).plain()["prism"][12]
        self.assertGreater(east[0], 3600)

    def test_a_shore_wall_goes_round_a_pier_over_the_water(self):
        land = _Land(Node({}).wrap({"coast": [3000, 1200, 160]}))
        shore = {"shore": [0, 0], "level": -24, "reach": [1000, 6000], "height": 3000, "segments": 64, "inside": True}
        plain = land.shore(Node({}).wrap(shore)).plain()["prism"]
        piered = land.shore(Node({}).wrap(shore | {"piers": [[3000, -40, 3800, 40]]})).plain()["prism"]
        # Along +x the wall runs out along the pier's sides from the water's edge and across its far end.
        edge = plain[16][0]
        self.assertEqual(piered[16:20], [[piered[16][0], 40.0], [3800.0, 40.0], [3800.0, -40.0], [piered[19][0], -40.0]])
        self.assertAlmostEqual(piered[16][0], edge, delta=2)
        self.assertEqual(len(piered), len(plain) + 3, "the ray along the pier gives way to its four corners")
        with self.assertRaisesRegex(ContentError, "does not reach out over the water"):
            land.shore(Node({}).wrap(shore | {"piers": [[1000, -40, 2000, 40]]}))

    def test_a_shore_that_the_ground_never_crosses_is_refused_where_it_is_written(self):
        land = _Land(Node({}).wrap({"coast": [3000, 1200, 160]}))
        shore = Node({}, "test.yaml", 4).wrap({"shore": [0, 0], "level": -24, "reach": [0, 2000], "height": 100})
        with self.assertRaisesRegex(ContentError, "test.yaml:4: no shore at -24.0 between 0.0 and 2000.0"):
            land.shore(shore)


if __name__ == "__main__":
    unittest.main()
