"""Checks that play reports describe one and the same run: python3 same_run.py FIRST.json OTHER.json...

Timings and memory differ from run to run; everything else in a report must not.
"""

import json
import sys

DETERMINED = ["frames", "objects", "errors", "pending", "battle_turns", "state", "state_hash"]


def main(first, *others):
    def read(path):
        with open(path, encoding="utf-8") as report:
            return json.load(report)

    expected = read(first)
    differences = []
    for path in others:
        report = read(path)
        for key in DETERMINED:
            found, wanted = report.get(key), expected.get(key)
            if isinstance(found, dict) and isinstance(wanted, dict):
                for name in sorted(found.keys() | wanted.keys()):
                    if found.get(name) != wanted.get(name):
                        differences.append(f"{path}: {key} {name} is {found.get(name)}, in {first} {wanted.get(name)}")
            elif found != wanted:
                differences.append(f"{path}: {key} is {json.dumps(found)}, in {first} {json.dumps(wanted)}")
    for line in differences:
        print(line, file=sys.stderr)
    if not differences:
        print(f"state_hash {expected['state_hash']} after {expected['frames']} frames in all {1 + len(others)} runs")
    return 1 if differences else 0


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit("usage: same_run.py FIRST.json OTHER.json...")
    sys.exit(main(*sys.argv[1:]))
