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

    def display(self, size):
        """A virtual display of that size, with no window manager, and how to reach it."""
        display = self.start(["Xvfb", "-displayfd", "1", "-screen", "0", f"{size}x24"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        return os.environ | {
            "DISPLAY": f":{display.stdout.readline().strip()}",
            "SDL_VIDEODRIVER": "x11",
            "SDL_AUDIODRIVER": "dummy",
        }

    def xdotool(self, environment, *arguments):
        command = ["xdotool", *map(str, arguments)]
        return subprocess.run(command, env=environment, capture_output=True, text=True, timeout=120).stdout.strip()

    def test_a_mouse_click_reaches_a_button_in_a_resized_window(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for source in (BUILD / "data", BUILD / "test-data/desktop_click"):
            copytree(source, folder / "data", dirs_exist_ok=True)
        environment = self.display("1280x1200")
        game = self.start([BUILD / "kx", "--data", folder / "data", "--save-dir", folder / "saves"], env=environment)

        def xdotool(*arguments):
            return self.xdotool(environment, *arguments)

        window = xdotool("search", "--sync", "--onlyvisible", "--name", "^KX$")
        # The picture is now half its size, between borders of 240 pixels.
        xdotool("windowsize", "--sync", window, 800, 480)
        deadline = time.monotonic() + 120
        while game.poll() is None and time.monotonic() < deadline:
            xdotool("mousemove", "--window", window, 240 + 80, 120, "click", 1)
            time.sleep(0.3)
        self.assertEqual(game.poll(), 0)

    def test_full_screen_fills_a_display_that_has_no_window_manager(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        environment = self.display("1000x900")
        self.start([BUILD / "kx", "--fullscreen", "--data", BUILD / "data", "--save-dir", folder], env=environment)
        window = self.xdotool(environment, "search", "--sync", "--onlyvisible", "--name", "^KX$")
        geometry = self.xdotool(environment, "getwindowgeometry", "--shell", window)
        self.assertIn("WIDTH=1000\nHEIGHT=900", geometry)
