"""The menu parts tables of the legacy menus. See docs/formats/menu-parts.md."""

import re

from .. import writer
from .plain import to_json

TERMINATE = -9999  # the x of the record that ends a primitive list
SLOTS = 384  # the parts manager's group slots: no screen can enter more rows than this
I16 = (-32768, 32767)
I32 = (-2**31, 2**31 - 1)

# The kinds of group, by number, and the record that each kind's reference must hold: a list record, "cursor" for a
# cursor table, "placeholder" for the kinds without records, or None for NONE, which refers to nothing.
KINDS = ["NONE", "NORMAL", "QUARTER", "QUARTER_2", "WINDOW", "VALUE", "FONT", "FONT2", "MESS", "MESS2", "PRIMITIVE",
         "ITEM", "STREATCH", "SCRLBAR", "PARTSBAR", "COLNORMAL", "BGSCROLL", "MOSFACE", "CURSOR_1", "CHARA", "CAMERA",
         "LIGHT", "WINDOW_FREE", "STATUS_ERROR", "ONLY", "FUNC_POS"]
_RECORD_OF_KIND = {"NONE": None, "NORMAL": "PRIM", "COLNORMAL": "PRIM_COL", "FONT": "FONT", "MESS": "MESS",
                   "MESS2": "MESS2", "ITEM": "ITEM", "CURSOR_1": "cursor"}
RECORDS = ("PRIM", "PRIM_COL", "FONT", "MESS", "MESS2", "ITEM")
TABLES = ("_menu_parts_field_itemmode", "_menu_parts_talkwin", "_menu_parts_churchsts_table", "_menu_parts_btl_status",
          "_menu_parts_btl_control", "_menu_parts_fieldsts_table", "_menu_parts_renkin_table")
_MOST_LISTS = 64  # lists in one array of lists, and records in one list
_MOST_CURSORS = 64
_MOST_NAMES, _MOST_LIST_NAMES = 4096, 256  # the numbered names, and the lists or cursor tables, that the game reads
_IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
_REFERENCE = re.compile(r"([A-Za-z_][A-Za-z0-9_]*)(?:\[([0-9]+)\])?")


def record_of(kind):
    return _RECORD_OF_KIND.get(kind, "placeholder")


def _names(node):
    """Every name with its value, and the first name of each value."""
    values, first = {}, {}
    for start, run in node.items():
        value = node.wrap(start).int(*I32)
        for entry in node.wrap(run).list(1):
            aliases = [alias.strip() for alias in entry.str().split("=")]
            for alias in aliases:
                if not _IDENTIFIER.fullmatch(alias):
                    entry.fail(f"'{alias}' is not a name")
                if alias in values:
                    entry.fail(f"a second '{alias}'")
                values[alias] = value
            if value > I32[1]:
                entry.fail(f"{value} is beyond the largest id")
            first.setdefault(value, aliases[0])
            value += 1
    if values.get("MUID_NONE") != 0:
        node.fail("MUID_NONE must be 0: it ends every table")
    return values, first


def _lists(node):
    """Each list's record and its arrays of x offsets, end records included, and whether it is an array of lists."""
    lists = {}
    for name, entry in node.items():
        where = node.wrap(name)
        if not _IDENTIFIER.fullmatch(str(name)):
            where.fail(f"'{name}' is not a name")
        entry.only("record", "x", "lists", "end")
        record = entry["record"].choice(RECORDS)
        end = entry.get("end", True).bool()
        if ("x" in entry) == ("lists" in entry):
            entry.fail("give either 'x' (one list) or 'lists' (an array of lists)")
        sources = entry["lists"].list(1, _MOST_LISTS) if "lists" in entry else [entry["x"]]
        arrays = []
        for source in sources:
            # The game reads at most _MOST_LISTS records to a list, its end record included.
            xs = [x.int(*I16) for x in source.list(0, _MOST_LISTS - 1 if end else _MOST_LISTS)]
            if TERMINATE in xs:
                source.fail(f"{TERMINATE} is the end record's; leave it out")
            if not end and not xs:
                source.fail("a list without an end record needs a record")
            arrays.append(xs + [TERMINATE] if end else xs)
        lists[name] = (record, arrays, "lists" in entry)
    return lists


