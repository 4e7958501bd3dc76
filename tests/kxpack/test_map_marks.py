import io
import json
import math
import unittest
import zipfile

import numpy as np
import yaml
from PIL import Image, ImageFont

from kxpack.art.fonts import UI_FONT, installed_font
from kxpack.inputs import PROJECT
from kxpack.testing import build_outputs


def sprite_alpha(bundle_path, name):
    """The alpha of one sprite of a sample atlas, rows from the top, as the game draws it unturned."""
    text = (PROJECT / "content/sample/Ux/Map/atlases.yaml").read_text()
    bundle = zipfile.ZipFile(io.BytesIO(build_outputs(text)[bundle_path]))
    sheet = Image.open(io.BytesIO(bundle.read("picture.png")))
    sprites = json.loads(bundle.read("atlas.json"))["components"][0]["sprites"]
    x, y, width, height = next(s for s in sprites if s["name"] == name)["outer"]
    return np.asarray(sheet.crop((x, y, x + width, y + height)))[..., 3] / 255.0


def sprite_colours(bundle_path, name):
    """The colours of one sprite of a sample atlas, rows from the top, as 0 to 1."""
    text = (PROJECT / "content/sample/Ux/Map/atlases.yaml").read_text()
    bundle = zipfile.ZipFile(io.BytesIO(build_outputs(text)[bundle_path]))
    sheet = Image.open(io.BytesIO(bundle.read("picture.png"))).convert("RGB")
    sprites = json.loads(bundle.read("atlas.json"))["components"][0]["sprites"]
    x, y, width, height = next(s for s in sprites if s["name"] == name)["outer"]
    return np.asarray(sheet.crop((x, y, x + width, y + height))) / 255.0


class HollowMarkTest(unittest.TestCase):
    def test_the_close_view_marks_the_hollows_doorway_and_not_the_rock_round_it(self):
        # The close view's tile c03 draws 16000 units over its 512 x 448 pixels, the world's middle at (320, 280).
        # The hollow's doorway, where the road ends on the south face of its rock, is at (0, -4326): a player who
        # stands on its mark is at the door. A mark as wide as the rock had him stand behind it, out of sight of the
        # door, and think himself there.
        colours = sprite_colours("Ux/Map/worldMapAtlas.stage3d", "c03")
        scale = np.array([512 / 16000, 448 / 16000])

        def brightness(x, z):
            column, row = np.array([320, 280]) + np.array([x, z]) * scale
            return colours[int(row), int(column)].max()

        self.assertLess(brightness(0, -4326), 0.2, "the doorway is not marked dark")
        for x, z in [(0, -4560), (-220, -4330), (220, -4330), (0, -4120)]:
            self.assertGreater(brightness(x, z), 0.3, f"the doorway's mark reaches ({x}, {z})")


class HollowLadderTest(unittest.TestCase):
    def test_the_ladder_is_drawn_as_rails_and_rungs_and_not_as_a_door(self):
        # The ladder's foot in the hall and its head on the ledge, in the mini map's pictures and the map screen's,
        # at the top left corner of their 14-texel cells. A solid block of wood there read as a door, as the sluice
        # house's is drawn, on the mini map, where the ladder's own small mark over it hardly shows. Down the cell's
        # middle the floor shows between rungs of wood.
        cells = [("navi_d021", "navi_d021", 106, 27), ("navi_d021", "map", 106, 11),
                 ("navi_d022", "navi_d022", 90, 146), ("navi_d022", "map", 90, 130)]
        wood = np.array([0x7a, 0x52, 0x32]) / 255.0
        for atlas, sprite, left, top in cells:
            with self.subTest(atlas=atlas, sprite=sprite):
                cell = sprite_colours(f"Ux/Texture/GUIMap/{atlas}Atlas.stage3d", sprite)[top:top + 14, left:left + 14]
                is_wood = np.abs(cell - wood).max(axis=2) < 0.05
                self.assertTrue(is_wood[:, 2:4].all() and is_wood[:, 10:12].all(), "no rails down its sides")
                middle = is_wood[:, 7]
                rungs = np.count_nonzero(np.diff(middle.astype(int)) == 1) + int(middle[0])
                self.assertGreaterEqual(rungs, 2, "fewer than two rungs")
                self.assertLess(middle.mean(), 0.7, "the floor does not show between its rungs")


