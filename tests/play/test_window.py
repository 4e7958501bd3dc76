"""kx in a real window, on a virtual display."""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path(os.environ["KX_BUILD"])

# The outside programs that the tests start, and the Debian packages that bring them.
PROGRAMS = {"Xvfb": "xvfb", "xdotool": "xdotool", "xwininfo": "x11-utils", "import": "imagemagick"}
# The X server's core fonts, without which the platform's question box cannot be shown.
CORE_FONTS = Path("/usr/share/fonts/X11/misc")


def setUpModule():
    missing = [f"{program} (Debian's {package})" for program, package in PROGRAMS.items() if not shutil.which(program)]
    if not (CORE_FONTS / "fonts.dir").is_file():
        missing.append(f"the X server's core fonts in {CORE_FONTS} (Debian's xfonts-base)")
    if missing:
        raise RuntimeError("the window tests need what packages.txt brings; missing: " + ", ".join(missing))


def end_group(process):
    try:
        os.killpg(process.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


class Game:
    """The game in a window, and what it has said on its standard error so far."""

    def __init__(self, process, said):
        self.process = process
        self.said = said

    def lines(self):
        return self.said.read_text(errors="replace").splitlines()

    def poll(self):
        return self.process.poll()


class WindowTest(unittest.TestCase):
    def start(self, command, **options):
        process = self.enterContext(subprocess.Popen(command, text=True, **options))
        # Killed, since a game whose quit box is open waits for its answer before it ends.
        self.addCleanup(process.kill)
        return process

    def display(self, size, fonts=None):
        """A virtual display of that size, with no window manager, and how to reach it; `fonts` is its font path."""
        command = ["Xvfb", "-displayfd", "1", "-screen", "0", f"{size}x24", *(["-fp", fonts] if fonts else [])]
        display = self.start(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        number = display.stdout.readline().strip()
        if not number:
            self.fail(f"Xvfb did not start: {display.communicate(timeout=10)[1].strip()}")
        return os.environ | {"DISPLAY": f":{number}", "SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy"}

    def game(self, environment, *options):
        said = Path(self.enterContext(tempfile.TemporaryDirectory())) / "stderr"
        with said.open("w") as stderr:
            # In a group of its own, so that a box shown by a process of its own ends with it.
            process = self.start([BUILD / "kx", *options], env=environment, stderr=stderr, start_new_session=True)
        self.addCleanup(lambda: sys.stderr.write(said.read_text(errors="replace")))
        self.addCleanup(end_group, process)
        return Game(process, said)

    def check(self, game, running=True):
        """Fails at once where the game cannot go on as the test needs: its box cannot be shown, or it has ended."""
        for line in game.lines():
            if "it cannot be shown" in line:
                self.fail(f"the game cannot show the platform's box: {line.strip()}")
        if running and game.poll() is not None:
            self.fail(f"the game ended with {game.poll()}: {' / '.join(game.lines()[-5:])}")

    def within(self, game, seconds, condition, running=True):
        """Whether the condition holds within that many seconds, looking at the game meanwhile."""
        deadline = time.monotonic() + seconds
        while not condition():
            self.check(game, running)
            if time.monotonic() > deadline:
                return False
            time.sleep(0.3)
        return True

    def xdotool(self, environment, *arguments):
        command = ["xdotool", *map(str, arguments)]
        return subprocess.run(command, env=environment, capture_output=True, text=True, timeout=30).stdout.strip()

    def game_window(self, environment, game):
        """The game's window, once it is shown."""
        found = []

        def shown():
            found[:] = self.xdotool(environment, "search", "--onlyvisible", "--name", "^KX$").split()
            return found

        self.assertTrue(self.within(game, 60, shown), "the game's window was not shown")
        return found[0]

    def box(self, environment):
        """The quit box's window and its place on the display (x, y, width, height), once it is shown."""
        tree = subprocess.run(["xwininfo", "-root", "-tree"], env=environment, capture_output=True, text=True).stdout
        for line in tree.splitlines():
            if '"Exit Confirmation"' in line:
                box = line.split()[0]
                facts = subprocess.run(["xwininfo", "-id", box], env=environment, capture_output=True, text=True).stdout
                fields = dict(line.strip().split(": ", 1) for line in facts.splitlines() if ": " in line)
                if fields.get("Map State") != "IsViewable":
                    return None
                names = ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")
                return box, tuple(int(fields[name]) for name in names)
        return None

    def quit_button_data(self):
        """A folder with the game's data whose boot scene idles with a button in its upper left quarter that quits."""
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for source in (BUILD / "data", BUILD / "test-data/desktop_click"):
            shutil.copytree(source, folder / "data", dirs_exist_ok=True)
        return folder

    def test_a_mouse_click_reaches_a_button_in_a_resized_window(self):
        folder = self.quit_button_data()
        environment = self.display("1280x1200")
        game = self.game(environment, "--data", folder / "data", "--save-dir", folder / "saves")
        window = self.game_window(environment, game)
        # The picture is now half its size, between borders of 240 pixels.
        self.xdotool(environment, "windowsize", "--sync", window, 800, 480)

        def clicked():
            self.xdotool(environment, "mousemove", "--window", window, 240 + 80, 120, "click", 1)
            return game.poll() is not None

        self.assertTrue(self.within(game, 60, clicked, running=False))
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
        game = self.game(environment, "--data", BUILD / "data", "--save-dir", folder)
        window = self.game_window(environment, game)
        self.assertTrue(self.within(game, 60, lambda: self.shows_picture(environment, window, 320, 0, 300)))
        self.xdotool(environment, "key", "--window", window, "Escape")
        self.assertTrue(self.within(game, 30, lambda: self.box(environment)))
        # Wider, the screen takes the window's shape, and the game's column of 640 x 960 stands in its middle: the
        # part that the window gained, right of its old width, is drawn too, above the box.
        self.xdotool(environment, "windowsize", "--sync", window, 1000, 960)
        drawn = self.within(game, 30, lambda: self.shows_picture(environment, window, 700, 0, 300))
        self.xdotool(environment, "key", "--window", self.box(environment)[0], "Escape")
        self.assertTrue(self.within(game, 30, lambda: self.box(environment) is None))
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
                self.check_quit_box(self.display(size), size, window_place, button, arrange)

    def test_the_quit_box_stands_over_the_window_with_other_fonts(self):
        # The box is as large as the server's fonts make it: here a taller face than the one the machine has.
        fonts = Path(self.enterContext(tempfile.TemporaryDirectory()))
        face = "12x24.pcf.gz"
        shutil.copy(CORE_FONTS / face, fonts / face)
        (fonts / "fonts.dir").write_text(f"1\n{face} -misc-fixed-medium-r-normal--24-120-100-100-c-120-iso10646-1\n")
        environment = self.display("1280x720", f"{fonts},built-ins")
        self.check_quit_box(environment, "1280x720", (400, 0, 480, 720), (120, 180), ())

    def test_the_quit_box_opens_and_closes_under_a_window_manager(self):
        environment = self.display("1280x720")
        keeper = self.start([sys.executable, Path(__file__).with_name("window_keeper.py")], env=environment,
                            stdout=subprocess.PIPE)
        self.assertEqual(keeper.stdout.readline().strip(), "ready")
        # The manager shows the box where the box asks to stand, whose height only the fonts of one machine give.
        self.check_quit_box(environment, "1280x720", (400, 0, 480, 720), (120, 180), (), managed=True)

    def check_quit_box(self, environment, size, window_place, button, arrange, managed=False):
        folder = self.quit_button_data()
        game = self.game(environment, "--data", folder / "data", "--save-dir", folder / "saves")
        window = self.game_window(environment, game)
        for command, *arguments in arrange:
            self.xdotool(environment, command, *arguments[:-2], window, *arguments[-2:])
            time.sleep(1)

        def click_button():
            self.xdotool(environment, "mousemove", "--window", window, *button, "click", 1)

        def asked():
            self.xdotool(environment, "key", "--window", window, "Escape")
            return self.box(environment)

        # The box is shown at its place and nowhere else first: the first place seen is the one that must hold.
        self.assertTrue(self.within(game, 30, asked), "the quit box was not shown")
        box_window, (x, y, width, height) = self.box(environment)
        left, top, window_width, window_height = window_place
        self.assertAlmostEqual(x + width / 2, left + window_width / 2, delta=1)
        if not managed:
            self.assertAlmostEqual(y + height / 2, top + window_height / 2, delta=1)
        display_width, display_height = map(int, size.split("x"))
        self.assertTrue(0 <= x and x + width <= display_width and 0 <= y and y + height <= display_height)

        for _ in range(3):
            click_button()
            time.sleep(0.3)
        time.sleep(1)
        self.assertIsNone(game.poll(), "a click under the box was acted on while it was open")
        # No closes the box; a click made while it was open must not be carried out now.
        self.xdotool(environment, "key", "--window", box_window, "Escape")
        self.assertTrue(self.within(game, 30, lambda: self.box(environment) is None))
        time.sleep(2)
        self.assertIsNone(game.poll(), "a click made while the box was open was acted on after its No")

        # The button itself still answers.
        def clicked():
            click_button()
            return game.poll() is not None

        self.assertTrue(self.within(game, 30, clicked, running=False))
        self.assertEqual(game.poll(), 0)

    def test_full_screen_fills_a_display_that_has_no_window_manager(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        environment = self.display("1000x900")
        game = self.game(environment, "--fullscreen", "--data", BUILD / "data", "--save-dir", folder)
        window = self.game_window(environment, game)
        geometry = self.xdotool(environment, "getwindowgeometry", "--shell", window)
        self.assertIn("WIDTH=1000\nHEIGHT=900", geometry)
