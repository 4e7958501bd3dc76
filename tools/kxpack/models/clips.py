"""Turns keyed tracks into glTF animations."""

import math

import numpy as np

from .geometry import quaternion
from .shapes import vector_or_number

_WRAPS = ("once", "loop", "hold", "ping_pong")
_SMOOTH_STEPS = 6
_WIDEST_TURN = 45  # degrees between two written keys: quaternions alone would take the short way round
_PATHS = {"position": "translation", "offset": "translation", "rotation": "rotation", "scale": "scale"}


def _keys(track, read, length):
    """(times, values) of a mapping from seconds to values, or of one value held throughout."""
    entries = track.items() if track.is_map else [(0, track)]
    keys = sorted(((track.wrap(time).float(0, length), read(value)) for time, value in entries), key=lambda key: key[0])
    if not keys:
        track.fail("a track needs a key")
    return np.array([time for time, _ in keys]), np.array([value for _, value in keys], float)


def _subdivided(times, values, smooth, widest):
    new_times, new_values = [times[0]], [values[0]]
    for start, end, first, last in zip(times, times[1:], values, values[1:]):
        steps = max(math.ceil(np.abs(last - first).max() / widest), _SMOOTH_STEPS if smooth else 1)
        for part in np.arange(1, steps + 1) / steps:
            new_times.append(start + (end - start) * part)
            new_values.append(first + (last - first) * ((1 - math.cos(math.pi * part)) / 2 if smooth else part))
    return np.array(new_times), np.array(new_values)


class _Clip:
    def __init__(self, source, document, space):
        source.only("length", "wrap", "ease", "tracks")
        self._document, self._space = document, space
        self._length = source["length"].float(1e-3)
        self._wrap = source.get("wrap", "loop").choice(_WRAPS)
        self._ease = source.get("ease", "linear").choice(("linear", "smooth", "step"))
        self._samplers, self._channels, self._material_channels = [], [], []
        self.written = set()

    def _sampler(self, track, read, convert, widest=math.inf):
        times, values = _keys(track, read, self._length)
        if times[-1] < self._length:
            closing = values[0] if self._wrap == "loop" else values[-1]
            times, values = np.append(times, self._length), np.vstack([values, closing])
        if self._ease != "step" and np.ptp(values, axis=0).any():
            times, values = _subdivided(times, values, self._ease == "smooth", widest)
        sampler = {
            "input": self._document.accessor(times, bounds=True),
            "output": self._document.accessor(np.array([convert(value) for value in values], float)),
        } | ({"interpolation": "STEP"} if self._ease == "step" else {})  # glTF's default is LINEAR
        # Channels that hold the same keys share a sampler.
        if sampler not in self._samplers:
            self._samplers.append(sampler)
        return self._samplers.index(sampler)

    def add(self, joint, key, track):
        """`key` is a part of the transform, or the name of a colour or vector of the node's materials."""
        if str(key).startswith("_"):
            sampler = self._sampler(track, lambda value: value.color(), lambda value: value)
            self._material_channels.append({"sampler": sampler, "node": joint.index, "property": key})
            return
        path = track.wrap(key).choice(_PATHS)
        if (joint.index, path) in self.written:
            track.fail("'position' and 'offset' cannot both be keyed")
        if key == "rotation":
            sampler = self._sampler(track, lambda value: value.vector(3),
                                    lambda degrees: self._space.rotation(quaternion(degrees)), _WIDEST_TURN)
        elif key == "scale":
            sampler = self._sampler(track, lambda value: vector_or_number(value, 3), lambda value: value)
        else:
            origin = joint.position if key == "offset" else 0
            sampler = self._sampler(track, lambda value: value.vector(3), lambda p: self._space.position(p + origin))
        self._channels.append({"sampler": sampler, "target": {"node": joint.index, "path": path}})
        self.written.add((joint.index, path))

    def rest(self, joint, source, keys):
        """Holds what the clip has not keyed where the model has it."""
        for key in keys:
            if (joint.index, _PATHS[key]) not in self.written:
                self.add(joint, key, source.wrap(getattr(joint, key)))

    def entry(self, name):
        extras = {"wrap": self._wrap, "materialChannels": self._material_channels}
        return {"name": name, "samplers": self._samplers, "channels": self._channels, "extras": extras}


def write_clips(clips, joints, bones, document, space):
    """`joints` are the model's nodes by name. Every clip poses all of `bones`, keyed or not."""
    for name, source in clips.items():
        clip = _Clip(source, document, space)
        for node_name, tracks in source.get("tracks").items():
            for key, track in tracks.items():
                clip.add(joints.get(str(node_name)) or tracks.fail(f"the model has no node '{node_name}'"), key, track)
        for bone in bones:
            clip.rest(bone, source, ("position", "rotation", "scale"))
        if not clip.written:  # glTF wants at least one channel of its own kinds
            keyed = [joints[str(node_name)] for node_name in source["tracks"].map()]
            clip.rest(keyed[0] if keyed else source.fail("a clip needs a track"), source, ("scale",))
        document.add("animations", clip.entry(str(name)))
