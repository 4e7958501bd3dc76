import struct
import unittest

from kxpack.inputs import PROJECT
from kxpack.node import ContentError, parse
from kxpack.testing import build_bytes

ITEMS = "items: [{number: 1, name: cutter, class: sword}, {number: 310, name: oil, class: material}]\n"


def recipes(body, items=""):
    return build_bytes(f"kind: recipes\n{items}recipes:\n{body}")


class RecipeTable(unittest.TestCase):
    def test_the_layout(self):
        data = recipes("  - {no: 7, result: 244, materials: [311, 310], walk: 10, hints: [2, 2, 1],"
                       " hint_texts: [0, 0, 8]}\n  - {no: 9, materials: [312, 310, 1], hints: [1, 2, 1, 2],"
                       " hint_texts: [7, 0, 8, 0]}\n")
        self.assertEqual(len(data), 36 + 2 * 40)
        self.assertEqual(struct.unpack_from("<i", data, 32), (2,))
        self.assertEqual(struct.unpack_from("<h3hii8x4h4h", data, 36), (244, 311, 310, 0, 10, 7, 2, 2, 1, 0, 0, 0, 8, 0))
        self.assertEqual(struct.unpack_from("<h3hii8x4h4h", data, 76), (0, 312, 310, 1, 0, 9, 1, 2, 1, 2, 7, 0, 8, 0))

    def test_records_keep_their_order_and_a_repeated_number_says_so(self):
        data = recipes("  - {no: 6, materials: [261, 262]}\n  - {no: 7, result: 244, materials: [311, 310]}\n"
                       "  - {no: 8, result: 189, materials: [312, 312]}\n"
                       "  - {no: 9, result: 4, materials: [312, 310, 1]}\n"
                       "  - {no: 7, result: 268, materials: [261, 261], repeats: true}\n")
        self.assertEqual(struct.unpack_from("<i", data, 32), (5,))
        rows = [struct.unpack_from("<h3hi", data, 36 + 40 * i)[:4] + struct.unpack_from("<i", data, 48 + 40 * i)
                for i in range(5)]
        self.assertEqual(rows, [(0, 261, 262, 0, 6), (244, 311, 310, 0, 7), (189, 312, 312, 0, 8),
                                (4, 312, 310, 1, 9), (268, 261, 261, 0, 7)])
        with self.assertRaises(ContentError) as caught:
            recipes("  - {no: 6, result: 4, materials: [1, 310], repeats: true}\n")
        self.assertIn(":3: recipe 6 repeats none before it", str(caught.exception))

    def test_mistakes_are_reported_at_their_line(self):
        cases = [
            ("  - {no: 7, result: 4, materials: [1, 310]}\n  - {no: 7, result: 5, materials: [1, 1]}\n", "",
             ":4: a second recipe 7, after line 3"),
            ("  - {no: 0, result: 4, materials: [1, 310]}\n", "", "0 is outside 1"),
            ("  - {no: 1, result: 4, materials: [310]}\n", "", "at least 2"),
            ("  - {no: 1, result: 4, materials: [1, 2, 3, 4]}\n", "", "at most 3"),
            ("  - {no: 1, result: 4, materials: [1, 0]}\n", "", "0 is outside 1"),
            ("  - {no: 1, result: 999, materials: [1, 310]}\n", "", "999"),
            ("  - {no: 1, result: 4, materials: [1, 310], walk: -1}\n", "", "-1"),
            ("  - {no: 1, result: 4, materials: [1, 310], hints: [2, 2]}\n", "", "one hint level"),
            ("  - {no: 1, result: 4, materials: [1, 310], hints: [3, 0, 0]}\n", "", "3 is outside 0..2"),
            ("  - {no: 1, result: 4, materials: [1, 310], hints: [1, 0, 0]}\n", "", "needs one"),
            ("  - {no: 1, result: 1, materials: [1, 311]}\n", ITEMS, "item 311 is not in the item table"),
            ("  - {no: 1, result: 4, materials: [1, 310], colour: red}\n", "", "unknown key 'colour'"),
        ]
        for body, items, message in cases:
            with self.subTest(body=body), self.assertRaises(ContentError) as caught:
                recipes(body, items)
            self.assertIn(message, str(caught.exception))
            self.assertRegex(str(caught.exception), r":\d+: ")

    def test_the_table_holds_what_the_save_record_can(self):
        body = "".join(f"  - {{no: {no}, result: 4, materials: [1, 310]}}\n" for no in range(1, 386))
        with self.assertRaises(ContentError) as caught:
            recipes(body)
        self.assertIn("at most 384", str(caught.exception))


def _sample(path):
    file = PROJECT / "content/sample" / path
    return parse(file.read_text(), str(file))[0].plain()


class SampleTrade(unittest.TestCase):
    """The sample's pot must not turn goods bought in a shop into a thing that a shop pays more for."""

    def test_no_mix_of_bought_things_sells_for_more_than_they_cost(self):
        items = {item["number"]: item for item in _sample("_party/items.yaml")["$vars"]["items"]}
        cheapest = {}
        for document in _sample("bin_ext/shops.yaml")["$do"]:
            for shop in document.get("records", []) if document["kind"] == "shop_list" else []:
                for number in shop["goods"]:
                    cost = items[number]["price"] * shop["bargain"] // 100
                    cheapest[number] = min(cost, cheapest.get(number, cost))
        recipes = next(d for d in _sample("bin_ext/recipes.yaml")["$do"] if d["kind"] == "recipes")["recipes"]
        for recipe in recipes:
            if not all(number in cheapest for number in recipe["materials"]):
                continue  # a material that no shop sells bounds how often it can be made
            result = items[recipe["result"]]
            paid = result.get("sell", result.get("price", 0) // 2)
            with self.subTest(recipe=recipe["no"], result=result["name"]):
                self.assertLessEqual(paid, sum(cheapest[number] for number in recipe["materials"]))


if __name__ == "__main__":
    unittest.main()
