/*
 * Times the two halves of sound apart: the mixer alone with 32 voices, and the game's sound step
 * with music and effects started. Banks, voices and the sound engine are set up before the timed
 * loops, so neither figure includes loading.
 */
#include <benchmark/benchmark.h>

#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/audio/sound_bank.hpp"
#include "engine/host/files.hpp"
#include "sound/se/snd_mngr.hpp"
#include "support/test_engine.hpp"
#include "support/test_sound.hpp"
#include "support/tone_bank.hpp"

namespace kx {
namespace {

constexpr int kTitleMusic = 2;

/// One iteration is a second of sound, so 20 ms is 2% of real time. Two of the voices are Ogg music.
void MixASecondOf32Voices(benchmark::State& state) {
    const test::TestEngine test;
    const auto music = engine::SoundBank::Parse(*engine::files::Read("wav/bgm/BG_002.android.abk.bytes"));
    const auto effect = engine::SoundBank::Parse(test::ToneBank(0.5f, true));
    engine::Mixer mixer;
    for (int i = 0; i < 32; ++i) {
        const engine::SoundBank::Entry& entry = (i < 2 ? music : effect)->entries[0];
        mixer.Control(mixer.Create(entry.data), [&](engine::Voice& voice) {
            voice.SetLoop(entry.loop);
            // The pitches run from 1.00 for voice 0 to 1.31 for voice 31, so the voices move
            // through their data at different rates.
            voice.SetPitch(1.0f + 0.01f * static_cast<float>(i));
            voice.Start();
        });
    }
    // The length of this buffer sets how much a call mixes: kMixRate frames are one second.
    std::vector<engine::StereoFrame> out(engine::kMixRate);
    for (auto _ : state) mixer.Mix(out);
}
BENCHMARK(MixASecondOf32Voices)->Unit(benchmark::kMillisecond);

/// The mixer is not advanced, so everything plays on.
void SoundStepWithMusicAnd16Effects(benchmark::State& state) {
    const test::TestEngine test;
    test::StartSound();
    kxCScene& scene = mloop::GetMainScene();
    scene.LoadSeBase(999);
    scene.OpenStreamBGM(kTitleMusic, true, true);
    for (int effect = 0; effect < 16; ++effect) snd_mngr::sndSePlay(scene.GetSeBaseID(), effect);
    // Five steps go by untimed, to keep the first steps after the starts out of the average.
    for (int frame = 0; frame < 5; ++frame) test::StepSound();
    for (auto _ : state) test::StepSound();
    scene.SoundAllStop();
}
BENCHMARK(SoundStepWithMusicAnd16Effects)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kx
