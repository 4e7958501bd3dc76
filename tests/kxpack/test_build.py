import tempfile
import unittest
from pathlib import Path
from unittest import mock

from kxpack import build


class BuildTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory())).resolve()
        self.write("_words.yaml", "$vars: {word: one}")
        self.write("deep/a.txt.yaml", "{$include: set/_words.yaml, kind: text, text: $word}")
        self.write("b.yaml", "{$for: {i: 2}, kind: text, out: b$(i), text: $i}")

    def write(self, name, text):
        path = self.root / "content/set" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def pack(self, out="data", **options):
        result = build.build(build.Options([self.root / "content"], self.root / out, **options))
        return [Path(name).name for name in result.built], result.errors

    def data(self, out="data"):
        out = self.root / out
        return {str(path.relative_to(out)): path.read_text() for path in out.rglob("*") if path.is_file()}

    def test_rebuilds_what_changed_and_removes_what_is_gone(self):
        self.pack(jobs=2)
        self.assertEqual(self.data(), {"deep/a.txt": "one", "b0": "0", "b1": "1"})
        self.assertEqual(self.pack(), ([], []))
        self.write("_words.yaml", "$vars: {word: two}")
        self.assertEqual(self.pack(), (["a.txt.yaml"], []))
        (self.root / "content/set/b.yaml").unlink()
        self.pack()
        self.assertEqual(self.data(), {"deep/a.txt": "two"})

    def test_an_error_is_reported_until_mended(self):
        self.write("c.yaml", "{kind: text, out: b0, text: x}")
        self.write("d.yaml", "{kind: text, out: ../x, text: x}")
        for _ in range(2):
            clash, outside = self.pack()[1]
            self.assertRegex(clash, "c.yaml:1: 'b0' is also written by .*b.yaml")
            self.assertRegex(outside, "d.yaml:1: .* outside")

    @mock.patch.object(build, "_SLOW_SECONDS", 0)
    def test_the_cache_serves_only_matching_inputs(self):
        cache = self.root / "cache"
        self.pack(cache=cache)
        with mock.patch.object(build, "Context", side_effect=AssertionError):
            self.pack("second", cache=cache)
        self.assertEqual(self.data("second"), self.data())
        self.write("_words.yaml", "$vars: {word: two}")
        self.pack("third", cache=cache)
        self.assertEqual(self.data("third")["deep/a.txt"], "two")
