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
PROGRAMS = {"Xvfb": "xvfb", "xdotool": "xdotool", "import": "imagemagick"}

# The quit question's box on the screens' layout of 640 x 960, which the game fits into its window as it fits the
# screens: the box, a row inside it between the question and the buttons, a column between the two buttons, the
# buttons' middles, and the height of the title's letters and of the buttons' words.
LAYOUT = (640, 960)
BOX = (33, 330, 574, 300)
ROW, COLUMN = 518, 320
YES, NO = (190, 565), (450, 565)
TITLE_ROWS, BUTTON_ROWS = (355, 431), (530, 600)
TITLE_LETTERS, BUTTON_LETTERS = 44, 28
# The title and the question keep at least this far from the gold of the frame on either side, as the words of the
# screens' windows keep clear of theirs.
WORDS_ROWS, WORDS_INSET = (355, 505), 22


def setUpModule():
    missing = [f"{program} (Debian's {package})" for program, package in PROGRAMS.items() if not shutil.which(program)]
    if missing:
        raise RuntimeError("the window tests need what packages.txt brings; missing: " + ", ".join(missing))


class Fit:
    """The layout fitted into a window of a size, as the game fits its screens: window pixels from the top left."""

    def __init__(self, width, height):
        self.scale = min(width / LAYOUT[0], height / LAYOUT[1])
        self.left = (width - LAYOUT[0] * self.scale) / 2
        self.top = (height - LAYOUT[1] * self.scale) / 2

    def x(self, x):
        return round(self.left + x * self.scale)

    def y(self, y):
        return round(self.top + y * self.scale)


