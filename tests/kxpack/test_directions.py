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


def town_north():
    """The way that north lies in Larkmead, as (x, z): the town's map turns its picture and the player's arrow by its
    navigation text's north, 0 for north at -z and 180 for north at +z."""
    navigation = next(yaml.safe_load_all((SAMPLE / "menu/navigation.yaml").read_text()))
    lines = navigation["members"]["towninfo.cfg"]["lines"]
    north = next(line["NORTH"] for line in lines if "NORTH" in line)
    return {0: (0, -1), 180: (0, 1)}[north]


# The Downs, as the world map and the mini map draw the world field: north is -z and east is +x.
DOWNS_NORTH = (0, -1)


def bearing(north, dx, dz):
    """Which of the four ways a step of (dx, dz) mostly goes, on a map whose north lies along `north`."""
    ahead = dx * north[0] + dz * north[1]
    right = -dx * north[1] + dz * north[0]
    if abs(ahead) >= abs(right):
        return "north" if ahead > 0 else "south"
    return "east" if right > 0 else "west"


class TownDirectionTest(unittest.TestCase):
    # The townsfolk whom the lines place, by their ids, and the places they place them by, by their names in the
    # town's map.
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
        cls.north = town_north()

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
        lines = {bearing(self.north, 0, min(zs)): min(zs), bearing(self.north, 0, max(zs)): max(zs),
                 bearing(self.north, min(xs), 0): min(xs), bearing(self.north, max(xs), 0): max(xs)}
        return lines[side]

    def test_whoever_a_line_puts_by_a_fence_stands_by_it(self):
        # "By the west fence: Tobin the tinker" sent players to a fence across the brook from where Tobin stands,
        # beside the chapel: the fence there is some three hundred units from him.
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
            (5101, "the reeve's house is south of the well", self.places["reeve_house"], "south", (0, 0)),
            (5114, "south of the well", self.places["reeve_house"], "south", (0, 0)),
            (5101, "north of the chapel: tobin", self.people["Tobin"], "north", self.places["chapel"]),
            (5102, "north of the chapel", self.people["Tobin"], "north", self.places["chapel"]),
            (5104, "tobin, north of the chapel", self.people["Tobin"], "north", self.places["chapel"]),
            (5131, "tobin north of the chapel", self.people["Tobin"], "north", self.places["chapel"]),
            (5101, "north of the brookside: pell", self.people["Pell"], "north", self.places["inn"]),
        ]
        for number, phrase, (x, z), way, (px, pz) in cases:
            with self.subTest(number=number, phrase=phrase):
                self.assertIn(phrase, self.lines[number].lower())
                self.assertEqual(bearing(self.north, x - px, z - pz), way)

    def test_the_gate_is_named_by_the_side_it_stands_on_and_the_road_beyond_runs_on_that_way(self):
        # Larkmead's gate and the Downs' road from it lie the same way on the town's map and on the Downs': one who
        # walks out of the gate walks on the way he was going. A "south gate" from which the road "runs north" had
        # players turned about at the gate, their arrow on the mini map pointing down the town's picture and then up
        # the Downs'.
        gate = self.places["gate"]
        side = bearing(self.north, *gate)
        self.assertEqual(gate[1], self.fence_line(side))
        downs = next(yaml.safe_load_all((SAMPLE / "map/f01/downs.yaml").read_text()))
        roads = [shape["$path"] for shape in downs["parts"]["sea_and_roads"]["shapes"] if "$path" in shape]
        start, first = roads[0]["start"], roads[0]["to"]
        self.assertEqual(bearing(DOWNS_NORTH, first[0] - start[0], first[1] - start[1]), side,
                         "the road's first leg does not leave the gate the way the gate faces")
        gates = [(number, way) for number, text in self.lines.items()
                 for way in re.findall(r"\b(north|south|east|west) gate", text, re.IGNORECASE)]
        self.assertGreaterEqual(len(gates), 3)
        for number, way in gates:
            with self.subTest(number=number):
                self.assertEqual(way.lower(), side)
        # Every sentence that sends the party out of the gate and on along the road says that the road runs on the
        # way it left by.
        ways = [(number, sentence) for number, text in self.lines.items() for sentence in re.split(r"[.!?]", text)
                if "road runs" in sentence.lower()]
        self.assertGreaterEqual(len(ways), 3)
        for number, sentence in ways:
            with self.subTest(number=number):
                self.assertRegex(sentence.lower(), rf"road runs (on )?{side}")


if __name__ == "__main__":
    unittest.main()
