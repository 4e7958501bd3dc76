import json
import unittest

from kxpack.node import ContentError
from kxpack.testing import build_bytes


def services(body):
    return json.loads(build_bytes(f"kind: services\n{body}"))


class Services(unittest.TestCase):
    def test_the_settings_as_the_game_reads_them(self):
        settings = services("cloud: {address: 'http://127.0.0.1:4100', client_id: abc, request_seconds: 1.5}\n"
                            "pages: {store: web/hollowbell.html}\nportal: {scheme: 'hollowbell://'}")
        self.assertEqual(settings["cloud"], {"address": "http://127.0.0.1:4100", "client_id": "abc",
                                             "request_seconds": 1.5})
        self.assertEqual(settings["pages"], {"store": "web/hollowbell.html"})
        self.assertEqual(settings["campaign"], {"host": ""})
        self.assertEqual(services("cloud: {}")["cloud"]["address"], "", "no drive: sign-in fails and nothing changes")

    def test_mistakes_are_reported_at_their_line(self):
        cases = [
            ("cloud:\n  address: ftp://drive", ":3: expected an empty text or one that starts with http:// or https://"),
            ("cloud:\n  stall_seconds: 0", ":3: 0 is outside 0.001..600"),
            ("cloud:\n  request_seconds: 3600", "3600 is outside"),
            ("cloud:\n  proxy: x", ":3: unknown key 'proxy'"),
            ("pages:\n  attention: ../../etc/page.html", ":3: expected a page shipped with the game"),
            ("pages:\n  privacy: http://example.invalid/us/privacy", "https address"),
            ("portal:\n  scheme: hollowbell", ":3: expected a scheme name followed by ://"),
            ("campaign:\n  host: http://campaign", ":3: expected an empty text or one that starts with https://"),
        ]
        for body, message in cases:
            with self.subTest(body=body), self.assertRaises(ContentError) as raised:
                services(body)
            self.assertIn(message, str(raised.exception))


if __name__ == "__main__":
    unittest.main()
