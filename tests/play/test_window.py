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

    def shows_picture(self, environment, window, x, y, height):
        """Whether the window shows anything but black in that column, from y down for that height."""
        crop = f"1x{height}+{x}+{y}"
        command = ["import", "-window", window, "-crop", crop, "-depth", "8", "txt:-"]
        pixels = subprocess.run(command, env=environment, capture_output=True, text=True, timeout=60).stdout
        return any(line.split()[2] != "#000000" for line in pixels.splitlines()[1:] if len(line.split()) > 2)

    def test_a_window_resized_under_the_quit_box_is_drawn_again_at_its_new_size(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        environment = self.display("1600x1200")
        self.start([BUILD / "kx", "--data", BUILD / "data", "--save-dir", folder], env=environment)
        window = self.xdotool(environment, "search", "--sync", "--onlyvisible", "--name", "^KX$")

        def within(seconds, condition):
            deadline = time.monotonic() + seconds
            while not condition():
                if time.monotonic() > deadline:
                    return False
                time.sleep(0.5)
            return True

        self.assertTrue(within(120, lambda: self.shows_picture(environment, window, 320, 0, 300)))
        self.xdotool(environment, "key", "--window", window, "Escape")

        def box():
            tree = subprocess.run(["xwininfo", "-root", "-tree"], env=environment, capture_output=True, text=True)
            found = [line.split()[0] for line in tree.stdout.splitlines() if '"Exit Confirmation"' in line]
            return found[0] if found else None

        self.assertTrue(within(30, box))
        # Wider, the screen takes the window's shape, and the game's column of 640 x 960 stands in its middle: the
        # part that the window gained, right of its old width, is drawn too, above the box.
        self.xdotool(environment, "windowsize", "--sync", window, 1000, 960)
        drawn = within(30, lambda: self.shows_picture(environment, window, 700, 0, 300))
        self.xdotool(environment, "key", "--window", box(), "Escape")
        self.assertTrue(within(30, lambda: box() is None))
        self.assertTrue(drawn)

    def test_full_screen_fills_a_display_that_has_no_window_manager(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        environment = self.display("1000x900")
        self.start([BUILD / "kx", "--fullscreen", "--data", BUILD / "data", "--save-dir", folder], env=environment)
        window = self.xdotool(environment, "search", "--sync", "--onlyvisible", "--name", "^KX$")
        geometry = self.xdotool(environment, "getwindowgeometry", "--shell", window)
        self.assertIn("WIDTH=1000\nHEIGHT=900", geometry)
