#pragma once

#include <array>
#include <cstdint>

#include "engine/core/ref.hpp"
#include "port/cpp_class.hpp"
#include "port/types.hpp"

namespace kx {

class kxCScene;
class mgCCamera;

/// The effects over a combatant: poisoned, asleep, paralysed, confused or charmed.
enum class STATUS_EFF : int32_t { NONE = 0, POISON = 1, SLEEP = 2, PARALYZE = 3, CONFUSE = 4, UTTORI = 5, NUM = 6 };

/// The particle state of one status effect; reset with the effect and not drawn.
struct STATUS_EFFECT_PARAM {
    Vec3 pos{};
    float amplitude = 0.0f;
    float alpha = 0.0f, sub_alpha = 0.0f;
    float angle = 0.0f, scale = 0.0f, rotation = 0.0f;
    int32_t life = 0;
};

/// One status effect, drawn with a copy of the status effect model that follows a scene character.
class CKXStatusEffect : public CppClass {
public:
    static constexpr int kParams = 12;
    /// Fully opaque.
    static constexpr float kOpaque = 128.0f;
    /// A fade-out takes this much alpha a frame (not scaled by the frame rate).
    static constexpr float kFadeStep = 14.0f;

    void Initialize();
    /// The wanted effect: opaque, steady, its motion restarted at the next step; shown or not as before.
    void SetInfo(STATUS_EFF type);
    void InitEffectParam();
    void SetDrawFlag(bool flag) { m_drawflag = flag; }
    /// Shown and of a type.
    bool IsDraw() const { return m_drawflag && m_type != STATUS_EFF::NONE; }
    void FadeOff() { m_fadeflag = -1; }
    /// Once a frame: follows the character of `scene_id` with pool entry `slot`.
    void Step(kxCScene& scene, int scene_id, int slot);
    void Draw(kxCScene& scene, int scene_id, int slot);
    void SetTexture() {}
    void SetPicture() {}

    STATUS_EFF type() const { return m_type; }
    STATUS_EFF useType() const { return m_useType; }
    float alpha() const { return m_alpha; }
    bool fading() const { return m_fadeflag != 0; }

private:
    bool m_drawflag = false;
    int8_t m_fadeflag = 0;  // -1 fading out
    STATUS_EFF m_type = STATUS_EFF::NONE;
    STATUS_EFF m_useType = STATUS_EFF::NONE;
    float m_alpha = kOpaque;
    std::array<STATUS_EFFECT_PARAM, kParams> m_param{};
};

/// Binds the 24 status effects to scene characters. Slot i draws with entry i of the battle's `chr_badstatus`.
class CKXStatusEffectManager {
public:
    static constexpr int kSlots = 24;

    /// Every slot reset and free.
    void Initialize();
    /// Every slot reset; the bindings stay.
    void Release();
    /// 1 when the scene id is bound already; else binds it to the first free slot (none when all are taken) and
    /// answers 0.
    int EnterEffectInfo(int scene_id);
    /// Frees its slot; the slot's effect stays as it was.
    void DeleteEffectInfo(int scene_id);
    /// Its slot, or -1.
    int convert_scene_to_dataid(int scene_id) const;

    // By scene id; an unbound id is ignored.
    void SetStatusEffectScene(int scene_id, int64_t status, int sub_status);
    void SetDrawFlagScene(int scene_id, bool flag);
    void FadeOffScene(int scene_id);

    // By slot, 0 to 23; others are ignored.
    void SetEffectInfo(int slot, STATUS_EFF type);
    void SetDrawFlag(int slot, bool flag);
    void FadeOff(int slot);
    /// Picks the effect of a status word (bit n: status n) and sub-status.
    void SetStatusEffect(int slot, int64_t status, int sub_status);

    void Step(kxCScene& scene);
    void Draw(kxCScene& scene, mgCCamera* camera);
    void SetTexture() {}
    void SetPicture() {}
    int LoadPicture() { return 1; }
    int WaitPicture() { return 1; }

    const CKXStatusEffect& effect(int slot) const { return m_param[static_cast<size_t>(slot)]; }
    /// The effect that a status word and sub-status show.
    static STATUS_EFF ChooseEffect(int64_t status, int sub_status);

private:
    std::array<CKXStatusEffect, kSlots> m_param{};
    std::array<int, kSlots> m_param_scene_id = MakeFree();

    static std::array<int, kSlots> MakeFree() {
        std::array<int, kSlots> ids{};
        ids.fill(-1);
        return ids;
    }
};

namespace kx_battle {
/// Made once for the process; set up at each battle's start and released at its exit.
inline CKXStatusEffectManager& StatusInfoEffectMan() { return engine::Immortal<CKXStatusEffectManager>(); }
}  // namespace kx_battle

}  // namespace kx
