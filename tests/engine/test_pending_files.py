import pathlib
import re
import unittest

SOURCES = pathlib.Path(__file__).resolve().parents[2] / "src"


class PendingFilesTest(unittest.TestCase):
    def test_every_pending_file_still_holds_a_pending_body(self):
        # A folder whose operations are all built loses its pending file rather than keeping an empty one.
        empty = [
            str(path.relative_to(SOURCES))
            for path in sorted(SOURCES.rglob("pending.cpp"))
            if not re.search(r"KX_PENDING\(\)", path.read_text(encoding="utf-8"))
        ]
        self.assertEqual(empty, [])


if __name__ == "__main__":
    unittest.main()
