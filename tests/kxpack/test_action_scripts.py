import re
import unittest
from pathlib import Path

from kxpack.node import ContentError
from kxpack.testing import build_bytes
from kxpack.writers import action_scripts

ROOT = Path(__file__).resolve().parents[2]


def table(source):
    return build_bytes(f"{{kind: action_scripts, {source}}}").decode("utf-8-sig").splitlines()


class ActionScripts(unittest.TestCase):
    def test_the_function_names_are_the_games(self):
        text = (ROOT / "src/battle/action/script/btl_actspt_func.cpp").read_text()
        names = re.findall(r'\{EXC_\w+, u"([^"]*)"\}', text)
        self.assertEqual(tuple(names), action_scripts.FUNCTIONS)
        self.assertEqual(len(names), 101)

    def test_entries_are_sorted_counted_and_on_one_line_each(self):
        lines = table(
            "table: actions, revision: r1, entries: {NEMURI_ATTACK: {judgment: '1', success: \"ダメージ();\\n眠り(0.25);\"},"
            " 262: {name: gather, judgment: '1', success: 'ためる(1);'}}"
        )
        self.assertEqual(
            lines,
            [
                'REVISION "r1";',
                "ACTION_EFFECT_NUM 2;",
                "ACTION_EFFECT 155;",
                'NAME "155";',
                'JUDGMENT "1";',
                'SUCCESS "ダメージ(); 眠り(0.25);";',
                "ACTION_EFFECT_END;",
                "ACTION_EFFECT 262;",
                'NAME "gather";',
                'JUDGMENT "1";',
                'SUCCESS "ためる(1);";',
                "ACTION_EFFECT_END;",
            ],
        )

    def test_equipment_tables_take_item_numbers(self):
        lines = table("table: armour, entries: {123: {damage: 'if actIs○(\\\"たたき系\\\") { exit dmg() * 0.75; } exit dmg();'}}")
        self.assertIn('DAMAGE "if actIs○(\\"たたき系\\") { exit dmg() * 0.75; } exit dmg();";', lines)
        self.assertEqual(table("table: weapons, entries: {4: {dmg_const: 'exit 3;'}}")[3], 'DMG_CONST "exit 3;";')

    def test_mistakes_fail_at_their_line(self):
        cases = [
            ("table: actions, entries: {1: {judgment: 'dmg(); tHP2'}}", "関数呼び出しに ( がありません"),
            ("table: actions, entries: {1: {judgment: 'exit 0.5'}}", "return文が ; で終っていません"),
            ("table: actions, entries: {1: {judgment: 'nothing()'}}", "[IDENT] : nothing"),
            ("table: actions, entries: {1: {judgment: '(1'}}", ") がありません"),
            ("table: actions, entries: {1: {judgment: 'min(1, 2'}}", "不正な引数"),
            ("table: actions, entries: {1: {judgment: 'if 1 exit 2; }'}}", "then がありません"),
            ("table: actions, entries: {1: {judgment: '1 2'}}", "で終了していません"),
            ("table: actions, entries: {1: {judgment: '1.2.3'}}", "数値が正しくありません"),
            ("table: actions, entries: {1: {judgment: '4294967296'}}", "数値が正しくありません"),
            ("table: actions, entries: {1: {judgment: '\\\"open'}}", "文字列が終了していません"),
            ("table: actions, entries: {1: {judgment: '1 \\ 2'}}", "backslash"),
            ("table: actions, entries: {1: {judgment: 'actIs○(\"x\")'}}", "double quote"),
            ("table: actions, entries: {1: {judgment: '" + "(" * 70 + "'}}", "nested"),
            ("table: actions, entries: {1: {judgment: '" + "1;" * 600 + "'}}", "instructions"),
            ("table: actions, entries: {1: {success: '1;'}}", "needs a judgment"),
            ("table: actions, entries: {1: {judgment: '1'}, CINDER: {judgment: '1'}}", "a second entry"),
            ("table: actions, entries: {NO_SUCH: {judgment: '1'}}", "no action is called"),
            ("table: weapons, entries: {4: {judgment: '1'}}", "judgment"),
        ]
        for source, message in cases:
            with self.subTest(message), self.assertRaisesRegex(ContentError, r"^\S+:\d+: .*" + re.escape(message)):
                table(source)

    def test_the_grammar_counts_the_games_instructions(self):
        self.assertEqual(action_scripts.compile_program("確率(0.25)"), 3)
        self.assertEqual(action_scripts.compile_program("if tIs死亡() { 復活(); } else { ダメージ(); }"), 10)
        self.assertEqual(action_scripts.compile_program("ダメージ（）；"), 3)
        self.assertEqual(action_scripts.compile_program("１ターン休み();"), 3)
        self.assertEqual(action_scripts.compile_program("1; } unknown"), 3)  # a closing brace ends the program


if __name__ == "__main__":
    unittest.main()
