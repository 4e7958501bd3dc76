"""An errand on a data folder with one file removed or cut in half.

The errand is a new game, the field menu, a shop and a battle, then the world map, the record of battle, the alchemy
pot, a spin of the slot machine and the ring's bouts, so that the files that each of them reads are read.
The game either goes on or stops with a report that names the file; it never crashes or hangs. The files are a seeded
sample of the data folder, and the seed is printed. The environment chooses another sample, every file, the files of
a list (a file of names, one a line, after "@") or another play of this folder, which reaches other files, and
damages of other kinds than removing and cutting (a file emptied, grown far past any sane size, or with its middle
overwritten by seeded bytes):

    KX_DAMAGE_SEED=7 KX_DAMAGE_FILES=40 python3 -m unittest test_damaged_data
    KX_DAMAGE_FILES=all KX_DAMAGE_JOBS=3 python3 -m unittest test_damaged_data
    KX_DAMAGE_SCRIPT=church.play KX_DAMAGE_FILES=@church.files python3 -m unittest test_damaged_data
    KX_DAMAGE_KINDS="emptied,grown huge,overwritten" KX_DAMAGE_FILES=all python3 -m unittest test_damaged_data

`make damaged-data` builds the game and plays every file so; `PLAY=` and `FILES=` choose the play and the files.
"""

import json
import os
import random
import shutil
import subprocess
import tempfile
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

BUILD = Path(os.environ["KX_BUILD"])
DATA = BUILD / "data"
PLAYS = Path(__file__).resolve().parent
ERRAND = PLAYS / "_errand.play"
# Its first part, which the damages that were once faults are played on.
SHORT_ERRAND = PLAYS / "_battle_menu_shop.play"
SCRIPT = PLAYS / os.environ.get("KX_DAMAGE_SCRIPT", ERRAND.name)

SEED = int(os.environ.get("KX_DAMAGE_SEED", "1"))
FILES = os.environ.get("KX_DAMAGE_FILES", "8")
JOBS = int(os.environ.get("KX_DAMAGE_JOBS", "2"))
# Seconds; the errand takes about half a minute, or several under the sanitizers. A longer play needs more.
TIME_OUT = int(os.environ.get("KX_DAMAGE_TIME_OUT", "300"))
# More of kxplay's options, such as the seed that a play wants its chances to fall by ("--seed=5").
OPTIONS = os.environ.get("KX_DAMAGE_OPTIONS", "").split()

CRASH_SIGNS = ("Sanitizer", "runtime error:")


def link_or_copy(source, target):
    """Links where it can: the data folder is large, and a copy damages only the file that it replaces."""
    try:
        os.link(source, target)
    except OSError:
        shutil.copy2(source, target)


def remove(file):
    file.unlink()


