"""kx and kxplay as a user runs them. KX_BUILD names the build's folder."""

import json
import os
import subprocess
import tempfile
import unittest
from pathlib import Path

BUILD = Path(os.environ["KX_BUILD"])


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.environment = {
            name: value for name, value in os.environ.items() if "DISPLAY" not in name and "SDL" not in name
        } | {"XDG_DATA_HOME": str(self.folder)}

    def run_program(self, name, *arguments):
        command = [BUILD / name, *arguments]
        return subprocess.run(command, cwd=self.folder, env=self.environment, capture_output=True, text=True, timeout=120)

    def play(self, script, *options):
        (self.folder / "run.play").write_text(script)
        return self.run_program("kxplay", *options, "run.play")

    def test_a_script_gives_the_same_state_twice(self):
        def state_hash(seed):
            result = self.play("repeat 2\n  monkey 50  # twice\nend\n", "--seed", seed, "--report", "report.json")
            self.assertEqual(result.returncode, 0, result.stderr)
            return json.loads((self.folder / "report.json").read_text())["state_hash"]

        first = state_hash("7")
        self.assertEqual(state_hash("7"), first)
        self.assertNotEqual(state_hash("8"), first)

    def test_the_random_player_counts_its_frames_and_stops_once_its_condition_no_longer_holds(self):
        def frames(script):
            result = self.play(script, "--report", "report.json")
            self.assertEqual(result.returncode, 0, result.stderr)
            return json.loads((self.folder / "report.json").read_text())["frames"]

        self.assertEqual(frames("monkey 40 while quit == 1\nexpect monkey_frames == 0"), 0)
        self.assertGreaterEqual(frames("monkey 40 while quit == 0\nmonkey 30\nexpect monkey_frames >= 70"), 70)
        # The count goes on during a step, so a step can stop itself by it, after the tap or drag under way.
        self.assertLess(frames("monkey 600 while monkey_frames < 100\nexpect monkey_frames >= 100"), 150)

    def test_kxplay_tells_a_failed_step_from_a_bad_script(self):
        cases = [
            ("wait 1\nexpect quit == 1", 1, r'run.play:2: expected quit == "1", but it is "0"\nat frame 1:.* scene='),
            ('until dialog == "Never shown" 3', 1, "at frame 3"),
            ("wait 1\njump", 2, "run.play:2: unknown step 'jump'"),
            ("wait 1\nexpect glod == 0", 2, "run.play:2: unknown key 'glod'"),
            ("until gold = 0", 2, "run.play:1: unknown comparison '='"),
            ("repeat 2\nwait 1", 2, "repeat without end"),
            ("include run.play", 2, "nested too deeply"),
            ("if quit == 0\nwait 1", 2, "if without end"),
            ("monkey 5 until quit == 1", 2, "run.play:1: monkey FRAMES takes only a while KEY OP VALUE after it"),
            ("while quit == 0 3\nwait 1\nend", 1, r'run.play:1: quit == "0" still holds after 3 passes'),
            # A block runs only while its condition holds, and a step that fails in it names its own line.
            ("if quit == 1\nexpect quit == 1\nend\nwhile quit == 1\nend\nif quit == 0\nexpect gold < 0\nend", 1,
             r'run.play:7: expected gold < "0"'),
            # A remembered value stands in for a value by its name.
            ("remember q quit\nwait 1\nexpect quit != $q", 1, r'run.play:3: expected quit != "0", but it is "0"'),
            ("wait 1\nexpect quit == $never", 1, "run.play:2: nothing is remembered as never"),
            ("remember q glod", 2, "run.play:1: unknown key 'glod'"),
        ]
        for script, status, message in cases:
            with self.subTest(script):
                result = self.play(script)
                self.assertEqual(result.returncode, status)
                self.assertRegex(result.stderr, message)

    def test_kx_says_in_one_line_why_it_cannot_start(self):
        cases = {
            "--data=nowhere": "no game data in nowhere",
            "--save-dir=/dev/null/saves": "cannot write to the save folder",
            "--size=big": "expected WxH",
            "--lang=en": "no display",
        }
        for option, message in cases.items():
            with self.subTest(option):
                result = self.run_program("kx", option)
                self.assertNotEqual(result.returncode, 0)
                self.assertRegex(result.stderr, rf"\Akx: .*{message}.*\n\Z")
