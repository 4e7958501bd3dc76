#pragma once

#include "sound/stream/strm_obj.hpp"

namespace kx {

/// The slots of CStrmManager. Slots 3 to 5 carry voices; 6 and 7 exist without a name.
enum eSTRMHDL_ID {
    STRM_HDL_ID_NONE = -1,
    STRM_HDL_ID_0,
    STRM_HDL_ID_1,
    STRM_HDL_ID_2,
    STRM_HDL_ID_3,
    STRM_HDL_ID_4,
    STRM_HDL_ID_5,
    STRM_HDL_ID_MAX,
    STRM_HDL_ID_BGM = 0,
    STRM_HDL_ID_BTLBGM = 1,
    STRM_HDL_ID_SYS1 = 2,
    STRM_HDL_ID_ME = 2,
    STRM_HDL_ID_SYS2 = 3,
    STRM_HDL_ID_SYS3 = 4,
    STRM_HDL_ID_EVENT1 = 5,
};

/// Eight numbered slots, each with a stream object and a system volume. The operations are those of the slot's
/// object; for an empty slot or a bad id they do nothing and answer as an object without a stream would.
class CStrmManager {
public:
    static constexpr int STRMMAN_NUM = 8;

    CStrmManager() { Initialize(); }
    /// Empties the slots without deleting their streams.
    void Initialize();
    /// Deletes the streams and keeps the objects.
    void Finish();
    /// Once a frame: the slots' fades.
    void Step();
    void StepDelay();

    Ref<CStrmObj> pGetStrm(int id) const { return engine::HasIndex(m_pStrm, id) ? m_pStrm[id] : nullptr; }
    /// The slot, or -1 when it is taken. A negative id means the first empty one.
    int AssignStrmDat(int id, Ref<CStrmObj> new_strm);
    /// Deletes the stream and empties the slot.
    void ReleaseStrmDat(int id);

    /// Both delete the slot's stream first.
    void AllocStrmBuff(int id, const BytePtr& buff, int size);
    void AllocStrmBuff(int id, mgCMemory* stack, int mode);
    int CreateStrm(int id, int channel);
    void DeleteStrm(int id);
    int GetStrmHdl(int id) const;

    /// 0 for an empty slot.
    int OpenStrm(int id, std::string_view name, bool loop);
    void CloseStrm(int id);
    /// Plays at `v` times the slot's system volume.
    void PlayStrm(int id, float v, int delay_frame);
    void StopStrm(int id);
    void SetFadeVol(int id, float target_v, float fade_sec);
    void ResetFadeVol(int id);

    /// Clamped to 0..1. It also replaces the factor that PlayStrm gave the object.
    void SetStrmVolume(int id, float v);
    float GetStrmVolume(int id) const { return engine::HasIndex(m_system_volume, id) ? m_system_volume[id] : 1.0f; }

    STRM_STAT GetStatus(int id) const;
    bool SyncStrm(int id, eSTRM_SYNC_MODE wait_mode) const;
    int GetNowVoiceLevel(int id) const;
    int GetRestFrame(int id) const;
    void SetReadTiming(int id, float ratio);
    /// A stream plays its bank whole and keeps no read buffer, so the record keeps what it held (0 of 0 when new).
    void GetStreamInfo(int /*id*/, STRM_CHKINFO& /*info*/) const {}
    bool DrawDebugInfo(int id, int /*no*/, int /*x*/, int /*y*/) const { return static_cast<bool>(pGetStrm(id)); }

private:
    /// For reading: the slot's object, or one without a stream.
    const CStrmObj& Slot(int id) const;

    std::array<Ref<CStrmObj>, STRMMAN_NUM> m_pStrm;
    std::array<float, STRMMAN_NUM> m_system_volume;
};

}  // namespace kx
