"""For the tests of writers."""

import textwrap

from .context import Context
from .inputs import PROJECT
from .node import parse


def build_outputs(text, path="out"):
    """Every output of a YAML text, as {path: bytes}. Mistakes are reported in "test.yaml"."""
    context = Context([PROJECT / "content", PROJECT / "tests" / "content"])
    context.build_documents(parse(textwrap.dedent(text).lstrip("\n"), "test.yaml"), path)
    return context.outputs


def build_bytes(text, path="out"):
    return build_outputs(text, path)[path]
