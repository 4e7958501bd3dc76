import copy
import json
import struct
import unittest

from kxpack.node import ContentError
from kxpack.testing import build_outputs

_GRAPH = [[point, point + 1] for point in range(11)]
_RATES = {
    "item_rates": [1, 2, 4, 8, 16, 32, 64, 128],
    "recovery_hp": [[0, 0], [1, 2], [3, 4], [5, 6]],
    "threats": [{"level": 3, "below": [10, 10, 40, 40], "above": [0, 0, 0, 100]}] * 16,
    "step_out_rates": [0, 8, 8, 8, 8],
    "action_patterns": [[96, 64, 32, 32, 16, 16]] * 4,
    "recover_status": [[[8, 8]] * 4] * 3,
    "target_weights": [[100, 0, 0, 0, 0], [50, 50, 0, 0, 0], [40, 30, 30, 0, 0], [25] * 4 + [0], [20] * 5],
    "step_out_graph": _GRAPH,
    "cover_graph": _GRAPH,
    "charm_graph": _GRAPH,
}
_NEWT = {
    "unit": 120, "name": "Drip Newt", "number": 3, "level": 3, "hp": 20, "mp": 0, "agility": 1, "attack": 2,
    "defence": 3, "exp": 4, "gold": 5, "drops": [{"item": 311, "class": 5}], "resist": {"sear": 2, "selfblast": 3},
    "actions": [75] * 6, "model": {"file": "mon120.chr", "width": 22, "height": 10, "memory": [9, 8]},
}


def monsters(change=None, *more):
    """A table of the newt and `more`, after `change(source)`."""
    source = {"kind": "monsters", "rates": copy.deepcopy(_RATES), "monsters": [copy.deepcopy(_NEWT), *more]}
    if change:
        change(source)
    return json.dumps(source)


