#!/usr/bin/env python3
"""Names the Debian packages that the tests use but a new machine would lack.

Runs every test labelled `outside` (those that start a program from outside the build) under strace, takes the files
they execute and open outside the checkout, the build and the scratch places, and looks up the package of each. A
package fails the check unless packages.txt brings it, with its dependencies (Depends and Pre-Depends, not
Recommends, as tools/install-packages installs them), or the image of a new machine has it (tools/image-packages.txt).

A traced test that fails is reported with the end of its output, but only the packages decide the check: the test
suite itself fails on the test, and what the test used before it failed is still checked.

    python3 tools/package_check.py [--build build/release] [--jobs 3]
"""

import argparse
import concurrent.futures
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass, field
from pathlib import Path

CHECKOUT = Path(__file__).resolve().parent.parent
LABEL = "outside"
DEFAULT_TIMEOUT = 300  # ctest's, from the presets
TRACED = "execve,execveat,open,openat,openat2"
SCRATCH = ("/tmp", "/var/tmp", "/proc", "/sys", "/dev", "/run")
# /usr/bin and /bin are one folder on Debian, but the package database names each file by the path it was shipped at.
MERGED = ("/bin", "/sbin", "/lib", "/lib32", "/lib64", "/libx32")


# --- The packages a new machine has -------------------------------------------------------------------------------


def read_names(text):
    """Package names, one a line, without comments or architectures."""
    names = set()
    for line in text.splitlines():
        line = line.split("#", 1)[0].strip()
        if line:
            names.add(line.split(":", 1)[0])
    return names


@dataclass
class Package:
    provides: set = field(default_factory=set)
    depends: list = field(default_factory=list)  # of alternatives: each a list of names, any one of which will do


STATUS_FORMAT = "${Package}\t${db:Status-Abbrev}\t${Provides}\t${Depends}\t${Pre-Depends}\n"


def _names_of(relations):
    """'a (>= 1) | b:any, c' as [['a', 'b'], ['c']]."""
    groups = []
    for group in relations.split(","):
        names = [re.split(r"[\s(\[<]", choice.strip(), maxsplit=1)[0].split(":", 1)[0] for choice in group.split("|")]
        names = [name for name in names if name]
        if names:
            groups.append(names)
    return groups


def parse_status(text):
    """The installed packages, from `dpkg-query -W -f=STATUS_FORMAT`."""
    packages = {}
    for line in text.splitlines():
        parts = line.split("\t")
        if len(parts) != 5 or not parts[1].startswith("ii"):
            continue
        name, _, provides, depends, pre_depends = parts
        package = packages.setdefault(name.split(":", 1)[0], Package())
        package.provides |= {names[0] for names in _names_of(provides)}
        package.depends += _names_of(depends) + _names_of(pre_depends)
    return packages


def closure(roots, packages):
    """The roots and, recursively, what they depend on: of alternatives, every one installed; of a virtual package,
    every installed package that provides it."""
    providers = {}
    for name, package in packages.items():
        for virtual in package.provides:
            providers.setdefault(virtual, set()).add(name)

    def installed(name):
        return ({name} if name in packages else set()) | providers.get(name, set())

    seen = set()
    todo = [name for root in roots for name in installed(root) or {root}]
    while todo:
        name = todo.pop()
        if name in seen:
            continue
        seen.add(name)
        for choices in packages[name].depends if name in packages else []:
            todo += [found for choice in choices for found in installed(choice)]
    return seen


# --- What the tests used ------------------------------------------------------------------------------------------


_ESCAPE = re.compile(rb'\\(x[0-9a-fA-F]{2}|[0-7]{1,3}|.)')
_SIMPLE = {b"n": b"\n", b"t": b"\t", b"r": b"\r", b"v": b"\v", b"f": b"\f"}


def _unquote(text):
    def one(match):
        code = match.group(1)
        if code[:1] == b"x" and len(code) == 3:
            return bytes([int(code[1:], 16)])
        if code[:1].isdigit():
            return bytes([int(code, 8) & 0xFF])
        return _SIMPLE.get(code, code)

    return _ESCAPE.sub(one, text.encode(errors="surrogateescape")).decode(errors="surrogateescape")


_QUOTED = r'"((?:[^"\\]|\\.)*)"'
_CALL = re.compile(r"^(?:\d+ +)?(execveat|execve|openat2|openat|open)\((.*)\) = (\d+)(?:<(.*)>)?$")


