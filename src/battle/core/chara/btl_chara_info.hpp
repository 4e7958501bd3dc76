#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "battle/ai/btl_ai_param.hpp"
#include "battle/core/battle_def.hpp"
#include "engine/core/ref.hpp"
#include "port/cpp_class.hpp"
#include "port/kx3_transform.hpp"
#include "port/mg_light.hpp"
#include "port/types.hpp"
#include "save/party_def.hpp"

namespace kx {

struct ACTION_DATA;
struct BTL_MONSTER_PARAM;
struct BTL_MOTION_PARAM;
struct MONSTER_DATA;
class CCharacter2;
class CScene;
class CSceneObjSeq;
class kxCScene;

// Bits of `BTL_CHARA_INFO::charadata_bit`.
inline constexpr int BTL_CHARABIT_HIGHTENTION = 1;  // the model wears its super-high-tension skin
inline constexpr int BTL_CHARABIT_HIT_MASK = 14;
inline constexpr int BTL_CHARABIT_HIT_TENSION_NONE = 0;
inline constexpr int BTL_CHARABIT_HIT_TENSION_LV1 = 2;
inline constexpr int BTL_CHARABIT_HIT_TENSION_LV2 = 4;
inline constexpr int BTL_CHARABIT_HIT_TENSION_HIGH = 6;
inline constexpr int BTL_CHARABIT_HIT_TENSION_SUPER = 8;
inline constexpr int BTL_CHARABIT_SKIN_NONE = 32;

// Bits of `BTL_POS_INFO::ctrl_flag`.
inline constexpr uint16_t BTL_CHR_POSCTRL_ROT = 1;
inline constexpr uint16_t BTL_CHR_POSCTRL_ROT2 = 2;

/// The idle motion a combatant stands in.
enum BTLBASE_MOT_TYPE : int32_t {
    BTLBASE_MOT_NONCTRL = 0,
    BTLBASE_MOT_BASE,
    BTLBASE_MOT_YOWARI,
    BTLBASE_MOT_DEFENCE,
    BTLBASE_MOT_PARALYSIS,
    BTLBASE_MOT_SLEEP,
    BTLBASE_MOT_POISON_HIGH,
    BTLBASE_MOT_POISON,
    BTLBASE_MOT_TAMERU,
    BTLBASE_MOT_DEAD,
    BTLBASE_MOT_DEFENCE_NON,
    BTLBASE_MOT_DANCE,
    BTLBASE_MOT_LAUGH,
    BTLBASE_MOT_BLIND,
    BTLBASE_MOT_DOWN,
    BTLBASE_MOT_TYPENUM,
};

/// The face texture a combatant shows.
enum BTLBASE_TEX_TYPE : int32_t {
    BTLBASE_TEX_NONCTRL = 0,
    BTLBASE_TEX_BASE,
    BTLBASE_TEX_WEAK,
    BTLBASE_TEX_SLEEP,
    BTLBASE_TEX_DANCE,
    BTLBASE_TEX_LAUGH,
    BTLBASE_TEX_TYPENUM,
};

/// How `BTL_CHARA_INFO::SetState` combines the bits it is given with the status word.
enum AI_STATUS_CTRL : int32_t { AI_STATUS_CTRL_SET = 0, AI_STATUS_CTRL_OR = 1, AI_STATUS_CTRL_AND_INV = 2 };

/// The light a combatant's model is lit by.
enum class BTL_CHARA_LIGHT : int32_t { NONE = 0, ANGRY = 1, CURSE = 2, SHT = 3 };

/// Where a combatant stands, in game units, and which way it faces, in radians about the vertical axis.
struct BTL_POS_INFO {
    uint16_t ctrl_flag = 0;
    Vec3 base_pos{};
    float baserot = 0.0f;

    void Init() { *this = {}; }
};

/// The battle values of a combatant. A pair holds the base or maximum value at 0, the current value at 1.
struct BTL_STS_PARAM : CppClass {
    // Skill effect bits of a party member.
    static constexpr int32_t SKILL_KAISHIN = 1;         // critical hits 1 in 32
    static constexpr int32_t SKILL_MP_RATE_75 = 2;      // spells cost three quarters
    static constexpr int32_t SKILL_MP_RATE_50 = 4;      // spells cost half
    static constexpr int32_t SKILL_MP_AUTO = 8;         // MP comes back each round
    static constexpr int32_t SKILL_MIKAWASHI = 16;      // dodges half the blows of far weaker enemies
    static constexpr int32_t SKILL_MITORERU_24 = 32;    // charms 1 in 24
    static constexpr int32_t SKILL_MITORERU_12 = 64;    // charms 1 in 12
    static constexpr int32_t SKILL_SWORD_ENABLE = 128;  // may wield swords

