"""The shop, inn, prize-exchange and arena-prize tables of "bin_ext/". See docs/formats/shop-tables.md."""

import struct

from .. import writer
from .items import HIGHEST_ITEM
from .pack import version_header

_SHOP_TYPES = {"item": 0, "weapon": 1, "armour": 2, "weapon_and_armour": 3, "general": 4}
_GOODS, _PRIZE_GOODS = 10, 8
_MOST_COINS = 99_999_999  # what the coin counter can hold
_MOST_TALK = 127  # the talk type is one signed byte


def _head(node, count):
    return struct.pack("<i12x", count) + version_header(node)


def _item(node):
    return node.int(1, HIGHEST_ITEM)


def _records(node, key):
    """The records of `key`, each an id that no earlier record of the table has: the game would find only the first."""
    records, seen = node[key].list(0, 32767), {}
    for record in records:
        number = record["id"].int()
        if number in seen:
            record["id"].fail(f"a second record with id {number}, after line {seen[number]}: the game finds only the first")
        seen[number] = record.line
    return records


def _shop(node):
    node.only("id", "type", "talk", "bargain", "goods")
    goods = [_item(item) for item in node["goods"].list(1, _GOODS)]
    return struct.pack("<hbbh6x10h", node["id"].int(-32768, 32767), node["type"].choice(_SHOP_TYPES),
                       node.get("talk", 0).int(0, _MOST_TALK), node.get("bargain", 100).int(1, 32767),
                       *goods, *[0] * (_GOODS - len(goods)))


def _inn(node):
    node.only("id", "gold")
    return struct.pack("<hh4x", node["id"].int(-32768, 32767), node["gold"].int(0, 32767))


def _counter(node):
    node.only("id", "goods")
    goods = node["goods"].list(1, _PRIZE_GOODS)
    slots = b""
    for good in goods:
        good.only("item", "coins")
        slots += struct.pack("<ii", _item(good["item"]), good["coins"].int(1, _MOST_COINS))
    slots += bytes(8 * (_PRIZE_GOODS - len(goods)))
    return struct.pack("<ii8x", node["id"].int(-2**31, 2**31 - 1), len(goods)) + slots


def _table(node, record):
    node.only("version", "created", "records")
    records = _records(node, "records")
    return _head(node, len(records)) + b"".join(record(source) for source in records)


@writer("shop_list")
def write_shop_list(node, ctx):
    return _table(node, _shop)


@writer("inn_list")
def write_inn_list(node, ctx):
    return _table(node, _inn)


@writer("prize_exchange_list")
def write_prize_exchange_list(node, ctx):
    return _table(node, _counter)


@writer("arena_prizes")
def write_arena_prizes(node, ctx):
    node.only("version", "created", "prizes")
    prizes = [_item(prize) for prize in node["prizes"].list(0, 32767)]
    return struct.pack("<hh", len(prizes), 0) + version_header(node) + struct.pack(f"<{len(prizes)}h", *prizes)
