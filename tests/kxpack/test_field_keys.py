import json
import unittest

from kxpack.inputs import PROJECT
from kxpack.node import ContentError
from kxpack.testing import build_bytes

_SOURCE = PROJECT / "content/system/menu/field_keys.yaml"


def _small(states="[{name: a, limits: [0, 0], bind: [[INIT, H]]}]", events="[{id: 1, function: m::F}]"):
    return f"kind: field_keys\nstates: {states}\nevents: {events}\n"


class FieldKeys(unittest.TestCase):
    def test_the_games_table(self):
        data = json.loads(build_bytes(_SOURCE.read_text(), "menu/field_keys.json"))
        states = data["states"]
        self.assertEqual(len(states), 30)
        self.assertEqual(sum(len(state["bind"]) for state in states), 95)
        self.assertEqual(states[0], {"name": "k_fld_main", "limits": [3, 0], "bind": [
            [49, "_KEY_FIELD_CMD_MAIN_OK_2"], [50, "_KEY_FIELD_CMD_MAIN_CANCEL_2"], [1003, "_KEY_FIELD_CMD_MAIN_INIT"],
            [1004, "_KEY_FIELD_CMD_MAIN_INIT_RESET"]]})
        self.assertEqual([state["name"] for state in states][27:], ["k_tac_fullfill_key", "k_fld_talk",
                                                                    "k_fld_curse_mes"])
        self.assertEqual([event[0] for event in data["events"]],
                         [1, 2, 5, 3, 4, 6, 8, 10, 9, 7, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22])

    def test_mistakes_are_reported(self):
        two = "[{name: a, limits: [0, 0]}, {name: a, limits: [1, 1]}]"
        for source, message in [
            (_small(states=two), "test.yaml:2: a second state 'a'"),
            (_small(states="[{name: '', limits: [0, 0]}]"), "an empty one would end the table"),
            (_small(states="[{name: a, limits: [0, 0], bind: [[PRESS, H]]}]"), "no input 'PRESS'"),
            (_small(states="[{name: a, limits: [0, 0], bind: [[INIT, 'not a name']]}]"), "is not a handler name"),
            (_small(states="[{name: a, limits: [-1, 0]}]"), "-1 is outside 0..32767"),
            (_small(events="[{id: 1, function: F}, {id: 1, function: G}]"), "a second event 1"),
            (_small(events="[{id: 0, function: F}]"), ":3: 0 is outside 1"),
            (_small(states="[" + ", ".join(f"{{name: s{i}, limits: [0, 0]}}" for i in range(129)) + "]"), "at most"),
        ]:
            with self.subTest(message=message), self.assertRaisesRegex(ContentError, message):
                build_bytes(source)


if __name__ == "__main__":
    unittest.main()
