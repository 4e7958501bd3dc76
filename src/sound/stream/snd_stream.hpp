#pragma once

#include "sound/stream/block_decoder.hpp"
#include "sound/stream/stream_piece.hpp"

namespace kx {

/// Plays one piece of music, a jingle or a voice. The operations queue a message and say whether there was room
/// for it; `Task` works the queue off. A message that does not fit the state is dropped, so close before opening.
class CSndStream : public StreamBlockDecoder {
public:
    using STATUS = SndStatus;
    using MESSAGE = SndMessage;

    enum COMMON_NUM { MES_MAX = SndMessageQueue::kCapacity, NAME_LEN = 256, FADE_MAX = 4 };

    struct FADE_INFO {
        float time = 0.0f;   // seconds
        float start = 0.0f;  // negative: the current fade volume
        float target_vol = 0.0f;
        float delay = 0.0f;  // seconds
    };

    /// Back to NOT_READY, with empty queues and nothing open.
    void Init() { *this = {}; }
    bool CreateStream(const BytePtr& buff_org, int size, int mixer_id);
    /// Releases the piece at once, unless a fade holds the stream: it then closes and exits by itself.
    void DeleteStream();

    /// `file_name` only selects a bank and a line of the tables. 0 for a name that is too long or has no
    /// extension, and when an open is about to be handled already.
    int Open(std::string_view file_name, bool loop);
    bool Close();
    bool Exit();
    bool Play();
    /// Pauses.
    bool Stop();
    /// Makes a stopped stream start from the beginning.
    bool Cueing();
    /// Freezes the stream, its fade included, until the shared timer says that `time` seconds have passed.
    bool Wait(float time);
    /// Both refuse a fade that is shorter than one step.
    bool FadeIn(float sec, float delay, float target, float start);
    bool FadeOut(float sec, float delay, float target, float start);
    bool FadeWait() { return PushMessage(MESSAGE::MES_FADE_WAIT); }
    bool FadeReset() { return PushMessage(MESSAGE::MES_FADE_RESET); }
    bool SeekStream(const snd_strm::POSITION_INFO& info);
    bool PushMessage(MESSAGE mes);
    bool Sync(bool /*block*/) const { return false; }

    /// One step. False asks for another in the same frame.
    bool Task(int hdl);
    /// Releases the piece; without `forceExit` only when its sound is gone.
    void StreamClose(bool forceExit);

    STRM_STAT GetStreamStatus() const;
    bool isStatusReady() const { return m_Status == STATUS::READY; }
    bool isStatusExit() const { return m_Status == STATUS::EXIT; }
    bool IsFade() const { return !m_FadeInfoQue.isEmpty() || m_FadeStatus != STATUS::FADE_NONE; }
    void fade_reset();

    /// The native sound of the open piece, or -1.
    int soundID() const;
    /// In milliseconds; -1 without a sound.
    int GetPlayTime() const;
    int GetElapsedPlaybackTime() const;
    /// Whether that file is open and has a sound.
    bool IsExist(std::string_view filePath) const;
    void GetPositionInfo(snd_strm::POSITION_INFO& info) const;
    int GetNowVoiceLevel() const { return NowVoiceLevel; }

    void SetVolume(float vl, float vr);
    void SetVolume(float v) { SetVolume(v, v); }
    void SetDefVol(float def_vol);
    void SetReadTiming(float /*ratio*/) {}
    void ReloadData() {}
    void GetBuffInfo(snd_strm::BUFF_INFO& /*info*/) const {}

    int MixID = 0;
    /// Only the left volume reaches the sound.
    float VolL = 1.0f, VolR = 1.0f;
    float m_NowFadeVol = 1.0f;
    /// A deletion lets the stream fade to its end.
    bool m_NotDeleteDuringFade = false;
    // Kept for callers; neither is heard.
    bool ChangeDefVolFlag = false;
    float ChangeDefVol = 1.0f;

private:
    bool Queue(MESSAGE message, std::string_view logText);
    bool QueueFade(MESSAGE message, const FADE_INFO& fade, std::string_view logText);

    bool TakeWaitAndFades();
    void BeginFade(STATUS direction);
    void StepFade();
    void StartLoad();
    void CheckLoad();
    bool StepPlaying();
    bool StepStopped();
    void HandleCommon();
    bool HasSound() const { return m_piece && m_piece->HasSound(); }

    std::unique_ptr<StreamPiece> m_piece;  // from FOPEN until READY
    std::string m_pFileName;
    bool m_blLoopOpen = false;
    snd_strm::POSITION_INFO m_PosInfo;
    STATUS m_Status = STATUS::NOT_READY;
    SndMessageQueue m_MesQue;
    StaticQueue<FADE_INFO> m_FadeInfoQue{FADE_MAX};
    STATUS m_FadeStatus = STATUS::FADE_NONE;
    FADE_INFO m_ActFadeInfo;
    float m_WaitTime = 0.0f;
    int NowVoiceLevel = 0;  // the library reports none
};

}  // namespace kx