def _reference(row, kind, lists, cursors):
    """The packed reference of a row, checked against its kind."""
    wanted = record_of(kind)
    ref = row.get("ref")
    if wanted is None:
        if ref:
            ref.fail("a NONE group refers to nothing")
        return None
    if not ref:
        row.fail(f"a {kind} group needs a 'ref'")
    if ref.str() == "placeholder":
        if wanted != "placeholder":
            ref.fail(f"a {kind} group refers to a list of {wanted} records, not the placeholder")
        return "placeholder"
    match = _REFERENCE.fullmatch(ref.str())
    if not match:
        ref.fail(f"'{ref.str()}' is not a list, list[index] or placeholder")
    name, index = match.group(1), None if match.group(2) is None else int(match.group(2))
    if name in cursors:
        found, size = "cursor", cursors[name]
        if index is None:
            ref.fail(f"a cursor of '{name}' is named by its index")
    elif name in lists:
        found, arrays, is_array = lists[name]
        size = len(arrays)
        if is_array and index is None:
            ref.fail(f"'{name}' is an array of {size} lists: name one by its index")
        if not is_array and index is not None:
            ref.fail(f"'{name}' is a single list, without an index")
    else:
        ref.fail(f"no list or cursor table '{name}'")
    if found != wanted:
        ref.fail(f"a {kind} group refers to {wanted} records, but '{name}' holds {found} records")
    index = index or 0
    if index >= size:
        ref.fail(f"'{name}' has {size} entries, so no index {index}")
    return [name, index]


def _row(row, values, lists, cursors):
    row.only("id", "parent", "at", "kind", "ref", "alpha", "attr")

    def name_value(key, default):
        node = row.get(key, default)
        if node.str() not in values:
            node.fail(f"no id named '{node.str()}'")
        return values[node.str()]

    uid = name_value("id", None)
    if uid == 0:
        row["id"].fail("an id of 0 would end the table")
    parent = name_value("parent", "MUID_NONE")
    x, y = (element.int(*I16) for element in row["at"].list(2, 2))
    kind = row.get("kind", "NONE").choice(KINDS)
    reference = _reference(row, kind, lists, cursors)
    return [uid, parent, x, y, KINDS.index(kind), reference, row.get("alpha", 1.0).float(0, 1),
            row.get("attr", 0).int(0, I16[1])]


def _check_cycles(rows, nodes, first_name):
    """Refuses a row that is its own ancestor, following parents by id to the first row with that id."""
    first = {}
    for row, node in zip(rows, nodes):
        first.setdefault(row[0], (row, node))
    for row, node in zip(rows, nodes):
        seen, current = {row[0]}, row
        while current[1] != 0 and current[1] in first:
            current = first[current[1]][0]
            if current[0] in seen:
                node.fail(f"{first_name.get(row[0], row[0])} is its own ancestor")
            seen.add(current[0])


@writer("menu_parts")
def write_menu_parts(node, ctx):
    node.only("names", "lists", "cursors", "tables")
    values, first = _names(node["names"])
    if len(first) > _MOST_NAMES:
        node["names"].fail(f"{len(first)} numbered names, but the game reads at most {_MOST_NAMES}")
    lists = _lists(node.get("lists", {}))
    if len(lists) > _MOST_LIST_NAMES or len(node.get("cursors", {}).items()) > _MOST_LIST_NAMES:
        node.fail(f"at most {_MOST_LIST_NAMES} primitive lists and {_MOST_LIST_NAMES} cursor tables")
    cursors = {}
    for name, count in node.get("cursors", {}).items():
        if name in lists:
            count.fail(f"'{name}' is also a primitive list")
        cursors[name] = count.int(1, _MOST_CURSORS)
    tables, everything = {}, ([], [])
    for name, rows in node["tables"].items():
        where = node["tables"].wrap(name)
        if name not in TABLES:
            where.fail(f"no table '{name}' (known: {', '.join(TABLES)})")
        packed = [_row(row, values, lists, cursors) for row in rows.list(0, SLOTS)]
        _check_cycles(packed, rows.list(), first)
        everything[0].extend(packed)
        everything[1].extend(rows.list())
        tables[name] = packed
    if len(everything[0]) > SLOTS:
        node["tables"].fail(f"{len(everything[0])} rows, but the parts manager holds at most {SLOTS}")
    # Screens enter several tables together, so no cycle may span tables either.
    _check_cycles(*everything, first)
    return to_json({
        "names": [[value, name] for value, name in sorted(first.items())],
        "lists": {name: {"record": record, "lists": arrays} for name, (record, arrays, _) in lists.items()},
        "cursors": cursors,
        "tables": tables,
    })
