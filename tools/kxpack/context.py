"""What a writer may ask of the build: other files, nested outputs and further outputs."""

import copy
import os
from pathlib import Path, PurePosixPath

from . import inputs, registry
from .inputs import PROJECT
from .node import ContentError, Node, parse
from .template import Expander

SOURCE_SUFFIX = ".yaml"
BUNDLE_SUFFIX = ".stage3d"


class Context:
    """One source being built. Files must be read through it, so that a change to them rebuilds the source.

    A file is named by a node, relative to the file that the node was written in or to a content folder,
    or by an absolute Path.
    """

    def __init__(self, roots=()):
        self.path = ""  # where the bytes being written go: a path in the data folder, or a member's name
        self.entry = {}  # in a bundle, the member's entry in the manifest, to which its writer may add keys
        self.outputs = {}
        self.inputs = {inputs.name_of(file) for file in registry.code_files(__name__)}
        self._roots = list(roots)
        self._documents = {}
        self._expander = Expander(self._parse)

    def find(self, name):
        """The Path of a file, now counted as an input."""
        if isinstance(name, Node):
            candidates = [folder / name.str() for folder in [(PROJECT / name.file).parent, *self._roots]]
        else:
            candidates = [PROJECT / name]
        for candidate in candidates:
            candidate = Path(os.path.normpath(candidate))
            self.inputs.add(inputs.name_of(candidate))
            if candidate.is_file():
                return candidate
        if isinstance(name, Node):
            name.fail(f"no file '{name.value}'")
        raise ContentError(f"{name}:1: no such file")

    def read(self, name):
        return self.find(name).read_bytes()

    def read_text(self, name):
        return self.find(name).read_text(encoding="utf-8")

    def glob(self, pattern):
        """The sorted Paths that match a pattern node, relative to its file. Adding a match rebuilds the source."""
        folder = (PROJECT / pattern.file).parent
        self.inputs.add(inputs.listing_name(folder, pattern.str()))
        return [self.find(path) for path in inputs.listing(folder, pattern.str())]

    def load(self, name):
        """Another YAML file, expanded: its document, or a list if it has several."""
        documents = self._expander.documents(self._parse(name))
        return documents[0] if len(documents) == 1 else Node(documents, inputs.name_of(self.find(name)), 1)

    def build(self, node, path=None, kind=None):
        """The bytes of a nested source of any kind. `path` is what its writer sees as `ctx.path`."""
        data = self._write(node, self.path if path is None else path, kind)
        if data is None:
            node.fail("this kind writes files of its own and cannot be a member")
        return data

    def build_asset(self, node, name):
        """(manifest entry, bytes) of a nested source as a member of a bundle."""
        function, member = node["kind"].choice(registry.writers()), copy.copy(self)
        member.entry = {"name": name, "type": function.asset_type, "file": name + function.suffix}
        return member.entry, member.build(node, member.entry["file"])

    def emit(self, path, data):
        """Adds a file to the data folder."""
        parts = PurePosixPath(path).parts
        if not parts or parts[0] == "/" or ".." in parts:
            raise ValueError(f"output '{path}' is outside the data folder")
        if self.outputs.setdefault("/".join(parts), bytes(data)) != data:
            raise ValueError(f"output '{path}' is written twice")

    def build_documents(self, documents, default_path):
        """Builds every output of a source's unexpanded documents."""
        for document in self._expander.documents(documents):
            for node in document.one_or_many():
                path = node.get("out", default_path).str()
                try:
                    if (data := self._write(node, path)) is not None:
                        self.emit(path, data)
                except ValueError as error:
                    node.fail(error)

    def build_file(self, file, default_path):
        self.build_documents(self._parse(file), default_path)

    def _parse(self, name):
        file = self.find(name)
        if file not in self._documents:
            self._documents[file] = parse(file.read_bytes(), inputs.name_of(file))
        return self._documents[file]

    def _write(self, node, path, kind=None):
        function = (node.get("kind", kind) if kind else node["kind"]).choice(registry.writers())
        if path.endswith(BUNDLE_SUFFIX) and function.asset_type != "text":
            name = PurePosixPath(path).stem
            return self._write(node.wrap({"main": name, "objects": {name: node.without("out")}}), path, "bundle")
        self.inputs.update(map(inputs.name_of, registry.code_files(function.__module__)))
        nested = copy.copy(self)
        nested.path = path
        return function(node, nested)
