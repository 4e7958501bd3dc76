import struct
import unittest

from kxpack.node import ContentError
from kxpack.testing import build_bytes


def table(kind, body):
    return build_bytes(f"kind: {kind}\n{body}")


class ShopTables(unittest.TestCase):
    def test_the_layouts(self):
        shops = table("shop_list", "records: [{id: 7, type: weapon, talk: 2, bargain: 150, goods: [76, 310]}]")
        self.assertEqual(len(shops), 48 + 32)
        self.assertEqual(struct.unpack_from("<i", shops), (1,))
        self.assertEqual(struct.unpack_from("<hbbh", shops, 48), (7, 1, 2, 150))
        self.assertEqual(struct.unpack_from("<10h", shops, 60), (76, 310, 0, 0, 0, 0, 0, 0, 0, 0))

        inns = table("inn_list", "records: [{id: 1, gold: 10}, {id: 2, gold: 0}]")
        self.assertEqual(len(inns), 48 + 16)
        self.assertEqual(struct.unpack_from("<hh4xhh", inns, 48), (1, 10, 2, 0))

        prizes = table("prize_exchange_list", "records: [{id: 3, goods: [{item: 243, coins: 500}]}]")
        self.assertEqual(len(prizes), 48 + 80)
        self.assertEqual(struct.unpack_from("<ii8xii", prizes, 48), (3, 1, 243, 500))
        self.assertEqual(prizes[48 + 24:], bytes(56))

        arena = table("arena_prizes", "prizes: [203, 243]")
        self.assertEqual(struct.unpack_from("<hh", arena), (2, 0))
        self.assertEqual(struct.unpack_from("<2h", arena, 36), (203, 243))
        self.assertEqual(len(arena), 40)

    def test_mistakes_are_reported_at_their_line(self):
        cases = [
            ("shop_list", "records:\n  - {id: 7, type: item, goods: [1]}\n  - {id: 7, type: item, goods: [2]}",
             ":4: a second record with id 7, after line 3"),
            ("shop_list", "records: [{id: 1, type: item, bargain: -5, goods: [1]}]", "-5"),
            ("shop_list", "records: [{id: 1, type: item, goods: [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11]}]", "11"),
            ("shop_list", "records: [{id: 1, type: bakery, goods: [1]}]", "bakery"),
            ("shop_list", "records: [{id: 1, type: item, goods: [999]}]", "999"),
            ("inn_list", "records: [{id: 1, gold: -1}]", "-1"),
            ("prize_exchange_list", "records: [{id: 1, goods: [{item: 1, coins: -3}]}]", "-3"),
            ("prize_exchange_list", "records: [{id: 1, goods: [" + ", ".join(["{item: 1, coins: 1}"] * 9) + "]}]",
             "9"),
        ]
        for kind, body, message in cases:
            with self.subTest(body=body), self.assertRaises(ContentError) as caught:
                table(kind, body)
            self.assertIn(message, str(caught.exception))
            self.assertRegex(str(caught.exception), r":\d+: ")


if __name__ == "__main__":
    unittest.main()
