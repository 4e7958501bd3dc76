"""Reads the note lists of a track. Pitches are MIDI note numbers and times are beats."""

import re
from fractions import Fraction
from typing import NamedTuple

_STEPS = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
_ACCIDENTALS = {"": 0, "#": 1, "b": -1}
_PITCH = re.compile(r"([a-g])([#b]?)([0-9]?)")
_CHORD = re.compile(r"([A-G])([#b]?)(.*)")
_QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "dim": (0, 3, 6), "aug": (0, 4, 8), "sus2": (0, 2, 7), "sus4": (0, 5, 7)}


class Note(NamedTuple):
    start: Fraction
    length: Fraction
    pitch: int
    end_pitch: int  # differs from `pitch` in a glide


def _split_length(node, word, default):
    name, colon, length = word.partition(":")
    try:
        beats = Fraction(length) if colon else default
    except (ValueError, ZeroDivisionError):
        beats = 0
    if beats <= 0:
        node.fail(f"bad length in '{word}'")
    return name, beats


def _timed_words(node, bar):
    """(start, length, word) of a list in which a length holds until the next is given."""
    time, length = Fraction(0), Fraction(1)
    for word in node.str().split():
        if word == "|":
            if time % bar:
                node.fail(f"the bar line at beat {float(time):g} is not at the end of a bar of {bar}")
            continue
        name, length = _split_length(node, word, length)
        yield time, length, name
        time += length


def _melody(node, bar):
    notes, end, octave = [], 0, 4

    def pitch(text):
        nonlocal octave
        match = _PITCH.fullmatch(text) or node.fail(f"'{text}' is not a note")
        octave = int(match[3] or octave)
        return 12 * (octave + 1) + _STEPS[match[1]] + _ACCIDENTALS[match[2]]

    for start, length, word in _timed_words(node, bar):
        end = start + length
        for voice in word.split("+") if word != "r" else ():
            glide = [pitch(text) for text in voice.split(">", 1)]
            notes.append(Note(start, length, glide[0], glide[-1]))
    return notes, end


def _chord_tones(node, name, octave):
    match = _CHORD.fullmatch(name)
    if not match or match[3] not in _QUALITIES:
        node.fail(f"'{name}' is not a chord")
    # Roots from G up are taken from the octave below, which keeps the accompaniment from leaping.
    root = (_STEPS[match[1].lower()] + _ACCIDENTALS[match[2]] + 5) % 12 - 5
    return [12 * (octave + 1) + root + step for step in _QUALITIES[match[3]]]


def _accompaniment(chords, pattern, octave, bar):
    steps = list(_timed_words(pattern, bar))
    notes, time = [], Fraction(0)
    for word in chords.str().replace("|", " ").split():
        name, beats = _split_length(chords, word, Fraction(bar))
        tones = _chord_tones(chords, name, octave) if name != "r" else None
        for start, length, degrees in steps if tones else ():
            for degree in degrees.split("+") if degrees != "r" and start < beats else ():
                if not re.fullmatch(r"-?[0-9]+", degree):
                    pattern.fail(f"'{degree}' is not the number of a chord tone")
                octaves, tone = divmod(int(degree), len(tones))
                pitch = tones[tone] + 12 * octaves
                notes.append(Note(time + start, min(length, beats - start), pitch, pitch))
        time += beats
    return notes, time


def read_track(track, bar):
    """The notes of a track and the beat at which it ends."""
    if track.get("notes"):
        notes, end = _melody(track["notes"], bar)
    else:
        notes, end = _accompaniment(track["chords"], track["pattern"], track.get("octave", 4).int(0, 8), bar)
    first = Fraction(track.get("start", 0).float(0))
    shift = track.get("transpose", 0).int(-48, 48)
    repeats = track.get("repeat", 1).int(1, 1000)
    placed = [
        Note(first + turn * end + note.start, note.length, note.pitch + shift, note.end_pitch + shift)
        for turn in range(repeats)
        for note in notes
    ]
    return placed, first + repeats * end
