import functools
import unittest

import numpy as np
import yaml

from kxpack.context import Context
from kxpack.inputs import PROJECT
from kxpack.writers import movie

_OPENING = "content/sample/mv/TAKA_N.webm.yaml"
_ENDING = "content/sample/mv/ENDING.webm.yaml"


def _discs(frame):
    """The bright round things of a frame, larger than a star, as (x, y, radius) in pixels: the moon."""
    mask = np.asarray(frame).min(axis=2) > 180
    if mask.mean() > 0.2:  # a bright sky, where no moon shows
        return []
    todo = set(zip(*np.nonzero(mask)))
    found = []
    while todo:
        stack, blob = [todo.pop()], []
        while stack:
            y, x = stack.pop()
            blob.append((y, x))
            for near in ((y + 1, x), (y - 1, x), (y, x + 1), (y, x - 1)):
                if near in todo:
                    todo.remove(near)
                    stack.append(near)
        if len(blob) >= 40:
            ys, xs = np.array(blob).T
            found.append((xs.mean(), ys.mean(), np.sqrt(len(blob) / np.pi)))
    return found


@functools.cache
def _shots(source):
    """Each shot of a sample movie with its still picture and every fifth frame of its drift, before any dissolve, and
    its last."""
    context = Context([PROJECT / "content"])
    [movie_node] = context._expander.documents(context._parse(source))
    size = tuple(side.int() for side in movie_node["size"].list(2, 2))
    rate = movie_node["rate"].int()
    shots = []
    for shot in movie_node["shots"].list(1):
        still = movie.still(shot, size, context)
        views = list(movie.shot_views(shot, still, size, rate))
        shots.append((shot, still, views[::5] + views[-1:]))
    return shots


