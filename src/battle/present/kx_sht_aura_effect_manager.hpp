#pragma once

namespace kx {

/// The auras of combatants at high tension.
class CKXShtAuraEffectManager {
public:
    void Initialize();
    void SetEnable(int scene_id, bool on);
    void Release();
};

namespace kx_battle {

inline CKXShtAuraEffectManager& ShtAuraEffectMan() { return engine::Immortal<CKXShtAuraEffectManager>(); }

}  // namespace kx_battle
}  // namespace kx
