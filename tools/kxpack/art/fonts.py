"""Finds fonts among those installed on the building machine."""

import os
from pathlib import Path

_DEFAULT_DATA_DIRS = "/usr/local/share:/usr/share"  # from the XDG base directory standard

UI_FONT = "NotoSansCJK-Bold.ttc"


def installed_font(name):
    """The Path of the installed font file with this name, or None."""
    folders = f"{os.environ.get('XDG_DATA_DIRS', '')}:{_DEFAULT_DATA_DIRS}".split(":")
    found = (path for folder in folders if folder for path in sorted(Path(folder, "fonts").rglob(name)))
    return next(found, None)
