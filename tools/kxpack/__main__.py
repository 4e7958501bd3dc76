import argparse
import os
import sys
from pathlib import Path

from .build import Options, build


def _folder(text):
    return Path(text).resolve()


def main():
    parser = argparse.ArgumentParser("kxpack", description="Builds the game's data folder from text sources.")
    parser.add_argument("--content", type=_folder, action="append", required=True, help="a folder of source sets")
    parser.add_argument("--out", type=_folder, required=True, help="the data folder")
    parser.add_argument("--include", type=_folder, action="append", default=[], help="searched, but not built")
    parser.add_argument("--per-set", action="store_true", help="pack each set into its own folder under --out")
    parser.add_argument("--cache", type=_folder, help="where slow results are shared between checkouts")
    parser.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 1))
    options = Options(**vars(parser.parse_args()))
    for folder in options.content:
        if not folder.is_dir():
            parser.error(f"no folder {folder}")

    result = build(options)
    for error in dict.fromkeys(result.errors):
        print(error, file=sys.stderr)
    return 1 if result.errors else 0


if __name__ == "__main__":
    sys.exit(main())