    int16_t level = 1;
    std::array<int32_t, 2> hp{1, 0};
    std::array<int16_t, 2> mp{1, 0};
    std::array<int32_t, 2> tikara{1, 0};  // strength
    std::array<int16_t, 2> luck{1, 0};
    std::array<int32_t, 2> stamina{1, 0};
    std::array<int16_t, 2> wisdom{1, 0};
    std::array<int16_t, 2> agility{1, 0};  // current = base + `agility_mod`
    std::array<int32_t, 2> power{1, 0};    // attack
    std::array<int32_t, 2> defence{1, 0};  // current = base + `defence_mod`, within the limit
    int32_t skill_effect = 0;
    /// Whips and bows reach the far ranks.
    bool is_extended_range_of_attack = false;
    bool is_equipped_shield = false;
    int16_t agility_mod = 0;
    int16_t defence_mod = 0;
    int16_t tame_level = 0;
    int16_t tame_before = 0;
    int16_t tame_count = 0;  // 0 to 32766
    int16_t tame_total = 0;  // 0 to 32766
    std::array<int16_t, EQUIP_ITEM_NUM> equip_item_no{};
    std::array<int8_t, 6> skill_point{};
    /// HP as it stood at the start of the round, for the round's display.
    std::array<int32_t, 2> br_hp{};
    int16_t use_item_no = 0;   // -1 none
    int16_t use_item_who = 0;  // whose bag; -1 none
    int16_t use_item_pos = 0;
    int32_t current_id = 0;  // the unit whose parameters are loaded
    const BTL_MONSTER_PARAM* p_current_param = nullptr;
    int32_t exp = 0;
    int32_t gold = 0;

    void Clear() { *this = {}; }
    void Copy(const BTL_STS_PARAM& src) { *this = src; }
    /// Agility, strength, attack, stamina and defence start at their base values.
    void StartAtBase() {
        agility[1] = agility[0];
        tikara[1] = tikara[0];
        power[1] = power[0];
        stamina[1] = stamina[0];
        defence[1] = defence[0];
    }
};

/// One combatant: a party member, a guest or a monster. The 32 records live in `CBattleCharaMan` for the whole game
/// and are reused from battle to battle; a record is free while its unit id is -1.
///
/// "Hero" below is a unit of category `HERO`, whose values come from the party record by scene id.
struct BTL_CHARA_INFO : CppClass {
    int32_t unit_id = -1;
    /// Kept through transformations, except merges, which set it to the new unit.
    int32_t first_unit_id = -1;
    int32_t begin_unit_id = -1;  // at the start of the round
    int16_t scene_id = -1;       // party 0-3, monsters 128-143
    int16_t blur_scene_id = -1;  // the afterimage copy
    GROUP_ID group_id = GROUP_ID::NONE;
    int16_t group_list_id = -1;  // 0-7
    /// 0 for the only one of its kind; 1-16 show as "A" to "P"; -1 not given yet.
    int16_t monster_sub_id = -1;
    BTLBASE_MOT_TYPE base_motion_type = BTLBASE_MOT_BASE;
    BTLBASE_TEX_TYPE base_tex_type = BTLBASE_TEX_BASE;
    int32_t charadata_bit = 0;
    const MONSTER_DATA* mons_dat = nullptr;
    const BTL_MOTION_PARAM* act_param = nullptr;
    BTL_POS_INFO pos_info;
    BTL_STS_PARAM sts_param;
    BTL_AI_PARAM ai_params;
    int32_t eoh_no = 0;  // -1 none
    CSceneObjSeq* seq = nullptr;
    bool alive = true;  // shown alive
    bool escape = false;
    bool draw = true;
    bool chr_blur = false;
    Ref<mgLightInfo> linfo;
    float alp_scl = 1.0f;  // 1.3 under the super-high-tension light
    KX3Transform pfrm_on;  // the bird platform's frame it rides on
    float clip_dist = 0.0f;
    float clip_dec = 1.0f;
    int64_t pre_stat = 0;
    int32_t pre_sub_stat = 0;
    /// 1-9999, then 0 again; the battle result list matches its entries by it.
    int32_t identification = 0;
    /// By party member (unit id - 1000): the highest tension grade with which it hit this combatant.
    std::array<int8_t, 4> tame_hit_lv{};
    bool call_reserved = false;
    bool call_reserved_tmp = false;
    bool recycle_object = false;
    bool recycle_scene_id = false;
    bool recycle_group_id = false;
    bool recycle_group_list_id = false;
    bool recycle_monster_sub_id = false;
    int32_t mimicry_unit_id = 0;
    bool extinction = false;
    bool is_standby = false;
    int32_t appear_round = 0;
    int32_t dead_round = 0;
    int16_t dead_turn = 0;
    bool had_been_dead = false;
    bool interrupt = false;
    bool revival = false;
    bool extinct_for_join = false;
    int32_t metamorphose_unit_id = -1;
    bool refresh_monster_sub_id = false;
    int32_t before_unit_id = -1;
    BTL_CHARA_INFO* tmp_migawari_to = nullptr;
    BTL_CHARA_INFO* tmp_migawari_from = nullptr;
    int32_t kaishin_count = 0;

