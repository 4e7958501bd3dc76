"""WebM movies made of still shots that drift and dissolve into each other."""

import io

from PIL import Image

from .. import ffmpeg, writer


def still(shot, size, ctx):
    """The picture that the shot drifts over, or its plain colour."""
    shot.only("color", "picture", "seconds", "dissolve", "from", "to")
    if shot.get("picture"):
        return Image.open(io.BytesIO(ctx.build(shot["picture"]))).convert("RGB")
    return Image.new("RGB", size, tuple(round(channel * 255) for channel in shot["color"].color()[:3]))


def _view(node):
    """[centre x, centre y, size] as shares of the picture, moved so that it lies inside."""
    x, y, extent = node.vector(3)
    if not 0 < extent <= 1:
        node.fail("the size of a view is above 0 and at most 1")
    return [min(max(centre, extent / 2), 1 - extent / 2) for centre in (x, y)] + [extent]


def shot_views(shot, picture, size, rate):
    """The frames of a shot as its drift over its still picture shows them, before any dissolve from the shot before."""
    start = _view(shot.get("from", [0.5, 0.5, 1]))
    end = _view(shot.get("to", start))
    count = max(1, round(shot["seconds"].float(0, 600) * rate))
    for index in range(count):
        x, y, extent = (a + (b - a) * index / count for a, b in zip(start, end))
        left, top, right, bottom = (min(max(c + s * extent / 2, 0), 1) for s in (-1, 1) for c in (x, y))
        box = (left * picture.width, top * picture.height, right * picture.width, bottom * picture.height)
        yield picture.resize(size, Image.BICUBIC, box)


def _shot_frames(shot, size, rate, before, ctx):
    dissolve = shot.get("dissolve", 0).float(0) * rate
    for index, frame in enumerate(shot_views(shot, still(shot, size, ctx), size, rate)):
        yield Image.blend(before, frame, index / dissolve) if index < dissolve else frame


@writer("movie")
def write_movie(node, ctx):
    node.only("size", "rate", "shots")
    size = tuple(side.int(2, 4096) for side in node["size"].list(2, 2))
    rate = node.get("rate", 15).int(1, 60)
    raw, frame = bytearray(), Image.new("RGB", size)
    for shot in node["shots"].list(1):
        for frame in _shot_frames(shot, size, rate, frame, ctx):
            raw += frame.tobytes()
    source = ["-f", "rawvideo", "-pix_fmt", "rgb24", "-s", "{}x{}".format(*size), "-r", rate]
    target = ["-c:v", "libvpx", "-pix_fmt", "yuv420p", "-auto-alt-ref", 0, "-crf", 8, "-b:v", "2M", "-cpu-used", 4]
    return ffmpeg.encode(node, raw, source, [*target, "-f", "webm"])
