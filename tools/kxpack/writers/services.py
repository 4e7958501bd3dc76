"""The settings of the outside services that a build reaches: the backup drive, the campaign server and the pages."""

from .. import writer
from .plain import to_json

# Seconds; a bound of more than ten minutes would hold the backup screen for as long.
LONGEST_BOUND = 600


def address(node, *schemes):
    """Empty, or an address of one of `schemes`."""
    text = node.str()
    if text and not text.startswith(schemes):
        node.fail(f"expected an empty text or one that starts with {' or '.join(schemes)}")
    return text


def page(node):
    """A page shipped with the game ("web/NAME.html") or an https address."""
    text = node.str()
    if not (text.startswith("https://") or (text.startswith("web/") and ".." not in text)):
        node.fail("expected a page shipped with the game (web/...) or an https address")
    return text


@writer("services")
def write_services(node, ctx):
    node.only("cloud", "campaign", "pages", "portal")
    cloud = node.get("cloud", {}).only("address", "client_id", "connect_seconds", "request_seconds",
                                       "stall_seconds")
    settings = {"cloud": {"address": address(cloud.get("address", ""), "http://", "https://"),
                          "client_id": cloud.get("client_id", "").str()}}
    for bound in ("connect_seconds", "request_seconds", "stall_seconds"):
        if bound in cloud:
            settings["cloud"][bound] = cloud[bound].float(0.001, LONGEST_BOUND)
    campaign = node.get("campaign", {}).only("host")
    settings["campaign"] = {"host": address(campaign.get("host", ""), "https://")}
    pages = node.get("pages", {}).only("game_info", "attention", "store", "privacy")
    settings["pages"] = {key: page(value) for key, value in pages.items()}
    portal = node.get("portal", {}).only("scheme")
    scheme = portal.get("scheme", "").str()
    if scheme and not scheme.endswith("://"):
        portal["scheme"].fail("expected a scheme name followed by ://")
    settings["portal"] = {"scheme": scheme}
    return to_json(settings)
