import struct
import unittest

from kxpack.node import ContentError, Node
from kxpack.testing import build_bytes
from kxpack.writers.pack import version_header


class PackTest(unittest.TestCase):
    def test_entries_chain_by_relative_offsets_to_an_empty_one(self):
        data = build_bytes("{kind: pack, members: {a.txt: {kind: text, text: abc}, b.txt: {kind: text, text: de}}}")
        self.assertEqual(struct.unpack_from("<6s58x4i", data, 0), (b"a.txt\0", 80, 3, 96, 0))
        self.assertEqual(struct.unpack_from("<6s58x4i2s", data, 96), (b"b.txt\0", 80, 2, 96, 0, b"de"))
        self.assertEqual(data[192:], bytes(80))

    def test_version_header(self):
        header = version_header(Node({}).wrap({"version": "2.10", "created": "today"}))
        self.assertEqual(header, b"2.10".ljust(8, b"\0") + b"today".ljust(24, b"\0"))

    def test_statements(self):
        data = build_bytes("{kind: config, lines: [{POS: [[1.5, -2], true], NAME: 立ち/a}, END]}")
        self.assertEqual(data, b'POS 1.5,-2,1;\nNAME "\x97\xa7\x82\xbf/a";\nEND;\n')

    def test_what_the_game_could_not_read_is_refused(self):
        member = "{kind: text, text: x}"
        for source in (
            f"{{kind: pack, members: {{a: {member}, A: {member}}}}}",
            f"{{kind: pack, members: {{dir/a: {member}}}}}",
            f"{{kind: pack, members: {{{'n' * 65}: {member}}}}}",
            "{kind: config, lines: [{pos: 1}]}",
            "{kind: config, lines: [{NAME: 'a\"b'}]}",
            f"{{kind: config, lines: [{{ROW: {[0] * 129}}}]}}",
        ):
            with self.subTest(source), self.assertRaisesRegex(ContentError, "^test.yaml:1: "):
                build_bytes(source)