def parse_trace(lines):
    """(executed, path) for each successful call of strace -z -y: the path as the kernel resolved it where strace
    shows it, else as named."""
    for line in lines:
        match = _CALL.match(line.rstrip("\n"))
        if not match:
            continue
        call, arguments, _, resolved = match.groups()
        named = re.search(_QUOTED, arguments)
        if resolved is not None:
            path = _unquote(resolved)
        elif named:
            path = _unquote(named.group(1))
        else:
            continue
        if call.startswith("exec") and named:
            path = _unquote(named.group(1))
        if path.startswith("/"):
            yield call.startswith("exec"), path


def excluded(path, places):
    return any(path == place or path.startswith(place.rstrip("/") + "/") for place in places)


def lookup_forms(path):
    """The paths under which the package database may name the file at `path`."""
    forms = [path]
    for top in MERGED:
        if path.startswith(top + "/"):
            forms.append("/usr" + path)
        elif path.startswith("/usr" + top + "/"):
            forms.append(path[4:])
    # A compiled Python module is made at install time and owned by no package: its source is.
    compiled = re.match(r"^(.*)/__pycache__/([^/.]+)\.[^/]*\.pyc$", path)
    if compiled:
        forms += lookup_forms(f"{compiled.group(1)}/{compiled.group(2)}.py")
    return forms


def parse_search(text, diversions=()):
    """Owners by path, from `dpkg-query -S` (its diversion lines are left out). A diverted path is the diverting
    package's, or no package's for a local diversion; the place it was diverted to holds the other packages' file."""
    owners = {}
    for line in text.splitlines():
        if line.startswith(("diversion by ", "local diversion ")) or ": " not in line:
            continue
        names, path = line.split(": ", 1)
        owners.setdefault(path, set()).update(name.strip().split(":", 1)[0] for name in names.split(","))
    for source, target, by in diversions:
        others = owners.get(source, set()) - {by}
        owners[source] = {by} if by else set()
        if others:
            owners[target] = others
    return owners


def parse_diversions(text):
    """(from, to, package or None for a local one) from `dpkg-divert --list`."""
    found = []
    for line in text.splitlines():
        match = re.match(r"^(local )?diversion of (.*) to (.*?)(?: by (\S+))?$", line)
        if match:
            found.append((match.group(2), match.group(3), match.group(4)))
    return found


@dataclass
class Use:
    tests: set = field(default_factory=set)
    executed: bool = False


def owners_of(path, owners, resolve=os.path.realpath):
    """The packages that own a used file: those of the path as used, joined by those of where its links lead (an
    alternative's link is owned by no package, the program it leads to is)."""
    found = set()
    real = resolve(path)
    for form in lookup_forms(path) + (lookup_forms(real) if real != path else []):
        found |= owners.get(form, set())
    return found


def missing_packages(uses, owners, allowed, resolve=os.path.realpath):
    """{package: [(path, tests)]} of the files that no allowed package owns, and the files that no package owns."""
    missing, unowned = {}, []
    for path, use in sorted(uses.items()):
        found = owners_of(path, owners, resolve)
        if not found:
            unowned.append(path)
        elif not found & allowed:
            for package in found:
                missing.setdefault(package, []).append((path, sorted(use.tests)))
    return missing, unowned


# --- Running the tests -------------------------------------------------------------------------------------------


@dataclass
class Traced:
    name: str
    status: int
    seconds: float
    output: str
    uses: dict


def outside_tests(build):
    listing = subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1", "-L", f"^{LABEL}$"],
                             capture_output=True, text=True, check=True).stdout
    tests = []
    for test in json.loads(listing)["tests"]:
        properties = {entry["name"]: entry["value"] for entry in test.get("properties", [])}
        if properties.get("DISABLED"):
            continue
        environment = dict(entry.split("=", 1) for entry in properties.get("ENVIRONMENT", []))
        tests.append((test["name"], test["command"], properties.get("WORKING_DIRECTORY", build), environment,
                      float(properties.get("TIMEOUT", DEFAULT_TIMEOUT))))
    return tests


def interpreter(path):
    """The program that a script's first line names, which the kernel starts without an open that strace shows."""
    try:
        with open(path, "rb") as file:
            first = file.readline(256)
    except OSError:
        return None
    if first.startswith(b"#!"):
        words = first[2:].split()
        return words[0].decode(errors="surrogateescape") if words else None
    return None


