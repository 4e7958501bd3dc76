#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/ref.hpp"
#include "port/byte_ptr.hpp"
#include "port/cpp_class.hpp"
#include "port/mg_memory.hpp"
#include "port/types.hpp"

namespace kx {

class CCharacter2;
class CSWordAfterEffect;
class kxCScene;
class mgCFrame;
struct mgCTexture;
struct BTL_CHARA_INFO;
struct MONSTER_WING_INFO;
struct mgLightInfo;

/// One running small effect: where it stands and how far its motion has gone (0 to 1).
struct CBTL_EFFECT_BASE : CppClass {
    bool flag = false;
    int16_t delay_frm = 0;
    float mot_rate = 0.0f;
    Vec3 m_scale{}, m_pos{}, m_rot{};

    CBTL_EFFECT_BASE() { Initialize(); }
    void Initialize() { flag = false, delay_frm = 0, mot_rate = 0.0f, m_scale = m_pos = m_rot = Vec3{}; }
};

enum class BTLEFF_DEAD : int { NORMAL = 0, SMALL = 1 };

/// A monster's death effect: a copy of the source model, kept until the next reset, so a record serves once.
struct CBTL_EFFECT_DEAD : CBTL_EFFECT_BASE {
    int16_t scene_id = -1;
    BTLEFF_DEAD m_type = BTLEFF_DEAD::NORMAL;
    Ref<CCharacter2> base_chara;
};

/// The wing flapping of one winged combatant.
struct WING_SHAKE_INFO : CppClass {
    bool flag = false;
    /// The flapping phase, in radians.
    float rot_ang = 0.0f;
    int scene_id = -1;
    int monster_id = -1;
    const MONSTER_WING_INFO* pWingInfo = nullptr;
};

/// The point-light colour of a monster kind.
struct KX_CHARA_POINT_LIGHT_INFO {
    int unit_id = -1;
    float dist = 0.0f;
    /// Red, green, blue and alpha on the 0 to 255 scale; none for the empty record.
    std::optional<std::array<int16_t, 4>> pl_color;

    static const KX_CHARA_POINT_LIGHT_INFO Null;
    bool isNull() const { return !pl_color.has_value(); }
};
inline const KX_CHARA_POINT_LIGHT_INFO KX_CHARA_POINT_LIGHT_INFO::Null{};

/// A motion position of a party member's weapon motion at which its sword trail starts.
struct BTL_SWORD_EFFET {
    int type = 0;
    float str = 0.0f;
    /// The trail's fade time, in frames.
    int len = 0;
    std::string_view name;

