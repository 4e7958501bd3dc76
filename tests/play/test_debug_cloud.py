"""The cloud backup's test screen of the debug menu against the loopback drive, which this test starts and stops.

A first start as far as the title makes the seven save files; then _debug_cloud.play signs in, backs them up,
restores them and signs out, each ending in success, with the settings laid over the data naming the drive. The
drive's log shows the round's requests. KX_BUILD names the build's folder.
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
SAVES = ["savedata.bin"] + [f"savedata{n}.bin" for n in range(6)]
TIME_OUT = 300


class DebugCloud(unittest.TestCase):
    def kxplay(self, folder, *arguments):
        run = subprocess.run([str(BUILD / "kxplay"), *arguments], cwd=folder, capture_output=True, text=True,
                             timeout=TIME_OUT)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)

    def test_each_request_of_a_round_ends_in_success(self):
        with tempfile.TemporaryDirectory() as temp:
            folder = Path(temp)
            saves = folder / "saves"
            self.kxplay(folder, f"--save-dir={saves}", str(PLAYS / "_title_saves.play"))
            self.assertEqual(sorted(p.name for p in saves.glob("savedata*.bin")), sorted(SAVES))

            server = subprocess.Popen([sys.executable, str(SERVER), "--port", "0"], stdin=subprocess.PIPE,
                                      stdout=subprocess.PIPE, text=True)
            try:
                port = int(server.stdout.readline().split()[1])
                settings = json.loads((BUILD / "data" / "System" / "services.json").read_text())
                settings["cloud"]["address"] = f"http://127.0.0.1:{port}"
                overlay = folder / "services"
                (overlay / "System").mkdir(parents=True)
                (overlay / "System" / "services.json").write_text(json.dumps(settings))
                self.kxplay(folder, f"--save-dir={saves}", f"--overlay={BUILD / 'test-data' / 'debug_menu'}",
                            f"--overlay={overlay}", "--report=debug_cloud.json", str(PLAYS / "_debug_cloud.play"))
                server.stdin.write("log\n")
                server.stdin.flush()
                requests = []
                for line in server.stdout:
                    if line.strip() == "end":
                        break
                    requests.append(line.strip())
            finally:
                server.stdin.close()
                server.wait(10)
            self.assertIn("POST /token", requests)
            self.assertTrue(any(r.startswith("POST /files") for r in requests), requests)
            self.assertTrue(any(r.startswith("GET /files/") for r in requests), requests)
            self.assertIn("POST /revoke", requests)


if __name__ == "__main__":
    unittest.main()
