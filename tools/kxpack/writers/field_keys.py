"""The key states of the field commands and their menu events. See docs/formats/field-keys.md."""

import re

from .. import writer
from .plain import to_json

MOST_STATES = 128  # the key controller's slots, less the one that ends the table
MOST_BINDINGS = 32
# The inputs a binding may name: the pad keys that the field commands read, and the key machine's own inputs.
INPUTS = {"BTN_MES_NEXT": 16, "BTN_MES_SKIP": 17, "BTN_CMD_OK_2": 49, "BTN_CMD_CANCEL_2": 50, "ALWAYS": 1001,
          "SELKEY": 1002, "INIT": 1003, "INIT_RESET": 1004, "LR": 1005}
_HANDLER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
_FUNCTION = re.compile(r"(?:[A-Za-z_][A-Za-z0-9_]*::)?[A-Za-z_][A-Za-z0-9_]*")
_LIMIT = (0, 32767)


def _state(entry, names):
    entry.only("name", "limits", "bind")
    name = entry["name"].str()
    if not name:
        entry["name"].fail("a state needs a name: an empty one would end the table")
    if name in names:
        entry["name"].fail(f"a second state '{name}'")
    names.add(name)
    s0, s1 = (limit.int(*_LIMIT) for limit in entry["limits"].list(2, 2))
    bindings = []
    for pair in entry.get("bind", []).list(0, MOST_BINDINGS):
        key, handler = pair.list(2, 2)
        if key.str() not in INPUTS:
            key.fail(f"no input '{key.str()}' (known: {', '.join(INPUTS)})")
        if not _HANDLER.fullmatch(handler.str()):
            handler.fail(f"'{handler.str()}' is not a handler name")
        bindings.append([INPUTS[key.str()], handler.str()])
    return {"name": name, "limits": [s0, s1], "bind": bindings}


@writer("field_keys")
def write_field_keys(node, ctx):
    node.only("states", "events")
    names = set()
    states = [_state(entry, names) for entry in node["states"].list(1, MOST_STATES)]
    events, ids = [], set()
    for entry in node["events"].list(1):
        entry.only("id", "function")
        number = entry["id"].int(1, 2**31 - 1)
        if number in ids:
            entry["id"].fail(f"a second event {number}: the driver would never reach it")
        ids.add(number)
        function = entry["function"].str()
        if not _FUNCTION.fullmatch(function):
            entry["function"].fail(f"'{function}' is not a function name")
        events.append([number, function])
    return to_json({"states": states, "events": events})
