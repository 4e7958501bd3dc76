#include "sound/front/kx_sound.hpp"
#include "sound/front/volume_setting.hpp"
#include "sound/se/snd_mngr.hpp"
#include "support/test_engine.hpp"
#include "support/test_sound.hpp"

namespace {

// The lists, tables and mix levels that the bytes stand for, all read as the game reads them at start-up.
constexpr const char* kTables[] = {"snd2/MAP_index.txt", "snd2/BG_ALL.cfg",        "snd2/ME_ALL.cfg",
                                   "mv/Movie_ALL.cfg",   "snd2/VolumeSetting.txt", "snd2/EV/EV_900.snd"};

}  // namespace

// The same bytes stand for every sound table, laid over the sample's; the map sets, music and movies are then looked up
// and the effect list loaded as a bank and played.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kx;
    static auto& test = *new test::TestEngine;
    static const bool started = (test::StartSound(), true);
    static_cast<void>(started);
    for (const char* name : kTables) test.WriteFile(name, std::span(data, size));
    kx_sound::LoadSndFileInfo();

    for (const int id : {-1, 0, 1, 2, 3, 1600, 9999}) {
        kx_sound::SearchSndDataID(id);
        kx_sound::GetSoundSetBgmNo(id);
    }
    bool jingle = false;
    for (const char* name : {"BG_001", "BG_020", "BG_999", "9999010101", ""}) kx_sound::SearchBgmMeData(name, jingle);
    kx_sound::GetMovieSoundInfo("opening");
    for (int port = 0; port <= static_cast<int>(SND_PORT::END); ++port)
        kx_sound::volumeInfo().GetPortVol(static_cast<SND_PORT>(port));

    snd_mngr::sndInitPort(SND_PORT::EVENT);
    const SND_ID bank = snd_mngr::sndLoadSound(SND_PORT::EVENT, "snd2/EV/EV_900.snd");
    for (int effect = -1; effect < 4; ++effect) snd_mngr::sndSePlay(bank, effect);
    for (int frame = 0; frame < 3; ++frame) {
        test.Step(1);
        test::StepSound();
    }
    snd_mngr::sndInitPort(SND_PORT::EVENT);
    engine::TakeErrors();
    return 0;
}
