"""A folder of slow results that several checkouts share."""

import json
import os
import zipfile

from .inputs import digest

_INPUTS = ".inputs"
_KEPT_PER_SOURCE = 8


class Cache:
    """Failing to read or write it only costs time, so its errors are ignored."""

    def __init__(self, folder):
        self._folder = folder

    def _entries(self, source):
        """Newest first."""
        return sorted((self._folder / digest(source.encode())).glob("*.zip"), key=os.path.getmtime, reverse=True)

    def fetch(self, source, fingerprints):
        """(inputs, outputs) of an earlier build from the same inputs, or None."""
        try:
            for entry in self._entries(source):
                with zipfile.ZipFile(entry) as archive:
                    inputs = json.loads(archive.read(_INPUTS))
                    if fingerprints.match(inputs):
                        os.utime(entry)
                        return inputs, {name: archive.read(name) for name in archive.namelist() if name != _INPUTS}
        except (OSError, ValueError, KeyError, zipfile.BadZipFile):
            pass
        return None

    def store(self, source, inputs, outputs):
        description = json.dumps(inputs, sort_keys=True).encode()
        entry = self._folder / digest(source.encode()) / f"{digest(description)}.zip"
        partial = entry.with_suffix(f".{os.getpid()}")
        try:
            entry.parent.mkdir(parents=True, exist_ok=True)
            with zipfile.ZipFile(partial, "w") as archive:
                for name, data in {_INPUTS: description, **outputs}.items():
                    archive.writestr(name, data)
            partial.replace(entry)
            for old in self._entries(source)[_KEPT_PER_SOURCE:]:
                old.unlink()
        except OSError:
            pass
