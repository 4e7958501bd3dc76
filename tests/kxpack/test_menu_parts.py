import json
import re
import unittest

from kxpack.inputs import PROJECT
from kxpack.node import ContentError
from kxpack.testing import build_bytes

_SOURCE = PROJECT / "content/system/menu/parts.yaml"
_HEADER = PROJECT / "src/menu/legacy/parts/menu_parts_id.hpp"


def _small(rows, lists="{l: {record: FONT, lists: [[0], []]}, one: {record: PRIM, x: [0, 4]}}", names=""):
    return f"""
        kind: menu_parts
        names: {{-1: [MUID_INVALID, MUID_NONE = MUID_DEF_END, MUID_DMY], 10: [A, B, C]{names}}}
        lists: {lists}
        cursors: {{cur: 2}}
        tables: {{_menu_parts_talkwin: {rows}}}
    """


class MenuParts(unittest.TestCase):
    def test_the_games_tables(self):
        data = json.loads(build_bytes(_SOURCE.read_text(), "menu/parts.json"))
        counts = {name: len(rows) for name, rows in data["tables"].items()}
        self.assertEqual(sum(counts.values()), 255)
        self.assertEqual((counts["_menu_parts_btl_status"], counts["_menu_parts_btl_control"]), (125, 124))
        rows = {row[0]: row for row in data["tables"]["_menu_parts_btl_control"]}
        self.assertEqual(rows[5019][:6], [5019, 5018, 30, 30, 8, ["_btl_mesprim_taiken", 0]])
        self.assertEqual(rows[5171][:4], [5171, 5159, 65, 87])  # the equipment marks hang under the symbols
        self.assertEqual(data["lists"]["_btl_fontprim_chrcmd"]["lists"][7], [-9999])
        self.assertEqual(data["lists"]["_mp_prim_mess_talk"]["lists"], [[0]])

    def test_the_names_are_the_games(self):
        """The ids that the code names and those that the tables name must not drift apart."""
        enumerators, value = {}, -1
        body = _HEADER.read_text().split("enum eMPTS_UNIQUE_ID")[1].split("};")[0]
        for name, given in re.findall(r"^\s+(\w+)(?: = ([-\w]+))?,$", body, re.M):
            value = (enumerators[given] if given in enumerators else int(given)) if given else value + 1
            enumerators[name] = value
        data = json.loads(build_bytes(_SOURCE.read_text(), "menu/parts.json"))
        self.assertEqual(len(enumerators), 655)
        first = {}
        for name, number in enumerators.items():
            first.setdefault(number, name)
        self.assertEqual(sorted(first.items()), [tuple(pair) for pair in data["names"]])

    def test_mistakes_are_reported(self):
        for rows, message in [
            ("[{id: D, at: [0, 0]}]", "no id named 'D'"),
            ("[{id: A, parent: B, at: [0, 0]}, {id: B, parent: C, at: [0, 0]}, {id: C, parent: A, at: [0, 0]}]",
             "A is its own ancestor"),
            ("[{id: A, parent: A, at: [0, 0]}]", "A is its own ancestor"),
            ("[{id: A, at: [0, 0], kind: MESS, ref: 'l[0]'}]", "refers to MESS records, but 'l' holds FONT"),
            ("[{id: A, at: [0, 0], kind: FONT, ref: 'l[2]'}]", "'l' has 2 entries, so no index 2"),
            ("[{id: A, at: [0, 0], kind: FONT, ref: l}]", "name one by its index"),
            ("[{id: A, at: [0, 0], kind: NORMAL, ref: 'one[0]'}]", "a single list, without an index"),
            ("[{id: A, at: [0, 0], kind: CURSOR_1, ref: 'cur[2]'}]", "'cur' has 2 entries"),
            ("[{id: A, at: [0, 0], kind: WINDOW, ref: one}]", "refers to placeholder records"),
            ("[{id: A, at: [0, 0], kind: NORMAL, ref: placeholder}]", "not the placeholder"),
            ("[{id: A, at: [0, 0], ref: placeholder}]", "a NONE group refers to nothing"),
            ("[{id: A, at: [0, 0], kind: FONT}]", "a FONT group needs a 'ref'"),
            ("[{id: MUID_NONE, at: [0, 0]}]", "would end the table"),
            ("[{id: A, at: [0, 40000]}]", "outside -32768..32767"),
            ("[{$for: {n: 385}, id: A, at: [0, 0]}]", "at most 384"),
        ]:
            with self.subTest(message), self.assertRaisesRegex(ContentError, f"test.yaml:\\d+: .*{re.escape(message)}"):
                build_bytes(_small(rows))
        for source, message in [
            (_small("[]", names=", 20: [A]"), "a second 'A'"),
            (_small("[]", lists="{l: {record: FONT, x: [0, -9999]}}"), "leave it out"),
            (_small("[]", lists="{l: {record: SPRITE, x: [0]}}"), "expected one of PRIM"),
            # With its end record, a list of 64 offsets would hold more records than the game reads.
            (_small("[]", lists="{l: {record: FONT, x: [" + ", ".join(["0"] * 64) + "]}}"), "at most 63"),
        ]:
            with self.subTest(message), self.assertRaisesRegex(ContentError, message):
                build_bytes(source)


if __name__ == "__main__":
    unittest.main()
