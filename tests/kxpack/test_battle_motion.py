import struct
import textwrap
import unittest

from kxpack import ContentError
from kxpack.testing import build_bytes


def build(source):
    """Line 1 of `source` is line 1 of test.yaml."""
    return build_bytes(textwrap.dedent(source))


class MotionInstructionsTest(unittest.TestCase):
    def test_a_block_holds_its_commands_codes_and_arguments_back_to_back(self):
        data = build("""\
            kind: motion_instructions
            unit: 13
            commands:
              - action: ATTACK
                codes: [[8, 1000, 0.5, "立ち"], [0]]
              - action: MEND+REFLECT
                codes: [[2]]
            """)
        text = "立ち".encode("cp932") + b"\0"
        expected = struct.pack("<ihh", 13, 0, 2)
        expected += struct.pack("<ihh", 75, 0, 2) + struct.pack("<ihh", 8, 0, 3)
        expected += struct.pack("<BBhi", 0, 0, 8, 1000) + struct.pack("<BBhf", 1, 0, 8, 0.5)
        expected += struct.pack("<BBh", 2, 0, 4 + len(text)) + text + struct.pack("<ihh", 0, 0, 0)
        expected += struct.pack("<ihh", 53 + 3000, 0, 1) + struct.pack("<ihh", 2, 0, 0)
        self.assertEqual(data, expected)

    def test_mistakes_name_their_line(self):
        head = "kind: motion_instructions\nunit: 0\ncommands:\n"
        cases = [
            ("  - action: NO_SUCH\n    codes: [[1]]\n", 4, "no action is called 'NO_SUCH'"),
            ("  - action: 75\n    codes: [[179]]\n", 5, "outside 0..178"),
            ("  - action: 75\n    codes: [[1, 1, 2, 3, 4, 5, 6, 7, 8, 9]]\n", 5, "more than 8 int arguments"),
            ("  - action: 75\n    codes: [[1, true]]\n", 5, "truth value"),
            ("  - action: 75\n    codes: [[1]]\n  - action: ATTACK\n    codes: [[1]]\n", 6, "at line 4"),
        ]
        for source, line, what in cases:
            with self.subTest(what), self.assertRaisesRegex(ContentError, f"^test.yaml:{line}: .*{what}"):
                build_bytes(head + source)


class MotionParametersTest(unittest.TestCase):
    def test_the_table_has_its_offsets_names_and_records_of_68_bytes_and_88_per_attack(self):
        data = build("""\
            kind: motion_parameters
            names: [立ち, 攻撃2]
            units:
              - {unit: 101, dead_effect: true, flags: [metal, reset_put], normal_attack: 80}
              - unit: 13
                attacks: [{attack: 攻撃2, flags: [back_loop], frames: [0, 0, 0.1, 0.3, 0.4, 0.9, 1], impacts: [0.4]}]
            """)
        head = struct.unpack_from("<16s8i", data)
        self.assertEqual(head[1:7], (2, 48, 2, 56, 2, 88))
        self.assertEqual(struct.unpack_from("<2i", data, 48), (88, 88 + 68))
        self.assertEqual(data[56:72].rstrip(b"\0").decode("cp932"), "立ち")
        first = struct.unpack_from("<iifi2fiffifihBBB11si", data, 88)
        self.assertEqual((first[0], first[1], first[6], first[11], first[-1]), (101, 1, 18, 80, 0))
        second = struct.unpack_from("<iifi2fiffifihBBB11si", data, 88 + 68)
        self.assertEqual((second[0], second[11], second[-1]), (13, 75, 1))
        attack = struct.unpack_from("<4iif7fi8f", data, 88 + 68 * 2)
        self.assertEqual(attack[1:5], (1, 1, 1, 32))
        self.assertEqual(len(data), 88 + 68 * 2 + 88)

    def test_mistakes_name_their_line(self):
        head = "kind: motion_parameters\nnames: [立ち]\nunits:\n"
        cases = [
            ("  - {unit: 1}\n  - {unit: 1}\n", 5, "unit 1 has a record already"),
            ("  - {unit: 1, attacks: [{attack: 歩き, frames: [0, 0, 0, 0, 0, 0, 0]}]}\n", 4, "not in the table"),
            ("  - {unit: 1, attacks: [{attack: 立ち, frames: [0, 0]}]}\n", 4, "expected 7 elements"),
            ("  - {unit: 1, escape: sideways}\n", 4, "one of normal"),
            ("  - {unit: 1, spell_timing: 2}\n", 4, "outside 0.0..1.0"),
        ]
        for source, line, what in cases:
            with self.subTest(what), self.assertRaisesRegex(ContentError, f"^test.yaml:{line}: .*{what}"):
                build_bytes(head + source)
        with self.assertRaisesRegex(ContentError, "^test.yaml:2: .*at most 15"):
            build_bytes("kind: motion_parameters\nnames: [とても長い動きの名前です]\nunits: [{unit: 1}]\n")
