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
        # Killed, since a game whose quit box is open waits for its answer before it ends.
        self.addCleanup(process.kill)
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

    def quit_button_data(self):
        """A folder with the game's data whose boot scene idles with a button in its upper left quarter that quits."""
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for source in (BUILD / "data", BUILD / "test-data/desktop_click"):
            copytree(source, folder / "data", dirs_exist_ok=True)
        return folder

    def test_a_mouse_click_reaches_a_button_in_a_resized_window(self):
        folder = self.quit_button_data()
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

    def test_the_quit_box_stands_over_the_window_and_a_click_on_the_game_meanwhile_is_never_acted_on(self):
        # On a landscape display the window is 480 x 720 in its middle; on a tall one it fills it. Either way the box
        # over the window's middle leaves the button uncovered. On a large display the window is first moved by
        # another program, which no window manager reports, and then resized: the box still stands over its new place.
        moved_and_resized = (("windowmove", "--sync", 0, 0), ("windowsize", "--sync", 720, 1280),
                             ("windowsize", "--sync", 1280, 720), ("windowsize", "--sync", 640, 960))
        for size, window_place, button, arrange in (("1280x720", (400, 0, 480, 720), (120, 180), ()),
                                                    ("640x960", (0, 0, 640, 960), (160, 240), ()),
                                                    ("1400x1400", (0, 0, 640, 960), (160, 240), moved_and_resized)):
            with self.subTest(size):
                self.check_quit_box(size, window_place, button, arrange)

    def check_quit_box(self, size, window_place, button, arrange):
        folder = self.quit_button_data()
        environment = self.display(size)
        game = self.start([BUILD / "kx", "--data", folder / "data", "--save-dir", folder / "saves"], env=environment)
        window = self.xdotool(environment, "search", "--sync", "--onlyvisible", "--name", "^KX$")
        for command, *arguments in arrange:
            self.xdotool(environment, command, *arguments[:-2], window, *arguments[-2:])
            time.sleep(1)

        def box():
            """The box's place on the display, when it is open."""
            tree = subprocess.run(["xwininfo", "-root", "-tree"], env=environment, capture_output=True, text=True)
            for line in tree.stdout.splitlines():
                if '"Exit Confirmation"' in line:
                    width, height, x, y = map(int, line.split()[-2].replace("+", "x").split("x"))
                    return line.split()[0], (x, y, width, height)
            return None

        def click_button():
            self.xdotool(environment, "mousemove", "--window", window, *button, "click", 1)

        deadline = time.monotonic() + 120
        while box() is None and time.monotonic() < deadline:
            self.xdotool(environment, "key", "--window", window, "Escape")
            time.sleep(0.5)
        self.assertIsNotNone(box())
        box_window, (x, y, width, height) = box()
        left, top, window_width, window_height = window_place
        self.assertAlmostEqual(x + width / 2, left + window_width / 2, delta=4)
        self.assertAlmostEqual(y + height / 2, top + window_height / 2, delta=4)
        display_width, display_height = map(int, size.split("x"))
        self.assertTrue(0 <= x and x + width <= display_width and 0 <= y and y + height <= display_height)

        for _ in range(3):
            click_button()
            time.sleep(0.3)
        time.sleep(1)
        self.assertIsNone(game.poll(), "a click under the box was acted on while it was open")
        # No closes the box; a click made while it was open must not be carried out now.
        self.xdotool(environment, "key", "--window", box_window, "Escape")
        deadline = time.monotonic() + 30
        while box() is not None and time.monotonic() < deadline:
            time.sleep(0.3)
        self.assertIsNone(box())
        time.sleep(2)
        self.assertIsNone(game.poll(), "a click made while the box was open was acted on after its No")
        # The button itself still answers.
        deadline = time.monotonic() + 30
        while game.poll() is None and time.monotonic() < deadline:
            click_button()
            time.sleep(0.3)
        self.assertEqual(game.poll(), 0)

    def test_full_screen_fills_a_display_that_has_no_window_manager(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        environment = self.display("1000x900")
        self.start([BUILD / "kx", "--fullscreen", "--data", BUILD / "data", "--save-dir", folder], env=environment)
        window = self.xdotool(environment, "search", "--sync", "--onlyvisible", "--name", "^KX$")
        geometry = self.xdotool(environment, "getwindowgeometry", "--shell", window)
        self.assertIn("WIDTH=1000\nHEIGHT=900", geometry)
