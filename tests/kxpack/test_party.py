import struct
import unittest

from kxpack.inputs import PROJECT
from kxpack.node import ContentError, parse
from kxpack.testing import build_outputs
from kxpack.writers.items import _KINDS, _TYPES, _USUAL_NOTES


def heroes(hp="{1: 20, 3: 25, 99: 121}", more=""):
    return f"""
        $vars: {{flat: {{1: 0, 99: 0}}}}
        kind: heroes
        hero: &all
          experience: $flat
          growth: {{hp: {hp}, mp: $flat, strength: $flat, agility: $flat, resilience: $flat, wisdom: $flat,
                   skill_points: $flat}}
          {more}
        brumo: *all
        tansy: *all
        orvel: *all
    """


class PartyTables(unittest.TestCase):
    def test_a_curve_becomes_gains_that_add_up(self):
        files = build_outputs(heroes())
        self.assertEqual([len(data) for data in files.values()], [1632, 3504, 800, 2384])
        gains = struct.unpack_from("99b", files["p_paramlist6.bin"], 32 + 704 * 3)
        self.assertEqual((gains[:4], sum(gains)), ((20, 2, 3, 1), 121))

    def test_mistakes_are_reported(self):
        item = "{number: 1, name: a, class: item}"
        for source, message in [
            (heroes(hp="{1: 20, 50: 90}"), "one at level 99"),
            (heroes(hp="{1: 200, 99: 900}"), "above 127"),
            (heroes(more="skills: {sword: [{points: 1, action: 2001, attack: 1, mp: 1}]}"), "one bonus"),
            (f"{{kind: item_table, items: [{item}, {item}]}}", "a second item 1"),
        ]:
            with self.subTest(message), self.assertRaisesRegex(ContentError, message):
                build_outputs(source)


class SampleItems(unittest.TestCase):
    """What the party can wear names the value that it raises: the screens show that value, and what putting it on
    does to it, where a thing that names none shows a bare 0 and "-1 > -1"."""

    def test_every_thing_worn_names_a_value_that_the_screens_show(self):
        file = PROJECT / "content/sample/_party/items.yaml"
        for item in parse(file.read_text(), str(file))[0].plain()["$vars"]["items"]:
            kind = _KINDS[item["class"]][0]
            if _TYPES[kind] > _TYPES["accessory"]:
                continue
            with self.subTest(item=item["name"]):
                self.assertIn(item.get("note", _USUAL_NOTES.get(kind, "none")), ("attack", "defence", "speed", "wisdom"))
