import json
import unittest

from kxpack import ContentError
from kxpack.testing import build_bytes

ROW = """
$vars: {step: 10}
$templates:
  row:
    params: {label: required, index: 0, y: $(index * step), extra: []}
    body: {name: Row$(index), at: {x: 1, y: $y}, parts: [$label, {$do: $extra}]}
"""


def expand(value, prelude=ROW):
    return json.loads(build_bytes(f"{prelude}kind: json\nvalue: {value}\n"))


class TemplateTest(unittest.TestCase):
    def test_expansion(self):
        cases = {
            "[No, on, 010, 0x10, 1.5, true, '7', ~]": ["No", "on", "010", 16, 1.5, True, "7", None],
            "[$step, a$(step + 1)b, $$step, 5$]": [10, "a11b", "$step", "5$"],
            "{$row: Go}": {"name": "Row0", "at": {"x": 1, "y": 0}, "parts": ["Go"]},
            "{$row: {label: a, index: 2, extra: [b, c]}, at: {x: 5}, +parts: [d]}": {
                "name": "Row2",
                "at": {"x": 5, "y": 20},
                "parts": ["a", "b", "c", "d"],
            },
            "[{$for: {i: 2, w: [a, b]}, $if: $(i != w_index), $do: $(w)$(i)}, z]": ["b0", "a1", "z"],
            "{one: {$for: {i: 1}, n: $i}, none: {$if: false, n: 1}}": {"one": [{"n": 0}]},
            "{$vars: {p: {k: 3}}, key$(p.k): $p.k}": {"key3": 3},
        }
        for source, expected in cases.items():
            with self.subTest(source):
                self.assertEqual(expand(source), expected)

    def test_mistakes_name_their_line(self):
        cases = {
            "{$row: {}}": "test.yaml:7: template 'row' needs 'label'",
            "{$row: {label: a, colour: 1}}": "test.yaml:7: .* no parameter 'colour'",
            "{$rwo: a}": "test.yaml:7: unknown template",
            "$(step.__class__)": "test.yaml:7: in",
            "{a: 1, a: 2}": "test.yaml:7: repeated",
            "[1, 2": "test.yaml:8: ",
            "{$templates: {t: {body: {$t: ~}}}, $t: ~}": "without end",
            "1\nvaleu: 2": "test.yaml:8: unknown key 'valeu'",
        }
        for source, message in cases.items():
            with self.subTest(source), self.assertRaisesRegex(ContentError, message):
                expand(source)
