#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "app/scene/kx_scene.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/round/chk_btlround_info.hpp"
#include "port/file_request.hpp"

namespace kx {
class CMap;
class mgCCamera;
struct CMapLightingInfo;
struct BTL_CHARA_INFO;
}  // namespace kx

/// The battle loop's own state and the steps its files share.
namespace kx::kx_battle {

/// The statics of the battle loop, its state machine and its drawing.
struct LoopState {
    /// Phase of the target highlight, radians below pi.
    float target_select_rate = 0.0f;
    /// The fast-message button is held.
    bool btlmess_fast_input = false;
    // The leader change.
    FileBytePtr Battle_ExtMot_ReadAdr;
    int8_t Battle_NewPartyTop = -1;
    /// 1 = the leader's pack read is booked, 2 = idle or started.
    int16_t Battle_ExtMot_LoadPhase = 2;
    /// 1 = the leader's pack read is a background read.
    int16_t Battle_ExtMot_LoadType = 0;
    /// 0 = messages drawn before the command menu and the fade, 1 = after the fade.
    int8_t BtlMessDrawTiming = 0;
    int16_t BtlMessKeyWaitFrame = 0;
    /// Game frames before the field's background reads go on.
    int BtlReadBGWaitCount = 0;
    float blink_cursor = 0.0f;
    /// The state machine's wait, in real frames.
    int wait_time = 0;
    int victory_sound = 0, check_snd = 0, reload_snd = 0, reload_fld = 0, event_fade = 0;
    /// The defeat sequence: 0 none, 1 message, 2 fading, 3 key wait, 10 done.
    int16_t zenmetsu = 0;
    int16_t check_gameover_cnt = 0;
    /// The sub-state of the battle's end.
    int16_t preend_prog = 0;
    /// A party position in the round-end skin recovery, a scene id after it.
    int dress_change_chara_id = 0;
    CHK_BTLROUND_INFO end_inf;
    int bgm_fade_out_cnt = 0;
    /// The entry cross-fade runs; the data-load task waits meanwhile.
    bool fadein_time = false;
    float m_fVictryMeWait = 2.3333333f;
    BG_READ_INFO sBgInfo;
    std::vector<Ref<CMap>> m_MapTbl;
    std::array<BTL_CHARA_INFO*, 32> m_chr_inf{};
    std::array<Ref<CCharacter2>, 32> m_chr;
    std::array<BTL_CHARA_INFO*, 32> m_quill_chr_inf{};
    std::vector<DELAY_EFFECT_INFO> m_delayEffectList;
    int delayCounter_switchMalgrimBarrier = 1;
    std::array<Vec3, 32> ms_true_pos{}, ms_true_rot{};
    /// Whether the skin recovery of the battle's end has been started.
    bool skin_recovery_started = false;
};
LoopState& loopState();

inline constexpr int kMapTable = 28;
/// The data id of a party member's common battle motions.
inline constexpr int kKXMotIdBattleCommon = 10;
/// That of its special battle motions.
inline constexpr int kKXMotIdBattleSpecial = 6;
/// The member whose frame "obj3" is hidden in battle.
inline constexpr int kHiddenFrameMember = 1;
inline constexpr int kPartySlots = 4;
inline constexpr int kMonsterSlots = 16;
inline constexpr int kNpcFirst = 160, kNpcLast = 165, kNpcSteppedLast = 162;
inline constexpr int kEffectFirst = 166, kEffectLast = 179;
inline constexpr int kBladeFirst = 185;
inline constexpr int kMonsterSpellEffectSlot = 189;
inline constexpr int kVehicleSlot = 32;
inline constexpr int kGuestUnit = 901;
/// The first weapon part of a party member.
constexpr int WeaponPartSlot(int member) { return 8 + 3 * member; }

/// The active scene of the field game, which is the battle's.
kxCScene* Scene();
/// Game frames at the running rate, as the state machine counts its waits.
int GameFrames(int frames);
/// The event battle running, or 0.
int EventBattleNo();
/// The combatant at a scene slot, or null.
BTL_CHARA_INFO* Combatant(int scene_id);

/// Darkens the battle map's light set by the light animation's rate and `bl_alpha`: the directional lights by the
/// rate's fourth power, the ambient, environment and background colours by the rate; `rate_b` is the sky's.
void ScaleBattleLight(CMapLightingInfo& light, float rate, float bl_alpha, float& rate_b);

/// The body of a combatant for the fade close to the eye: half the sum of its battle width and length.
float BodyRadius(kxCScene& scene, int scene_id);
/// Where the picture is taken from, in the world, as the combatants stand: the camera's position moved through its
/// matrix, which a battle camera script sets to the battle field's frame.
Vec3 EyePoint(const mgCCamera& camera);

/// Gives a frame of the character's model that draw attribute; nothing when it has no such frame.
void SetFrameDrawAttr(CCharacter2& chara, std::string_view frame, int attr);
/// The size of a file of the data folder in bytes, 0 when it is missing.
int GetFileSize(std::string_view name);

/// The scene's per-character draw hook in battle; always 0.
int _BtlDrawSub(kxCScene::SCENE_DRAWFUNC_ARG& arg);

}  // namespace kx::kx_battle
