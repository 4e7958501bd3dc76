/*
 * Keeps a fixed pool of streams and gives callers integer handles to them. CreateStream claims the
 * first free slot, most other functions look the handle up through GetStream, and StreamDecode
 * steps the streams in use. A freed slot keeps its object; only its flag in SndStreamFlag decides
 * whether a handle is valid. The streams also share one wait timer and the frame rate from which
 * fades derive their steps.
 */
#include "sound/stream/snd_strm.hpp"

#include "app/scene/kx_scene.hpp"
#include "port/file_strm.hpp"
#include "sound/stream/game_stream.hpp"
#include "sound/stream/snd_stream.hpp"
#include "sound/stream/strm_obj.hpp"

namespace kx::snd_strm {
namespace {

constexpr int kNoStream = game_stream::STRM_HDL_ERR;
constexpr float kInitialReadTiming = 0.7f;
constexpr float kSceneFadeInDelay = 0.01f;
constexpr float kFromCurrentVolume = -1.0f;
constexpr int kLongestFadeSeconds = 60;
constexpr int kUsualFrameRate = 15;

struct State {
    float waitStart = 0.0f;  // 0 while nobody waits
    std::array<CSndStream, SOUND_STRM_NUM> SndStream;
    std::array<bool, SOUND_STRM_NUM> SndStreamFlag{};
    unsigned StepCounter = 0;
    // Read once, when the state is first used; a target of zero or less falls back to 15.
    int baseFps = engine::clock::TargetFrameRate() > 0 ? engine::clock::TargetFrameRate() : kUsualFrameRate;
};

State& state() { return engine::Immortal<State>(); }

/// The result of a stream's operation, or kNoStream.
template <class Operation, class... Arguments>
int Ask(int hdl, Operation operation, Arguments... arguments) {
    // A bool result arrives as 0 or 1, so -1 tells an invalid handle from a refused operation.
    CSndStream* stream = GetStream(hdl);
    return stream ? std::invoke(operation, stream, arguments...) : kNoStream;
}

int MusicHandle(kxCScene& scene) {
    const auto music = scene.GetActiveBGMStream();
    return music ? music->GetHandle() : kNoStream;
}

}  // namespace

int BASE_FPS() { return state().baseFps; }

bool InitStream(int main_priority) {
    file_strm::InitFileStream(main_priority);
    // Frees the slots without touching the streams in them; CreateStream resets a stream when its
    // slot is claimed again.
    state().SndStreamFlag.fill(false);
    return true;
}

int ExitStream() {
    PlayStop();
    file_strm::ExitFileStream();
    return 1;
}

void StreamDecode() {
    for (int hdl = 0; hdl < SOUND_STRM_NUM; ++hdl) {
        CSndStream* stream = GetStream(hdl);
        // Task answers false after a cueing, so the message behind it is handled in the same call.
        while (stream && !stream->Task(hdl)) {
        }
    }
}

void DrainStreams() {
    const auto anyInUse = [] { return std::ranges::count(state().SndStreamFlag, true) > 0; };
    // Steps without waiting for frames, at most 60 seconds' worth: 900 steps at 15 frames per
    // second.
    for (int step = 0; step < kLongestFadeSeconds * BASE_FPS() && anyInUse(); ++step) StreamDecode();
    if (!anyInUse()) return;
    for (int hdl = 0; hdl < SOUND_STRM_NUM; ++hdl) {
        // Without this reset, a stream held by its fade would only queue its exit and keep its
        // slot.
        if (CSndStream* stream = GetStream(hdl)) stream->fade_reset();
        DeleteStream(hdl);
    }
    // A stream deleted in the middle of a wait leaves the shared timer running, which would
    // shorten the next wait.
    state().waitStart = 0.0f;
}

int CreateStream(int /*out_ch*/, const BytePtr& buff, int size) {
    for (int hdl = 0; hdl < SOUND_STRM_NUM; ++hdl) {
        // Tests and claims the slot in one go. The flag has to be set before GetStream, which
        // gives null for a free slot.
        if (std::exchange(state().SndStreamFlag[hdl], true)) continue;
        GetStream(hdl)->CreateStream(buff, size, hdl);
        SetReadTiming(hdl, kInitialReadTiming);
        return hdl;
    }
    return kNoStream;
}

int DeleteStream(int hdl) {
    CSndStream* stream = GetStream(hdl);
    if (!stream) return kNoStream;
    stream->DeleteStream();
    // A deletion at once goes through Init, which clears this flag. If it is still set, the exit
    // is queued and Task frees the handle.
    if (!stream->m_NotDeleteDuringFade) FreeHandle(hdl);
    return hdl;
}

CSndStream* GetStreamDirect(int hdl) {
    return engine::HasIndex(state().SndStream, hdl) ? &state().SndStream[hdl] : nullptr;
}

CSndStream* GetStream(int hdl) {
    return GetStreamDirect(hdl) && state().SndStreamFlag[hdl] ? GetStreamDirect(hdl) : nullptr;
}

void FreeHandle(int hdl) { engine::At(state().SndStreamFlag, hdl) = false; }

int OpenStream(int hdl, std::string_view fname) { return Ask(hdl, &CSndStream::Open, fname, false); }
int OpenLpStream(int hdl, std::string_view fname) { return Ask(hdl, &CSndStream::Open, fname, true); }
int CloseStream(int hdl) { return Ask(hdl, &CSndStream::Close); }
int PlayStream(int hdl) { return Ask(hdl, &CSndStream::Play); }
int StopStream(int hdl) { return Ask(hdl, &CSndStream::Stop); }
// The comparison matters, as -1 for an invalid handle would convert to true.
bool SeekStream(int hdl, const POSITION_INFO& info) { return Ask(hdl, &CSndStream::SeekStream, info) > 0; }

int VolFadeIn(int hdl, float sec, float delay, float target, float start) {
    return Ask(hdl, &CSndStream::FadeIn, sec, delay, target, start);
}
int VolFadeOut(int hdl, float sec, float delay, float target, float start) {
    return Ask(hdl, &CSndStream::FadeOut, sec, delay, target, start);
}

int VolFadeWait(int hdl) {
    const int result = Ask(hdl, &CSndStream::FadeWait);
    // Only a wait that was really queued may keep the stream alive through DeleteStream.
    if (result > 0) GetStream(hdl)->m_NotDeleteDuringFade = true;
    return result;
}

int VolFadeReset(int hdl) { return Ask(hdl, &CSndStream::FadeReset); }

int VolFadeIn(kxCScene& scene, float sec) { return VolFadeIn(MusicHandle(scene), sec, kSceneFadeInDelay, 1.0f, 0.0f); }

int VolFadeOut(kxCScene& scene, float sec) {
    // A refused fade gives 0 and queues no wait. Without music, -1 passes the test and VolFadeWait
    // returns -1 again.
    return VolFadeOut(MusicHandle(scene), sec, 0.0f, 0.0f, kFromCurrentVolume) != 0 ? VolFadeWait(scene) : 0;
}

int VolFadeWait(kxCScene& scene) { return VolFadeWait(MusicHandle(scene)); }
int VolFadeReset(kxCScene& scene) { return VolFadeReset(MusicHandle(scene)); }

STRM_STAT GetStatus(int hdl) { return GetStream(hdl) ? GetStream(hdl)->GetStreamStatus() : STRM_STAT::ERR; }

bool SyncStream(int hdl, eSTRM_SYNC_MODE mode) {
    return Ask(hdl, &CSndStream::Sync, mode == eSTRM_SYNC_MODE::STRM_SYNC_WAIT) > 0;
}

void SetStreamVol(int hdl, float vl, float vr) {
    if (CSndStream* stream = GetStream(hdl)) stream->SetVolume(vl, vr);
}

void SetStreamDefVol(int hdl, float v) {
    if (CSndStream* stream = GetStream(hdl)) stream->SetDefVol(v);
}

int GetNowVoiceLevel(int hdl) { return GetStream(hdl) ? GetStream(hdl)->GetNowVoiceLevel() : 0; }

void SetReadTiming(int hdl, float ratio) {
    // Ratios from 0 up to but not including 1 are passed on; others, NaN included, become the
    // default of 0.75.
    if (CSndStream* stream = GetStream(hdl))
        stream->SetReadTiming(ratio >= 0.0f && ratio < 1.0f ? ratio : game_stream::STREAM_READ_TIMING_DEF);
}

void ReadStreamData(int hdl) {
    if (CSndStream* stream = GetStream(hdl)) stream->ReloadData();
}

void GetBuffInfo(int hdl, BUFF_INFO& info) { GetStream(hdl) ? GetStream(hdl)->GetBuffInfo(info) : info.Init(); }

void GetPositionInfo(int hdl, POSITION_INFO& info) {
    GetStream(hdl) ? GetStream(hdl)->GetPositionInfo(info) : info.Init();
}

float CalcFadeVol(float fadeVol) {
    // Three straight parts with slopes of about 1.6, 1 and 0.7: 1.0 gives 1.15, 0.6 stays 0.6 and
    // 0.5 gives 0.35. The result can thus exceed 1.
    if (fadeVol > 0.75f) return (fadeVol - 0.75f) * 0.39999998f * 4.0f + 0.75f;
    if (fadeVol > 0.5f) return (fadeVol - 0.5f) * 0.25000003f * 4.0f + 0.5f;
    return fadeVol * 0.35f * 2.0f;
}

bool Wait(float sec) {
    float& start = state().waitStart;
    // The first call starts the timer and later ones poll it. With a start at 10 and 2 seconds to
    // wait, the answer is still false at 12 and true just after. Streams that wait at the same
    // time measure from the same start.
    if (start <= 0.0f) start = engine::clock::Time();
    if (engine::clock::Time() <= start + sec) return false;
    start = 0.0f;
    return true;
}

bool IsWaiting() { return state().waitStart > 0.0f; }

int SpuTransIntr() {
    // Nothing here resets the counter; being unsigned, it wraps to 0.
    ++state().StepCounter;
    return 0;
}

unsigned GetStepCounter() { return state().StepCounter; }

}  // namespace kx::snd_strm