    BTL_CHARA_INFO();

    void Initialize();
    void ZeroClear();
    /// Every field but the light; the references are shared.
    void Copy(const BTL_CHARA_INFO& src);
    void ClearUnitInfo(bool delete_scene_id);

    // State tests.
    bool IsEnable() const { return unit_id >= 0; }
    /// 1 for the monster side, 0 for the party's (group -1 included).
    int IsSide() const { return IsMonsterGroup(group_id) ? 1 : 0; }
    bool IsAlive() const { return alive; }
    bool IsEscape() const { return escape; }
    bool IsDraw() const { return draw; }
    int IsMimicry() const { return mimicry_unit_id; }
    bool IsStandby() const { return is_standby; }
    bool IsExtinct() const { return extinction || extinct_for_join; }
    UNIT_CATEGORY GetUnitCategory() const;
    bool IsHero() const { return GetUnitCategory() == UNIT_CATEGORY::HERO; }

    // Status bits.
    int64_t SetState(int64_t st, AI_STATUS_CTRL ctrl);
    bool CheckState(int64_t st) const { return (ai_params.status_flag & st) != 0; }
    int64_t GetState() const { return ai_params.status_flag; }
    /// 0 for a status without a sub-status slot.
    int GetSubState(int status_id) const;

    /// `before_status` 0x7FFFFFFF: there is no previous word.
    void AdjustStatusAll(int64_t before_status, bool reset_round_flags, bool reset_end_status, bool turn_end);
    /// True when the end status is `NONE` afterwards.
    bool adjustEndStatus(int64_t before_status);
    void ResetStatus(bool reset_all_status);
    /// For a monster entering the battle; returns the status word.
    int64_t SetInitialState();

    // HP and MP.
    int GetHp() const { return sts_param.hp[1]; }
    int GetHp(int& max) const { return max = sts_param.hp[0], sts_param.hp[1]; }
    int GetHpMax() const { return sts_param.hp[0]; }
    /// 1 when the maximum is 0.
    float CheckHpRate() const;
    /// Within 0..maximum; returns the new value.
    int AddHp(int add, int& change);
    int AddHp(int add);
    void RecoverHpFull(int& change);
    void SetHpMax(int v);
    int CalcHpMax();
    int GrowUpHpMax(int& add, bool with_hp);
    int GetHpMaxOrg() const;
    int GetMp() const { return sts_param.mp[1]; }
    int GetMp(int& max) const { return max = sts_param.mp[0], sts_param.mp[1]; }
    int GetMpMax() const { return sts_param.mp[0]; }
    int AddMp(int add, int& change);
    int AddMp(int add);
    void RecoverMpFull(int& change);
    void SetMpMax(int v);
    int CalcMpMax();
    int GrowUpMpMax(int& add, bool with_mp);
    int GetMpMaxOrg() const;
    /// The MP taken, or the negated cost for a unit that spends none.
    int UseMp(int cost);
    /// The cost after skills; 255 is all that is left, and 1000 when nothing is.
    int GetUseMp(int cost) const;
    int GetStdUseMp(int cost) const;
    bool CheckUseMP(int cost) const { return GetMp() >= cost; }
    bool CheckUseActionMP(const ACTION_DATA* action) const;
    float GetUseMPRate() const;
    /// Draws a random number in every case.
    int GetMPAutoRecover() const;

    // Basic values: the setters store the base and recalculate.
    int SetPower(int v);
    int CalcPower();
    int SetStamina(int v);
    int CalcDefence();
    int SetAgility(int v);
    int CalcAgility();
    int SetWisdom(int v);
    int CalcWisdom();
    int SetLuck(int v);
    int CalcLuck();
    /// Recalculates every value from its base, then the skills' effects.
    void RecalcValues();
    int GrowUpTikara(int& add);
    int GrowUpAgility(int& add);
    int GrowUpStamina(int& add);
    int GrowUpWisdom(int& add);
    int GrowUpLuck(int& add);
    int GetStrengthOrg() const;
    int GetStaminaOrg() const;
    int GetWisdomOrg() const;
    int GetAgilityOrg() const;
    int GetDefenceLimit() const;
    int GetAgilityLimit() const { return 999; }

