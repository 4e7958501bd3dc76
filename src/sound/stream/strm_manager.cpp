#include "sound/stream/strm_manager.hpp"

namespace kx {

void CStrmManager::Initialize() {
    m_pStrm.fill(nullptr);
    // The array has no initial values of its own, so the constructor depends on this fill.
    m_system_volume.fill(1.0f);
}

void CStrmManager::Finish() {
    for (int id = 0; id < STRMMAN_NUM; ++id) DeleteStrm(id);
}

void CStrmManager::Step() {
    for (const Ref<CStrmObj>& stream : m_pStrm) {
        if (stream) stream->FadeStepStrm();
    }
}

void CStrmManager::StepDelay() {
    for (const Ref<CStrmObj>& stream : m_pStrm) {
        if (stream) stream->StepDelay();
    }
}

const CStrmObj& CStrmManager::Slot(int id) const {
    return pGetStrm(id) ? *m_pStrm[id] : engine::Immortal<CStrmObj, CStrmManager>();
}

int CStrmManager::AssignStrmDat(int id, Ref<CStrmObj> new_strm) {
    // With all slots taken, find ends at 8, which the bound check below rejects before m_pStrm is
    // indexed.
    if (id < 0) id = static_cast<int>(std::ranges::find(m_pStrm, Ref<CStrmObj>()) - m_pStrm.begin());
    if (id >= STRMMAN_NUM || m_pStrm[id]) return STRM_HDL_ID_NONE;
    m_pStrm[id] = std::move(new_strm);
    return id;
}

void CStrmManager::ReleaseStrmDat(int id) {
    // The stream is deleted while the slot still leads to its object; afterwards the handle could
    // not be reached from here. The check that follows also keeps a bad id from indexing the
    // array.
    DeleteStrm(id);
    if (pGetStrm(id)) m_pStrm[id] = nullptr;
}

void CStrmManager::AllocStrmBuff(int id, const BytePtr& buff, int size) {
    // A stream in use was created on the old buffer, so it has to go before the buffer is
    // replaced. CreateStrm is needed again afterwards.
    DeleteStrm(id);
    if (const auto stream = pGetStrm(id)) stream->AllocStrmBuff(buff, size);
}

void CStrmManager::AllocStrmBuff(int id, mgCMemory* stack, int mode) {
    DeleteStrm(id);
    if (const auto stream = pGetStrm(id)) stream->AllocStrmBuff(stack, mode);
}

int CStrmManager::CreateStrm(int id, int channel) {
    return pGetStrm(id) ? m_pStrm[id]->CreateStrm(channel) : game_stream::STRM_HDL_ERR;
}

void CStrmManager::DeleteStrm(int id) {
    if (const auto stream = pGetStrm(id)) stream->Delete();
}

int CStrmManager::OpenStrm(int id, std::string_view name, bool loop) {
    return pGetStrm(id) ? m_pStrm[id]->Open(name, loop) : 0;
}

void CStrmManager::CloseStrm(int id) {
    if (const auto stream = pGetStrm(id)) stream->Close();
}

void CStrmManager::PlayStrm(int id, float v, int delay_frame) {
    // A system volume of 0.8 and a `v` of 0.5 give the object a master volume of 0.4.
    if (const auto stream = pGetStrm(id)) stream->Play(m_system_volume[id] * v, delay_frame);
}

void CStrmManager::StopStrm(int id) {
    if (const auto stream = pGetStrm(id)) stream->Stop();
}

void CStrmManager::SetFadeVol(int id, float target_v, float fade_sec) {
    if (const auto stream = pGetStrm(id)) stream->SetFadeVol(target_v, fade_sec);
}

void CStrmManager::ResetFadeVol(int id) {
    if (const auto stream = pGetStrm(id)) stream->ResetFadeVol();
}

void CStrmManager::SetStrmVolume(int id, float v) {
    if (!engine::HasIndex(m_system_volume, id)) return;
    // Stored even for an empty slot, so that a later PlayStrm uses it.
    m_system_volume[id] = engine::Clamp01(v);
    if (const auto stream = pGetStrm(id)) {
        stream->SetMasterVol(m_system_volume[id]);
        // SetMasterVol sends only when the resulting volume changes; this sends it in either case.
        stream->SendVol();
    }
}

void CStrmManager::SetReadTiming(int id, float ratio) {
    if (const auto stream = pGetStrm(id)) stream->SetReadTiming(ratio);
}

int CStrmManager::GetStrmHdl(int id) const { return Slot(id).GetHandle(); }
STRM_STAT CStrmManager::GetStatus(int id) const { return Slot(id).GetStatus(); }
bool CStrmManager::SyncStrm(int id, eSTRM_SYNC_MODE wait_mode) const { return Slot(id).SyncStream(wait_mode); }
int CStrmManager::GetNowVoiceLevel(int id) const { return Slot(id).GetNowVoiceLevel(); }
int CStrmManager::GetRestFrame(int id) const { return Slot(id).GetRestFrame(); }

}  // namespace kx
