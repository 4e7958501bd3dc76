#pragma once

#include <array>
#include <span>

#include "port/byte_ptr.hpp"
#include "sound/stream/stream_codes.hpp"

namespace kx {

class CSndStream;
class kxCScene;

/// The stream library: four streams by handle, the fade curve and the shared wait timer.
///
/// Most operations only queue a message for `StreamDecode`. Those that return an int give 1 when it was queued,
/// 0 when it was refused and -1 for a handle that is not in use. Times are seconds.
namespace snd_strm {

inline constexpr float BGM_FADEIN_DEFAULT_TIME = 0.5f;
inline constexpr float BGM_FADEOUT_DEFAULT_TIME = 0.6f;
inline constexpr float BGM_AFTER_FADEOUT_WAIT = 0.2f;
inline constexpr float BGM_BEFORE_FADEIN_WAIT = 0.5f;
inline constexpr float BGM_YAMABIKO_FADE = 1.2f;
inline constexpr int SOUND_STRM_NUM = 4;
inline constexpr int SPU_CHANNEL_NUM = 2;
inline constexpr int INT_DATA_NUM = 16;
inline constexpr int iopPCM_BUFFER_SIZE = 4096;

using Predictors = std::array<std::array<int, 3>, SPU_CHANNEL_NUM>;

struct BUFF_INFO {
    int buff_size = 0, free_size = 0, read_pos = 0, play_pos = 0;

    void Init() { *this = {}; }
};

struct POSITION_INFO {
    int PauseBlock = 0;
    Predictors ips_old{}, ilp_old{};

    void Init() { PauseBlock = -1; }
};

/// The steps a second of fades: the target frame rate at the first use of this module, whatever it is later.
int BASE_FPS();

bool InitStream(int main_priority);
int ExitStream();

/// Once an engine frame: one step of every stream in use.
void StreamDecode();
/// Steps the streams until every handle is free, without time passing. One that is not free after the longest
/// fade, because it waits for the timer or was never deleted, is cut off.
void DrainStreams();

/// The lowest free handle, or -1.
int CreateStream(int out_ch, const BytePtr& buff, int size);
/// The handle, or -1. After VolFadeWait the handle stays in use until the fade is over and the stream has closed.
int DeleteStream(int hdl);
/// Null unless the handle is in use.
CSndStream* GetStream(int hdl);
/// Null outside 0..3.
CSndStream* GetStreamDirect(int hdl);
/// For a stream that has handled its exit.
void FreeHandle(int hdl);

int OpenStream(int hdl, std::string_view fname);
int OpenLpStream(int hdl, std::string_view fname);
int CloseStream(int hdl);
int PlayStream(int hdl);
/// Pauses; PlayStream goes on from there.
int StopStream(int hdl);
bool SeekStream(int hdl, const POSITION_INFO& info);

/// A negative `start` is the current fade volume.
int VolFadeIn(int hdl, float sec, float delay, float target, float start);
int VolFadeOut(int hdl, float sec, float delay, float target, float start);
/// Holds later messages back until the fade is over.
int VolFadeWait(int hdl);
int VolFadeReset(int hdl);

// The same on the scene's active music stream. The fade-in starts from silence; the fade-out includes the wait.
int VolFadeIn(kxCScene& scene, float sec);
int VolFadeOut(kxCScene& scene, float sec);
int VolFadeWait(kxCScene& scene);
int VolFadeReset(kxCScene& scene);

/// ERR for a handle that is not in use.
STRM_STAT GetStatus(int hdl);
/// Always false: nothing is ever pending outside the queue.
bool SyncStream(int hdl, eSTRM_SYNC_MODE mode);
void SetStreamVol(int hdl, float vl, float vr);
inline void SetStreamVol(int hdl, float v) { SetStreamVol(hdl, v, v); }
void SetStreamDefVol(int hdl, float v);
int GetNowVoiceLevel(int hdl);
void SetReadTiming(int hdl, float ratio);
void ReadStreamData(int hdl);
void GetBuffInfo(int hdl, BUFF_INFO& info);
void GetPositionInfo(int hdl, POSITION_INFO& info);

/// The fade curve. It jumps from 0.35 to 0.5 at a half and gives 1.15 at 1; the music's levels count on both.
float CalcFadeVol(float fadeVol);

/// Poll it once a frame: true when `sec` has passed since the first call. There is one timer for the whole program,
/// so waits that overlap measure from the earlier start.
bool Wait(float sec);
inline bool AfterFadeOutWait() { return Wait(BGM_AFTER_FADEOUT_WAIT); }
inline bool BeforeFadeInWait() { return Wait(BGM_BEFORE_FADEIN_WAIT); }
bool IsWaiting();

constexpr int ADPCM_BUFF_SIZE(int channels, int seconds, int /*rate*/) {
    return channels * (seconds + 2) * 28672 + 2048;
}
constexpr int WAVE_BUFF_SIZE(int channels, int seconds, int /*rate*/) {
    return channels * (seconds + 2) * 98304 + 2048;
}

// The PCM transfer and the block decoder. The native library has taken over their work, so none of this is heard.

/// Answers with the first argument word.
constexpr int pcmCommandInt(int /*command*/, std::span<const int> arguments = {}) {
    return arguments.empty() || arguments.size() >= INT_DATA_NUM ? 0 : arguments[0];
}
inline void SetMasterVol(float /*vol*/) {}
inline int PlayStart() { return 0; }
inline int PlayStop() { return 0; }
inline int pcmCheckBuffer() { return 0; }
inline int pcmSendData(const auto&...) { return 0; }
inline void StepStream() {}
/// Counts its calls.
int SpuTransIntr();
unsigned GetStepCounter();
inline void AllStreamPuase() {}
inline void AllStreamReplay() {}
inline bool LoadSoundHead(const auto&...) { return true; }
inline void StoreShort(const auto&...) {}
inline int LoadShort(const auto&...) { return 0; }
inline int DecAdpcm(const auto&...) { return 0; }

}  // namespace snd_strm

/// The status record of a stream slot; nothing fills it.
struct STRM_CHKINFO {
    bool m_flag = false;
    int m_buffsize = 0;
    float m_read_timing = 0.0f;
    int m_status = 0;
    int m_voice_lv = 0;
    std::string m_file;
    snd_strm::BUFF_INFO m_strm_info;
};

}  // namespace kx
