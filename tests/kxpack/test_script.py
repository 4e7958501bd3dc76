import textwrap
import unittest

from kxpack import ContentError
from kxpack.testing import build_bytes


def compile_script(source):
    """Line 1 of `source` is line 3 of test.yaml."""
    return build_bytes("kind: script\nsource: |\n" + textwrap.indent(source + "\n", "  "))


class ScriptTest(unittest.TestCase):
    def test_mistakes_name_their_line(self):
        cases = [
            ("program 1 {\nint a = 1\nint b; }", 2, "expected ';'"),
            ("program 1 {\n\nb = 1; }", 3, "unknown name 'b'"),
            ("/* two\nlines */ program 1 { _SET_FALG(1, 1); }", 2, "is it _SET_FLAG"),
            ("script effect;\nprogram 1 { _SET_FLAG(1, 1); }", 2, "unknown command"),
            ("program 1 { int a = _GET_FLAG(1); }", 1, "a command has no value"),
            ("program 1 { float f; if (f) exit; }", 1, "a condition must be an int"),
            ('program 1 { string s; if (s == "a") exit; }', 1, "cannot take a string"),
            ("program 1 { int a[2]; a[2] = 1; }", 1, "no element 2"),
            ("void f(float v[3]) {}\nprogram 1 { float v[2]; f(v); }", 2, "at least 3"),
            ("void f(int &a) {}\nprogram 1 { float x; f(&x); }", 2, "&variable of type int"),
            ("int f(int a) { if (a) return 1; }", 1, "without returning"),
            ("int f(int a) { for (;;) { if (a) break; } }", 1, "without returning"),
            ("program 1 { break; }", 1, "outside a loop"),
            ("program 1 {}\nprogram 2, 1 {}", 2, "defined twice"),
            ("int a[2];", 1, "no array"),
            ("const A = 1 / 0;", 1, "division by zero"),
            ('program 1 { print("\U0001f600"); }', 1, "Shift-JIS"),
            ('program 1 { print("\u9ad9"); }', 1, "Shift-JIS"),  # cp932 has it, in a row that the game lacks
            ('\ninclude "missing.kxs";', 2, "no file"),
            ("script villager;\nprogram 1 { int a[79]; }", 2, "81 stack entries of 80"),
            ("script effect; void a() {} void b() { a(); } void c() { b(); }\nprogram 1 { c(); }", 2, "nests 3"),
        ]
        for source, line, what in cases:
            with self.subTest(source), self.assertRaisesRegex(ContentError, f"^test.yaml:{line + 2}: .*{what}"):
                compile_script(source)

    def test_unused_functions_are_left_out(self):
        program = "program PROG_TALK { _FINISH(); }"
        self.assertEqual(compile_script('void unused() { print("x"); }' + program), compile_script(program))


class BattleScriptTest(unittest.TestCase):
    def test_battle_scripts_have_their_own_commands_constants_and_limits(self):
        program = "script battle;\nprogram BTL_CAMERA_COMMAND { _CMRS_SET_MATRIX(BTL_ID_ACT_TGT); }"
        self.assertTrue(compile_script(program))
        cases = [
            ("script battle;\nprogram 1 { _SET_FLAG(1, 1); }", 2, "unknown command"),
            ("script battle;\nprogram 1 { int a[95]; }", 2, "97 stack entries of 96"),
            ("program 1 { _CMRS_SET_MATRIX(1); }", 1, "unknown command"),
            ("program 1 { int a = BTL_ID_ACT; }", 1, "unknown name 'BTL_ID_ACT'"),
        ]
        for source, line, what in cases:
            with self.subTest(source), self.assertRaisesRegex(ContentError, f"^test.yaml:{line + 2}: .*{what}"):
                compile_script(source)
