"""The list of bundles that goes with a data pack."""

from .. import writer


def setting_list_bytes(bundle_paths):
    return "".join(f"{line}\n" for line in ["<Touch Setting File>", "", *bundle_paths]).encode()


@writer("setting_list")
def write_setting_list(node, ctx):
    return setting_list_bytes(path.str() for path in node.only("bundles")["bundles"].list(least=1))
