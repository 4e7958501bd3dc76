import struct
import textwrap
import unittest

from kxpack.node import ContentError
from kxpack.testing import build_bytes

_GROWTH = "{hp: [25, 100], mp: [5, 20], power: [10, 30], defence: [10, 25], agility: [3, 12], from_level: 10, levels: 20}"


def table(kind, body):
    return build_bytes(f"kind: {kind}\n{textwrap.dedent(body).strip()}")


class MonsterTeamTables(unittest.TestCase):
    def test_the_layouts(self):
        team = table("team_monsters", f"records: [{{unit: 510, flags: [sword, club], turn: 12, special_item: 203,"
                                      f" as_opponent: {_GROWTH}, as_member: {_GROWTH}}}]")
        self.assertEqual(len(team), 36 + 64)
        self.assertEqual(struct.unpack_from("<h", team, 32), (1,))
        self.assertEqual(struct.unpack_from("<hBBhh", team, 36), (510, 0, 0x44, 12, 203))
        self.assertEqual(struct.unpack_from("<12h", team, 36 + 40), (25, 100, 5, 20, 10, 30, 10, 25, 3, 12, 10, 20))

        owners = table("arena_owners", "records: [{id: 4, rank: 7, bout: 2, model: 3, owner: Ada, team: Reeds}]")
        self.assertEqual(len(owners), 48 + 64)
        self.assertEqual(struct.unpack_from("<I", owners, 32), (1,))
        self.assertEqual(struct.unpack_from("<4H", owners, 48), (4, 7, 2, 3))
        self.assertEqual(owners[56:59], b"Ada")
        self.assertEqual(owners[48 + 44:48 + 49], b"Reeds")

        techniques = table("team_techniques", """
            techniques:
              - {id: 1, members: 2, needs: [510, 511], action: 270, arena_chances: [50, 30, 10],
                 chances: [40, 20, 5], bonus: {hp: add_15, rounds: add_1}}
              - {id: 2, members: 3, needs: [512], supports: [513, 514], action: 0,
                 arena_chances: [0, 0, 0], chances: [0, 0, 0]}
        """)
        self.assertEqual(struct.unpack_from("<4I", techniques, 32), (2, 48, 2, 48 + 192))
        first = 48
        self.assertEqual(struct.unpack_from("<BB3HBxH", techniques, first + 28), (2, 2, 510, 511, 0, 0, 0xFFFF))
        self.assertEqual(struct.unpack_from("<H3Bx3Bx6B", techniques, first + 66),
                         (270, 50, 30, 10, 40, 20, 5, 1, 0, 0, 0, 0, 1))
        self.assertEqual(struct.unpack_from("<BxH", techniques, first + 96 + 36), (2, 0))
        self.assertEqual(struct.unpack_from("<2h", techniques, 48 + 192), (513, 514))

        sort = table("team_sort_keys", "rows: [{unit: 510, name: 3, number: 1, group: 9}]")
        self.assertEqual(struct.unpack("<i12x4i", sort), (1, 510, 3, 1, 9))

    def test_mistakes_are_reported_at_their_line(self):
        member = f"as_opponent: {_GROWTH}, as_member: {_GROWTH}"
        cases = [
            ("team_monsters", f"records:\n  - {{unit: 510, turn: 1, {member}}}\n  - {{unit: 510, turn: 2, {member}}}",
             ":4: a second record of unit 510, after line 3"),
            ("team_monsters", f"records: [{{unit: 50, turn: 1, {member}}}]", "50"),
            ("team_monsters", f"records: [{{unit: 510, turn: 1, flags: [hat], {member}}}]", "hat"),
            ("team_monsters", "records: [{unit: 510, turn: 1, as_opponent: {hp: [1]}, as_member: {}}]", "2 elements"),
            ("arena_owners", "records: [{id: 1, rank: 8, bout: 0}]", "8"),
            ("arena_owners", "records:\n  - {id: 1, rank: 7, bout: 0}\n  - {id: 2, rank: 7, bout: 0}",
             "a second opponent of rank and bout"),
            ("arena_owners", "records: [{id: 1, rank: 7, bout: 0, owner: A name far too long}]", "its field has 10"),
            ("team_techniques", "techniques: [{id: 1, members: 2, needs: [510], arena_chances: [0, 0, 0],"
                                " chances: [0, 0, 0]}]", "no supports"),
            ("team_techniques", "techniques: [{id: 1, members: 1, needs: [510], arena_chances: [0, 0, 0],"
                                " chances: [0, 0, 101]}]", "101"),
            ("team_techniques", "techniques: [{id: 1, members: 1, needs: [510], arena_chances: [0, 0, 0],"
                                " chances: [0, 0, 0], bonus: {rounds: double}}]", "double"),
            ("team_sort_keys", "rows:\n  - {unit: 510, name: 1, number: 1, group: 1}\n"
                               "  - {unit: 510, name: 2, number: 2, group: 2}", "a second row of unit 510"),
        ]
        for kind, body, message in cases:
            with self.subTest(body=body), self.assertRaises(ContentError) as caught:
                table(kind, body)
            self.assertIn(message, str(caught.exception))
            self.assertRegex(str(caught.exception), r":\d+: ")


if __name__ == "__main__":
    unittest.main()
