import struct
import unittest

import numpy as np

from kxpack.node import ContentError
from kxpack.testing import build_bytes, build_outputs


def bank_of(track, extra=""):
    return build_bytes(f"{{kind: sound_bank, codec: pcm, {extra} tracks: [{{instrument: {{}}, {track}}}]}}")


def strongest_hertz(bank, second):
    samples = np.frombuffer(bank[64:], "<i2")[second * 44100 : (second + 1) * 44100]
    return int(np.abs(np.fft.rfft(samples, 44100)).argmax())


class AudioTest(unittest.TestCase):
    def test_notes_and_chord_patterns_sound_at_their_pitch_and_time(self):
        melody = bank_of('notes: "a4:2 bb3:1 c"')
        self.assertEqual([strongest_hertz(melody, second) for second in range(4)], [440, 440, 233, 131])
        chords = bank_of('chords: "Am:2 C:1", pattern: "1 3"')
        self.assertEqual([strongest_hertz(chords, second) for second in range(3)], [262, 440, 330])

    def test_a_loop_leaves_out_its_intro(self):
        start, end = struct.unpack_from("<2I", bank_of('notes: "c d e"', "loop: true, intro: 1,"), 48)
        self.assertEqual(end - start, 2 * 44100)
        self.assertGreaterEqual(start, 44100)

    def test_mistakes_in_a_score(self):
        for track in ['notes: "c d e | f"', 'notes: "h"', 'notes: "c:0"', 'chords: "Cx", pattern: "0"']:
            with self.subTest(track), self.assertRaisesRegex(ContentError, "^test.yaml:1: "):
                bank_of(track)

    def test_an_effect_list_pads_its_gaps(self):
        source = "{kind: effect_list, effects: {1: {tracks: [{instrument: {}, notes: c}]}}}"
        outputs = build_outputs(source, "snd2/sp/SP_001.snd")
        names = [line.split(b"\t")[8:9] for line in outputs["snd2/sp/SP_001.snd"].splitlines()]
        self.assertEqual(names, [[b"soundless"], [b"SP_001_001.stage3d"], []])
        self.assertIn("snd2/SEData/SP_001_001.android.abk.bytes", outputs)

    def test_encoding_gives_the_same_bytes_twice(self):
        for source in [
            "{kind: sound, tracks: [{instrument: {noise: 1}, notes: c}]}",
            "{kind: movie, size: [16, 16], shots: [{color: [1, 0, 0], seconds: 0.2}]}",
        ]:
            self.assertEqual(build_bytes(source), build_bytes(source))

    def test_a_voice_has_a_bank_for_each_name_and_a_name_is_its_number(self):
        source = '{kind: voice, names: ["99990200", "99990201"], tracks: [{instrument: {}, notes: c}]}'
        outputs = build_outputs(source, "snd2/voices/cries.yaml")
        for name in ["99990200", "99990201"]:
            self.assertEqual(outputs[f"wav/btl/{name}.android.abk.bytes"][:4], b"KXSB")
        with self.assertRaisesRegex(ContentError, "^test.yaml:1: a voice's name is its number, not 'cry'"):
            build_bytes("{kind: voice, names: cry, tracks: [{instrument: {}, notes: c}]}")
