/*
 * Drives one snd_strm handle and keeps the volume state that the handle is fed from. The buffer
 * comes first, then CreateStrm, Open and Play; Delete undoes this and keeps the buffer for the
 * next stream. The volume combines a master volume with two rates, and the setters compare it
 * before and after a change so that only real changes are sent. FadeStepStrm moves the fade by one
 * step a call and relies on being called once a frame.
 */
#include "sound/stream/strm_obj.hpp"

#include "port/mg_memory.hpp"

namespace kx {

// Everything returns to its initial value except the buffer, its size, the read timing and the
// work bits. A new member that should survive Delete has to be copied here.
void CStrmObj::Clear() {
    CStrmObj cleared;
    cleared.AllocStrmBuff(m_buff, m_buffsize);
    cleared.m_read_timing = m_read_timing;
    cleared.m_work_bit = m_work_bit;
    *this = std::move(cleared);
}

void CStrmObj::AllocStrmBuff(const BytePtr& buff, int size) {
    m_buff = buff;
    m_buffsize = size;
}

void CStrmObj::AllocStrmBuff(mgCMemory* pStk, int mode) {
    // Without a stack the buffer becomes null, and CreateStrm refuses to work.
    if (!pStk) return AllocStrmBuff(BytePtr::Null, 0);
    const int size = game_stream::GetStreamSize(game_stream::STREAM_DEF_CHANNEL, mode);
    AllocStrmBuff(pStk->Alloc64(mg_memory::GetReverseSize(size) + 1), size);
}

// The handle is overwritten, so an earlier stream has to be deleted first. A refusal leaves the
// object as it was.
int CStrmObj::CreateStrm(int channel) {
    if (!game_stream::GetGameStreamFlag() || m_buff.isNull()) return game_stream::STRM_HDL_ERR;
    m_handle = snd_strm::CreateStream(channel, m_buff, m_buffsize);
    m_used = true;
    return m_handle;
}

void CStrmObj::Delete() {
    if (!m_used) return;
    // The three calls need m_handle, so Clear, which resets it, comes last.
    Stop();
    Close();
    snd_strm::DeleteStream(m_handle);
    Clear();
}

int CStrmObj::Open(std::string_view name, bool loop) {
    const int result = loop ? snd_strm::OpenLpStream(m_handle, name) : snd_strm::OpenStream(m_handle, name);
    m_open_file = name;
    m_delay_play = kNoDelay;
    return result;
}

void CStrmObj::Close() {
    snd_strm::CloseStream(m_handle);
    m_open_file.reset();
    m_delay_play = kNoDelay;
}

// The missing argument is checked before the missing file, so no name gives _STRM_FILE_ERR even
// when nothing is open. The names must match exactly, including case and path.
CStrmObj::eSTRM_FILE_STATE CStrmObj::CompareFile(std::optional<std::string_view> cmp) const {
    using enum eSTRM_FILE_STATE;
    if (!cmp) return _STRM_FILE_ERR;
    if (!m_open_file) return _STRM_FILE_NOT;
    return *cmp == *m_open_file ? _STRM_FILE_SAME : _STRM_FILE_DIFF;
}

void CStrmObj::Play(float vol, int delay_time) {
    if (!m_used) return;
    m_master_vol = vol;
    m_master_rate = 1.0f;
    m_delay_play = static_cast<std::int16_t>(delay_time);
    // A delay of 0 or less plays at once; from 1 on, neither the start nor the volume is sent
    // here. The delay has to fit 16 bits. The fade rate is not reset, so an earlier fade still
    // counts.
    if (m_delay_play >= 1) return;
    m_delay_play = kNoDelay;
    Play2();
}

void CStrmObj::Play2() {
    snd_strm::PlayStream(m_handle);
    // Sent unconditionally, since UpdateVol would stay silent for an unchanged volume.
    SendVol();
}

void CStrmObj::Stop() { snd_strm::StopStream(m_handle); }

void CStrmObj::StepDelay() {
    if (m_used && m_delay_play >= 0) --m_delay_play;
}

// The curve applies to the product of the rates, not to the master volume: a master of 0.5 with
// both rates at 1 gives 0.5 * 1.15 = 0.575.
float CStrmObj::GetVol() const { return m_master_vol * snd_strm::CalcFadeVol(m_master_rate * m_fade_rate); }

// `v` is the volume from before the change, so callers must take it before they assign.
void CStrmObj::UpdateVol(float v) {
    if (GetVol() != v) SendVol();
}

void CStrmObj::SetMasterVol(float vol) {
    const float before = GetVol();
    m_master_vol = vol;
    UpdateVol(before);
}

void CStrmObj::SetMasterRate(float rate) {
    const float before = GetVol();
    m_master_rate = rate;
    UpdateVol(before);
}

void CStrmObj::SetFadeVol(float target_v, float fade_sec) {
    if (fade_sec > 0.0f) {
        m_fade_target = target_v;
        m_fade_step = (target_v - m_master_rate) / fade_sec / static_cast<float>(snd_strm::BASE_FPS());
        return;
    }
    const float before = GetVol();
    // This ends a running fade, but it also sets the rate to 1, so the target has to be assigned
    // after it.
    ResetFadeVol();
    m_fade_rate = target_v;
    UpdateVol(before);
}

// Sends nothing itself; the new rate goes out with the next SendVol.
void CStrmObj::ResetFadeVol() {
    m_fade_step = 0.0f;
    m_fade_rate = 1.0f;
    m_fade_target = kNoFade;
}

void CStrmObj::FadeStepStrm() {
    // A negative target means that no fade is running, so 0 remains a valid target.
    if (!m_used || m_fade_target < 0.0f) return;
    const float before = GetVol();
    m_fade_rate += m_fade_step;
    // A step past the target is pulled back and ends the fade: 0.05 with a step of -0.1 and a
    // target of 0 becomes 0, not -0.05. Landing exactly on the target takes one more step to end.
    if ((m_fade_step < 0.0f && m_fade_rate < m_fade_target) || (m_fade_step > 0.0f && m_fade_rate > m_fade_target)) {
        m_fade_rate = std::exchange(m_fade_target, kNoFade);
    }
    UpdateVol(before);
}

STRM_STAT CStrmObj::GetStatus() const {
    if (!m_used) return STRM_STAT::ERR;
    // The count includes 0, so a delay of 2 reports BUSY until the third StepDelay.
    return m_delay_play >= 0 ? STRM_STAT::BUSY : snd_strm::GetStatus(m_handle);
}

void CStrmObj::SetReadTiming(float ratio) {
    m_read_timing = std::clamp(ratio, game_stream::STREAM_READ_TIMING_MIN, game_stream::STREAM_READ_TIMING_MAX);
    snd_strm::SetReadTiming(m_handle, m_read_timing);
}

void CStrmObj::ReloadStrmData(eSTRM_SYNC_MODE wait) {
    snd_strm::ReadStreamData(m_handle);
    if (wait == eSTRM_SYNC_MODE::STRM_SYNC_WAIT) SyncStream(wait);
}

void CStrmObj::SetWorkBit(int bit, bool flag) {
    constexpr float kEarlyRefill = 0.05f;
    m_work_bit = static_cast<std::int16_t>(flag ? m_work_bit | bit : m_work_bit & ~bit);
    // The early refill goes to the stream without touching m_read_timing, so clearing the bit can
    // restore the chosen ratio. Other bits are just stored.
    if (bit & game_stream::GAME_STRM_WORKBIT_FILLBUFF)
        snd_strm::SetReadTiming(m_handle, flag ? kEarlyRefill : m_read_timing);
}

}  // namespace kx
