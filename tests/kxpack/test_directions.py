import re
import unittest

import yaml

from kxpack.inputs import PROJECT

SAMPLE = PROJECT / "content/sample"


def load(path):
    return yaml.safe_load((SAMPLE / path).read_text())


def story_lines():
    """Every line that the sample's field and townsfolk say, by its number."""
    lines = {}
    for path in sorted((SAMPLE / "_text/field").glob("*.yaml")):
        lines.update(yaml.safe_load(path.read_text()))
    for section in load("map/m01/villagers.yaml")["sections"]:
        for villager in section["villagers"]:
            lines.update(villager.get("says", {}))
    return {number: str(text) for number, text in lines.items()}


class TownDirectionTest(unittest.TestCase):
    # Larkmead as its map draws it: north is -z and east is +x. The townsfolk whom the lines place, by their ids, and
    # the places they place them by, by their names in the town's map.
    PEOPLE = {"Tobin": 131, "Pell": 112, "Jory": 105}

    @classmethod
    def setUpClass(cls):
        town = load("map/m01/m01.yaml")
        cls.places = {p["name"]: (p.get("at", [0, 0, 0])[0], p.get("at", [0, 0, 0])[2])
                      for p in town["places"] if isinstance(p, dict) and "name" in p}
        fences = [p for p in town["places"] if isinstance(p, dict) and p.get("part") == "fence"]
        cls.fences = fences
        villagers = load("map/m01/villagers.yaml")["sections"][0]["villagers"]
        cls.people = {name: next((v["at"][0], v["at"][2]) for v in villagers if v["id"] == unique)
                      for name, unique in cls.PEOPLE.items()}
        cls.lines = story_lines()

    def fence_line(self, side):
        """Where the fence on that side of the town stands: its x for west and east, its z for north and south. The
        sides are placed in pairs, at x = side x their distance; the ends along a z of their own."""
        xs, zs = [], []
        for fence in self.fences:
            x, z = fence["at"][0], fence["at"][2]
            pair = re.fullmatch(r"\$\(side \* (\d+)\)", str(x))
            if pair:
                xs += [-int(pair.group(1)), int(pair.group(1))]
            elif isinstance(z, (int, float)):
                zs.append(z)
        return {"west": min(xs), "east": max(xs), "north": min(zs), "south": max(zs)}[side]

    def test_whoever_a_line_puts_by_a_fence_stands_by_it(self):
        # "By the west fence: Tobin the tinker" sent players to the west fence, across the brook from where Tobin
        # stands, south of the chapel: the fence there is some three hundred units from him.
        for number, text in self.lines.items():
            for side in re.findall(r"\b(north|south|east|west) fence", text, re.IGNORECASE):
                named = [name for name in self.PEOPLE if name.lower() in text.lower()]
                with self.subTest(number=number, side=side):
                    self.assertTrue(named, "the line names nobody that it puts by the fence")
                    line = self.fence_line(side.lower())
                    for name in named:
                        x, z = self.people[name]
                        apart = abs((x if side.lower() in ("west", "east") else z) - line)
                        self.assertLess(apart, 100, f"{name} stands {apart:.0f} from the {side} fence")

    def test_what_the_lines_say_lies_north_or_south_of_a_place_does(self):
        cases = [
            (5101, "the reeve's house is north of the well", self.places["reeve_house"], "north", (0, 0)),
            (5114, "north of the well", self.places["reeve_house"], "north", (0, 0)),
            (5101, "south of the chapel: tobin", self.people["Tobin"], "south", self.places["chapel"]),
            (5102, "south of the chapel", self.people["Tobin"], "south", self.places["chapel"]),
            (5104, "tobin, south of the chapel", self.people["Tobin"], "south", self.places["chapel"]),
            (5131, "tobin south of the chapel", self.people["Tobin"], "south", self.places["chapel"]),
            (5101, "south of the brookside: pell", self.people["Pell"], "south", self.places["inn"]),
        ]
        for number, phrase, (x, z), way, (px, pz) in cases:
            with self.subTest(number=number, phrase=phrase):
                self.assertIn(phrase, self.lines[number].lower())
                ahead = pz - z if way == "north" else z - pz
                self.assertGreater(ahead, abs(x - px), f"not {way} of it")

    def test_the_way_to_the_hollow_leaves_by_the_south_gate_and_runs_north(self):
        # The gate stands in the south fence, and on the Downs the road runs from it north to the hollow's mouth,
        # straight away: the party comes out of the gate facing up it. "Out of the south gate, then north" told of a
        # turn that the land has none of, and players turned along the fence outside the town.
        self.assertEqual(self.places["gate"][1], self.fence_line("south"))
        downs = next(yaml.safe_load_all((SAMPLE / "map/f01/downs.yaml").read_text()))
        roads = [shape["$path"] for shape in downs["parts"]["sea_and_roads"]["shapes"]
                 if "$path" in shape]
        start, first = roads[0]["start"], roads[0]["to"]
        self.assertLess(first[1], start[1], "the road's first leg does not leave the gate northwards")
        self.assertLess(abs(first[0] - start[0]), start[1] - first[1])
        # Every sentence that sends the party out of the south gate and on north says that the road runs north.
        ways = [(number, sentence) for number, text in self.lines.items() for sentence in re.split(r"[.!?]", text)
                if "south gate" in sentence.lower() and "north" in sentence.lower()]
        self.assertGreaterEqual(len(ways), 2)
        for number, sentence in ways:
            with self.subTest(number=number):
                self.assertIn("road runs north", sentence.lower())

if __name__ == "__main__":
    unittest.main()
