"""Brings a data folder up to date with its sources."""

import json
import multiprocessing
import time
import traceback
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path, PurePosixPath

from . import registry
from .cache import Cache
from .context import SOURCE_SUFFIX, Context
from .inputs import Fingerprints, name_of
from .node import ContentError

_SLOW_SECONDS = 0.15


@dataclass
class Options:
    content: list
    out: Path
    include: list = field(default_factory=list)
    per_set: bool = False
    cache: Path = None
    jobs: int = 1


@dataclass
class Result:
    built: list
    errors: list


@dataclass
class _Source:
    file: Path
    default_path: str
    folder: str  # under the data folder; the set's name when each set is packed apart


def _find_sources(options):
    sources = {}
    for root in options.content:
        for file in sorted(root.rglob(f"*{SOURCE_SUFFIX}")):
            parts = file.relative_to(root).with_suffix("").parts
            if not any(part.startswith("_") for part in parts):
                folder = parts[0] if options.per_set and len(parts) > 1 else ""
                sources[name_of(file)] = _Source(file, "/".join(parts[1:] or parts), folder)
    return sources


def _build_source(source, options):
    """Returns (inputs, outputs), or the text of the error."""
    name, fingerprints = name_of(source.file), Fingerprints()
    cache, cache_key = options.cache and Cache(options.cache), f"{name}:{source.default_path}"
    if cache and (found := cache.fetch(cache_key, fingerprints)):
        return found
    started = time.monotonic()
    context = Context(options.content + options.include)
    try:
        context.build_file(source.file, source.default_path)
    except ContentError as error:
        return str(error)
    except Exception:
        return f"{name}:1: its writer failed\n{traceback.format_exc()}"
    inputs = {name: fingerprints[name] for name in sorted(context.inputs)}
    if cache and time.monotonic() - started >= _SLOW_SECONDS:
        cache.store(cache_key, inputs, context.outputs)
    return inputs, context.outputs


def _build_sources(sources, options):
    if sources:
        registry.writers()  # imported once here, not in each process
    if options.jobs == 1 or len(sources) < 2:
        return [_build_source(source, options) for source in sources]
    with ProcessPoolExecutor(options.jobs, multiprocessing.get_context("fork")) as pool:
        return list(pool.map(_build_source, sources, [options] * len(sources)))


def _write_if_changed(path, data):
    if not path.is_file() or path.read_bytes() != data:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)


def _load_records(path):
    try:
        return json.loads(path.read_bytes())
    except (OSError, ValueError):
        return {}


def _remove_outputs(out, paths):
    for path in paths:
        (out / path).unlink(missing_ok=True)
        for folder in PurePosixPath(path).parents[:-1]:
            if (out / folder).is_dir() and not any((out / folder).iterdir()):
                (out / folder).rmdir()


def _outputs_of(records):
    return {path for record in records.values() for path in record["outputs"]}


def build(options):
    """Builds what changed and removes the outputs that no source gives any more."""
    out, sources, fingerprints = options.out, _find_sources(options), Fingerprints()
    records_file = out.with_name(f"{out.name}.kxpack.json")
    before = _load_records(records_file)
    records = {
        name: record
        for name, record in before.items()
        if name in sources
        and fingerprints.match(record["inputs"])
        and all((out / path).is_file() for path in record["outputs"])
    }
    owners = {path: name for name, record in records.items() for path in record["outputs"]}
    stale = [name for name in sources if name not in records]

    out.mkdir(parents=True, exist_ok=True)
    result = Result([], [])
    for name, outcome in zip(stale, _build_sources([sources[name] for name in stale], options)):
        if isinstance(outcome, str):
            result.errors.append(outcome)
            continue
        inputs, outputs = outcome
        outputs = {str(PurePosixPath(sources[name].folder, path)): data for path, data in outputs.items()}
        if clash := next((path for path in outputs if path in owners), None):
            result.errors.append(f"{name}:1: '{clash}' is also written by {owners[clash]}")
            continue
        for path, data in outputs.items():
            _write_if_changed(out / path, data)
            owners[path] = name
        records[name] = {"inputs": inputs, "outputs": sorted(outputs)}
        result.built.append(name)

    _remove_outputs(out, _outputs_of(before) - _outputs_of(records))
    _write_if_changed(records_file, json.dumps(records, sort_keys=True).encode())
    return result