class Picture:
    """What a window shows, pixel by pixel."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def pixel(self, x, y):
        at = 3 * (y * self.width + x)
        return tuple(self.rgb[at:at + 3])

    def gold(self, x, y):
        """The screens' windows and buttons are framed in gold."""
        r, g, b = self.pixel(x, y)
        return r > 120 and r > b + 40 and g > b + 20

    def letters(self, rows, columns):
        """The first and last row that holds a letter's white, or None."""
        found = [y for y in range(*rows) if any(min(self.pixel(x, y)) > 200 for x in range(*columns))]
        return (found[0], found[-1]) if found else None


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

    def display(self, size):
        """A virtual display of that size, with no window manager and only the server's built-in fonts, and how to
        reach it."""
        command = ["Xvfb", "-displayfd", "1", "-screen", "0", f"{size}x24", "-fp", "built-ins"]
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
        """Fails at once where the game has ended while it should run."""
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

    def picture(self, environment, window):
        geometry = dict(line.split("=") for line in self.xdotool(environment, "getwindowgeometry", "--shell", window)
                        .splitlines())
        width, height = int(geometry["WIDTH"]), int(geometry["HEIGHT"])
        command = ["import", "-window", window, "-depth", "8", "rgb:-"]
        rgb = subprocess.run(command, env=environment, capture_output=True, timeout=60).stdout
        return Picture(width, height, rgb) if len(rgb) == 3 * width * height else None

    def box(self, environment, window):
        """The quit box's frame in the window (x, y, width, height), where the window shows it, and the picture."""
        picture = self.picture(environment, window)
        if not picture:
            return None, None
        fit = Fit(picture.width, picture.height)
        row, column = fit.y(ROW), fit.x(COLUMN)
        across = [x for x in range(picture.width) if picture.gold(x, row)]
        down = [y for y in range(picture.height) if picture.gold(column, y)]
        if not across or not down:
            return None, picture
        return (across[0], down[0], across[-1] - across[0] + 1, down[-1] - down[0] + 1), picture

    def ask(self, game, environment, window):
        """Presses the back key until the quit box is shown, and gives its frame and the picture."""
        for _ in range(20):
            self.xdotool(environment, "key", "--window", window, "Escape")
            found = []
            if self.within(game, 3, lambda: found.append(self.box(environment, window)) or found[-1][0]):
                return found[-1]
        self.fail("the quit box was not shown")

    def click(self, environment, window, x, y):
        self.xdotool(environment, "mousemove", "--window", window, x, y, "click", 1)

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

    def check_box_place(self, frame, width, height):
        """The box stands in the window's middle at the size of the screens' layout fitted into it. The gold of its
        frame lies a little inside its edges."""
        fit = Fit(width, height)
        x, y, box_width, box_height = frame
        self.assertAlmostEqual(x + box_width / 2, width / 2, delta=2)
        self.assertAlmostEqual(y + box_height / 2, height / 2, delta=2)
        self.assertAlmostEqual(box_width, BOX[2] * fit.scale, delta=6)
        self.assertAlmostEqual(box_height, BOX[3] * fit.scale, delta=6)

    def check_letters(self, picture, frame, rows, columns, layout_height, what):
        fit = Fit(picture.width, picture.height)
        found = picture.letters((fit.y(rows[0]), fit.y(rows[1])), columns)
        self.assertIsNotNone(found, f"{what} shows no letters")
        height = found[1] - found[0] + 1
        expected = layout_height * fit.scale
        self.assertAlmostEqual(height, expected, delta=2 + expected / 20, msg=f"{what}'s letters, {found}")

    def check_words_inset(self, picture, frame):
        fit = Fit(picture.width, picture.height)
        x, _, box_width, _ = frame
        rows = range(fit.y(WORDS_ROWS[0]), fit.y(WORDS_ROWS[1]))
        columns = [c for c in range(x, x + box_width) if any(min(picture.pixel(c, y)) > 200 for y in rows)]
        self.assertTrue(columns, "the title and the question show no letters")
        inset = WORDS_INSET * fit.scale
        self.assertGreaterEqual(columns[0] - x, inset, "the words' left against the frame")
        self.assertGreaterEqual(x + box_width - 1 - columns[-1], inset, "the words' right against the frame")

    def test_the_quit_box_stands_at_the_screens_scale_in_their_look_and_answers_yes_and_no(self):
        # The three shapes at once, each game on a display of its own, which it fills.
        games = {}
        for size in ("640x960", "720x1280", "1280x720"):
            environment = self.display(size)
            saves = Path(self.enterContext(tempfile.TemporaryDirectory()))
            game = self.game(environment, "--size", size, "--data", BUILD / "data", "--save-dir", saves)
            games[size] = environment, game
        for size, (environment, game) in games.items():
            with self.subTest(size):
                width, height = map(int, size.split("x"))
                fit = Fit(width, height)
                window = self.game_window(environment, game)
                self.assertTrue(self.within(game, 60, lambda: self.shows_picture(environment, window, width // 2, 0,
                                                                                    height)))
                frame, picture = self.ask(game, environment, window)
                self.check_box_place(frame, width, height)
                # In the screens' letters at their scale: the title's, and the buttons' words, each in its half.
                x, _, box_width, _ = frame
                self.check_letters(picture, frame, TITLE_ROWS, (x + 4, x + box_width - 4), TITLE_LETTERS, "the title")
                self.check_words_inset(picture, frame)
                for name, (middle, _) in (("Yes", YES), ("No", NO)):
                    half = round(BOX[2] / 4 * fit.scale)
                    self.check_letters(picture, frame, BUTTON_ROWS, (fit.x(middle) - half, fit.x(middle) + half),
                                       BUTTON_LETTERS, name)

                # No puts the box away and the game goes on; the back key asks again, and Yes ends the game.
                self.click(environment, window, fit.x(NO[0]), fit.y(NO[1]))
                self.assertTrue(self.within(game, 10, lambda: self.box(environment, window)[0] is None))
                time.sleep(1)
                self.check(game)
                self.ask(game, environment, window)
                self.click(environment, window, fit.x(YES[0]), fit.y(YES[1]))
                self.assertTrue(self.within(game, 30, lambda: game.poll() is not None, running=False))
                self.assertEqual(game.poll(), 0)

    def test_a_click_beside_the_quit_box_is_never_acted_on_and_the_box_follows_the_window(self):
        # On a landscape display the window is 480 x 720 in its middle. The quitting button lies above the box, in
        # the shade around it.
        folder = self.quit_button_data()
        environment = self.display("1280x720")
        game = self.game(environment, "--data", folder / "data", "--save-dir", folder / "saves")
        window = self.game_window(environment, game)
        frame, _ = self.ask(game, environment, window)
        self.check_box_place(frame, 480, 720)
        for _ in range(3):
            self.click(environment, window, 120, 180)
            time.sleep(0.3)
        time.sleep(1)
        self.assertIsNone(game.poll(), "a click beside the box was acted on while it was open")

        # A window made wider takes the screen's shape with it, and the box stands in its new middle.
        self.xdotool(environment, "windowsize", "--sync", window, 720, 720)
        found = []
        self.assertTrue(self.within(game, 30, lambda: found.append(self.box(environment, window)[0]) or
                                    (found[-1] and abs(found[-1][0] + found[-1][2] / 2 - 360) <= 2)))
        self.check_box_place(found[-1], 720, 720)

        # The back key puts it away; a click made while it was open must not be carried out now.
        self.xdotool(environment, "key", "--window", window, "Escape")
        self.assertTrue(self.within(game, 10, lambda: self.box(environment, window)[0] is None))
        time.sleep(2)
        self.assertIsNone(game.poll(), "a click made while the box was open was acted on after it")

        # The button itself still answers, where the wider window now shows it.
        def clicked():
            self.click(environment, window, 120 + 120, 180)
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
