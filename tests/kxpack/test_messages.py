import unittest

from kxpack.node import ContentError
from kxpack.testing import build_bytes


class MessagesTest(unittest.TestCase):
    def test_a_table_is_sorted_and_strides_count_bytes(self):
        data = build_bytes("{kind: messages, texts: {8: a, 7: é}}")
        self.assertEqual(data, bytes([2, 0, 12, 0, 7, 0, 3, 0, 8, 0, 2, 0]) + "é\0a\0".encode())

    def test_a_number_given_by_two_files_names_both(self):
        with self.assertRaisesRegex(ContentError, r"base.yaml:\d+: number 60400 is already given at test.yaml:1"):
            build_bytes("{kind: messages, texts: {60400: a}, from: content/system/_text/common/*.yaml}")

    def test_event_texts_end_without_a_line_feed(self):
        self.assertEqual(build_bytes("{kind: message_file, texts: {1: a, 2: b}}"), b"@1\na//\n@2\nb//\n")

    def test_what_the_game_would_misread_is_refused(self):
        for source in (
            "{kind: messages, texts: {65536: a}}",
            "{kind: message_file, texts: {1: a@b}}",
            '{kind: id_messages, texts: {1: "a\\n@2"}}',
            "{kind: indexed_texts, texts: {999: a}}",
            "{kind: words, words: {Monsters: {5: a}}}",
            "{kind: words, words: {Items: {1: {one: a, articles: unknown}}}}",
        ):
            with self.subTest(source), self.assertRaises(ContentError):
                build_bytes(source)


class CurrencyIconTest(unittest.TestCase):
    def test_a_coin_or_gold_icon_stands_on_the_first_line_of_its_text(self):
        # An icon placed where its tag stands is measured along the text's wrapped lines only; after a line feed of
        # the text itself it was drawn over the end of the line above, its amount alone below.
        import yaml
        from kxpack.inputs import PROJECT

        for path in sorted((PROJECT / "content").rglob("_text/**/*.yaml")):
            for number, text in (yaml.safe_load(path.read_text(encoding="utf-8")) or {}).items():
                for tag in ("<coin>", "<gold>"):
                    if isinstance(text, str) and tag in text:
                        with self.subTest(path=path.name, number=number):
                            self.assertNotIn("\n", text[:text.index(tag)])


class SampleActionDescriptionsTest(unittest.TestCase):
    def test_every_spell_and_skill_of_the_heroes_is_described(self):
        import yaml
        from kxpack.inputs import PROJECT
        from kxpack.writers.battle_names import ACTIONS

        sample = PROJECT / "content" / "sample"
        load = lambda path: yaml.safe_load(path.read_text(encoding="utf-8"))
        described = {}
        for path in sorted((sample / "_text" / "actions").glob("*.yaml")):
            described.update(load(path))

        # Every spell, and the skills that the heroes learn: a creature's own skills are told in the narration only,
        # and no list describes them.
        wanted = {}
        for name, record in load(sample / "bin_ext" / "actions.yaml")["actions"].items():
            if isinstance(record, dict) and record.get("type") == "spell":
                wanted[ACTIONS.index(name)] = name
        heroes = load(sample / "bin_ext" / "heroes.yaml")
        shared = lambda value: heroes["$vars"][value[1:]] if isinstance(value, str) else value
        for hero, record in heroes.items():
            if not isinstance(record, dict) or "menus" not in record:
                continue
            learnt = [entry for line in record["skills"].values() for entry in shared(line)] + record["spells"]
            numbers = [entry["action"] for entry in learnt] + [n for menu in record["menus"].values() for n in menu]
            # The skill lines' own bonuses (2000 and up) are named by the lines, not described as actions.
            wanted.update({number: hero for number in numbers if number < 2000})

        missing = {number: who for number, who in wanted.items() if not str(described.get(number) or "").strip()}
        self.assertEqual(missing, {}, "spells and skills with no description")


