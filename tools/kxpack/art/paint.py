"""Paints a sprite from a list of shapes, so that all interface art is plain text.

Lengths are layout units from the sprite's top left corner. docs/screens.md lists the shapes.
"""

import numpy as np
from PIL import Image, ImageDraw, ImageFont


class PaintError(ValueError):
    """A shape that cannot be painted."""


def parse_color(text):
    """'rrggbb' or 'rrggbbaa', with or without '#', as four floats."""
    digits = str(text).lstrip("#")
    try:
        values = list(bytes.fromhex(digits))
    except ValueError:
        values = []
    if len(values) not in (3, 4):
        raise PaintError(f"'{text}' is no colour; write it in quotes as rrggbb or rrggbbaa")
    return np.array((values + [255])[:4], dtype=np.float32) / 255


def _rect(x, y, shape):
    left, top, width, height = shape["rect"]
    radius = min(shape.get("radius", 0), width / 2, height / 2)
    dx = np.abs(x - left - width / 2) - width / 2 + radius
    dy = np.abs(y - top - height / 2) - height / 2 + radius
    return np.hypot(np.maximum(dx, 0), np.maximum(dy, 0)) + np.minimum(np.maximum(dx, dy), 0) - radius


def _circle(x, y, shape):
    cx, cy, radius = shape["circle"]
    return np.hypot(x - cx, y - cy) - radius


def _ellipse(x, y, shape):
    cx, cy, rx, ry = shape["ellipse"]
    level = np.hypot((x - cx) / rx, (y - cy) / ry)
    slope = np.hypot((x - cx) / rx**2, (y - cy) / ry**2)
    return np.where(slope > 0, level * (level - 1) / np.maximum(slope, 1e-9), -min(rx, ry))


def _segments(x, y, points):
    nearest = np.full(x.shape, np.inf, dtype=np.float32)
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        ex, ey = bx - ax, by - ay
        along = np.clip(((x - ax) * ex + (y - ay) * ey) / max(ex * ex + ey * ey, 1e-9), 0, 1)
        nearest = np.minimum(nearest, np.hypot(x - ax - ex * along, y - ay - ey * along))
    return nearest


def _line(x, y, shape):
    return _segments(x, y, shape["line"]) - shape.get("thickness", 2) / 2


def _outline(x, y, points, radius):
    closed = list(points) + [points[0]]
    inside = np.zeros(x.shape, dtype=bool)
    for (ax, ay), (bx, by) in zip(closed, closed[1:]):
        if ay != by:
            inside ^= ((ay > y) != (by > y)) & (x < ax + (y - ay) * (bx - ax) / (by - ay))
    return np.where(inside, -1, 1) * _segments(x, y, closed) - radius


def _polygon(x, y, shape):
    return _outline(x, y, shape["polygon"], shape.get("radius", 0))


def _star(x, y, shape):
    cx, cy, outer, inner, tips = shape["star"]
    angles = np.arange(tips * 2) * np.pi / tips
    radii = np.tile([outer, inner], tips)
    points = list(zip(cx + radii * np.sin(angles), cy - radii * np.cos(angles)))
    return _outline(x, y, points, shape.get("radius", 0))


# Each gives the signed distance to the shape's edge, negative inside.
_DISTANCES = {"rect": _rect, "circle": _circle, "ellipse": _ellipse, "line": _line, "polygon": _polygon, "star": _star}


class Canvas:
    """A picture of `size` layout units with `density` pixels to the unit."""

    def __init__(self, size, density):
        self.density = density
        width, height = (round(side * density) for side in size)
        self.y, self.x = (np.mgrid[0:height, 0:width].astype(np.float32) + 0.5) / density
        self.pixels = np.zeros((height, width, 4), dtype=np.float32)  # premultiplied

    def paint(self, shape, font_path=None):
        if "text" in shape:
            self._paint_text(shape, font_path)
            return
        kind = next((name for name in _DISTANCES if name in shape), None)
        if kind is None:
            raise PaintError(f"a shape needs one of: text, {', '.join(_DISTANCES)}")
        distance = _DISTANCES[kind](self.x, self.y, shape)
        softness = shape.get("blur", 0) + 1 / self.density
        inside = np.clip(0.5 - distance / softness, 0, 1)
        if shape.get("erase"):
            self.pixels *= 1 - inside[..., None]
        if "fill" in shape:
            self._blend(inside, shape["fill"], shape)
        if "stroke" in shape:  # inside the edge, so that it never changes the shape's size
            core = np.clip(0.5 - (distance + shape.get("width", 1)) / softness, 0, 1)
            self._blend(inside - core, shape["stroke"], shape)

    def image(self):
        alpha = self.pixels[..., 3:]
        color = self.pixels[..., :3] / np.maximum(alpha, 1e-6)
        straight = np.concatenate([_bleed(color, alpha[..., 0] > 0), alpha], axis=-1)
        return Image.fromarray((np.clip(straight, 0, 1) * 255 + 0.5).astype(np.uint8), "RGBA")

    def _paint_text(self, shape, font_path):
        font = ImageFont.truetype(
            str(font_path), round(shape["size"] * self.density), layout_engine=ImageFont.Layout.BASIC
        )
        centre = [value * self.density for value in shape["at"]]
        for key, outline in (("stroke", shape.get("width", 1)), ("fill", 0)):
            if key in shape:
                mask = Image.new("L", self.x.shape[::-1])
                ImageDraw.Draw(mask).text(
                    centre, str(shape["text"]), 255, font, "mm", stroke_width=round(outline * self.density)
                )
                self._blend(np.asarray(mask, dtype=np.float32) / 255, shape[key], shape)

    def _blend(self, coverage, colors, shape):
        covered = coverage > 0
        if not covered.any():
            return
        stops = np.array([parse_color(color) for color in (colors if isinstance(colors, list) else [colors])])
        along = self._gradient(covered, shape.get("gradient", "down")) * (len(stops) - 1)
        color = np.stack([np.interp(along, range(len(stops)), stops[:, channel]) for channel in range(4)], axis=-1)
        alpha = (coverage * color[..., 3])[..., None]
        color[..., 3] = 1
        self.pixels = (color * alpha + self.pixels * (1 - alpha)).astype(np.float32)

    def _gradient(self, covered, direction):
        """0 to 1 across the covered pixels."""

        def across(values):
            low, high = values[covered].min(), values[covered].max()
            return (values - low) / max(high - low, 1e-6)

        if direction == "down":
            return across(self.y)
        if direction == "right":
            return across(self.x)
        if direction == "out":
            return np.hypot(across(self.x) - 0.5, across(self.y) - 0.5) * 2
        raise PaintError(f"gradient is down, right or out, not '{direction}'")


def _bleed(color, painted):
    """Gives clear pixels the colour of a painted neighbour, so that filtering leaves no dark fringe."""
    for axis, step in ((0, 1), (0, -1), (1, 1), (1, -1)):
        taken = ~painted & np.roll(painted, step, axis)
        color = np.where(taken[..., None], np.roll(color, step, axis), color)
        painted = painted | taken
    return color
