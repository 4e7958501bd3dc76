"""The stored object that carries the pictures of all items. See docs/formats/party-tables.md."""

from .. import writer
from .items import ICON_ITEMS, read_items

# The game asks for icons by these names; src/save/itemicon.cpp makes the same ones.
_WORDS = {
    1: "kinobou",
    2: "heishinoken",
    35: "dokubari",
    69: "dummy",
    142: "platinummale",
    143: "banditmale",
    144: "shinpinoyoroi",
    259: "ryuunouroko",
    260: "shiawasenokutu",
    261: "yakusou",
    288: "skillnotane",
    384: "monsterkinka",
    385: "honoonotate",
    386: "koorinotate",
}
_BLANK = {"size": [1, 1]}


@writer("item_icons")
def write_item_icons(node, ctx):
    icons = {number: item["icon"] for number, item in read_items(node.only("items")).items() if item.get("icon")}
    sprites = {f"_{number:03}_{_WORDS.get(number, 'item')}": icons.get(number, _BLANK) for number in ICON_ITEMS}
    carrier = {"components": [{"class": "UISprite", "atlas": "."}]}
    return ctx.build(node.wrap({"sprites": sprites, "object": carrier}), kind="atlas")
