"""Plays a script with the test drive on the loopback address: python3 with_drive.py KXPLAY [OPTION...] SCRIPT

Starts tests/support/cloud_drive_server.py, lays settings that name it over the data (after any --overlay given),
runs kxplay with the options and the script, stops the drive and exits with kxplay's code. The title's backup and
restore in the script then reach the drive as a player's would reach theirs.
"""

import json
import subprocess
import sys
import tempfile
from pathlib import Path

SERVER = Path(__file__).resolve().parent.parent / "support" / "cloud_drive_server.py"
# A drawn whole play takes a quarter of an hour on a busy machine; the drive outlives it.
LIFETIME_SECONDS = 3600


def main(kxplay, *arguments):
    data = Path(kxplay).resolve().parent / "data"
    drive = subprocess.Popen([sys.executable, str(SERVER), "--lifetime", str(LIFETIME_SECONDS)], stdin=subprocess.PIPE,
                             stdout=subprocess.PIPE, text=True)
    try:
        line = drive.stdout.readline().split()
        if line[:1] != ["port"]:
            print("the test drive did not start", file=sys.stderr)
            return 1
        with tempfile.TemporaryDirectory() as folder:
            settings = json.loads((data / "System" / "services.json").read_text())
            settings["cloud"]["address"] = f"http://127.0.0.1:{line[1]}"
            overlay = Path(folder) / "System"
            overlay.mkdir()
            (overlay / "services.json").write_text(json.dumps(settings))
            *options, script = arguments
            return subprocess.run([kxplay, *options, f"--overlay={folder}", script]).returncode
    finally:
        drive.stdin.close()  # the drive stops when its input closes
        drive.wait(timeout=30)
        drive.stdout.close()


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit("usage: with_drive.py KXPLAY [OPTION...] SCRIPT")
    sys.exit(main(*sys.argv[1:]))