class MonsterTables(unittest.TestCase):
    def test_the_records_land_where_the_game_reads_them(self):
        files = build_outputs(monsters(lambda s: s["monsters"][0].update(book=3)), "bin_ext/monsters")
        params = files["bin_ext/btl_monster_param_10.bin"]
        self.assertEqual(len(params), 80 + 128 + 408)
        self.assertEqual(struct.unpack_from("<4i", params, 64), (1, 80, 1, 208))
        record = params[80:208]
        self.assertEqual(struct.unpack_from("<H", record, 122)[0], 120)
        self.assertEqual(struct.unpack_from("<7i", record, 44), (20, 0, 1, 2, 3, 4, 5))
        self.assertEqual(struct.unpack_from("<HB", record, 72), (311, 0))
        self.assertEqual(record[76], 5)
        self.assertEqual(record[79] >> 2 & 3, 2, "sear is kind 2: the third pair of the first byte")
        self.assertEqual(record[85] >> 6, 3, "selfblast is kind 24: the top of the seventh byte")
        self.assertEqual(struct.unpack_from("<H", record, 98)[0], 75)
        self.assertEqual(params[208 + 275], 0)
        self.assertEqual(struct.unpack_from("<2H", params, 208 + 276), (0, 1))
        models = files["bin/btl_monster_id_6.bin"]
        # Empty records after the newt's own let the bestiary, one unit from 100 up per record, reach unit 120.
        self.assertEqual(struct.unpack_from("<i", models, 32)[0], 21)
        self.assertEqual(len(models), 64 + 21 * 128)
        self.assertEqual(models[64 + 128:], bytes(20 * 128))
        self.assertEqual(models[96:106], b"mon120.chr")
        self.assertEqual(struct.unpack_from("<2ih", models, 64 + 96), (22, 10, 120))
        self.assertEqual(files["bin/mons_mem.txt"], b"120\t9\t8\nEND\n")
        self.assertEqual(files["bin_ext/monster_name_1.txt"].decode("utf-8-sig"), 'MN 120, "Drip Newt", 0;\n')

    def test_the_model_file_reaches_the_highest_unit_that_the_bestiary_lists(self):
        # The bestiary visits one unit from 100 up per model record, so the records run on to the last unit that has
        # a bestiary number, whatever its range; a monster without one asks for no more.
        for more, count in [
            ([], 1),
            ([dict(_NEWT, unit=510, name="Team toad")], 2),
            ([dict(_NEWT, unit=513, name="Stray", book=13)], 414),
            ([dict(_NEWT, unit=130, name="Boss", book=8), dict(_NEWT, unit=600, name="Guest")], 31),
        ]:
            with self.subTest(count=count):
                models = build_outputs(monsters(None, *more), "bin_ext/monsters")["bin/btl_monster_id_6.bin"]
                self.assertEqual(struct.unpack_from("<i", models, 32)[0], count)
                self.assertEqual(len(models), 64 + count * 128)

    def test_the_bestiary_list_follows_the_monsters(self):
        crow = dict(_NEWT, unit=102, name="Barrow Crow", book=2, family="bird", reading=1, topic="Caws.")
        files = build_outputs(monsters(lambda s: s["monsters"][0].update(book=3, family="water", reading=2), crow),
                              "bin_ext/monsters")
        listed = files["bin_ext/slay_monster_list_3.bin"]
        self.assertEqual(len(listed), 80 + 2 * 224)
        self.assertEqual(struct.unpack_from("<i", listed, 32)[0], 2)
        self.assertEqual(struct.unpack_from("<4hi", listed, 80), (120, 3, 6, 2, 0))
        self.assertEqual(struct.unpack_from("<4h", listed, 80 + 224), (102, 2, 2, 1))
        self.assertEqual(listed[80 + 224 + 32:80 + 224 + 38], b"Caws.\0")

    def test_habitats_land_at_their_offsets(self):
        source = {"kind": "monster_habitat", "areas": [{"code": 27, "area": 1}, {"code": 12, "area": 21}],
                  "habitats": [{"code": 27, "units": [101, 102]}], "event_tiles": [{"tile": 9020, "code": 12}]}
        data = build_outputs(json.dumps(source))["out"]
        self.assertEqual(struct.unpack_from("<6I", data, 32), (2, 64, 2, 72, 1, 76))
        self.assertEqual(struct.unpack_from("<4H4B2H", data, 64), (27, 101, 27, 102, 27, 1, 12, 21, 9020, 12))
        self.assertEqual(len(data), 80)

    def test_mistakes_are_reported_where_they_stand(self):
        def rates(key, value):
            return lambda source: source["rates"].__setitem__(key, value)

        twin = dict(_NEWT, name="Twin")
        loud = dict(_NEWT, unit=121, model={"file": "MON.chr", "width": 1, "height": 1})
        for source, message in [
            (monsters(None, twin), "test.yaml:1: a second monster with unit 120"),
            (monsters(None, loud), "lower case"),
            (monsters(None, dict(_NEWT, unit=99)), "outside 100..999"),
            (monsters(rates("target_weights", [[100, 0, 0, 0, 0]] * 2 + [[40, 30, 20, 10, 0]] * 3)), "row 3 serves 3"),
            (monsters(rates("threats", [{"level": 3, "below": [10, 10, 40, 41], "above": [0, 0, 0, 100]}] * 16)),
             "make 100"),
            (monsters(rates("step_out_graph", _GRAPH[::-1])), "go up"),
            (monsters(rates("action_patterns", [[96, 64, 32, 32, 16, 15]] * 4)), "add up to 255, and must make 256"),
            (monsters(None, dict(_NEWT, unit=130, name='A "quoted" newt')), "double quotes"),
            (monsters(None, *(dict(_NEWT, unit=unit, name=f"Newt {unit}") for unit in range(121, 888))),
             "the parameter file takes 98792 bytes"),
            (json.dumps({"kind": "battle_events", "battles": [{"battle": 9004, "units": [{"unit": 120, "at": [0, 0, 0]}] * 40}]}),
             "1024"),
            (monsters(None, dict(_NEWT, unit=130, name="Long", topic="x" * 193)), "193 bytes in UTF-8"),
            (monsters(None, dict(_NEWT, unit=130, name="Far", book=512)), "outside 0..511"),
            (json.dumps({"kind": "monster_habitat", "areas": [{"code": 27, "area": 1}],
                         "habitats": [{"code": 12, "units": [120]}]}), "test.yaml:1: area code 12 has no map area"),
            (json.dumps({"kind": "monster_habitat", "areas": [{"code": 27, "area": 43}]}), "outside 0..42"),
            (json.dumps({"kind": "monster_habitat", "event_tiles": [{"tile": 9020, "code": 12}] * 2}),
             "a second record for tile 9020"),
            (json.dumps({"kind": "spell_colours", "colours": [{"action": 1, "colour": "#ffffff"}] * 2}),
             "a second colour for action 1"),
        ]:
            with self.subTest(message), self.assertRaisesRegex(ContentError, message):
                build_outputs(source, "bin_ext/monsters")

    def test_event_battles_and_spell_colours(self):
        source = {"kind": "battle_events", "battles": [{"battle": 9004, "camera": 3, "units": [{"unit": 120, "at": [1, 2, 3], "facing": 0.5}]}]}
        events = build_outputs(json.dumps(source))["out"]
        self.assertEqual(struct.unpack("<6i12x4f", events), (1, 9004, 3, 0, 1, 120, 1.0, 2.0, 3.0, 0.5))
        colours = build_outputs(json.dumps({"kind": "spell_colours", "colours": [{"action": 7, "colour": "#ff8000"}]}))["out"]
        self.assertEqual(colours, struct.pack("<2i4B", 1, 7, 255, 128, 0, 0))


if __name__ == "__main__":
    unittest.main()
