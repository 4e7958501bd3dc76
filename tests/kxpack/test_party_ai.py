import json
import struct
import unittest

from kxpack.inputs import PROJECT

from kxpack.node import ContentError
from kxpack.testing import build_outputs


def party_ai(flows=None, calculations=None, selects=None):
    source = {
        "kind": "party_ai",
        "selects": selects or {"attack": {"class": "ATTACK"}, "heal": {"class": "HEAL", "mp": True}},
        "calculations": calculations or {"hurt": "PARTY 1 HP MAXHP 2 DIV LESS END", "damage": "RESULT_DMG"},
        "flows": flows or {
            "BALANCE": [
                {"judge": "hurt", "select": "heal", "score": "damage", "chance": 5000, "then": "blow"},
                {"name": "blow", "select": "attack", "score": "damage", "allow": -3},
                {"step": "end"},
            ],
            "GANGAN": [{"step": "end"}],
        },
    }
    return build_outputs(json.dumps(source))["out"]


class PartyAI(unittest.TestCase):
    def test_the_tables_land_where_the_game_reads_them(self):
        data = party_ai()
        selects, count, calcs, flows, *offsets = struct.unpack_from("<10i", data, 32)
        self.assertEqual((selects, count), (72, 2))
        self.assertEqual(offsets, [4, 0, 0, 1, 0, 0], "flow 0 is a placeholder, BALANCE comes first")
        self.assertEqual(struct.unpack_from("<hbbbbh", data, 72 + 8), (4, 0, 1, 1, 0, 0))
        # Calculation 0 is an empty placeholder; offsets count from the list.
        number, *calc_offsets = struct.unpack_from("<4i", data, calcs)
        self.assertEqual(number, 3)
        self.assertEqual(struct.unpack_from("<i", data, calcs + calc_offsets[0])[0], 0)
        hurt = calcs + calc_offsets[1]
        length = struct.unpack_from("<i", data, hurt)[0]
        items = [struct.unpack_from("<ii", data, hurt + 4 + 8 * i) for i in range(length)]
        self.assertEqual(items, [(1, 4), (1, 0), (201, 3), (202, 3), (2, 0), (4, 2), (9, 2), (0, 4)])
        records = [struct.unpack_from("<6hi8h", data, flows + 32 * i) for i in range((len(data) - flows) // 32)]
        self.assertEqual(len(records), 6)
        self.assertEqual(records[0], (0,) * 15)
        self.assertEqual(records[1][:6], (1, 1, 1, 1, 2, 0))
        self.assertEqual(records[1][9:12], (2, 0, 5000))
        self.assertEqual(records[2][:6], (2, 0, 1, 0, 0, 0))
        self.assertEqual(records[2][10:12], (-3, 10000))
        self.assertEqual(records[3][2], 0)
        self.assertEqual(records[5], (0,) * 15, "the table ends with an ID 0 record")

    def test_the_sample_gives_every_tactic_but_the_players_own_a_flow(self):
        source = (PROJECT / "content" / "sample" / "bin" / "party_ai.yaml").read_text(encoding="utf-8")
        data = build_outputs(source)["bin/playerai02.bin"]
        offsets = struct.unpack_from("<6i", data, 48)
        self.assertTrue(all(offsets[:5]), offsets)
        self.assertEqual(offsets[5], 0, "NULL: the player commands")

    def test_floats_keep_their_bits(self):
        data = party_ai(calculations={"hurt": "0.25", "damage": "RESULT_DMG"})
        calcs = struct.unpack_from("<i", data, 40)[0]
        first = calcs + struct.unpack_from("<i", data, calcs + 8)[0]
        self.assertEqual(struct.unpack_from("<ifi", data, first), (1, 0.25, 1))

    def test_mistakes_are_reported_where_they_stand(self):
        end = [{"step": "end"}]
        for change, message in [
            ({"calculations": {"hurt": "1 ADD", "damage": "1"}}, "ADD needs 2 values"),
            ({"calculations": {"hurt": "1 2", "damage": "1"}}, "leaves 2 values"),
            ({"calculations": {"hurt": "PARTY 1 END", "damage": "1"}}, "leaves 1 values"),
            ({"calculations": {"hurt": "PARTY 1 PARTY", "damage": "1"}}, "do not nest"),
            ({"calculations": {"hurt": "ACTOR HP", "damage": "1"}}, "not closed"),
            ({"calculations": {"hurt": "END", "damage": "1"}}, "closes no sentence"),
            ({"calculations": {"hurt": "PARTY 1 1 ADD NOT END", "damage": "1"}}, "leaves 1 values"),
            ({"calculations": {"hurt": "HP DEFFENCE ADD", "damage": "1"}}, "'DEFFENCE' is no number"),
            ({"calculations": {"hurt": "33554432", "damage": "1"}}, "cannot be held exactly"),
            ({"calculations": {"hurt": " ".join(["1"] * 33) + " ADD" * 32, "damage": "1"}}, "32 places"),
            ({"selects": {"attack": {"class": "EVERYTHING"}}}, "one of ATTACK"),
            ({"flows": {"BALANCE": [{"select": "attack", "score": "damage"}]}}, "must end the walk"),
            ({"flows": {"BALANCE": [{"select": "heal", "score": "damage", "then": "nowhere"}, *end]}}, "'nowhere'"),
            ({"flows": {"BALANCE": [{"select": "stab", "score": "damage"}, *end]}}, "one of attack, heal"),
            ({"flows": {"BALANCE": [{"step": "select", "select": "attack"}, *end]}}, "only an 'act' or 'list'"),
            ({"flows": {"BALANCE": [{"id": 0, "select": "attack", "score": "damage"}, *end]}}, "outside 1..32767"),
            ({"flows": {"BALANCE": [{"chance": 10001, "select": "attack", "score": "damage"}, *end]}}, "outside 0"),
            ({"flows": {"CAUTIOUS": end}}, "unknown key 'CAUTIOUS'"),
        ]:
            with self.subTest(message), self.assertRaisesRegex(ContentError, "test.yaml:1: .*" + message):
                party_ai(**change)


if __name__ == "__main__":
    unittest.main()