    // Spell changes; each returns the change of the current value.
    int UpDefense(float percent);
    int DownDefense(float percent) { return UpDefense(-percent); }
    int RecoverDefense();
    int UpAgility(float percent);
    int DownAgility(float percent) { return UpAgility(-percent); }
    int RecoverAgility();

    // Tension.
    void AddTameLevel(int add, bool allow_add_tame_level, bool absolute_tension_max = false);
    void ResetTameLevel();
    int GetTameLevel() const { return sts_param.tame_level; }
    int GetTameBefore() const { return sts_param.tame_before; }
    int GetTameCount() const { return sts_param.tame_count; }
    int GetTameTotal() const { return sts_param.tame_total; }
    int GetTameLevelLimit() const;
    int GetEffectiveTameLevel() const { return GetEffectiveTameLevel(GetTameLevel()); }
    int GetEffectiveTameLevel(int level) const;
    int GetTensionVolume() const { return GetTensionVolume(GetTameLevel()); }
    int GetTensionVolume(int level) const;
    float GetTamePowerRate() const { return GetTamePowerRate(GetTameLevel()); }
    float GetTamePowerRate(int level) const;
    /// A `TENSION_LEVEL` grade; a negative `before` means the level is reached now; -1 at a limit of 2 or less.
    int GetTensionLevel() const { return GetTensionLevel(GetTameLevel(), GetTameBefore()); }
    int GetTensionLevel(int level, int before) const;
    void SetTameHit(int actor_unit_id, int actor_tame_level);

    // Death and leaving.
    void Die(int cause_action_id, BTL_CHARA_INFO* caused_by, bool extinction);
    void Escape(int cause_action_id, BTL_CHARA_INFO* caused_by);
    void Disappear(int cause_action_id, BTL_CHARA_INFO* caused_by) { Escape(cause_action_id, caused_by); }
    void ExtinctForJoin();
    bool CanAction(bool confuse_can_action, bool mimicry_can_action) const;
    bool CanDamage(const ACTION_DATA* attack_action) const;

    // Equipment and skills.
    /// -1 for place `EQUIP_ITEM_NUM`.
    int GetEquipItemNo(int place) const;
    bool IsEquipShield() const { return sts_param.is_equipped_shield; }
    bool IsExtendedRangeOfAttack(bool depend_action) const;
    int GetSkillPoint() const;
    void AnalyzeSkillEffect();
    float GetKaishinRate() const;
    float GetMikawashiRate(const BTL_CHARA_INFO* enemy) const;
    float GetMitoreruRate() const;
    bool EquipSwordEnabled() const { return (sts_param.skill_effect & BTL_STS_PARAM::SKILL_SWORD_ENABLE) != 0; }
    int GetSpellDefence(int spell_kind) const;

    // Monster parameters.
    void CopyBasicParametersForMonster(bool change_level, bool change_max_hp, bool change_max_mp);
    void CopyActionParam(const BTL_AI_PARAM* src);

    // Presentation.
    /// The name of the idle motion now shown; none without motion parameters.
    std::optional<std::string> GetNowBaseMotion() const;
    void SetNowBaseMotType(int t);
    BTLBASE_MOT_TYPE GetNowBaseMotType() const { return base_motion_type; }
    BTLBASE_TEX_TYPE GetNowBaseTexType() const { return base_tex_type; }
    void SetNowBaseTexType(int t);
    void SetCharaLight(kxCScene& scene, BTL_CHARA_LIGHT flg, int tameLv);
    Ref<CCharacter2> GetCharacter(CScene& scene) const;
    void SetBasePos(float x, float y, float z) { pos_info.base_pos = {x, y, z}; }
    void GetBasePos(Vec3& out) const { out = pos_info.base_pos; }
    void SetBaseRot(float r) { pos_info.baserot = r; }
    void GetBasePosCmd(Vec3& out) const { out = pos_info.base_pos; }
    void GetBasePosAtk(Vec3& out) const;
    void ReSetBasePosCmd(CScene& scene, bool flag);
    void ReSetBasePosAtk(CScene& scene, bool flag);
    void SyncObjSeq(CScene& scene);
    void ResetSeq(CScene& scene);
    void DeleteSeq(CScene& scene);

    // Kept for the callers; they answer 0.
    int IsEnableCamera() const { return 0; }
    int GetCauseAction(int /*type*/) const { return 0; }

private:
    int SourceParam(int element, bool equipped) const;
};

}  // namespace kx
