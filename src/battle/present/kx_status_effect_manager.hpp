#pragma once

#include <cstdint>

#include "engine/core/ref.hpp"

namespace kx {

/// The status effects shown over the combatants' characters.
class CKXStatusEffectManager {
public:
    /// Shows the effect of a status and substatus over the character of a scene slot.
    void SetStatusEffectScene(int scene_id, int64_t status, int substatus);
    /// Registers the slot's character for its status effects, and forgets it again.
    void EnterEffectInfo(int scene_id);
    void DeleteEffectInfo(int scene_id);
    /// Fades the slot's status effects out.
    void FadeOffScene(int scene_id);
};

namespace kx_battle {
inline CKXStatusEffectManager& StatusInfoEffectMan() { return engine::Immortal<CKXStatusEffectManager>(); }
}  // namespace kx_battle

}  // namespace kx
