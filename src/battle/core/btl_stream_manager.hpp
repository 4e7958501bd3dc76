#pragma once

#include <array>
#include <cstdint>

#include "sound/front/drama_message_manager.hpp"

namespace kx {

/// The scene id of the combatant that speaks through a voice slot; -1 when the slot is unbound.
struct BTL_STRM_INFO {
    int16_t scene_id = -1;
};

/// The battle's voice slots: the drama message player's four streams, each bound to the combatant speaking through it.
class CBtlStreamManager : public CDramaMessageManager {
public:
    std::array<BTL_STRM_INFO, DRAMA_STREAM_NUM> m_scene_info;

    /// The player's set-up, and every slot unbound.
    void Initialize();
    /// Slots outside 0 to 3 are ignored.
    void SetSceneIDInfo(int slot, int scene_id);
    /// The lowest slot bound to the scene id, or -1.
    int GetHandleBySceneID(int scene_id) const;
    /// Once a frame: closes each stream that has played out and closes by itself, and unbinds its slot.
    void Step();
};

}  // namespace kx
