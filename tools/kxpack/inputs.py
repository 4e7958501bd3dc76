"""Names and fingerprints of what a source was built from, the same in every checkout."""

import hashlib
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
_LISTING = "|"


def digest(data):
    return hashlib.blake2b(data, digest_size=16).hexdigest()


def name_of(path):
    return str(path.relative_to(PROJECT) if path.is_relative_to(PROJECT) else path)


def listing_name(folder, pattern):
    return f"{name_of(folder)}{_LISTING}{pattern}"


def listing(folder, pattern):
    return sorted(path for path in folder.glob(pattern) if path.is_file())


class Fingerprints(dict):
    """Input name to the digest of its present contents (None for a missing file), each read once."""

    def __missing__(self, name):
        location, _, pattern = name.partition(_LISTING)
        path = PROJECT / location
        if pattern:
            self[name] = digest("\n".join(map(name_of, listing(path, pattern))).encode())
        else:
            self[name] = digest(path.read_bytes()) if path.is_file() else None
        return self[name]

    def match(self, inputs):
        return all(self[name] == fingerprint for name, fingerprint in inputs.items())
