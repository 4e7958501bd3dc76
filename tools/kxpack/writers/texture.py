"""Pictures painted in layers. See docs/models.md."""

import io

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from .. import writer
from ..art.fonts import UI_FONT, installed_font

_LARGEST = 4096
_OVERSAMPLING = 4


class _Layer:
    """Each painter returns how much of every pixel its layer covers, 0 to 1."""

    def __init__(self, node, width, height, ctx):
        self.node, self.width, self.height, self.ctx = node, width, height, ctx
        self.u, self.v = np.meshgrid((np.arange(width) + 0.5) / width, (np.arange(height) + 0.5) / height)
        self.random = np.random.RandomState(node.get("seed", 1).int(0, 2**32 - 1))

    @staticmethod
    def _counts(value):
        return [n.int(1, _LARGEST) for n in value.list(2, 2)] if value.is_list else [value.int(1, _LARGEST)] * 2

    def _drawn(self, draw):
        mask = Image.new("L", (self.width * _OVERSAMPLING, self.height * _OVERSAMPLING))
        draw(ImageDraw.Draw(mask))
        return np.asarray(mask.reduce(_OVERSAMPLING)) / 255

    @staticmethod
    def _box(value):
        x, y, width, height = (number * _OVERSAMPLING for number in value.vector(4))
        if min(width, height) < 1:
            value.fail("expected [x, y, width, height] with a size above 0")
        return x, y, x + width - 1, y + height - 1

    @staticmethod
    def _points(value, least):
        return [tuple(number * _OVERSAMPLING for number in point.vector(2)) for point in value.list(least)]

    def rect(self, value):
        radius = round(self.node.get("round", 0).float(0) * _OVERSAMPLING)
        return self._drawn(lambda draw: draw.rounded_rectangle([round(n) for n in self._box(value)], radius, fill=255))

    def ellipse(self, value):
        return self._drawn(lambda draw: draw.ellipse(self._box(value), fill=255))

    def polygon(self, value):
        return self._drawn(lambda draw: draw.polygon(self._points(value, 3), fill=255))

    def line(self, value):
        width = round(self.node.get("width", 1).float(0) * _OVERSAMPLING)
        return self._drawn(lambda draw: draw.line(self._points(value, 2), fill=255, width=width, joint="curve"))

    def text(self, value):
        """In the interface's font, `height` pixels high, its middle `at`; `width` thickens it by an outline."""
        found = installed_font(UI_FONT) or value.fail(f"the font {UI_FONT} is not installed")
        size = round(self.node.get("height", 16).float(1, _LARGEST) * _OVERSAMPLING)
        font = ImageFont.truetype(str(self.ctx.find(found)), size)
        if "at" not in self.node:
            value.fail("a text needs `at`: where its middle is")
        at = tuple(number * _OVERSAMPLING for number in self.node["at"].vector(2))
        outline = round(self.node.get("width", 0).float(0, 64) * _OVERSAMPLING)
        return self._drawn(lambda draw: draw.text(at, value.str(), 255, font, "mm", stroke_width=outline))

    def fade(self, value):
        return value.choice({"down": self.v, "up": 1 - self.v, "right": self.u, "left": 1 - self.u})

    def glow(self, value):
        inner, outer = value.vector(2)
        distance = 2 * np.hypot(self.u - 0.5, self.v - 0.5)
        part = np.clip((outer - distance) / max(outer - inner, 1e-6), 0, 1)
        return part * part * (3 - 2 * part)

    def checker(self, value):
        across, down = self._counts(value)
        return (np.floor(self.u * across) + np.floor(self.v * down)) % 2

    def bricks(self, value):
        across, down = self._counts(value)
        y = self.v * down
        x = self.u * across + np.floor(y) % 2 * self.node.get("stagger", 0.5).float()
        gap = self.node.get("width", 1).float(0)
        joints = (x % 1 * self.width / across < gap) | (y % 1 * self.height / down < gap)
        tones = self.random.uniform(0, self.node.get("vary", 0.3).float(0, 1), (down, across))
        return np.where(joints, 1, tones[y.astype(int) % down, np.floor(x).astype(int) % across])

    def _lattice(self, across, down):
        """Smooth random values that repeat at the edges."""
        values = self.random.uniform(size=(down, across))
        x, y = self.u * across, self.v * down
        left, top = x.astype(int), y.astype(int)
        fx, fy = (part * part * (3 - 2 * part) for part in (x % 1, y % 1))
        upper, lower = (values[row % down, left] * (1 - fx) + values[row % down, (left + 1) % across] * fx
                        for row in (top, top + 1))
        return upper * (1 - fy) + lower * fy

    def noise(self, value):
        across, down = self._counts(value)
        octaves = range(self.node.get("octaves", 3).int(1, 6))
        field = sum(self._lattice(across << n, down << n) / 2**n for n in octaves)
        field = (field - field.min()) / max(np.ptp(field), 1e-9)
        low, high = self.node.get("range", [0, 1]).vector(2)
        return np.clip((field - low) / max(high - low, 1e-6), 0, 1)

    def specks(self, value):
        width, height = self.node.get("size", [1, 1]).vector(2)
        coverage = np.zeros_like(self.u)
        for u, v in self.random.uniform(size=(value.int(1, 10000), 2)):
            dx = ((self.u - u + 0.5) % 1 - 0.5) * self.width / max(width / 2, 0.5)
            dy = ((self.v - v + 0.5) % 1 - 0.5) * self.height / max(height / 2, 0.5)
            coverage = np.maximum(coverage, np.clip(2 * (1.25 - np.hypot(dx, dy)), 0, 1))
        return coverage


_PAINTERS = ("rect", "ellipse", "polygon", "line", "text", "fade", "glow", "checker", "bricks", "noise", "specks")
_OPTIONS = ("color", "erase", "seed", "round", "width", "stagger", "vary", "octaves", "range", "size", "at", "height")


def _paint(pixels, node, ctx):
    node.only(*_PAINTERS, *_OPTIONS)
    layer = _Layer(node, pixels.shape[1], pixels.shape[0], ctx)
    painters = [name for name in _PAINTERS if name in node]
    if not painters:
        node.fail(f"a layer needs one of {', '.join(_PAINTERS)}")
    coverage = np.prod([getattr(layer, name)(node[name]) for name in painters], axis=0)[..., None]
    under = pixels[..., 3:]
    if node.get("erase", False).bool():
        return np.dstack([pixels[..., :3], under * (1 - coverage)])
    *color, opacity = node["color"].color()
    over = coverage * opacity
    alpha = over + under * (1 - over)
    # Clear pixels take the layer's colour too, so that filtering leaves no dark rim.
    share = np.divide(over, alpha, out=np.ones_like(alpha), where=alpha > 0)
    return np.dstack([pixels[..., :3] * (1 - share) + share * color, alpha])


@writer("texture", asset_type="texture", suffix=".png")
def write_texture(node, ctx):
    node.only("size", "fill", "paint")
    width, height = (side.int(1, _LARGEST) for side in node["size"].list(2, 2))
    pixels = np.tile(node.get("fill", [1, 1, 1, 0]).color(), (height, width, 1)).astype(float)
    for layer in node.get("paint"):
        pixels = _paint(pixels, layer, ctx)
    stream = io.BytesIO()
    Image.fromarray(np.round(np.clip(pixels, 0, 1) * 255).astype(np.uint8), "RGBA").save(stream, "PNG")
    return stream.getvalue()