class SampleWordsTest(unittest.TestCase):
    def test_the_monster_teams_own_names_take_no_article_where_wild_monsters_do(self):
        from kxpack.context import Context
        from kxpack.inputs import PROJECT

        context = Context([PROJECT / "content"])
        context.build_file("content/system/meswin/wa_1.pak.yaml", "meswin/wa_1.pak")
        words = context.outputs["meswin/wa_1.pak"].decode("utf-8", "replace").splitlines()
        for name, bare in {"Mossback": True, "Cinderwing": True, "Drip Newt": False}.items():
            with self.subTest(name=name):
                # W one,many,four article sets,gender; article set 0 is the one without articles.
                sets = [line.rsplit(",", 5)[1:5] for line in words if line.startswith(f'W "{name}",')]
                self.assertTrue(sets)
                self.assertEqual(all(found == ["0"] * 4 for found in sets), bare, sets)

class SamplePartyTalkTest(unittest.TestCase):
    def test_the_way_out_over_the_downs_never_calls_the_lit_road_lamps_dark(self):
        import re

        import yaml
        from kxpack.inputs import PROJECT

        sample = PROJECT / "content" / "sample"
        # The way out is walked from the late afternoon into the wet night, and the road's lamps burn from dusk: what
        # the members say then must hold with the lamps dark and with them lit.
        script = (sample / "map" / "f01" / "downs.kxs").read_text(encoding="utf-8")
        hour = lambda name: float(re.search(rf"\b{name} = ([0-9.]+)", script).group(1))
        lights = yaml.safe_load((sample / "map" / "_parts" / "looks.yaml").read_text(encoding="utf-8"))
        dusk, dawn = next(v["lamp_hours"] for v in _walk(lights) if "lamp_hours" in v)
        self.assertTrue(hour("SETTING_OFF") < dusk <= hour("WET_NIGHT"), "the lamps light on the way out")
        self.assertGreater(dusk, dawn)

        documents = list(yaml.safe_load_all((sample / "chara" / "party_talk.yaml").read_text(encoding="utf-8")))
        texts = next(d["texts"] for d in documents if d.get("out") == "event/ptt/pt_field01_1.bin")
        lines = next(d["lines"] for d in documents if d.get("out") == "event/ptt/pt_field01.cfg")
        said = [code for line in lines if "MES_DATA" in line and line["MES_DATA"][2] == 0 for code in line["MES_DATA"][4:]]
        outline = next(f["texts"] for d in documents for f in d.get("files", []) if f.get("name") == "arasuji.bin")
        unlit = re.compile(r"no oil|unlit|not lit|stand dry|till the lanterns are lit", re.IGNORECASE)
        for code, text in [(c, texts[c]) for c in said] + list(outline.items()):
            with self.subTest(code=code):
                self.assertIsNone(unlit.search(text), text)


def _walk(value):
    """Every mapping in a loaded YAML value."""
    if isinstance(value, dict):
        yield value
        for item in value.values():
            yield from _walk(item)
    elif isinstance(value, list):
        for item in value:
            yield from _walk(item)


class CountedNounsTest(unittest.TestCase):
    def test_a_count_before_a_noun_chooses_the_singular_for_one(self):
        # "1 coins": a count followed by a plural noun must let the text pick the noun's number.
        import re

        import yaml
        from kxpack.inputs import PROJECT

        content = PROJECT / "content"
        counted = re.compile(r"(<val_\d>|<VALUE>) (?:gold |skill )?([a-z]+s)\b")
        verbs = {"is", "has", "holds", "was"}
        texts = []
        for path in sorted(content.rglob("_text/**/*.yaml")):
            texts += [(path.name, n, t) for n, t in (yaml.safe_load(path.read_text(encoding="utf-8")) or {}).items()]
        for path in sorted((content / "sample" / "bin_ext").glob("battle_texts_*.yaml")):
            for table in _walk(yaml.safe_load(path.read_text(encoding="utf-8"))):
                texts += [(path.name, n, t) for n, t in table.items() if isinstance(n, int)]
        self.assertGreater(len(texts), 500)
        for name, number, text in texts:
            if not isinstance(text, str):
                continue
            for found in counted.finditer(text):
                if found.group(2) not in verbs:
                    with self.subTest(file=name, number=number):
                        self.fail(f"{text!r} shows {found.group(0)!r} for a count of one")
