"""Asset bundles: a ZIP archive of typed members with a manifest."""

import io
import zipfile

from .. import writer
from .plain import to_json

_MANIFEST = "manifest.json"


def zip_bytes(files):
    """An archive of {name: bytes} without dates, and uncompressed, so that it loads fast."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for name, data in files.items():
            archive.writestr(zipfile.ZipInfo(name), data)
    return buffer.getvalue()


def bundle_bytes(members, main=None):
    """A bundle of (manifest entry, bytes) pairs, as `ctx.build_asset` gives them."""
    files = {_MANIFEST: b""}
    for index, (entry, data) in enumerate(members):
        if entry["file"] in files:
            entry["file"] = f"{index}.{entry['file']}"
        files[entry["file"]] = data
    files[_MANIFEST] = to_json(({"main": main} if main else {}) | {"objects": [entry for entry, _ in members]})
    return zip_bytes(files)


def named(node):
    """(name, node without its name) for each of a mapping by name, or of a list whose elements have a `name`."""
    if node.is_map:
        return [(str(name), item) for name, item in node.items()]
    return [(item["name"].str(), item.without("name")) for item in node]


@writer("bundle")
def write_bundle(node, ctx):
    members = {}
    for name, source in named(node.only("main", "objects").get("objects")):
        entry, data = ctx.build_asset(source.without("entry"), name)
        entry.update(source.get("entry", {}).plain())
        if (name, entry["type"]) in members:
            source.fail(f"a second {entry['type']} named '{name}'")
        members[name, entry["type"]] = entry, data
    main = node.get("main")
    return bundle_bytes(list(members.values()), main.str() if main else None)


@writer("zip")
def write_zip(node, ctx):
    return zip_bytes({name: ctx.build(source, name) for name, source in named(node.only("files")["files"])})