def drawn_alpha(polygon):
    """The alpha of a 24 x 28 marker drawn from one polygon, rimmed as the hero's arrow is."""
    text = f"""
        kind: atlas
        out: Ux/Map/testMarks.stage3d
        sprites:
          mark: {{size: [24, 28], shapes: [{{polygon: {polygon}, fill: "f2d24a", stroke: "4a3412", width: 1.8}}]}}
        """
    bundle = zipfile.ZipFile(io.BytesIO(build_outputs(text)["Ux/Map/testMarks.stage3d"]))
    sheet = Image.open(io.BytesIO(bundle.read("picture.png")))
    sprites = json.loads(bundle.read("atlas.json"))["components"][0]["sprites"]
    x, y, width, height = next(s for s in sprites if s["name"] == "mark")["outer"]
    return np.asarray(sheet.crop((x, y, x + width, y + height)))[..., 3] / 255.0


def why_not_read_as_up(alpha):
    """Why a marker drawn unturned may be read as pointing elsewhere than up; None when it reads up.

    A player reads a small marker's head as its broad end with a narrow end behind it: a broad back reads as the head,
    as a drop is read round end first, or else its corners do, turned to a diagonal. So the marker must come to one
    point at the top, be broadest in its front half and narrow to a shaft behind."""
    widths = (alpha > 0.5).sum(axis=1)
    rows = np.nonzero(widths)[0]
    top, bottom = rows[0], rows[-1]
    length = bottom - top + 1
    first = np.nonzero(alpha[top] > 0.5)[0]
    if abs((first[0] + first[-1] + 1) / 2 - alpha.shape[1] / 2) > 1 or len(first) > 4:
        return "its top is not one point in the middle"
    if np.argmax(widths) - top >= length / 2:
        return "it is broadest in its back half"
    if widths[bottom - length // 3 : bottom + 1].max() > 0.5 * widths.max():
        return "its back third is more than half as broad as its head"
    return None


class HollowMiniMapTest(unittest.TestCase):
    def test_the_hall_shows_more_than_its_floor_and_walls_wherever_one_stands_on_it(self):
        # The hall's 420 units across from x -210 lie over texels 75 to 181, -z up, the chasm's middle (z 0) on row
        # 114; the mini map shows some 87 texels round the player. Its floor and the dark beyond its walls alone, a grey
        # sheet, told him nothing of where on the floor he stood.
        colours = sprite_colours("Ux/Texture/GUIMap/navi_d021Atlas.stage3d", "navi_d021")
        scale = 106 / 420
        plain = np.array([[0x8a, 0x84, 0x90], [0x14, 0x18, 0x20]]) / 255.0
        for x in range(-180, 181, 45):
            for z in [*range(-330, -90, 40), *range(100, 441, 40)]:
                column, row = int(75 + (x + 210) * scale), int(114 + z * scale)
                window = colours[max(row - 40, 0):row + 41, max(column - 40, 0):column + 41].reshape(-1, 1, 3)
                marked = (np.abs(window - plain).max(axis=2) > 0.1).all(axis=1)
                self.assertGreater(marked.sum(), 12, f"only floor and wall round ({x}, {z})")


class HeroArrowTest(unittest.TestCase):
    def test_the_hero_arrow_reads_as_pointing_where_the_maps_turn_it(self):
        # The maps turn the arrow so that its top points where the hero faces.
        self.assertIsNone(why_not_read_as_up(sprite_alpha("Ux/Map/mapIconsAtlas.stage3d", "arrow")))

    def test_the_markers_players_read_backwards_are_refused(self):
        # The markers that players read the wrong way round: the notched dart over a wing, the narrow head by its base
        # corners once turned to a diagonal, the drop by its round back.
        drop = [[12, 0.5], [18.8, 14.8], [19.5, 17.2], [19.3, 19.7], [18.3, 22.0], [16.7, 23.9], [14.5, 25.1],
                [12.0, 25.5], [9.5, 25.1], [7.3, 23.9], [5.7, 22.0], [4.7, 19.7], [4.5, 17.2], [5.2, 14.8]]
        for name, polygon in [("dart", [[12, 0], [24, 28], [12, 20], [0, 28]]),
                              ("narrow head", [[12, 1], [20, 27], [12, 25], [4, 27]]), ("drop", drop)]:
            with self.subTest(name):
                self.assertIsNotNone(why_not_read_as_up(drawn_alpha(polygon)))


class PlaceNameTest(unittest.TestCase):
    # Where the party stands at the Downs' two places, as field x and z: Larkmead's road out of the gate, where the town
    # puts it, and the gate; the hollow's road where the hollow puts it, its threshold, and the path round its rock.
    STANDS = [(0, 300), (0, 480), (0, -4120), (0, -4330), (0, -4715), (345, -4440), (-345, -4440), (280, -4230),
              (-280, -4230)]
    # The hero's arrow is at most 30 x 35 on both views, in picture pixels, and turns with him: its point reaches half its
    # length from where he stands.
    REACH = 35 / 2

    @staticmethod
    def names(sprite):
        """Each name written on a sprite of the Downs' pictures, with its box in picture pixels."""
        font_path = installed_font(UI_FONT)
        for document in yaml.safe_load_all((PROJECT / "content/sample/Ux/Map/atlases.yaml").read_text()):
            if sprite not in document.get("sprites", {}):
                continue
            for shape in document["sprites"][sprite]["shapes"]:
                if "text" not in shape:
                    continue
                # Measured large, as the picture's finest texels would draw it, and brought back to pixels.
                scale = 8
                font = ImageFont.truetype(str(font_path), round(shape["size"] * scale))
                left, top, right, bottom = font.getbbox(
                    str(shape["text"]), anchor="mm", stroke_width=round(shape.get("width", 0) * scale))
                x, y = shape["at"]
                yield str(shape["text"]), (x + left / scale, y + top / scale, x + right / scale, y + bottom / scale)

    def check(self, sprite, to_picture, size):
        for text, (left, top, right, bottom) in self.names(sprite):
            with self.subTest(sprite=sprite, name=text):
                self.assertTrue(0 <= left and right <= size[0] and 0 <= top and bottom <= size[1], "off its picture")
                for x, z in self.STANDS:
                    px, py = to_picture(x, z)
                    apart = (right <= px - self.REACH or px + self.REACH <= left or bottom <= py - self.REACH
                             or py + self.REACH <= top)
                    self.assertTrue(apart, f"under the arrow of a hero at ({x}, {z})")

    def test_the_close_view_names_its_places_clear_of_the_arrow_of_a_hero_there(self):
        # Tile c03 draws 16000 units over its 512 x 448 pixels, the world's middle at (320, 280). The hollow's name
        # lay just over its rock, and the arrow of a hero on the path behind it covered the name.
        self.check("c03", lambda x, z: (320 + x * 0.032, 280 + z * 0.028), (512, 448))

    def test_the_whole_view_names_its_places_clear_of_the_arrow_of_a_hero_there(self):
        # The world picture draws the field's 112000 x 88000 units over its 610 x 471, the middle at (305, 235.5).
        self.check("world", lambda x, z: (305 + x * 610 / 112000, 235.5 + z * 471 / 88000), (610, 471))


class ChartLineTest(unittest.TestCase):
    def test_the_world_pictures_edges_carry_the_chart_lines_that_meet_them(self):
        # The sea round the world picture carries the chart's lines on from it, and one of them runs along each of its
        # edges; the picture hid the half of those that lie just inside it, so that the grid stopped short at its
        # right and bottom edges. Each edge's outer texels are a line's, brighter than the plain sea beside them.
        colours = sprite_colours("Ux/Map/worldPictureAtlas.stage3d", "world").max(axis=2)
        sea = colours[20:40, 20:40].mean()
        for name, edge in [("left", colours[:, 0]), ("right", colours[:, -1]), ("top", colours[0]),
                           ("bottom", colours[-1])]:
            with self.subTest(name):
                self.assertGreater(np.median(edge), sea + 0.03)


class CoastTest(unittest.TestCase):
    """The maps draw the Downs' land out to where the ground goes under the sea, as the player walks it: grass down to
    the water, which the field has, and no sandy strip on the grass, with the sea beyond it. A strip drawn inside the
    water's edge set the mini map's arrow of a hero at the water out on the sea."""

    @classmethod
    def setUpClass(cls):
        from kxpack.node import Node
        from kxpack.writers.world import _Land

        downs = next(yaml.safe_load_all((PROJECT / "content/sample/map/f01/downs.yaml").read_text()))
        land = _Land(Node(None).wrap(downs["land"]))
        sea_level = downs["parts"]["sea_and_roads"]["shapes"][0]["at"][1]
        cls.edges = []
        for bearing in range(0, 360, 20):
            way = (math.sin(math.radians(bearing)), -math.cos(math.radians(bearing)))
            distance = 7000.0
            while land.drawn_height(way[0] * distance, way[1] * distance) >= sea_level:
                distance += 10.0
            cls.edges.append((bearing, way, distance))

    def check(self, bundle, pixel, margin):
        """`pixel` gives a point's sprite and where it lies across and down it, from 0 to 1."""
        colours = {}
        for bearing, way, edge in self.edges:
            for distance, dry in [(edge - margin, True), (edge + margin, False)]:
                sprite, column, row = pixel(way[0] * distance, way[1] * distance)
                if sprite not in colours:
                    colours[sprite] = sprite_colours(bundle, sprite)
                rows, columns = colours[sprite].shape[:2]
                red, green, blue = colours[sprite][int(row * rows), int(column * columns)]
                with self.subTest(sprite=sprite, bearing=bearing, dry=dry):
                    if dry:
                        self.assertGreater(green, max(red, blue) + 0.1, "not grass on the land")
                    else:
                        self.assertGreater(blue, max(red, green), "not water beyond the land")

    def test_the_close_view_draws_grass_to_the_water(self):
        # Tile c03 holds the world's middle at (320, 280), c04 lies east of it and d03 south; a map pixel is 31 units.
        def pixel(x, z):
            column, row = 320 + x * 0.032, 280 + z * 0.028
            return ("cd"[row >= 448] + "0" + "34"[column >= 512], column % 512 / 512, row % 448 / 448)

        self.check("Ux/Map/worldMapAtlas.stage3d", pixel, 100)

    def test_the_mini_map_draws_grass_to_the_water(self):
        # 112000 x 96000 units from (-58000, -42000) over 512 x 512 texels of some 200 units.
        self.check("Ux/Texture/GUIMap/mini_mapAtlas.stage3d",
                   lambda x, z: ("mini_map", (x + 58000) / 112000, (z + 42000) / 96000), 400)

    def test_the_world_picture_draws_grass_to_the_water(self):
        # The field's 112000 x 88000 units, its middle in the picture's.
        self.check("Ux/Map/worldPictureAtlas.stage3d",
                   lambda x, z: ("world", 0.5 + x / 112000, 0.5 + z / 88000), 400)


def town_marks():
    """Larkmead's map's marks, as (kind, name, x, z): where in the town each one's middle stands. As the navigation
    text's head has it, the picture draws the town's (x, z) at pixel (256 - 0.3027 x, 224 - 0.3531 z), its camera on
    the -z side of the square; from the +z side it drew it the other way round."""
    navigation = next(yaml.safe_load_all((PROJECT / "content/sample/menu/navigation.yaml").read_text()))
    lines = navigation["members"]["towninfo.cfg"]["lines"]
    way = -1 if next(line["CAMPOS"] for line in lines if "CAMPOS" in line)[2] < 0 else 1
    marks = []
    for line in lines:
        if "MARK" in line and len(line["MARK"]) == 4:
            kind, left, top, name = line["MARK"]
            width, height = (41, 32) if kind == "inn" else (32, 32)
            marks.append((kind, name, way * (left + width / 2 - 256) / 0.3027, way * (top + height / 2 - 224) / 0.3531))
    return marks


class TownMarkTest(unittest.TestCase):
    def test_every_place_that_larkmeads_map_names_has_a_way_in_or_someone_to_meet(self):
        # A named mark sends the player there: to a door that leads in, a keeper or a villager (at some stage of the
        # story) or a board. The Cottage was named and had none, and players walked round it looking for its door.
        town = yaml.safe_load((PROJECT / "content/sample/map/m01/m01.yaml").read_text())
        villagers = yaml.safe_load((PROJECT / "content/sample/map/m01/villagers.yaml").read_text())
        spots = [(v["at"][0], v["at"][2]) for section in villagers["sections"] for v in section["villagers"]]
        spots += [(p["at"][0], p["at"][2]) for p in town["points"] if "event" in p]
        spots += [(p["at"][0], p["at"][2]) for p in town["places"] if "sign" in str(p.get("part", ""))]
        for place in town["places"]:
            house = town["parts"].get(place.get("part"), {}).get("$house", {})
            if house.get("interior"):
                yaw, front = math.radians(place.get("yaw", 0)), house.get("d", 110) / 2
                spots.append((place["at"][0] + front * math.sin(yaw), place["at"][2] + front * math.cos(yaw)))
        for kind, name, x, z in town_marks():
            nearest = min(math.hypot(x - sx, z - sz) for sx, sz in spots)
            with self.subTest(name):
                self.assertLess(nearest, 100, f"nothing to go in by or to meet within {nearest:.0f} of ({x:.0f}, {z:.0f})")

    def test_a_mark_for_someone_to_meet_stands_before_him_within_his_reach(self):
        # A player who follows the mark of someone to meet stops on it and looks for him ahead. Tobin's mark stood past
        # him, on the side that he turns his back on: one who came up from the town stopped there with Tobin behind
        # him, where the camera, which offers no one who stands well off its axis, offered no balloon.
        villagers = yaml.safe_load((PROJECT / "content/sample/map/m01/villagers.yaml").read_text())
        people = {v["says"][next(iter(v["says"]))].split(":")[0]: v for v in villagers["sections"][0]["villagers"]}
        reach = 35  # within it a hero who stops is talked to by himself
        for kind, name, x, z in town_marks():
            person = people.get(name.split(" the ")[0]) if " the " in name else None
            if person is None:
                continue
            with self.subTest(name):
                (px, _, pz), yaw = person["at"], math.radians(person.get("yaw", 0))
                away = math.hypot(x - px, z - pz)
                self.assertLess(away, reach, f"the mark stands {away:.0f} from him")
                facing = (x - px) * math.sin(yaw) + (z - pz) * math.cos(yaw)
                off = math.degrees(math.acos(max(-1.0, min(1.0, facing / away)))) if away else 0.0
                self.assertLess(off, 45, f"the mark stands {off:.0f} degrees off the way he faces")

    def test_every_house_of_larkmead_with_a_door_to_try_or_a_keeper_is_named_on_its_map(self):
        # The other way round: a house that a player walks up to, for its way in, a keeper before it or a notice on its
        # door, has its name on the map. The smithy, whose barred door the player tries, was drawn unnamed.
        town = yaml.safe_load((PROJECT / "content/sample/map/m01/m01.yaml").read_text())
        named = [(x, z) for kind, name, x, z in town_marks()]
        spots = [(p["at"][0], p["at"][2]) for p in town["points"] if "event" in p or p["name"].endswith("_front")]
        spots += [(p["at"][0], p["at"][2]) for p in town["places"] if "sign" in str(p.get("part", ""))]
        for place in town["places"]:
            house = town["parts"].get(place.get("part"), {}).get("$house")
            if house is None:
                continue
            yaw, depth = math.radians(place.get("yaw", 0)), house.get("d", 110)
            front = (place["at"][0] + depth / 2 * math.sin(yaw), place["at"][2] + depth / 2 * math.cos(yaw))
            gone_to = house.get("interior") or any(math.hypot(front[0] - x, front[1] - z) < 60 for x, z in spots)
            if not gone_to:
                continue
            nearest = min(math.hypot(place["at"][0] - x, place["at"][2] - z) for x, z in named)
            with self.subTest(place.get("name", place["part"])):
                self.assertLess(nearest, 100, f"no name within {nearest:.0f} of the house")


class NoMapPlateTest(unittest.TestCase):
    def test_the_no_map_plate_says_so_in_words_under_its_sheet(self):
        # Where a place has no map, the mini map shows this plate and a tap on it opens nothing: a player who saw only
        # the struck sheet tapped on and found no word of why. Light letters stand in the band under the sheet.
        colours = sprite_colours("Ux/Map/mapIconsAtlas.stage3d", "nomap").max(axis=2)
        per_unit = colours.shape[0] / 110  # the plate is 110 units square on the mini map
        band, sheet = (colours[int(a * per_unit):int(b * per_unit), int(8 * per_unit):int(102 * per_unit)]
                       for a, b in [(80, 104), (8, 76)])
        self.assertGreater((band > 0.8).mean(), 0.05, "no words under the sheet")
        self.assertEqual((sheet > 0.8).sum(), 0, "the words run into the sheet")


if __name__ == "__main__":
    unittest.main()
