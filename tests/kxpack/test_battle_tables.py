import re
import struct
import unittest
from pathlib import Path

from kxpack.node import ContentError
from kxpack.testing import build_bytes
from kxpack.writers import battle_names

SOURCE = Path(__file__).resolve().parents[2] / "src" / "battle" / "ai"


def enumeration(text, name):
    """The names of a C++ enumeration, in order, as the writer spells them."""
    body = re.search(rf"enum {name} : \w+ {{(.*?)}};", text, re.S)[1]
    names = [entry.split("=")[0].strip() for entry in body.split(",") if entry.strip()]
    return ["NULL" if entry == "NULL_" else entry for entry in names]


def actions(source):
    return build_bytes(f"{{kind: action_table, {source}}}")


class ActionTable(unittest.TestCase):
    def test_the_names_are_the_games(self):
        listed = enumeration((SOURCE / "action_list.hpp").read_text(), "ACTION_LIST_E")
        self.assertEqual(listed[1 : 1 + 701], battle_names.ACTIONS)
        self.assertEqual(listed[listed.index("SKILL_KEN_5") :][:142], battle_names.SPECIAL_ACTIONS)
        definitions = (SOURCE / "action_def.hpp").read_text()
        for name, names in [
            ("ACTION_EFFECT_E", battle_names.EFFECTS),
            ("ACTION_SUBEFFECT_E", battle_names.SUBEFFECTS),
            ("ACTION_STATUS_E", battle_names.STATUSES),
            ("ACTION_SUBSTATUS_E", battle_names.SUBSTATUSES),
            ("ACTION_DAMAGE_E", battle_names.DAMAGES),
            ("MAGIC_TYPE", battle_names.MAGIC_TYPES),
            ("SPELL_DEFENCE", battle_names.SPELL_DEFENCES),
        ]:
            with self.subTest(name):
                self.assertEqual(enumeration(definitions, name)[: len(names)], names)

    def test_every_action_has_a_record_and_the_tables_follow_the_directory(self):
        data = actions(
            "actions: {MEND: {mp: 2, type: spell, direction: side, range: one, effect: KAIFUKU, damage: MEND,"
            " radius: all, flags: [MIRAGE, WEAPON_C], misc: AI, params: [7]}},"
            " damage: {MEND: {monster: [30, 40], player: [30, 40], limits: [120, 0]}}, effects: {NEMURI: SLEEP},"
            " constants: {spell_defence: {tansy: {SELFBLAST: 3, EO: 2}}}"
        )
        directory = struct.unpack_from("<14i", data, 48)
        self.assertEqual(directory[0::2], (701, 1, 124, 1, 0, 0, 0))
        self.assertEqual(directory[1], 112)
        mend = data[112 + 53 * 80 : 112 + 54 * 80]
        self.assertEqual(mend[:3], bytes([2, 2, 1]))
        self.assertEqual(mend[14:19], bytes([18, 2, 0, 1, 3]))
        self.assertEqual(struct.unpack_from("<II", mend, 32), (0x200010, 1))
        self.assertEqual(struct.unpack_from("<I", mend, 48), (7,))
        self.assertEqual(struct.unpack_from("<9H", data, directory[5] + 18 * 18), (30, 40, 0, 0, 0, 30, 40, 120, 0))
        self.assertEqual(data[directory[7] : directory[7] + 2], bytes([10, 4]))
        tansy = directory[3] + 128 + 2 * 7
        self.assertEqual(data[tansy : tansy + 7], bytes([0x02, 0, 0, 0, 0, 0, 0xC0]))
        self.assertEqual(len(data), directory[7] + 4)

    def test_mistakes_are_reported(self):
        for source, message in [
            ("actions: {MENDING: {}}", "no action is called 'MENDING'"),
            ("actions: {MEND: {}, 53: {}}", "a second action MEND"),
            ("actions: {MEND: {priority: 65}}", "outside 0..64"),
            ("actions: {MEND: {flags: [SHINY]}}", "expected one of"),
            ("actions: {MEND: {second_check: [1, 2, 118]}}", "outside 0..117"),
            ("damage: {MEND: {player: [40, 30]}}", "the first value is the lower"),
            ("constants: {tension_power: [[1, 1, 1, 1, 1, 1, 1], [1, 1, 0.5, 1, 1, 1, 1]]}", "outside 1.0..100.0"),
            ("statuses: {SLEEPY: {}}", "no status is called 'SLEEPY'"),
        ]:
            with self.subTest(message), self.assertRaisesRegex(ContentError, f"test.yaml:1: .*{message}"):
                actions(source)


class BattleItems(unittest.TestCase):
    def test_fields_are_packed_where_the_game_reads_them(self):
        data = build_bytes(
            "{kind: battle_items, items: {2: {correction: dmgmul, value: 191, against: [FLAME, BOLT], critical: 1,"
            " attacks: 2, skip_rate: 2, skip_effect: ODOROKI, spell_defence: {DOOM: 2}}}}"
        )
        self.assertEqual(struct.unpack_from("<i", data), (3,))
        self.assertEqual(len(data), 48 + 3 * 32)
        words = (2 | 191 << 3, 1 << 18 | 1 << 5, 1 << 16 | 1 << 11, 2 | 1 << 8, 0, 3 << 4, 0, 0)
        self.assertEqual(struct.unpack_from("<8I", data, 48 + 2 * 32), words)
        self.assertEqual(data[48:80], bytes(32))

    def test_mistakes_are_reported(self):
        for source, message in [
            ("{3: {damage_return: 3}}", "outside 0..2"),
            ("{3: {skip_rate: 8}}", "outside 0..7"),
            ("{3: {mp_heal: sub_025}}", "critical rise"),
            ("{3: {against: FIRE}}", "expected one of"),
            ("{3: {spell_defence: {BOLT: 4}}}", "outside 0..3"),
        ]:
            with self.subTest(message), self.assertRaisesRegex(ContentError, f"test.yaml:1: .*{message}"):
                build_bytes(f"{{kind: battle_items, items: {source}}}")
