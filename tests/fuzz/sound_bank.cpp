/*
 * Parses the input as a sound bank and plays its last entry through a voice at pitch 4, from the
 * start and again after a seek.
 */
#include "engine/audio/sound_bank.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto bank = engine::SoundBank::Parse({data, size});
    if (!bank) return 0;
    const engine::SoundBank::Entry& entry = bank->entries.back();
    engine::Voice voice(entry.data);
    voice.SetLoop(entry.loop);
    voice.SetPitch(4.0f);
    voice.Start();
    std::vector<engine::StereoFrame> out(4096);
    voice.Advance(engine::Count(out), out.data());
    voice.Seek(1);
    voice.Advance(engine::Count(out), out.data());
    return 0;
}
