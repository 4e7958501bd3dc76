import functools
import unittest

import numpy as np
import yaml

from kxpack.context import Context
from kxpack.inputs import PROJECT
from kxpack.writers import movie

_OPENING = "content/sample/mv/TAKA_N.webm.yaml"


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
