"""A small additive synthesiser: instruments, a room, and the mix of a tune."""

import functools
from typing import NamedTuple

import numpy as np

from .score import read_track

RATE = 44100
TUNE_KEYS = ("tempo", "bar", "tracks", "reverb", "level", "loop", "intro")

_TRACK_KEYS = ("instrument", "notes", "chords", "pattern", "octave", "start", "repeat", "transpose", "volume", "pan")
_HIGHEST_PARTIAL = 0.4 * RATE
_VIBRATO_HERTZ = 5.2
_VIBRATO_ONSET = 0.35  # seconds
_ROOM_SECONDS = 1.6
_SILENCE = 1 / 4096


class Sound(NamedTuple):
    samples: np.ndarray  # frames x channels, in -1..1
    loop: tuple | None  # first frame, and the frame after the last


def _hertz(pitch):
    return 440.0 * 2.0 ** ((pitch - 69) / 12)


def _noise(count, seed, shape):
    """Noise of unit power whose spectrum has the given shape, a function of the frequency."""
    spectrum = np.fft.rfft(np.random.RandomState(seed).standard_normal(count))
    noise = np.fft.irfft(spectrum * shape(np.fft.rfftfreq(count, 1 / RATE) + 1), count)
    return noise / max(noise.std(), 1e-9)


class Instrument:
    def __init__(self, node):
        node.only("partials", "ratios", "attack", "decay", "sustain", "release", "damping", "vibrato", "chorus", "noise")
        self._partials = [level.float() for level in node.get("partials", [1])]
        self._ratios = node.get("ratios", range(1, len(self._partials) + 1)).vector(len(self._partials))
        self._attack = node.get("attack", 0.005).float(0.0005, 10)
        self._decay = node.get("decay", 1).float(0.001, 100)
        self._sustain = node.get("sustain", 1).float(0, 1)
        self._release = node.get("release", 0.02).float(0.0005, 10)
        self._damping = node.get("damping", 0).float(0)
        self._vibrato = node.get("vibrato", 0).float(0, 12)
        self._chorus = node.get("chorus", 0).float(0, 1)
        self._noise = node.get("noise", 0).float(0)
        self.play = functools.cache(self._play)

    def _play(self, seconds, pitch, end_pitch):
        time = np.arange(round((seconds + self._release) * RATE) + 1) / RATE
        pitches = pitch + (end_pitch - pitch) * np.minimum(time / seconds, 1)
        pitches += self._vibrato * np.minimum(time / _VIBRATO_ONSET, 1) * np.sin(2 * np.pi * _VIBRATO_HERTZ * time)
        phase = 2 * np.pi * np.cumsum(_hertz(pitches)) / RATE
        wave = self._tone(time, phase, _hertz(max(pitch, end_pitch)))
        if self._noise:
            wave += self._noise * _noise(len(time), pitch % 256, lambda f: np.exp(-np.log2(f / _hertz(pitch)) ** 2))
        return wave * self._envelope(time, seconds)

    def _tone(self, time, phase, highest):
        detunes = (-self._chorus, 0, self._chorus * 0.8) if self._chorus else (0,)
        wave = np.zeros_like(time)
        for number, (level, ratio) in enumerate(zip(self._partials, self._ratios)):
            if level and highest * ratio < _HIGHEST_PARTIAL:
                voices = sum(np.sin(phase * (ratio * 2 ** (detune / 12))) for detune in detunes) / len(detunes)
                wave += level * voices * np.exp(-self._damping * number * time)
        return wave

    def _envelope(self, time, seconds):
        held = self._sustain + (1 - self._sustain) * np.exp(-time / self._decay)
        released = np.clip(1 - (time - seconds) / self._release, 0, 1) ** 2
        return np.minimum(time / self._attack, 1) * held * released


def _add_room(dry, amount):
    time = np.arange(round(_ROOM_SECONDS * RATE)) / RATE
    size = 1 << (len(dry) + len(time)).bit_length()
    mixed = np.zeros((len(dry) + len(time), dry.shape[1]))
    mixed[: len(dry)] = dry
    for channel in range(dry.shape[1]):
        echo = _noise(len(time), channel, lambda f: 1 / (1 + (f / 3000) ** 2) * f / (f + 200))
        echo *= np.minimum(time / 0.03, 1) * np.exp(-7 * time / _ROOM_SECONDS)
        echo *= amount / np.linalg.norm(echo)
        mixed[:, channel] += np.fft.irfft(np.fft.rfft(dry[:, channel], size) * np.fft.rfft(echo, size))[: len(mixed)]
    return mixed


def _mix_tracks(tracks, bar, beat_seconds):
    """The dry mix, mono unless a track is panned, and the length of the score in frames."""
    channels = 2 if any(track.get("pan") for track in tracks) else 1
    placed, beats = [], 0
    for track in tracks:
        instrument = Instrument(track.only(*_TRACK_KEYS)["instrument"])
        angle = (track.get("pan", 0).float(-1, 1) + 1) * np.pi / 4
        gains = track.get("volume", 1).float(0) * np.array([np.cos(angle), np.sin(angle)][:channels])
        notes, end = read_track(track, bar)
        beats = max(beats, end)
        for note in notes:
            wave = instrument.play(note.length * beat_seconds, note.pitch, note.end_pitch)
            placed.append((round(note.start * beat_seconds * RATE), wave, gains))
    length = round(beats * beat_seconds * RATE)
    mix = np.zeros((max([length, 1] + [start + len(wave) for start, wave, _ in placed]), channels))
    for start, wave, gains in placed:
        mix[start : start + len(wave)] += wave[:, None] * gains
    return mix, length


def _close_loop(mix, start, end):
    """Lays the repeats over what still rings after the end, and loops the last stretch of that.
    The first pass thus starts clean, and every later one carries the ringing of the one before."""
    period = end - start
    looped = mix.copy()
    for repeat in range(end, len(mix), period):
        looped[repeat:] += mix[start : start + len(mix) - repeat]
    return looped, (len(mix) - period, len(mix))


def render(node):
    beat_seconds = 60 / node.get("tempo", 60).float(1, 6000)
    mix, length = _mix_tracks(node["tracks"].list(1), node.get("bar", 4).int(1, 64), beat_seconds)
    if reverb := node.get("reverb", 0).float(0, 4):
        mix = _add_room(mix, reverb)
    loop = None
    if node.get("loop", False).bool():
        intro = round(node.get("intro", 0).float(0) * beat_seconds * RATE)
        if intro >= length:
            node.fail("nothing is left to loop")
        mix, loop = _close_loop(mix, intro, length)
    mix *= node.get("level", 0.7).float(0, 1) / max(np.abs(mix).max(), 1e-9)
    if not loop:
        audible = np.flatnonzero(np.abs(mix).max(axis=1) > _SILENCE)
        mix = mix[: max(length, 1, *audible[-1:] + 1)]
    return Sound(mix, loop)
