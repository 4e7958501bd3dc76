"""Finds the writers, and the code that each of them depends on."""

import ast
import functools
import importlib
import importlib.util
import pkgutil
import sys
from pathlib import Path

_PACKAGE = Path(__file__).resolve().parent
_writers = {}


def writer(kind, asset_type="text", suffix=""):
    """Registers `function(node, ctx) -> bytes | None` as the writer of sources with this `kind:`.

    `asset_type` and `suffix` are the type and the file extension of its result as a member of a bundle.
    """

    def register(function):
        if kind in _writers:
            raise ValueError(f"kind '{kind}' is already written by {_writers[kind].__module__}")
        function.asset_type, function.suffix = asset_type, suffix
        _writers[kind] = function
        return function

    return register


@functools.cache
def writers():
    """Every writer by kind, after importing all modules under writers/."""
    for module in pkgutil.walk_packages([str(_PACKAGE / "writers")], f"{__package__}.writers."):
        importlib.import_module(module.name)
    return dict(sorted(_writers.items()))


def _module_file(name):
    top, *rest = name.split(".")
    base = _PACKAGE.joinpath(*rest)
    candidates = (base / "__init__.py", base.with_suffix(".py")) if top == __package__ else ()
    return next((path for path in candidates if path.is_file()), None)


def _imported_names(name, file):
    package = name if file.name == "__init__.py" else name.rpartition(".")[0]
    for statement in ast.walk(ast.parse(file.read_bytes())):
        if isinstance(statement, ast.Import):
            yield from (alias.name for alias in statement.names)
        elif isinstance(statement, ast.ImportFrom):
            base = importlib.util.resolve_name("." * statement.level + (statement.module or ""), package)
            yield base
            yield from (f"{base}.{alias.name}" for alias in statement.names)


@functools.cache
def code_files(module):
    """The files of this package that `module` imports, directly or not, itself included."""
    files, waiting = set(), [module]
    while waiting:
        name = waiting.pop()
        file = _module_file(name) if name in sys.modules else None
        if file and file not in files:
            files.add(file)
            waiting += _imported_names(name, file)
    return files
