"""The item table and its two text files, written from one list. See docs/formats/party-tables.md."""

import struct

from .. import writer
from .config import config_bytes

HEROES = ("hero", "brumo", "tansy", "orvel")
SKILLS = {
    name: number
    for number, name in enumerate(
        "none sword spear boomerang fists shield courage axe club scythe humanity knife whip staff allure bow charisma".split()
    )
}
HIGHEST_ITEM = 388
HIGHEST_ACTION = 700

_TYPES = {"weapon": 1, "armour": 2, "shield": 3, "helmet": 4, "accessory": 5, "item": 6, "important": 7}
# Each kind with its type and, for weapons, its usual skill. Its number is its place here, from 1.
_KINDS = {
    "sword": ("weapon", "sword"),
    "spear": ("weapon", "spear"),
    "boomerang": ("weapon", "boomerang"),
    "axe": ("weapon", "axe"),
    "flail": ("weapon", "club"),
    "rapier": ("weapon", "sword"),
    "staff": ("weapon", "staff"),
    "longbow": ("weapon", "bow"),
    "shortbow": ("weapon", "bow"),
    "knife": ("weapon", "knife"),
    "whip": ("weapon", "whip"),
    "scythe": ("weapon", "scythe"),
    "crossbow": ("weapon", "bow"),
    "club": ("weapon", "club"),
    "armour": ("armour", "none"),
    "clothes": ("armour", "none"),
    "cloak": ("armour", "none"),
    "shield": ("shield", "none"),
    "helmet": ("helmet", "none"),
    "hat": ("helmet", "none"),
    "headwear": ("helmet", "none"),
    "accessory": ("accessory", "none"),
    "item": ("item", "none"),
    "seed": ("item", "none"),
    "key": ("important", "none"),
    "material": ("item", "none"),
    "important": ("important", "none"),
    "cheese": ("item", "none"),
}
_KIND_NUMBERS = {name: number for number, name in enumerate(_KINDS, 1)}
_VALUES = ("attack", "defence", "speed", "wisdom", "hp", "mp")
_MARKETS = {"steady": 0, "falling": 1, "rarity": 2, "boom": 3}
_NOTES = {"none": 0, "attack": 1, "defence": 2, "speed": 3, "wisdom": 4, "single_use": 6, "needed": 7, "battle_use": 8, "alchemy": 9}
_USUAL_NOTES = {"weapon": "attack", "armour": "defence", "shield": "defence", "helmet": "defence", "important": "needed"}
_KEYS = (
    *"number name plural articles class skill price sell market wearers used_up cursed valuable".split(),
    *"battle_action field_action battle_item text note later model battle_models icon".split(),
    *_VALUES,
)

# Icons are in the order of their items' numbers, but for six that come last. 299 and 374 have none.
_LATE_ICONS = (143, 385, 386, 259, 260, 288)
ICON_ITEMS = (*(number for number in range(1, 385) if number not in (*_LATE_ICONS, 299, 374)), *_LATE_ICONS)


def read_items(node):
    """{number: item} in the order of the list."""
    items = {}
    for item in node["items"]:
        number = item.only(*_KEYS)["number"].int(1, HIGHEST_ITEM)
        if items.setdefault(number, item) is not item:
            item.fail(f"a second item {number}")
    return items


def _type_of(item):
    return item["class"].choice(_KINDS)[0]


def _ranks(items, key):
    """{number: place in that order}"""
    return {number: rank for rank, number in enumerate(sorted(items, key=lambda number: key(items[number])))}


def _name_ranks(items):
    return _ranks(items, lambda item: item["name"].str().casefold())


def _bits(item):
    kind = _type_of(item)
    cursed, valuable = item.get("cursed", False).bool(), item.get("valuable", False).bool()
    return cursed | (kind != "important") << 1 | valuable << 2 | (kind == "important") << 3


def _record(number, item, collection_id, name_rank, kind_rank):
    type_name, skill = item["class"].choice(_KINDS)
    price = item.get("price", 0).int(0, 99_999_999)
    wearable = _TYPES[type_name] <= _TYPES["accessory"]
    wearers = {HEROES.index(name.choice(HEROES)) for name in item.get("wearers", HEROES if wearable else [])}
    return struct.pack(
        "<hBBih2xBBbb6B6xhhhhhhHhi",
        number,
        _TYPES[type_name],
        item["class"].choice(_KIND_NUMBERS),
        price,
        collection_id,
        sum(1 << wearer for wearer in wearers),
        item.get("used_up", False).bool(),
        item.get("skill", skill).choice(SKILLS),
        item.get("market", "steady").choice(_MARKETS),
        *(item.get(value, 0).int(0, 255) for value in _VALUES),
        item.get("battle_action", 0).int(0, HIGHEST_ACTION),
        item.get("field_action", 0).int(0, HIGHEST_ACTION),
        item.get("battle_item", -1).int(-1, 32767),
        name_rank,
        kind_rank,
        0,
        _bits(item),
        ICON_ITEMS.index(number) if number in ICON_ITEMS else 0,
        item.get("sell", price // 2).int(0, 99_999_999),
    )


@writer("item_table")
def write_item_table(node, ctx):
    items = read_items(node.only("items"))
    by_name = _name_ranks(items)
    by_kind = _ranks(items, lambda item: (_TYPES[_type_of(item)], item["class"].choice(_KIND_NUMBERS)))
    records = (_record(number, item, by_kind[number] + 1, by_name[number], by_kind[number]) for number, item in items.items())
    return struct.pack("<i60x", len(items)) + b"".join(records)


def _description(node):
    return node.wrap(node.str().replace("\n", "\\n"))


def _later_text(entry):
    """The three arguments of a description that takes over at some point of the story."""
    if "flag" in entry:
        return [_description(entry.only("text", "flag")["text"]), -1, entry["flag"].int(0, 2047)]
    entry.only("text", "chapter", "step")
    return [_description(entry["text"]), entry["chapter"].int(1, 23), entry["step"].int(0, 32767)]


@writer("item_texts")
def write_item_texts(node, ctx):
    lines, models = [], []
    for number, item in read_items(node.only("items")).items():
        note = item.get("note", "single_use" if item.get("used_up", False).bool() else _USUAL_NOTES.get(_type_of(item), "none"))
        lines += [{"NAME": [number, item["name"]]}, {"MES": [note.choice(_NOTES), _description(item.get("text", ""))]}]
        if later := item.get("later").list(most=30):
            lines.append({"MES_P": [number, len(later), [_later_text(entry) for entry in later]]})
        if item.get("model"):
            models.append({"MDL": [number, item["model"], item.get("battle_models").list(most=2)]})
    return config_bytes(node.wrap([*lines, {"MDL_NUM": len(models)}, *models]), "utf-8-sig")


@writer("item_order")
def write_item_order(node, ctx):
    ranks = _name_ranks(read_items(node.only("items")))
    return config_bytes(node.wrap([{"I_S": [number, rank]} for number, rank in ranks.items()]))