def cut_in_half(file):
    kept = file.read_bytes()[: file.stat().st_size // 2]
    file.unlink()  # the copy shares its bytes with the data folder until now
    file.write_bytes(kept)


def grow(file):
    """Past the 1.7 MB of memory that a battle reads its files into."""
    kept = file.read_bytes()
    file.unlink()
    file.write_bytes(kept + bytes(2 << 20))


def grow_huge(file):
    """Far past any sane size, yet within what a whole read takes, so that what reads the file meets all of it: a sparse
    tail of zeros, which takes no room on the disk."""
    kept = file.read_bytes()
    file.unlink()
    file.write_bytes(kept)
    os.truncate(file, len(kept) + HUGE)


def empty(file):
    file.unlink()
    file.touch()


def overwrite(file):
    """A seeded run of bytes over the middle of the file, a quarter of it long (at least a byte, at most 4 KiB), as
    a bad sector or a torn copy leaves it: the file keeps its size and its header reads as before."""
    kept = bytearray(file.read_bytes())
    file.unlink()
    length = min(max(len(kept) // 4, 1), 4096)
    start = max((len(kept) - length) // 2, 0)
    chance = random.Random(f"{SEED}:{file.name}")
    kept[start : start + length] = bytes(chance.randrange(256) for _ in range(length))
    file.write_bytes(bytes(kept))


HUGE = 64 << 20
DAMAGES = {"removed": remove, "cut in half": cut_in_half}
MORE_DAMAGES = DAMAGES | {"grown": grow, "grown huge": grow_huge, "emptied": empty, "overwritten": overwrite}
# The damages that the sample is played with: KX_DAMAGE_KINDS="emptied,grown huge,overwritten" plays others.
KINDS = [kind.strip() for kind in os.environ.get("KX_DAMAGE_KINDS", ",".join(DAMAGES)).split(",")]


def sample():
    files = sorted(path.relative_to(DATA).as_posix() for path in DATA.rglob("*") if path.is_file())
    if FILES == "all":
        return files
    if FILES.startswith("@"):
        # One a line: some names hold spaces, as the shaders' "Draw Screen.json".
        listed = {line.strip() for line in Path(FILES[1:]).read_text().splitlines()}
        return sorted(name for name in files if name in listed)
    return sorted(random.Random(SEED).sample(files, min(int(FILES), len(files))))


def headless(folder):
    """No window, and saves in the folder."""
    environment = {key: value for key, value in os.environ.items() if "DISPLAY" not in key and "SDL" not in key}
    return environment | {"XDG_DATA_HOME": str(folder)}


def play_damaged(name, damage, folder, script=SCRIPT):
    """What became of the errand on the data with that file damaged, and what is wrong with that, if anything.

    A game that goes on may well play otherwise than the script expects, as when a map falls back on the default event
    script; that is no fault as long as nothing was reported. A game that reports an error must name the file in it.
    """
    data = folder / "data"
    shutil.copytree(DATA, data, copy_function=link_or_copy)
    MORE_DAMAGES[damage](data / name)
    report = folder / "report.json"
    try:
        result = subprocess.run(
            [BUILD / "kxplay", *OPTIONS, "--data", data, "--report", report, script],
            cwd=folder,
            env=headless(folder),
            capture_output=True,
            text=True,
            errors="replace",
            timeout=TIME_OUT,
        )
    except subprocess.TimeoutExpired:
        return "hung", f"still running after {TIME_OUT} s"
    finally:
        shutil.rmtree(data)
    if result.returncode < 0:
        return "crashed", f"killed by signal {-result.returncode}:\n{result.stderr}"
    if any(sign in result.stderr for sign in CRASH_SIGNS):
        return "crashed", result.stderr
    if result.returncode == 0:
        return "went on", None
    first_line = result.stderr.partition("\n")[0]
    errors = json.loads(report.read_text())["errors"] if report.exists() else [result.stderr]
    if not errors and "the game has quit" not in result.stderr:
        return f"went on, and played otherwise: {first_line}", None
    if not any(name in error for error in errors):
        return f"stopped: {first_line}", f"stopped with {result.returncode} without naming the file:\n{result.stderr}"
    return f"stopped: {first_line}", None


class DamagedDataTest(unittest.TestCase):
    def test_the_errand_plays_through_on_whole_data(self):
        # Else every damaged run would pass as one that played otherwise.
        with tempfile.TemporaryDirectory(dir=BUILD) as temp:
            result = subprocess.run(
                [BUILD / "kxplay", *OPTIONS, "--data", DATA, SCRIPT],
                cwd=temp,
                env=headless(temp),
                capture_output=True,
                text=True,
                errors="replace",
                timeout=TIME_OUT,
            )
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_damages_that_once_stuck_the_game_or_hid_the_file(self):
        # Without the battle's extra texts the question after a level-up had no window and could not be answered; a
        # stationed effect list cut short was reported under its pack's name only; without the action data a battle
        # stood still in silence, and once that was reported it went on round after round with no action (it ends as a
        # flight now); without the field's base pack or world table the way onto the Downs was refused without naming
        # either; a battle's file larger than its read memory threw in the middle of the battle; without a monster's
        # model or the hero's battle pack the battle went on in silence, the monster undrawn and the hero without
        # motions; without the battle pack the wilds were silently empty of monsters; without the barrel smoke's model
        # its script stopped naming only itself, and without its script or the torch's flame the town went on with
        # neither; without the party's pack the game went on with nobody drawn; a villager's script overwritten in the
        # middle stopped the town naming only the loop that ran it, and a villager's model grown huge left him out
        # without a word; without the villagers' talk tables or Larkmead's villager places the town had nobody to talk
        # to, the field's messages cut in half read on past the cut, and without the battle camera the battle went on
        # in silence. Others are no fault and must stay silent: without the battle's sound bank its sounds are
        # silent, without the spell colours the table is empty, and the map sound index cut in half is read up to the
        # cut; the battle plays through either way.
        cases = [
            ("bin_ext/actextmsg_text_2_1.txt", "removed", "went on"),
            ("snd2/fg/FG_000.snd", "cut in half", "stopped"),
            ("bin_ext/btl_action_def_18.bin", "removed", "stopped"),
            ("map/f01/basedata2.pak", "removed", "stopped"),
            ("map/f01/worldinfo4.bin", "removed", "stopped"),
            ("chara/c001_bt1.chr", "grown", "stopped"),
            ("chara/mon101.chr", "removed", "stopped"),
            ("chara/c001_bt1.chr", "removed", "stopped"),
            ("chara/battle.pac", "removed", "stopped"),
            ("effect/taru_smoke.chr", "removed", "stopped"),
            ("ef_spt/taru_smoke.stb", "removed", "stopped"),
            ("effect/torch.chr", "removed", "stopped"),
            ("chara/mainc_base.pak", "removed", "stopped"),
            ("event/villager/script/m01.pac", "overwritten", "stopped"),
            ("chara/p017a.chr", "grown huge", "stopped"),
            ("event/text/vtalk_cfg.pac", "removed", "stopped"),
            ("event/villager/disposition/m01.cfg", "removed", "stopped"),
            ("event/fconv_1.bin", "cut in half", "stopped"),
            ("bin/btl_cam_ver2h.stb", "removed", "stopped"),
            ("snd2/fg/FG_000.snd", "removed", "played through"),
            ("btl/btl_splcolor.bin", "removed", "played through"),
            ("snd2/MAP_index.txt", "cut in half", "played through"),
        ]
        with tempfile.TemporaryDirectory(dir=BUILD) as temp, ThreadPoolExecutor(JOBS) as pool:
            folders = [Path(temp) / str(number) for number in range(len(cases))]
            for folder in folders:
                folder.mkdir()
            results = pool.map(lambda case, folder: play_damaged(case[0], case[1], folder, SHORT_ERRAND), cases, folders)
            for (name, damage, expected), (outcome, fault) in zip(cases, results):
                with self.subTest(file=name, damage=damage):
                    self.assertIsNone(fault)
                    if expected == "played through":
                        self.assertEqual(outcome, "went on")
                    else:
                        self.assertTrue(outcome.startswith(expected), outcome)

    def test_a_damaged_file_is_named_and_never_crashes_the_game(self):
        files = sample()
        print(f"\n{len(files)} files of {DATA}, seed {SEED} (KX_DAMAGE_SEED, KX_DAMAGE_FILES)", flush=True)
        unknown = set(KINDS) - set(MORE_DAMAGES)
        self.assertFalse(unknown, f"KX_DAMAGE_KINDS names no damage: {unknown}; there are {list(MORE_DAMAGES)}")
        cases = [(name, damage) for name in files for damage in KINDS]
        with tempfile.TemporaryDirectory(dir=BUILD) as temp, ThreadPoolExecutor(JOBS) as pool:
            folders = [Path(temp) / str(number) for number in range(len(cases))]
            for folder in folders:
                folder.mkdir()
            faults = pool.map(lambda case, folder: play_damaged(*case, folder), cases, folders)
            for (name, damage), (outcome, fault) in zip(cases, faults):
                with self.subTest(file=name, damage=damage):
                    print(f"{name} {damage}: {outcome}", flush=True)
                    self.assertIsNone(fault)


if __name__ == "__main__":
    unittest.main()
