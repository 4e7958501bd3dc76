"""The alchemy pot's recipe table "bin_ext/renkin_recipe5_touch.bin". See docs/formats/recipes.md."""

import struct

from .. import writer
from .items import HIGHEST_ITEM, read_items
from .pack import version_header

_MOST_RECIPES = 384  # the places of the save record
_HINT_LEVELS = 2  # 0 hides the part, 1 shows its hint text, 2 its name
_I16, _I32 = 32767, 2**31 - 1
_KEYS = ("no", "result", "materials", "walk", "hints", "hint_texts", "repeats")


def _known(node):
    """Checks that an item number is one of the item table's, when the source gives the table."""
    numbers = set(read_items(node)) if node.get("items") else None

    def check(node, least):
        number = node.int(least, HIGHEST_ITEM)
        if numbers is not None and number >= 1 and number not in numbers:
            node.fail(f"item {number} is not in the item table")
        return number

    return check


def _recipe(node, item):
    node.only(*_KEYS)
    result = item(node.get("result", 0), 0)
    materials = [item(material, 1) for material in node["materials"].list(2, 3)]
    parts = 1 + len(materials)
    levels = node.get("hints", [0] * parts)
    if len(levels.list()) != parts:
        levels.fail(f"one hint level for the result and each material: {parts}, not {len(levels)}")
    texts = node.get("hint_texts", [0] * parts)
    if len(texts.list()) != parts:
        texts.fail(f"one hint text for the result and each material: {parts}, not {len(texts)}")
    hint_levels = [level.int(0, _HINT_LEVELS) for level in levels]
    hint_ids = [text.int(0, _I16) for text in texts]
    for level, text, source in zip(hint_levels, hint_ids, texts):
        if level == 1 and text == 0:
            source.fail("a part at hint level 1 shows its hint text, and needs one")
    pad = 3 - len(materials)
    return struct.pack("<h3hii8x4h4h", result, *materials, *[0] * pad, node.get("walk", 0).int(0, _I32),
                       node["no"].int(1, _I32), *hint_levels, *[0] * pad, *hint_ids, *[0] * pad)


@writer("recipes")
def write_recipes(node, ctx):
    node.only("version", "created", "items", "recipes")
    item = _known(node)
    recipes, seen = node["recipes"].list(0, _MOST_RECIPES), {}
    for recipe in recipes:
        number = recipe["no"].int()
        repeats = recipe.get("repeats", False).bool()
        if number in seen and not repeats:
            recipe["no"].fail(f"a second recipe {number}, after line {seen[number]}: the game finds only the first"
                              " by its number (say 'repeats: true' if that is meant)")
        if number not in seen and repeats:
            recipe["no"].fail(f"recipe {number} repeats none before it")
        seen.setdefault(number, recipe.line)
    body = b"".join(_recipe(recipe, item) for recipe in recipes)
    return version_header(node) + struct.pack("<i", len(recipes)) + body