def trace(test, places, folder):
    name, command, directory, environment, timeout = test
    prefix = Path(folder) / re.sub(r"[^\w.-]", "_", name) / "call"
    prefix.parent.mkdir(parents=True)
    strace = ["strace", "-f", "-ff", "-qq", "-z", "-y", "-s", "4096", "--seccomp-bpf", "-e", f"trace={TRACED}",
              "-e", "signal=none", "-o", str(prefix)]
    started = time.monotonic()
    with subprocess.Popen(strace + command, cwd=directory, env=os.environ | environment, stdin=subprocess.DEVNULL,
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace",
                          start_new_session=True) as process:
        try:
            output, _ = process.communicate(timeout=timeout)
            status = process.returncode
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, 9)
            output, _ = process.communicate()
            output += f"\n(stopped after its time-out of {timeout:.0f} s)"
            status = -9
    seconds = time.monotonic() - started
    uses = {}
    for part in prefix.parent.iterdir():
        with open(part, errors="surrogateescape") as lines:
            for executed, path in parse_trace(lines):
                paths = [path]
                if executed and (script := interpreter(path)):
                    paths.append(script)
                for used in paths:
                    if not excluded(used, places) and not os.path.isdir(used):
                        use = uses.setdefault(used, Use())
                        use.executed |= executed
    for use in uses.values():
        use.tests.add(name)
    return Traced(name, status, seconds, output, uses)


def scratch_places(build):
    home = Path.home()
    places = [str(CHECKOUT), os.path.realpath(build), tempfile.gettempdir(), *SCRATCH,
              os.environ.get("XDG_CACHE_HOME", str(home / ".cache")), str(home / ".ccache")]
    if os.environ.get("CCACHE_DIR"):
        places.append(os.environ["CCACHE_DIR"])
    return places


def roots_of(missing, packages):
    """The missing packages that no other missing one depends on: naming these brings the rest."""
    below = {name: closure([name], packages) - {name} for name in missing}
    roots = [name for name in missing if not any(name in below[other] for other in missing if other != name)]
    return sorted(roots or missing)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=str(CHECKOUT / "build/release"))
    parser.add_argument("--jobs", type=int, default=3)
    arguments = parser.parse_args()
    if not shutil.which("strace"):
        sys.exit("package check: strace is not installed")

    started = time.monotonic()
    tests = outside_tests(arguments.build)
    if not tests:
        sys.exit(f"package check: no test in {arguments.build} carries the label {LABEL}")
    places = scratch_places(arguments.build)
    with tempfile.TemporaryDirectory(prefix="package-check.") as folder:
        with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
            runs = list(pool.map(lambda test: trace(test, places, folder), tests))

    uses = {}
    for run in runs:
        for path, use in run.uses.items():
            merged = uses.setdefault(path, Use())
            merged.tests |= use.tests
            merged.executed |= use.executed
    diversions = parse_diversions(subprocess.run(["dpkg-divert", "--list"], capture_output=True, text=True).stdout)
    forms = {form for path in uses for real in {path, os.path.realpath(path)} for form in lookup_forms(real)}
    forms |= {source for source, target, _ in diversions if target in forms}
    search = subprocess.run(["dpkg-query", "-S", *(re.sub(r"([*?\[\\])", r"\\\1", form) for form in sorted(forms))],
                            capture_output=True, text=True).stdout
    owners = parse_search(search, diversions)

    packages = parse_status(subprocess.run(["dpkg-query", "-W", f"-f={STATUS_FORMAT}"], capture_output=True,
                                           text=True, check=True).stdout)
    wanted = read_names((CHECKOUT / "packages.txt").read_text())
    allowed = closure(wanted, packages) | read_names((CHECKOUT / "tools/image-packages.txt").read_text())
    missing, unowned = missing_packages(uses, owners, allowed)

    failed = [run for run in runs if run.status != 0]
    for run in failed:
        tail = "\n    ".join(run.output.strip().splitlines()[-15:])
        print(f"package check: {run.name} failed (exit {run.status}); what it used is still checked:\n    {tail}")
    if not_installed := sorted(name for name in wanted if name not in packages):
        print(f"package check: not installed here, so its dependencies are unknown: {', '.join(not_installed)}")
    programs = sorted(path for path in unowned if uses[path].executed)
    print(f"package check: {len(runs)} tests traced in {time.monotonic() - started:.0f} s, {len(uses)} files used "
          f"outside the checkout, {len(unowned)} owned by no package (caches and the like) and not checked"
          + (f"; programs among them: {', '.join(programs)}" if programs else ""))
    if not missing:
        print(f"package check: every package used is in packages.txt, its dependencies or the image"
              + (f" ({len(failed)} traced test failed)" if failed else ""))
        return 0
    for package in sorted(missing):
        files = missing[package]
        shown = "; ".join(f"{path} (used by {', '.join(tests)})" for path, tests in files[:3])
        more = f"; and {len(files) - 3} more files" if len(files) > 3 else ""
        print(f"package check: {package} is used but a new machine would lack it: {shown}{more}")
    roots = roots_of(missing, packages)
    brought = f" (which brings the other {len(missing) - len(roots)})" if len(missing) > len(roots) else ""
    print(f"package check: FAILED: name {', '.join(roots)} in packages.txt{brought}")
    return 1


if __name__ == "__main__":
    sys.exit(main())
