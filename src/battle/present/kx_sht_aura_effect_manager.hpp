#pragma once

#include <array>
#include <string_view>

#include "engine/core/ref.hpp"

namespace kx {

class kxCScene;
class mgCCamera;

/// The auras of combatants at super-high tension: 12 slots bound to scene characters. Slot i draws with entry i of
/// the battle's `chr_shtaura`.
class CKXShtAuraEffectManager {
public:
    static constexpr int kSlots = 12;

    /// A model whose path holds `name` after its first character has its aura moved and scaled.
    struct CLocalAdjustmentTable {
        std::string_view name;
        float px, pz, sw, sh;
    };

    /// Every slot enabled and free.
    void Initialize();
    /// Every slot disabled and free.
    void Release();
    /// On binds the scene id (to its slot or the first free one) and enables it; off frees its slot. Nothing when no
    /// slot is found.
    void SetEnable(int scene_id, bool on);
    /// Its slot, else the first free slot, else -1.
    int GetIndex(int scene_id) const;
    /// Its slot, or -1.
    int SearchIndex(int scene_id) const;
    /// Applies the adjustments whose name the model path holds.
    static void LocalAdjustment(std::string_view path, float& x, float& z, float& sw, float& sh);
    void Step(kxCScene& scene);
    void Draw(kxCScene& scene, mgCCamera* camera);

    bool IsEnable(int slot) const { return m_isEnable[static_cast<size_t>(slot)]; }
    int SceneID(int slot) const { return m_sceneID[static_cast<size_t>(slot)]; }

private:
    std::array<bool, kSlots> m_isEnable{};
    std::array<int, kSlots> m_sceneID = MakeFree();

    static std::array<int, kSlots> MakeFree() {
        std::array<int, kSlots> ids{};
        ids.fill(-1);
        return ids;
    }
};

namespace kx_battle {

inline CKXShtAuraEffectManager& ShtAuraEffectMan() { return engine::Immortal<CKXShtAuraEffectManager>(); }

}  // namespace kx_battle
}  // namespace kx