class MovieTest(unittest.TestCase):
    def test_one_moon_stands_where_the_shot_before_left_it(self):
        # The opening's shots were painted apart, each with its moon where it looked well, and a dissolve from one to
        # the next showed two moons in the sky.
        for source in sorted((PROJECT / "content" / "sample" / "mv").glob("*.webm.yaml")):
            before = None
            for number, (shot, _, views) in enumerate(_shots(str(source.relative_to(PROJECT)))):
                with self.subTest(movie=source.name, shot=number):
                    for view in views:
                        self.assertLessEqual(len(_discs(view)), 1)
                    first = _discs(views[0])
                    if before and first and shot.get("dissolve"):
                        (x, y, radius), (was_x, was_y, was_radius) = first[0], before[0]
                        self.assertLess(np.hypot(x - was_x, y - was_y), 3.0)
                        self.assertLess(abs(radius - was_radius), 2.0)
                before = _discs(views[-1])

    def test_the_openings_chapel_tower_is_darker_than_the_hill_and_the_sky_behind_it(self):
        # Paler than the hill and darker than the sky, the tower looked like a pane that both showed through.
        source = yaml.safe_load((PROJECT / _OPENING).read_text())["shots"]
        [number] = [n for n, shot in enumerate(source) if "tower" in shot.get("picture", {}).get("$vars", {})]
        tower = source[number]["picture"]["$vars"]["tower"]
        still = np.asarray(_shots(_OPENING)[number][1]).astype(float).sum(axis=2)
        x, w = tower["x"], tower["w"]
        # Below its window's glow down to the back houses' foot, beside the gap each side of it; and its roof.
        for y in range(tower["y"] + 70, 560, 10):
            for beside in (x - 4, x + w + 4):
                self.assertLess(still[y, x + w // 2], 0.8 * still[y, beside], f"row {y}, beside {beside}")
        peak = tower["y"] - 40
        self.assertLess(still[peak, x + w // 2], 0.8 * still[peak, x - 30])

    def test_a_moon_fades_in_or_out_over_open_sky_in_the_other_shot(self):
        # The ending's moon stood, half faded, over the sea and the islands of the day that came after it, and the one
        # over the town came up through the brook of the shot before.
        for source in sorted((PROJECT / "content" / "sample" / "mv").glob("*.webm.yaml")):
            shots = _shots(str(source.relative_to(PROJECT)))
            for number in range(1, len(shots)):
                if not shots[number][0].get("dissolve"):
                    continue
                before, after = shots[number - 1][2][-1], shots[number][2][0]
                for one, other in ((before, after), (after, before)):
                    for x, y, radius in _discs(one):
                        if any(np.hypot(x - ox, y - oy) < 3.0 for ox, oy, _ in _discs(other)):
                            continue
                        # Under the disc, the other picture has only its sky's soft fall of colour: no edge of a hill,
                        # the water or a house, and no star.
                        light = np.asarray(other).astype(float).sum(axis=2)
                        top, bottom = (max(0, min(light.shape[0], round(y + s * 1.1 * radius))) for s in (-1, 1))
                        left, right = (max(0, min(light.shape[1], round(x + s * 1.1 * radius))) for s in (-1, 1))
                        under = light[top:bottom, left:right]
                        with self.subTest(movie=source.name, shot=number, moon=(round(x), round(y))):
                            steep = max(np.abs(np.diff(under, axis=0)).max(), np.abs(np.diff(under, axis=1)).max())
                            self.assertLess(steep, 24)

    def test_the_endings_captions_stand_each_over_the_whole_of_the_shot_that_shows_what_they_say(self):
        # "All night they float down past the mill and the well" stood over the moon above the islands, the town
        # nowhere in sight, and it came up while the shot before was still dissolving into that.
        config = yaml.safe_load((PROJECT / "content/sample/event/text/mvtxt_cfg.pac.yaml").read_text())
        tags = [line["TAG"] for line in config["members"]["ENDING.cfg"]["lines"]]
        texts = yaml.safe_load((PROJECT / "content/sample/event/text/mvtxt_1.pac.yaml").read_text())
        captions = texts["members"]["ENDING.txt"]["texts"]
        movie = yaml.safe_load((PROJECT / _ENDING).read_text())
        rate = movie["rate"]
        spans, start = [], 0
        for shot in movie["shots"]:
            length = round(shot["seconds"] * rate)
            # The first shot comes up out of black, and shows only itself while it does.
            spans.append((start + round(shot.get("dissolve", 0) * rate) * bool(spans), start + length, shot))
            start += length
        opened = {tag[1]: tag[2] for tag in tags if tag[0] == 1}
        closes = sorted(tag[1] for tag in tags if tag[0] == 3)
        self.assertEqual(sorted(opened.values()), sorted(captions))
        for frame, number in opened.items():
            until = min(close for close in closes if close > frame)
            with self.subTest(caption=number):
                under = [shot for clear, end, shot in spans if clear <= frame and until <= end]
                self.assertEqual(len(under), 1, "it stands over a dissolve or over two shots")
                shot = under[0]
                named = shot["picture"].get("$vars", {})
                for thing in ("mill", "well", "gate", "islands"):
                    if f"the {thing}" in captions[number]:
                        self.assertIn(thing, named)
                        # Drawn there: something stands out in its box, and not just the sky's colour.
                        box = named[thing]
                        still = np.asarray(_shots(_ENDING)[movie["shots"].index(shot)][1]).astype(float).sum(axis=2)
                        drawn = still[box["y"]:box["y"] + box["h"], box["x"]:box["x"] + box["w"]]
                        self.assertGreater(drawn.std(), 30, thing)
                        # And above the caption's window, which stands over the lowest quarter of the picture.
                        self.assertLessEqual(box["y"] + box["h"], 0.72 * movie["size"][1], thing)

    def test_the_moon_stands_clear_of_the_staff_rolls_names(self):
        # The roll's first names, white and pale teal over the middle of the picture, ran across the moon as the shot
        # over the islands drew in on it.
        config = yaml.safe_load((PROJECT / "content/sample/event/text/mvtxt_cfg.pac.yaml").read_text())
        tags = [line["TAG"] for line in config["members"]["ENDING.cfg"]["lines"]]
        [(roll, frames)] = [(tag[1], tag[2]) for tag in tags if tag[0] == 8]
        source = yaml.safe_load((PROJECT / _ENDING).read_text())
        width, height = source["size"]
        # Where the roll's screens write a job and its names, a line of them at a time, centred.
        left, right, top, bottom = 0.2 * width, 0.8 * width, 0.3 * height, 0.55 * height
        start = 0
        for shot, still, _ in _shots(_ENDING):
            views = list(movie.shot_views(shot, still, (width, height), source["rate"]))
            for index, view in enumerate(views):
                if not roll <= start + index < roll + frames:
                    continue
                for x, y, radius in _discs(view):
                    with self.subTest(frame=start + index, moon=(round(x), round(y))):
                        clear = x + radius < left or x - radius > right or y + radius < top or y - radius > bottom
                        self.assertTrue(clear)
            start += len(views)
