"""Ogg files and sound banks (docs/formats/sound-bank.md)."""

import posixpath
import struct

import numpy as np

from ... import ffmpeg, writer
from . import synth

BANK_SUFFIX = ".android.abk.bytes"
ENTRY_KEYS = (*synth.TUNE_KEYS, "codec")

_HEADER = struct.Struct("<4s3I")
_ENTRY = struct.Struct("<24s2H5I")
_VERSION = 1
_PCM, _OGG = 0, 1
_LONGEST_PCM = 2 * synth.RATE  # short sounds stay unpacked, so that starting one costs nothing


def _pcm(samples):
    return np.round(samples * 32767).astype("<i2").tobytes()


def _ogg(node, samples):
    source = ["-f", "s16le", "-ar", synth.RATE, "-ac", samples.shape[1]]
    return ffmpeg.encode(node, _pcm(samples), source, ["-c:a", "libvorbis", "-q:a", 5, "-f", "ogg"])


def pack_bank(name, node):
    """A bank whose one entry is the tune in `node`."""
    samples, loop = synth.render(node)
    codec = node.get("codec", "ogg" if len(samples) > _LONGEST_PCM else "pcm").choice({"pcm": _PCM, "ogg": _OGG})
    if loop and codec == _OGG:
        # The encoder smears a sudden end backwards, so the sound goes on a little beyond the seam.
        samples = np.concatenate([samples, samples[loop[0] : loop[0] + 4096]])
    data = _ogg(node, samples) if codec == _OGG else _pcm(samples)
    offset = _HEADER.size + _ENTRY.size
    entry = _ENTRY.pack(name.encode(), codec, samples.shape[1], synth.RATE, *(loop or (0, 0)), offset, len(data))
    return _HEADER.pack(b"KXSB", _VERSION, offset + len(data), 1) + entry + data


@writer("sound", "audio", ".ogg")
def write_sound(node, ctx):
    return _ogg(node, synth.render(node.only(*synth.TUNE_KEYS)).samples)


@writer("sound_bank")
def write_bank(node, ctx):
    return pack_bank(posixpath.basename(ctx.path).partition(".")[0], node.only(*ENTRY_KEYS))
