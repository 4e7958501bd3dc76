import re
import struct
import unittest
from pathlib import Path

import yaml

from kxpack.node import ContentError
from kxpack.testing import build_bytes, build_outputs
from kxpack.writers.pack import _ENTRY

TOWN = """
kind: villagers
town: t01
sections:
  - stage: 2
    time: 1
    villagers:
      - {id: 7, model: 20, at: [1, 2, 3], yaw: 180, program: 4, talk_radius: 2, says: {501: Hello, 502: Again}}
      - {id: 2, model: 1, type: 2, at: [0, 0, 0], turns_head: false, state: {kind: 3}}
"""


def members(pack):
    """{name: bytes} of a pack."""
    found, offset = {}, 0
    while True:
        name, _, size, stride, _ = _ENTRY.unpack_from(pack, offset)
        if not stride:
            return found
        found[name.rstrip(b"\0").decode()] = pack[offset + _ENTRY.size:offset + _ENTRY.size + size]
        offset += stride


class VillagersTest(unittest.TestCase):
    def test_a_section_is_a_progress_line_and_a_line_for_each_villager(self):
        self.assertEqual(build_bytes(TOWN).decode().splitlines(), [
            "PROGRESS 1,2,1;",
            'DISPOSITION 7,20,0,1,2,3,3.14159265,4,"",1,2,0;',
            'DISPOSITION 2,1,2,0,0,0,0,-1,"",0,-1,0;',
        ])

    def test_what_the_game_would_refuse_or_mistake_is_refused(self):
        cases = [
            ("{id: 7, model: 20, at: [0, 0, 0]}, {id: 7, model: 21, at: [0, 0, 0]}", "placed twice"),
            ("{id: 9, model: 20, type: 2, at: [0, 0, 0]}", "party members"),
            ("{id: 9, model: 316, at: [0, 0, 0]}", "316"),
            (", ".join("{id: %d, model: 20, at: [0, 0, 0]}" % i for i in range(100, 132)), "at most 31"),
        ]
        for villagers, what in cases:
            source = f"{{kind: villagers, town: t, sections: [{{stage: 1, villagers: [{villagers}]}}]}}"
            with self.subTest(what), self.assertRaisesRegex(ContentError, f"^test.yaml:1: .*{what}"):
                build_bytes(source)

    def test_the_talk_tables_of_a_town_say_who_speaks_and_their_texts(self):
        outputs = build_outputs("""
            kind: talk_tables
            texts: texts.pac
            from: content/sample/map/m01/villagers.yaml
            """)
        tables = members(outputs["out"])
        self.assertEqual(sorted(tables), ["m01.cfg", "m01ex.cfg"])
        talk = tables["m01.cfg"].decode().splitlines()
        self.assertEqual(talk[:3], ["VILL_NUM 15;", "MES_NUM 101,4;", "MES_DATA 101,1,1,0,3101,3102;"])
        states = tables["m01ex.cfg"].decode().splitlines()
        self.assertEqual(states[:2], ["LINE_NUM 50;", "VILL_CFG 101,1,1,0,0,0,0,0;"])
        table = members(outputs["texts.pac"])["m01.bin"]
        count, start = struct.unpack_from("<HH", table)
        number, size = struct.unpack_from("<HH", table, 4)
        self.assertEqual((number, start), (3101, 4 + 4 * count))
        self.assertTrue(table[start:start + size].startswith(b"Fenn: Wicks, lamp oil"))
        self.assertIn(b"Bring the water home.\0", table)

    def test_everyone_who_speaks_in_the_sample_gives_a_name_for_the_window_to_show(self):
        # The message window shows a speaker's name in its tab only when a page begins with it. A keeper's lines that
        # tell what happens rather than what is said (someone puts a thing on) stand without one.
        sample = Path(__file__).resolve().parents[2] / "content" / "sample"
        speaker = re.compile(r"^[A-Z][A-Za-z .]{0,20}: ")
        narration = {5232, 13035}
        lines = []
        for town in sorted(sample.glob("map/*/villagers.yaml")):
            for section in yaml.safe_load(town.read_text())["sections"]:
                for villager in section["villagers"]:
                    lines += [(town.name, number, text) for number, text in villager.get("says", {}).items()]
        for keeper in ("church/chapel", "shop/outfitter", "shop/inn", "shop/bank", "shop/casino", "shop/arena"):
            table = yaml.safe_load((sample / "_text" / f"{keeper}.yaml").read_text())
            lines += [(keeper, number, text) for number, text in table.items() if number not in narration]
        self.assertGreater(len(lines), 150)
        for where, number, text in lines:
            with self.subTest(where=where, number=number):
                self.assertRegex(text.split("<page>")[0], speaker)
                # The tab shows the name, so a page's words do not begin with it once more.
                for page in text.split("<page>"):
                    if named := speaker.match(page):
                        self.assertFalse(page[named.end():].startswith(named.group()[:-1]), page)

    def test_each_of_the_samples_villagers_goes_by_one_name(self):
        # A villager whose talk the town's script speaks for itself, under a constant that names him, is named so in
        # the town's table too: the fisherman was Osric in the script's lines and another man in the table's.
        sample = Path(__file__).resolve().parents[2] / "content" / "sample"
        speaker = re.compile(r"^([A-Z][A-Za-z .]{0,20}): ")
        spoken = set()
        for texts in sample.glob("_text/**/*.yaml"):
            for text in (yaml.safe_load(texts.read_text()) or {}).values():
                if isinstance(text, str) and (named := speaker.match(text)):
                    spoken.add(named.group(1))
        for town in sorted(sample.glob("map/*/villagers.yaml")):
            names = {}
            for section in yaml.safe_load(town.read_text())["sections"]:
                for villager in section["villagers"]:
                    for text in villager.get("says", {}).values():
                        names.setdefault(villager["id"], set()).add(speaker.match(text).group(1))
            script = (town.parent / f"{town.parent.name}.kxs").read_text()
            for constant, number in re.findall(r"^const ([A-Z_]+) = (\d+);", script, re.M):
                name = constant.capitalize()
                if name in spoken and int(number) in names:
                    with self.subTest(town=town.parent.name, villager=number):
                        self.assertEqual(names[int(number)], {name})
            for villager, called in names.items():
                with self.subTest(town=town.parent.name, villager=villager):
                    self.assertEqual(len(called), 1, called)

    def test_each_of_the_samples_villagers_has_a_look_of_their_own(self):
        # Whoever a player meets by name is told apart by their look: the lantern seller once wore the reed gatherer's
        # by day and the outfitter's at night, and the ring hall's two keepers those of the fisher and the chapel's.
        root = Path(__file__).resolve().parents[2]
        source = (root / "src" / "field" / "chara" / "villager" / "vill_manager.cpp").read_text()
        catalogue = source[source.index("kModelCodes{"):source.index("};", source.index("kModelCodes{"))]
        files = re.findall(r'"([^"]+)"', catalogue)
        for town in sorted((root / "content" / "sample").glob("map/*/villagers.yaml")):
            looks = {}
            for section in yaml.safe_load(town.read_text())["sections"]:
                for villager in section["villagers"]:
                    looks.setdefault(villager["id"], set()).add(files[villager["model"]])
            for villager, worn in looks.items():
                with self.subTest(town=town.parent.name, villager=villager):
                    self.assertEqual(len(worn), 1, worn)
                    others = {other for other, theirs in looks.items() if other != villager and theirs & worn}
                    self.assertFalse(others, worn)


if __name__ == "__main__":
    unittest.main()
