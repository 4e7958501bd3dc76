/*
 * Closing a stream and unbinding its slot go together in Step, so a finished voice is no longer
 * found by the combatant's scene id.
 */
#include "battle/core/btl_stream_manager.hpp"

#include "engine/core/numbers.hpp"

namespace kx {

void CBtlStreamManager::Initialize() {
    CDramaMessageManager::Initialize();
    m_scene_info.fill({});
}

void CBtlStreamManager::SetSceneIDInfo(int slot, int scene_id) {
    if (engine::HasIndex(m_scene_info, slot))
        m_scene_info[static_cast<size_t>(slot)].scene_id = static_cast<int16_t>(scene_id);
}

int CBtlStreamManager::GetHandleBySceneID(int scene_id) const {
    for (int slot = 0; slot < DRAMA_STREAM_NUM; ++slot) {
        // The lowest matching slot wins; a search for -1 finds the first unbound slot.
        if (m_scene_info[static_cast<size_t>(slot)].scene_id == scene_id) return slot;
    }
    return -1;
}

void CBtlStreamManager::Step() {
    for (int slot = 0; slot < DRAMA_STREAM_NUM; ++slot) {
        const Ref<CStrmObj>& stream = m_pStrm[static_cast<size_t>(slot)];
        // Streams without the auto-close flag stay open and bound after they stop.
        if (!stream || !GetAutoCloseFlag(slot) || stream->GetStatus() != STRM_STAT::STOP) continue;
        stream->Close();
        m_scene_info[static_cast<size_t>(slot)].scene_id = -1;
    }
}

}  // namespace kx
