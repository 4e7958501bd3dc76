"""Atlases of interface sprites, and the font file. See docs/screens.md."""

import io
import math
from pathlib import PurePosixPath

import numpy as np
from PIL import Image

from .. import writer
from ..art.fonts import UI_FONT, installed_font
from ..art.paint import Canvas
from .bundle import bundle_bytes
from .plain import to_json
from .stored_object import stored_node

_TEXTURE = "picture"
_GUTTER = 2  # pixels of repeated edge around each sprite, so that filtering never reaches a neighbour
_LARGEST = 4096
_WIDTH_STEP = 4
_SHAPE_KEYS = (
    "rect circle ellipse line polygon star text at size radius thickness fill stroke width gradient blur erase".split()
)


def _font(node, ctx):
    return ctx.find(installed_font(UI_FONT) or node.fail(f"the font {UI_FONT} is not installed"))


@writer("ui_font")
def write_font(node, ctx):
    return _font(node.only(), ctx).read_bytes()


def _density(sprite, density):
    """A sprite's own pixels to the unit, for a picture drawn larger than the rest of its atlas (a map over the whole
    screen beside a mini map that counts its texels), else the atlas's."""
    return sprite.get("density", density).float(0.1, 4)


def _picture(sprite, density, ctx):
    sprite.only("size", "border", "shapes", "picture", "density")
    density = _density(sprite, density)
    if sprite.get("picture"):
        return Image.open(io.BytesIO(ctx.build(sprite["picture"], kind="texture"))).convert("RGBA")
    canvas = Canvas([side.float(1, _LARGEST / density) for side in sprite["size"].list(2, 2)], density)
    for shape in sprite.get("shapes"):
        try:
            canvas.paint(shape.only(*_SHAPE_KEYS).plain(), _font(shape, ctx) if "text" in shape else None)
        except (ValueError, TypeError, KeyError) as error:
            shape.fail(f"bad shape: {error}")
    return canvas.image()


def _shelve(sizes, width):
    """Top left corners for boxes laid in rows, tallest first, and the height that they take."""
    corners, x, top, bottom = {}, 0, 0, 0
    for name, (box_width, box_height) in sorted(sizes.items(), key=lambda item: -item[1][1]):
        if x + box_width > width:
            x, top = 0, bottom
        corners[name] = (x, top)
        x, bottom = x + box_width, max(bottom, top + box_height)
    return corners, bottom


def _pack(pictures):
    """The sheet, and each picture's corner on it. A lone picture is the whole sheet."""
    if len(pictures) == 1:
        ((name, picture),) = pictures.items()
        return picture, {name: (0, 0)}
    margin = ((_GUTTER, _GUTTER), (_GUTTER, _GUTTER), (0, 0))
    padded = {name: Image.fromarray(np.pad(np.asarray(image), margin, "edge")) for name, image in pictures.items()}
    sizes = {name: image.size for name, image in padded.items()}
    widest = max(size[0] for size in sizes.values())

    def cost(width):
        height = _shelve(sizes, width)[1]
        return (width * height if height <= _LARGEST else math.inf), width

    # The narrowest of the sheets with the fewest pixels: each pixel costs memory and time to unpack, at every load.
    width = min(range(widest, _LARGEST + 1, _WIDTH_STEP), key=cost, default=widest)
    corners, height = _shelve(sizes, width)
    sheet = Image.new("RGBA", (width, height))
    for name, corner in corners.items():
        sheet.paste(padded[name], corner)
    return sheet, {name: (x + _GUTTER, y + _GUTTER) for name, (x, y) in corners.items()}


def _entry(name, sprite, corner, size, density):
    border = sprite.get("border", 0)
    # The screens turn a sprite's texels into units by its atlas's density alone, for its size and its border.
    if "border" in sprite and _density(sprite, density) != density:
        border.fail("a sprite with a density of its own can have no border: it would be drawn at the atlas's density")
    left, top, right, bottom = (side * density for side in (border.vector(4) if border.is_list else [border.float()] * 4))
    if min(left, top, right, bottom) < 0 or left + right > size[0] or top + bottom > size[1]:
        border.fail("the border does not fit the sprite")
    inner = [corner[0] + left, corner[1] + top, size[0] - left - right, size[1] - top - bottom]
    return {"name": name, "outer": [*corner, *size], "inner": inner}


def _sprites(node, ctx):
    sprites = {}
    sheets = [ctx.load(file) for pattern in node.get("from").one_or_many() for file in ctx.glob(pattern)]
    for sheet in [node, *sheets]:
        for name, sprite in sheet.get("sprites").items():
            if sprites.setdefault(str(name), sprite) is not sprite:
                sprite.fail(f"a second sprite named '{name}'")
    return sprites or node.fail("an atlas needs a sprite")


@writer("atlas")
def write_atlas(node, ctx):
    density = node.only("density", "sprites", "from", "object").get("density", 2).float(0.1, 4)
    sprites = _sprites(node, ctx)
    pictures = {name: _picture(sprite, density, ctx) for name, sprite in sprites.items()}
    sheet, corners = _pack(pictures)
    if max(sheet.size) > _LARGEST:
        node.fail(f"the sprites do not fit in {_LARGEST} x {_LARGEST} pixels")
    png = io.BytesIO()
    sheet.save(png, "PNG")

    entries = [_entry(name, sprite, corners[name], pictures[name].size, density) for name, sprite in sprites.items()]
    atlas = {"class": "UIAtlas", "texture": _TEXTURE, "pixelSize": 1 / density, "sprites": entries}
    root = {"name": PurePosixPath(ctx.path).stem} | stored_node(node.get("object", {}))
    root["components"] = [atlas, *root.get("components", [])]
    members = [
        ({"name": _TEXTURE, "type": "texture", "file": "picture.png", "wrap": "clamp"}, png.getvalue()),
        ({"name": root["name"], "type": "object", "file": "atlas.json"}, to_json(root)),
    ]
    return bundle_bytes(members, root["name"])