    /// Starts a member's trail once when its motion reaches a trigger, again only after a frame without one.
    static void Update(kxCScene& scene);
    /// Of each member: whether a trail was started during the current match.
    static std::array<bool, 4>& dat_bse();
};

enum class CHRFLUSH_ANIME : int32_t {
    NONE = -1,
    ROUND_HALF = 0,
    ROUND = 1,
    FLUSH = 2,
    FLUSH_2 = 3,
    ROUND_QUARTER = 4,
    FADE_OUT = 5
};
enum class CHRFLUSH_MODE : int { NONE = 0, DMG = 1, HEAL = 2, DMG2 = 3, DEAD = 4, DEAD_2 = 5, NUM = 6 };
namespace CHR_FLUSH_LP {
/// Repeats without end.
inline constexpr int RESETCNT = -1;
/// Holds the end of its cycle.
inline constexpr int COTI_CNT = -2;
}  // namespace CHR_FLUSH_LP

/// A colour flash bound to one scene character: what it adds to the ambient colour it is drawn with.
struct CHARA_FLUSH : CppClass {
    int16_t scene_id = -1;
    int16_t r = 0, g = 0, b = 0;
    CHRFLUSH_ANIME anime_type = CHRFLUSH_ANIME::ROUND_HALF;
    /// Cycles still to play after this one, or a `CHR_FLUSH_LP` value.
    int16_t loop = 0;
    /// Later requests for the character still to refuse.
    int16_t cancel = 0;
    int16_t delay_frame = 0;
    int now_time = 0;
    /// Frames of one cycle; 0 does not advance.
    int max_time = 0;
};

/// A request for a flash of one's own colours and timing.
struct FLUSH_SEQSET_INFO : CppClass {
    std::array<int, 3> rgba{};
    CHRFLUSH_ANIME animetype = CHRFLUSH_ANIME::ROUND_HALF;
    int max_time = 0;
    int loop_num = 0;
    int cancel = 0;
};

/// The battle's small effects that are models: damage and hit-point pops (through the battle UI's pop manager),
/// monsters' death effects, the finishing-blow hit, the spell effect at a casting member, wing flapping, the party's
/// sword trails, the colour flashes and the monsters' point lights. Every effect whose model is missing never shows.
namespace kx_btleffect {

inline constexpr int KX_DAMAGE_SPRITE_NUM = 24;
inline constexpr int KX_HITPOINT_SPRITE_NUM = 4;
inline constexpr int BTL_TODOMEHIT_NUM = 12;
inline constexpr int BTL_DEAD_EFFECT_NUM = 16;
/// From this many running death effects on, the small variant is used.
inline constexpr int AUTO_SMALL_EFFECT_CHK = 3;
inline constexpr int WING_SHAKE_INFO_NUM = 8;
inline constexpr int ENEMY_WING_INFO_NUM = 5;
inline constexpr int SW_EFFECT_NUM = 4;
inline constexpr int SCN_ENEMY_OFFSET_NO = 128;
inline constexpr int PLIGHT_BTL_NUM = 4;
inline constexpr int CHARA_FLUSH_SEQ_NUM = 16;
// The kinds of damage number, and of hit-point counter, that the pops show: the numbers of the pops' own `HITSCORE`
// and `DMGDISP`.
inline constexpr int HITSCORE_DMG = 0, HITSCORE_HEAL = 1, HITSCORE_TENSION = 2, HITSCORE_MPDMG = 3, HITSCORE_MPHEAL = 4,
                     HITSCORE_COUNTER = 5;
inline constexpr int DMGDISP_HP = 0, DMGDISP_MP = 1;

// The battle loop's pre-battle build steps.
/// The monster spell, spell-reflect, bad-status, aura and hit effects of the battle start.
void BuildPreBattleEffects(kxCScene& scene);
/// One step (0 to 3) of building from "chara/btleff2.chr": the spell effect, the finishing-blow hit, the death
/// effect's source models (when a monster has motion parameters) and its table.
void BuildBattleEffect(kxCScene& scene, int piece, const FileBytePtr& pack);

// Pops; each does nothing while there is no pop manager.
/// With a stack (battle start) makes the pop manager; with none (battle exit) releases it.
void InitDamageScore(mgCStack* stack);
void InitHitPointScore();
void ResetDamageScore();
/// True once every hit-point counter has finished, and while there is no pop manager.
bool KXHitPointScoreCheckEnd();
void KXDamageScoreSet(kxCScene& scene, int chr_id, int vol, int attr);
void KXHitPointScoreDraw(kxCScene& scene, int chr_id, int vol, int dmg, int type);
/// Where a member's counter stands: over his head, by the body size of his pack.
Vec3 HitPointScorePosition(const CCharacter2& chara);

// Death effects: 16 records per battle, each used once until the next reset.
void BuildDeadEffectSrc(const FileBytePtr& data_address, mgCStack& stack, int texbk);
void BuildDeadEffect(mgCStack* stack);
void BtlDeadEffectOn(kxCScene& scene, int scene_id, int set_type, bool zmask_on);
/// The running death effects; 0 without a table.
int IsDrawDeadEffect();
void DrawBtlDeadEffect();
/// `init` drops the models of the last battle without deleting them.
void InitBtlDeadEffect(bool init);
void DrawBtlDeadBlurEffect();

// The finishing-blow hit: up to 12 at once, never on scene ids below 20.
void BuildDeadHitEffect(const FileBytePtr& pack_data, mgCStack& arg_stack, int texb_no);
void DeadHitEffectOn(kxCScene& scene, int src_id, int target_id);
void StepDeadHit();
void DrawDeadHit();
void InitDeadHitEffect(bool init);

// The spell effect at a casting party member.
void BattleSpellBuild(mgCStack& stack, int texb_no, const FileBytePtr& data);
void BattleSpellEffectSetFlag(kxCScene& scene, bool flag, int unit_id);
void BattleSpellEffectStep();
void BattleSpellEffcetDraw();
void BattleSpellEffectInit(bool init);

// Wings.
void InitCharaWing();
void EnterCharaWingInfo(kxCScene& scene, std::span<BTL_CHARA_INFO* const> btl_chr_info, int chara_num);
const MONSTER_WING_INFO* SearchEnemyWingInfo(int unit_id);
WING_SHAKE_INFO* SpaceWingShakeInfo();
void StepCharaWing(kxCScene& scene);
std::array<WING_SHAKE_INFO, WING_SHAKE_INFO_NUM>& wing_shake_info();

// Sword trails.
void InitializeSwordEffect();
void AssignSwordEffect(mgCStack* stack, Ref<mgCTexture> tex);
void StartSwordEffect(int scene_id, Ref<mgCFrame> fr1, Ref<mgCFrame> fr2, int len, int frm_time, int deray);
void StepSwordEffect();
void DrawSwordEffect();
/// A uniform Catmull-Rom path through a ring of `max` control points, `now` the ring index of the first; the number
/// of points written to `out_vec` (as many as it holds at most).
int CreatSmoothPassSW(std::span<Vec3> out_vec, std::span<const Vec3> point, int num_point, int num_inter, int now,
                      int max);

// Colour flashes.
void InitCharaFlushSeq();
CHARA_FLUSH* SearchSpaceFlushSeq();
CHARA_FLUSH* GetCharaFlushSeq(int id);
CHARA_FLUSH* get_useable_flushseq(int scene_id);
void SetCharaFlushSeq(int chr_id, int r, int g, int b, int time, int lp);
void SetCharaFlushSeqDetail(int chr_id, const FLUSH_SEQSET_INFO& arg_info);
void SetCharaFlushSeqType(int chr_id, CHRFLUSH_MODE preset);
void DeleteCharaFlushSeq(int scene_id);
/// One frame of every flash.
void SetCharaFlushStep();
/// Applies the character's flash to the light set it is about to be drawn with.
void RefreshCharaFlush(int scene_id, mgLightInfo* light_info);
float check_rgba_limmit(float f);
float check_rgba_limmit_2(float f);
std::array<CHARA_FLUSH, CHARA_FLUSH_SEQ_NUM>& chara_flush();

// Point lights.
/// The first entry of the monster point-light table for the unit; the empty record for none or a negative id.
KX_CHARA_POINT_LIGHT_INFO SearchBtlCharaPLightInfo(int unit_id);

// Small utilities.
/// A random number from -0.5 to below 0.5.
float BattleRnd2();
/// A random number from 0 to `mother` - 1; `mother` must be 1 or more.
int BattleRndI(int mother);
float BattleRndF(float mother);
/// Party scene ids as they are, monster ids from 128 as id - 120, others -1.
int convert_sceneid_to_dataid(int scene_id);

// Steps that have nothing to do.
inline void InitStatusEffect() {}
inline void BattleCharaMaterialWrite(CCharacter2* /*chara*/, int /*flag*/) {}
inline void InitRemainEffectChara() {}
inline void EntryRemainEffectChara(int /*scene_id*/) {}
inline void StepRemainEffectChara(kxCScene& /*scene*/) {}
inline void DrawRemainEffectChara(kxCScene& /*scene*/) {}

}  // namespace kx_btleffect

}  // namespace kx
