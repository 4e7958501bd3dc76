#pragma once

#include "sound/stream/game_stream.hpp"
#include "sound/stream/snd_strm.hpp"

namespace kx {

class mgCMemory;

/// Owns at most one handle of the stream library, and adds a master volume, a fade of its own and a delayed start.
class CStrmObj {
public:
    enum class eSTRM_FILE_STATE { _STRM_FILE_SAME, _STRM_FILE_NOT, _STRM_FILE_DIFF, _STRM_FILE_ERR };

    /// Forgets the buffer as well as the stream, without deleting that.
    void Init() { *this = {}; }
    /// Forgets the stream, without deleting it.
    void Clear();

    /// The buffer is never touched, but a stream is only created on one.
    void AllocStrmBuff(const BytePtr& buff, int size);
    void AllocStrmBuff(mgCMemory* pStk, int mode);
    /// The handle, or -1. When all four are taken the object counts as in use all the same.
    int CreateStrm(int channel);
    int Create(int channel) { return CreateStrm(channel); }
    void Delete();

    /// 1 when queued, 0 when refused, -1 without a stream.
    int Open(std::string_view name, bool loop);
    void Close();
    eSTRM_FILE_STATE CompareFile(std::optional<std::string_view> cmp) const;
    /// The file last opened; none after a close.
    const std::optional<std::string>& OpenFile() const { return m_open_file; }

    /// With a delay of 1 or more nothing starts: the object reads BUSY, and its owner calls Play2 when it is time.
    void Play(float vol, int delay_time);
    void Play2();
    void Stop();
    void StepDelay();

    /// What the stream is given: the master volume times the curve of master rate times fade rate.
    float GetVol() const;
    /// Sends the volume to the stream when it differs from `v`.
    void UpdateVol(float v);
    void SendVol() const { snd_strm::SetStreamVol(m_handle, GetVol()); }
    void SetMasterVol(float vol);
    void SetMasterRate(float rate);
    float GetMasterRate() const { return m_master_rate; }

    /// The step is reckoned from the master rate, so a fade towards that never ends. One of 0 seconds is a jump.
    void SetFadeVol(float target_v, float fade_sec);
    /// The stream keeps its volume until the next change.
    void ResetFadeVol();
    bool IsFade() const { return m_fade_target != kNoFade; }
    /// Once a frame.
    void FadeStepStrm();
    void Step() { FadeStepStrm(); }

    STRM_STAT GetStatus() const;
    bool IsUsed() const { return m_used; }
    int GetHandle() const { return m_handle; }
    bool IsSame(int handle) const { return handle == m_handle; }
    int GetNowVoiceLevel() const { return snd_strm::GetNowVoiceLevel(m_handle); }
    bool SyncStream(eSTRM_SYNC_MODE mode) const { return snd_strm::SyncStream(m_handle, mode); }
    int GetRestFrame() const { return m_used ? 1800 : 180; }

    void SetReadTiming(float ratio);
    void ReloadStrmData(eSTRM_SYNC_MODE wait);
    void SetWorkBit(int bit, bool flag);
    /// A stream plays its bank whole and keeps no read buffer, so the record keeps what it held (0 of 0 when new).
    void GetStreamInfo(STRM_CHKINFO& /*info*/) const {}
    bool DrawDebugInfo(int /*id*/, int /*x*/, int /*y*/) const { return true; }

private:
    static constexpr float kNoFade = -1.0f;
    static constexpr std::int16_t kNoDelay = -1;

    bool m_used = false;
    int m_handle = game_stream::STRM_HDL_ERR;
    BytePtr m_buff;
    int m_buffsize = 0;
    float m_read_timing = game_stream::STREAM_READ_TIMING_DEF;
    float m_master_vol = 1.0f;
    float m_master_rate = 1.0f;
    float m_fade_rate = 1.0f;
    float m_fade_target = kNoFade;
    float m_fade_step = 0.0f;
    std::optional<std::string> m_open_file = "";  // none after Close
    std::int16_t m_delay_play = kNoDelay;
    std::int16_t m_work_bit = 0;
};

}  // namespace kx
