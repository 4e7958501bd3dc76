/*
 * Stores the switch that stream objects consult before they create a stream, and passes start-up
 * and master volume on to snd_strm.
 */
#include "sound/stream/game_stream.hpp"

#include "sound/stream/snd_mwv.hpp"
#include "sound/stream/snd_strm.hpp"

namespace kx::game_stream {
namespace {

constexpr int kPriority = 40;
constexpr int kSmallBufferMode = 1;
constexpr int kSmallBufferSize = 51200;

struct State {
    bool GameStreamFlag = true;
};

}  // namespace

void InitLibStream() {
    snd_strm::InitStream(kPriority);
    snd_strm::SetMasterVol(1.0f);
}

void SetStreamMasterVolume(float fvol) { snd_strm::SetMasterVol(fvol); }
void SetGameStreamFlag(bool flag) { engine::Immortal<State>().GameStreamFlag = flag; }
bool GetGameStreamFlag() { return engine::Immortal<State>().GameStreamFlag; }

// The channel has no influence. Modes other than 1 get a buffer computed for two channels and four
// seconds at 48000 Hz.
int GetStreamSize(int /*channel*/, int mode) {
    if (mode == kSmallBufferMode) return kSmallBufferSize;
    return snd_strm::ADPCM_BUFF_SIZE(STREAM_DEF_CHANNEL, BGMSTREAM_BUFFSIZE, snd_mwv::CONSOLE_PCM_FREQUENCY);
}

}  // namespace kx::game_stream
