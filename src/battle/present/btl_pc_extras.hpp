#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "chara/motion_defs.hpp"
#include "engine/core/ref.hpp"
#include "port/byte_ptr.hpp"
#include "port/mg_memory.hpp"

namespace kx {

class CBtlTurnHead;
class CCharacter2;
class kxCScene;

/// A party member's battle extras: the second weapon model that members 1 and 2 carry with two weapon kinds, the
/// choice between it and the default weapon model, and a few states that the battle keeps here (the coffin, the
/// weapon-drawn flag, the skin-delete flag). Without a second weapon every weapon operation finds no model and does
/// nothing.
class CBtlPCInfo {
public:
    /// Memory units of a second weapon.
    static constexpr int kWeaponMemory = 9216;

    CBtlPCInfo() = default;

    /// Called for each member at battle start: coffin 0, no weapon slots, default weapon in use, weapon drawn.
    void Initialize(int chr_id);
    /// Takes the second weapon's memory from `stack` and clears it.
    void SecureWeaponMemory(mgCStack& stack);
    /// Queues the reads of the second weapon and its extra motion pack; false for a member or weapon kind without
    /// one.
    bool LoadBGWeapon(mgCStack& read_stack);
    /// Builds the second weapon from what was read; false when there is none to build (or no extra motions).
    bool BuildWeapon(kxCScene& scene);
    /// 0 shows the default weapon model, 1 hides it for the second one.
    void ChangeWeapon(int typ);
    /// The weapon model of a choice (-1 the one in use); null for other values, without a slot or a main scene.
    Ref<CCharacter2> GetWeaponCharacter(int typ) const;
    void DrawWeapon(float alpha);
    void StepWeapon(float step);
    void SetWeaponMotion(std::string_view name, MTN type, float rate, bool reset_motion);
    void SetWeaponMotionRate(float rate);
    void ResetWeaponMotion();
    /// Needs both weapon models: shows the one in use, or hides both.
    void SetWeaponDrawFlag(bool flg);
    void SetCoffinState(int hp) { m_coffin = hp; }
    int GetCoffinState() const { return m_coffin; }
    void SetWeaponDrawFlag2(bool flg) { m_draw_weapon = flg; }
    bool GetWeaponDrawFlag2() const { return m_draw_weapon; }
    void SetDelSkinFlag(bool flg) { m_del_skin = flg; }
    bool GetDelSkinFlag() const { return m_del_skin; }
    /// Deletes the second weapon slot, texture block chr_id + 391 and scene slot chr_id + 185.
    void Exit();
    void WeaponMemoryClear();
    void SetWeaponDistClipFlag(bool flg);

    /// The memory that the battle lends the member for extra motions.
    mgCStack& GetBladeStack() { return b_stack; }
    int GetWeaponSlot(int typ) const { return m_wpn_id[static_cast<size_t>(typ & 1)]; }
    int GetWeaponType() const { return m_typ; }

    int m_chr_id = 0;
    int m_coffin = 0;
    mgCStack m_stack;
    std::array<int, 2> m_wpn_id{-1, -1};
    int m_typ = 0;
    bool m_draw_weapon = true;
    bool m_del_skin = false;
    mgCStack b_stack;
};

/// An extra part model attached to a party member. Nothing here makes one, so every operation finds no model.
class CBtlPCParts {
public:
    void Initialize(int chr_id, BytePtr buf, int size);
    void Create(const FileBytePtr& data, const BytePtr& outline_work);
    void Delete();
    void SetReferenceBtl(int chara_id, CCharacter2* chara);
    Ref<CCharacter2> GetCharacter() const { return m_chara; }
    void SetMotionPCParts(std::string_view name, MTN type);
    void SetCharaAlphaPCParts(float alp);
    void SetDrawOff();
    void ResetDrawOff();
    void SetDistClipFlagPCParts(bool flg);
    void Step(kxCScene& scene, float rate);
    void Draw(kxCScene& scene);

    int m_chr_id = 0;
    Ref<CCharacter2> m_chara;
    mgCStack m_stack;
    float mStepRate = 1.0f;
};

/// How far the battle map's light dims during some actions.
enum class BTLMAP_LIGHT_ANIM : int { DARK_0 = 0, DARK_1 = 1, DARK_2 = 2, V1 = 3, V2 = 4 };

/// Dims the battle map's light and brings it back, only by day (8 to 20 o'clock) on maps that allow it.
class CMapLightAnime {
public:
    void Initialize();
    void SetEnv(float t, bool map_enable);
    /// Sets the depth of the dimming by kind (other kinds keep the limits); `st` 1 starts dimming.
    void LightAnimeSet(BTLMAP_LIGHT_ANIM animetype, int st);
    void Start() { switch_flg = 1; }
    void End() { switch_flg = 2; }
    /// One frame of dimming or brightening.
    void Step();
    /// The factor on the map's light; 1 on a map that does not dim.
    float GetLightRate() const { return map_enable_flg ? light_rate : 1.0f; }

    float time = 0.0f;
    bool map_enable_flg = false;
    int8_t switch_flg = 0;
    BTLMAP_LIGHT_ANIM anime_type = BTLMAP_LIGHT_ANIM::DARK_0;
    float light_rate = 1.0f;
    float limmit_light_rate_min = 0.5f;
    float limmit_light_rate_max = 1.0f;
};

namespace btl_turnhead {
/// The four party members' head turning, made when first used. Nothing reads the default target.
std::array<CBtlTurnHead, 4>& btl_turn_head();
/// One living monster becomes the default look-at target of all four; otherwise none has one.
void CheckSetDefTarget();
/// Unused: they do nothing.
void SetBtlTurnHead(int scene_id, int target_id, int type);
void ResetBtlTurnHead(int scene_id);
}  // namespace btl_turnhead

}  // namespace kx
