/*
 * Drives the sound library's functions, the mixer behind them and the engine's AudioSource, mostly
 * without a real device. Sounds come from generated tone banks or from files in the media folder.
 * Time passes only as far as a test advances the output, mixes a buffer or steps the engine, so
 * positions can be checked to the sample; the one exception is the test in which a device pulls
 * the mix by itself.
 */
#include "engine/asset/bundle.hpp"
#include "engine/audio/audio_output.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/sndlib_android.hpp"
#include "engine/audio/sound_bank.hpp"
#include "engine/host/files.hpp"
#include "support/errors.hpp"
#include "support/test_engine.hpp"
#include "support/tone_bank.hpp"

namespace engine {
namespace {

using kx::test::kTonePeak;
using kx::test::kTonePeriod;
using kx::test::TestEngine;
using kx::test::ToneBank;

// Callers may pass a temporary, so the bank must not depend on these bytes once the call has
// returned. Initialising again leaves the banks added earlier in place, as tests with several
// banks need.
int AddBank(const std::vector<std::uint8_t>& bytes) {
    SdSoundSystem_Initialize("");
    return SdSoundSystem_AddData(bytes.data());
}

int StartSound(int bank) {
    const int sound = SdSoundSystem_CreateSound(bank, 0);
    SdSoundSystem_SoundCtrl_Start(sound, 0);
    return sound;
}

// Plays the entry through a Voice of its own, past the library and the mixer. Frames that the
// voice does not fill stay silent.
std::vector<StereoFrame> Render(const SoundBank::Entry& entry, std::int64_t frames) {
    Voice voice(entry.data);
    voice.SetLoop(entry.loop);
    voice.Start();
    std::vector<StereoFrame> out(frames);
    voice.Advance(Count(out), out.data());
    return out;
}

TEST(Audio, TheWavHasNoGapAtALoopsSeamAndARampEndsAtZero) {
    const kxplay::TempFolder folder;
    const auto path = folder.path() / "out.wav";
    AudioOutput output;
    ASSERT_TRUE(output.RecordTo(path));
    const int sound = StartSound(AddBank(ToneBank(0.11f, true)));
    for (int frame = 0; frame < 30; ++frame) {
        // Frame 15 of 15 a second is exactly one second in; the volume then falls to 0 over 500
        // ms.
        if (frame == 15) SdSoundSystem_SoundCtrl_SetVolume(sound, 0.0f, 500);
        SdSoundSystem_SoundCtrl_Start(sound, 0);  // as the music's stream does
        output.Advance(1.0f / 15.0f);
    }
    EXPECT_EQ(SdSoundSystem_SoundCtrl_GetVolume(sound), 0.0f);

    std::vector<std::array<std::int16_t, 2>> wav(2 * kMixRate);
    // 30 frames of 1/15 s make two seconds. A WAV header takes 44 bytes, and each stereo frame of
    // 16-bit samples takes 4.
    ASSERT_EQ(std::filesystem::file_size(path), 44 + wav.size() * 4);
    std::ifstream(path, std::ios::binary).ignore(44).read(reinterpret_cast<char*>(wav.data()), Count(wav) * 4);
    for (int at = 0; at < Count(wav); ++at) {
        // The ramp has already moved by the first frame after the first second: gain is 0.5 at
        // 1.25 seconds and 0 from 1.5 on. The sine runs on regardless of the loop, so a gap or a
        // repeated sample at the seam would shift the phase and fail.
        const double gain = std::clamp(1.0 - (at + 1 - kMixRate) / (0.5 * kMixRate), 0.0, 1.0);
        const double expected = INT16_MAX * kTonePeak * gain * std::sin(2 * std::numbers::pi * at / kTonePeriod);
        ASSERT_NEAR(wav[at][1], expected, gain == 0.0 ? 0.0 : 3.0) << "at frame " << at;
    }
}

TEST(Audio, OggLoopsToTheSampleAndLinesUpWithItsSource) {
    TestEngine test{"media"};
    const SoundBank::Entry ogg = SoundBank::Parse(*files::Read("tune.ogg.bank")).value().entries[0];
    const SoundBank::Entry pcm = SoundBank::Parse(*files::Read("tune.pcm.bank")).value().entries[0];
    const LoopRange loop = ogg.loop.value();
    ASSERT_GT(loop.start, 0);
    const auto decoded = Render(ogg, 4 * loop.end);
    const auto source = Render(pcm, 4 * loop.end);
    double error = 0.0;
    for (int at = 0; at < Count(decoded); ++at) {
        error += std::abs(decoded[at].left - source[at].left) + std::abs(decoded[at].right - source[at].right);
        // Past the loop's end each sample must equal the one a loop length earlier, without
        // tolerance. With a loop from 100 to 400, sample 400 equals sample 100.
        if (at >= loop.end)
            ASSERT_EQ(decoded[at].left, decoded[at - (loop.end - loop.start)].left) << "at frame " << at;
    }
    // Ogg is lossy, so only the mean difference from the source is limited; a decoder running some
    // samples early or late would exceed it.
    EXPECT_LT(error / Count(decoded), 0.01);
}

TEST(Audio, TheLifeOfALibrarySound) {
    AudioOutput output;
    const int bank = AddBank(ToneBank(1.0f));
    const int sound = SdSoundSystem_CreateSound(bank, 0);
    SdSoundSystem_SoundCtrl_SetPause(sound, 1, 0);
    EXPECT_FALSE(SdSoundSystem_SoundCtrl_IsPaused(sound)) << "it was never started";
    SdSoundSystem_SoundCtrl_Start(sound, 0);
    output.Advance(0.5f);
    SdSoundSystem_SoundCtrl_SetPause(sound, 1, 0);
    output.Advance(5.0f);
    SdSoundSystem_SoundCtrl_SetPause(sound, 0, 0);
    SdSoundSystem_Suspend();
    output.Advance(5.0f);
    SdSoundSystem_Resume();
    // Only the first half second was played. The 5 seconds paused and the 5 suspended do not
    // count, and the next half second brings the one-second tone to its end.
    EXPECT_EQ(SdSoundSystem_SoundCtrl_GetPlayTime(sound), 500);
    output.Advance(0.5f);
    EXPECT_FALSE(SdSoundSystem_SoundCtrl_IsExist(sound));
    EXPECT_EQ(SdSoundSystem_SoundCtrl_GetVolume(sound), 0.0f);

    const int stopped = StartSound(bank), orphan = StartSound(bank);
    EXPECT_NE(stopped, sound);
    SdSoundSystem_SoundCtrl_Stop(stopped, 0);
    EXPECT_FALSE(SdSoundSystem_SoundCtrl_IsExist(stopped));
    // Removing a bank ends the sounds still playing from it, and its number can no longer create
    // any.
    SdSoundSystem_RemoveData(bank);
    EXPECT_FALSE(SdSoundSystem_SoundCtrl_IsExist(orphan));
    EXPECT_EQ(SdSoundSystem_CreateSound(bank, 0), -1);
}

// A bank added again takes up the sounds of the same bytes added before only once nothing plays them or holds them:
// the library tells a bank's voices by their sounds.
TEST(Audio, ABankAddedAgainSharesNoSoundWithOneInUse) {
    AudioOutput output;
    const auto tone = ToneBank(1.0f);
    const int first = AddBank(tone), again = AddBank(tone);
    const int playing = StartSound(again);
    SdSoundSystem_RemoveData(first);
    EXPECT_TRUE(SdSoundSystem_SoundCtrl_IsExist(playing)) << "the first bank's removal stops only its own";
    SdSoundSystem_RemoveData(again);
    EXPECT_FALSE(SdSoundSystem_SoundCtrl_IsExist(playing));

    const int later = StartSound(AddBank(tone)), shorter = StartSound(AddBank(ToneBank(0.25f)));
    // After 0.5 s the tone of 0.25 s is over and that of 1 s is not; 0.75 s more make 1.25 and end
    // it too. Voices wrongly shared between the banks would end together.
    output.Advance(0.5f);
    EXPECT_TRUE(SdSoundSystem_SoundCtrl_IsExist(later));
    EXPECT_FALSE(SdSoundSystem_SoundCtrl_IsExist(shorter));
    output.Advance(0.75f);
    EXPECT_FALSE(SdSoundSystem_SoundCtrl_IsExist(later));
}

TEST(Audio, TheMixIsClippedAndAGainThatIsNoNumberIsSilent) {
    const int bank = AddBank(ToneBank(1.0f));
    SdSoundSystem_SoundCtrl_SetVolume(StartSound(bank), 5.0f, 0);
    SdSoundSystem_SoundCtrl_SetVolume(StartSound(bank), std::nanf(""), 0);
    std::array<StereoFrame, kTonePeriod> mix;
    Mixer::Main().Mix(mix);
    // The tone starts at zero and peaks after a quarter period, where a gain of 5 would go beyond
    // full scale and is cut to 1. A NaN reaching the sum would fail both comparisons.
    EXPECT_EQ(mix[0].left, 0.0f);
    EXPECT_EQ(mix[kTonePeriod / 4].left, 1.0f);
}

TEST(Audio, ADevicePullsTheMix) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioOutput output;
    ASSERT_TRUE(output.OpenDevice());
    const int sound = StartSound(AddBank(ToneBank(0.05f)));
    // No Advance here: the device's own thread has to play the 0.05 s. The wait ends with the
    // sound, or after about 10 s if it never does.
    for (int wait = 0; wait < 1000 && SdSoundSystem_SoundCtrl_IsExist(sound); ++wait) usleep(10'000);
    EXPECT_FALSE(SdSoundSystem_SoundCtrl_IsExist(sound));
}

TEST(Audio, BrokenBanksAreRefused) {
    TestEngine test{"media"};
    const files::Bytes good = *files::Read("tune.ogg.bank");
    EXPECT_FALSE(SoundBank::Parse(std::span(good).first(good.size() - 1)));
    const std::pair<int, std::uint32_t> faults[] = {
        {0, 0},                  // the magic
        {12, 0x10000000},        // the entry count
        {40, 7},                 // the codec
        {52, 0x7FFFFFFF},        // the loop's end
        {56, 0xFFFFFFF0},        // the data's offset
        {60, good.size() - 99},  // the data's size, which cuts the Ogg file
    };
    for (const auto& [offset, value] : faults) {
        // Every fault is put into a fresh copy, so each one must be enough by itself for the bank
        // to be refused.
        files::Bytes bank = good;
        std::memcpy(&bank[offset], &value, sizeof value);
        EXPECT_FALSE(SoundBank::Parse(bank)) << "offset " << offset;
    }
}

TEST(Audio, DamageInsideASoundIsReportedOnceAndItStillEnds) {
    TestEngine test{"media"};
    files::Bytes bytes = *files::Read("tune.ogg.bank");
    std::fill_n(&bytes[48], 8, 0);  // no loop
    // The damage lies near the end of the sound data, so the bank itself still parses and the
    // fault is met only while decoding.
    bytes[bytes.size() - 20] ^= 0xFF;
    const int sound = StartSound(AddBank(bytes));
    std::vector<StereoFrame> mix(3 * kMixRate);
    Mixer::Main().Mix(mix);
    // Mix is called directly, so the voices that have ended are collected by hand before the sound
    // is looked up.
    Mixer::Main().Collect();
    EXPECT_FALSE(SdSoundSystem_SoundCtrl_IsExist(sound));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("tune")));
}

TEST(Audio, ASourceSeeksPausesAndFallsSilentWithItsObject) {
    TestEngine test{"media"};
    const auto source = Object::Create("speaker")->Add<AudioSource>();
    source->clip = LoadResource<AudioClip>("clip");
    source->set_timeSamples(1000);
    source->Play();
    test.Step(15);
    source->Pause();
    test.Step(5);
    source->Play();
    // The 15 steps add one second to the start at 1000, and the 5 steps under pause add nothing.
    // Play after a pause goes on from there, while Play on a source already playing starts again
    // from 0.
    EXPECT_EQ(source->timeSamples(), 1000 + kMixRate);
    source->Play();
    EXPECT_EQ(source->timeSamples(), 0);
    source->object().set_active(false);
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace engine
