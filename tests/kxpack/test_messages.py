import unittest

from kxpack.node import ContentError
from kxpack.testing import build_bytes


class MessagesTest(unittest.TestCase):
    def test_a_table_is_sorted_and_strides_count_bytes(self):
        data = build_bytes("{kind: messages, texts: {8: a, 7: é}}")
        self.assertEqual(data, bytes([2, 0, 12, 0, 7, 0, 3, 0, 8, 0, 2, 0]) + "é\0a\0".encode())

    def test_a_number_given_by_two_files_names_both(self):
        with self.assertRaisesRegex(ContentError, r"base.yaml:\d+: number 60400 is already given at test.yaml:1"):
            build_bytes("{kind: messages, texts: {60400: a}, from: content/system/_text/common/*.yaml}")

    def test_event_texts_end_without_a_line_feed(self):
        self.assertEqual(build_bytes("{kind: message_file, texts: {1: a, 2: b}}"), b"@1\na//\n@2\nb//\n")

    def test_what_the_game_would_misread_is_refused(self):
        for source in (
            "{kind: messages, texts: {65536: a}}",
            "{kind: message_file, texts: {1: a@b}}",
            '{kind: id_messages, texts: {1: "a\\n@2"}}',
            "{kind: indexed_texts, texts: {999: a}}",
            "{kind: words, words: {Monsters: {5: a}}}",
            "{kind: words, words: {Items: {1: {one: a, articles: unknown}}}}",
        ):
            with self.subTest(source), self.assertRaises(ContentError):
                build_bytes(source)
