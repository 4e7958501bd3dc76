"""The title's backup in real play, against the test drive on the loopback address.

A new game leaves its saves in a folder; then _cloud_backup.play backs them up, wipes log 1 and brings the backup
back, on settings laid over the data that name the drive, which this test starts and stops.
"""

import json
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BUILD = Path(os.environ["KX_BUILD"])
PLAYS = Path(__file__).resolve().parent
SERVER = PLAYS.parent / "support" / "cloud_drive_server.py"
SHOTS = BUILD / "shots"
TIME_OUT = 600


class CloudBackup(unittest.TestCase):
    def setUp(self):
        self.server = subprocess.Popen([sys.executable, str(SERVER)], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                       text=True)
        self.addCleanup(self.stop_server)
        line = self.server.stdout.readline().split()
        self.assertEqual(line[:1], ["port"], "the drive did not start")
        self.address = f"http://127.0.0.1:{line[1]}"

    def stop_server(self):
        self.server.stdin.close()  # the drive stops when its input closes
        self.server.wait(timeout=30)
        self.server.stdout.close()

    def play(self, script, *options):
        result = subprocess.run([str(BUILD / "kxplay"), *options, str(PLAYS / script)], cwd=SHOTS,
                                capture_output=True, text=True, timeout=TIME_OUT)
        self.assertEqual(result.returncode, 0, f"{script}:\n{result.stdout}\n{result.stderr}")

    def test_backs_up_and_brings_back_the_logs(self):
        with tempfile.TemporaryDirectory() as folder:
            saves, overlay = Path(folder) / "saves", Path(folder) / "overlay"
            (overlay / "System").mkdir(parents=True)
            settings = {"cloud": {"address": self.address, "client_id": "000000000000-" + "0" * 32 +
                                  ".client.placeholder.invalid"}}
            (overlay / "System" / "services.json").write_text(json.dumps(settings))
            self.play("new_game.play", f"--save-dir={saves}", "--report=cloud_backup.new_game.json")
            self.play("_cloud_backup.play", f"--save-dir={saves}", f"--overlay={overlay}",
                      "--report=cloud_backup.json")
            report = json.loads((SHOTS / "cloud_backup.json").read_text())
            mine = ("CtrlCommunication", "CloudWrapper", "KXPortalUtility", "KX3RuntimePermission", "dbgloop")
            pending = [name for name in report["pending"] if name.startswith(mine)]
            self.assertEqual(pending, [], "no call of the backup's or the title's links is pending")
            self.server.stdin.write("log\n")
            self.server.stdin.flush()
            log = []
            for line in self.server.stdout:
                if line.strip() in ("end", "ok"):
                    break
                log.append(line.strip())
            self.assertEqual(log.count("POST /files"), 1, log)
            self.assertEqual(log.count("GET /files"), 1, log)


if __name__ == "__main__":
    unittest.main()
