"""Runs the `ffmpeg` command so that the same input gives the same bytes."""

import subprocess
import tempfile
from pathlib import Path

_REPEATABLE = ["-fflags", "+bitexact", "-flags", "+bitexact", "-map_metadata", "-1", "-threads", "1"]


def encode(node, raw, input_options, output_options):
    """`raw` encoded. A failure is reported at `node`."""
    with tempfile.TemporaryDirectory() as folder:
        output = Path(folder) / "out"  # a file rather than a pipe, so that the header gets the duration
        command = ["ffmpeg", "-v", "error", *input_options, "-i", "-", *_REPEATABLE, *output_options, output]
        try:
            result = subprocess.run(list(map(str, command)), input=raw, capture_output=True, check=False)
        except OSError as error:
            node.fail(f"cannot run ffmpeg: {error.strerror}")
        if result.returncode != 0:
            node.fail(f"ffmpeg failed: {result.stderr.decode(errors='replace').strip()}")
        return output.read_bytes()
