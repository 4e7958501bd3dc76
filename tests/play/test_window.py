"""kx in a real window, on a virtual display."""

import os
import subprocess
import tempfile
import time
import unittest
from pathlib import Path
from shutil import copytree

BUILD = Path(os.environ["KX_BUILD"])


class WindowTest(unittest.TestCase):
    def start(self, command, **options):
        process = self.enterContext(subprocess.Popen(command, text=True, **options))
        self.addCleanup(process.terminate)
        return process

    def test_a_mouse_click_reaches_a_button_in_a_resized_window(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for source in (BUILD / "data", BUILD / "test-data/desktop_click"):
            copytree(source, folder / "data", dirs_exist_ok=True)
        display = self.start(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1200x24"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        environment = os.environ | {
            "DISPLAY": f":{display.stdout.readline().strip()}",
            "SDL_VIDEODRIVER": "x11",
            "SDL_AUDIODRIVER": "dummy",
        }
        game = self.start([BUILD / "kx", "--data", folder / "data", "--save-dir", folder / "saves"], env=environment)

        def xdotool(*arguments):
            command = ["xdotool", *map(str, arguments)]
            return subprocess.run(command, env=environment, capture_output=True, text=True, timeout=120).stdout.strip()

        window = xdotool("search", "--sync", "--onlyvisible", "--name", "^KX$")
        # The picture is now half its size, between borders of 240 pixels.
        xdotool("windowsize", "--sync", window, 800, 480)
        deadline = time.monotonic() + 120
        while game.poll() is None and time.monotonic() < deadline:
            xdotool("mousemove", "--window", window, 240 + 80, 120, "click", 1)
            time.sleep(0.3)
        self.assertEqual(game.poll(), 0)
