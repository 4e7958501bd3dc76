// The battle values that function items of a party-AI expression read.

#include <algorithm>

#include "battle/action/calc/bcalc_rand.hpp"
#include "battle/action/calc/btl_calc.hpp"
#include "battle/action/data/btl_act_data.hpp"
#include "battle/action/result/brs_action.hpp"
#include "battle/ai/kx_monster_ai.hpp"
#include "battle/ai/kx_player_ai.hpp"
#include "battle/ai/player_ai_calc_stack.hpp"
#include "battle/ai/player_ai_param.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/monster_param.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "save/user_param.hpp"

namespace kx {

using V = VARIANT_DATA;
using std::optional;
using namespace ai_param;
namespace ai = kx_monster_ai;

namespace {

constexpr int kHeroesGroup = static_cast<int>(GROUP_ID::HEROES);
constexpr int kMonsterSide = 1;
constexpr int kSlots = CBattleCharaMan::CBATTLE_CHARA_MAN;

V Int(int value) { return V(value); }
V Float(float value) { return V(value); }
V Truth(bool value) { return V(value ? 1 : 0); }

/// Present members of the heroes' group (living, dead or both) or the living monsters, not on standby, not vanished.
int ChooseLiving(bool monsters, bool alive, bool dead, std::span<BTL_CHARA_INFO*> table = {}) {
    CBattleCharaMan& slots = kx_battle::btlChrMan();
    return monsters ? slots.ChooseSide(kMonsterSide, table, kSlots, alive, dead, false, -1, false)
                    : slots.ChooseGroup(kHeroesGroup, table, kSlots, alive, dead, false, -1, false);
}

/// The largest value among the living of the heroes' group or the monsters; 0 when there are none.
int LargestAmongLiving(bool monsters, int (*value)(const BTL_CHARA_INFO*)) {
    std::array<BTL_CHARA_INFO*, kSlots> table{};
    const int count = ChooseLiving(monsters, true, false, table);
    int largest = 0;
    for (int i = 0; i < count; ++i) largest = std::max(largest, value(table[static_cast<size_t>(i)]));
    return largest;
}

// Factor tables of the repetition factor.
constexpr std::array kEmpowFactors = {1.0f, 0.95f, 0.8f, 0.5f};
constexpr std::array kSoftenFactors = {1.0f, 0.8f, 0.5f, 0.2f, 0.1f};
constexpr std::array kHardenFactors = {1.2f, 1.5f, 0.5f, 0.2f, 0.1f};
constexpr std::array kHistoryFactors = {0.8f, 0.9f, 0.95f};

template <size_t N>
float Factor(const std::array<float, N>& table, int count) {
    return table[static_cast<size_t>(std::clamp(count, 0, static_cast<int>(N) - 1))];
}

/// The revival ladder: the first of these that the dead member could use gives the value.
struct ReviveStep {
    int action;
    float value;
};
constexpr std::array<ReviveStep, 14> kReviveLadder = {{
    {ACTION_LIST_E::RELIFE, 3.3f},
    {ACTION_LIST_E::FUKKATSU_STAFF, 3.1f},
    {ACTION_LIST_E::ROUSE, 2.9f},
    {ACTION_LIST_E::MARTYR, 2.7f},
    {ACTION_LIST_E::FULLMENDALL, 2.5f},
    {ACTION_LIST_E::KENJA_STONE, 2.3f},
    {ACTION_LIST_E::MENDALL, 2.1f},
    {ACTION_LIST_E::HASSLE_DANCE, 1.9f},
    {ACTION_LIST_E::FULLMEND, 1.7f},
    {ACTION_LIST_E::KEIRON_BOW, 1.5f},
    {ACTION_LIST_E::SYUKUHUKU_TUE, 1.3f},
    {ACTION_LIST_E::MIDMEND, 1.1f},
    {ACTION_LIST_E::CHIKARA_SHIELD, 0.9f},
    {ACTION_LIST_E::MEND, 0.7f},
}};
constexpr float kReviveNone = 0.5f;

}  // namespace

constexpr std::array<CCalcStack::getfunc, CCalcStack::AI_INFO_VALUE_NUM> kInfoValues = {
    &CCalcStack::_PLAYERAI_VALUE_PLAYER_NUM_DEAD,
    &CCalcStack::_PLAYERAI_VALUE_PLAYER_NUM_ALIVE,
    &CCalcStack::_PLAYERAI_VALUE_PLAYER_NUM,
    &CCalcStack::_PLAYERAI_VALUE_ENEMY_NUM_ALIVE,
    &CCalcStack::_PLAYERAI_VALUE_RAND,
    &CCalcStack::_PLAYERAI_VALUE_RAND_ACTION,
    &CCalcStack::_PLAYERAI_VALUE_PLAYER_MAX_ATTACK,
    &CCalcStack::_PLAYERAI_VALUE_ACTOR_ATTACK,
    &CCalcStack::_PLAYERAI_VALUE_ENEMY_MAX_ATTACK,
    &CCalcStack::_PLAYERAI_VALUE_ENEMY_MAX_DEFFENCE,
    &CCalcStack::_PLAYERAI_VALUE_EVENT,
};
constexpr std::array<CCalcStack::getfunc, CCalcStack::AI_PARAM_VALUE_NUM> kParamValues = {
    &CCalcStack::_PLAYERAI_VALUE_HP,
    &CCalcStack::_PLAYERAI_VALUE_MAXHP,
    &CCalcStack::_PLAYERAI_VALUE_MP,
    &CCalcStack::_PLAYERAI_VALUE_MAXMP,
    &CCalcStack::_PLAYERAI_VALUE_ATTACK,
    &CCalcStack::_PLAYERAI_VALUE_ATTACK_DEF,
    &CCalcStack::_PLAYERAI_VALUE_DEFFENCE,
    &CCalcStack::_PLAYERAI_VALUE_DEFFENCE_DEF,
    &CCalcStack::_PLAYERAI_VALUE_STATE_LOW,
    &CCalcStack::_PLAYERAI_VALUE_TAME,
    &CCalcStack::_PLAYERAI_VALUE_UNITID,
    &CCalcStack::_PLAYERAI_VALUE_KYOUHU,
    &CCalcStack::_PLAYERAI_VALUE_STAT_REGIST_TENSYON_RATE,
    &CCalcStack::_PLAYERAI_VALUE_STAT_REGIST_TENSYON,
    &CCalcStack::_PLAYERAI_VALUE_STAT_REGIST_ACT,
};
constexpr std::array<CCalcStack::getfunc, CCalcStack::AI_PARAM_STATE_NUM> kStateValues = {
    &CCalcStack::_PLAYERAI_VALUE_MOUDOKU,
    &CCalcStack::_PLAYERAI_VALUE_MAHI,
    &CCalcStack::_PLAYERAI_VALUE_NEMURI,
    &CCalcStack::_PLAYERAI_VALUE_KONRAN,
    &CCalcStack::_PLAYERAI_VALUE_BREATHWARD,
    &CCalcStack::_PLAYERAI_VALUE_HUSH,
    &CCalcStack::_PLAYERAI_VALUE_MIRAGE,
    &CCalcStack::_PLAYERAI_VALUE_PATH1,
    &CCalcStack::_PLAYERAI_VALUE_EMPOWER,
    &CCalcStack::_PLAYERAI_VALUE_HARDEN,
    &CCalcStack::_PLAYERAI_VALUE_SOFTEN,
    &CCalcStack::_PLAYERAI_VALUE_USE_DANCE,
    &CCalcStack::_PLAYERAI_VALUE_NOTDANCE,
    &CCalcStack::_PLAYERAI_VALUE_USE_FIRE_S,
    &CCalcStack::_PLAYERAI_VALUE_STATE_FIRE_S,
    &CCalcStack::_PLAYERAI_VALUE_USE_ICE_S,
    &CCalcStack::_PLAYERAI_VALUE_STATE_ICE_S,
    &CCalcStack::_PLAYERAI_VALUE_STATE_DUMMY,
    &CCalcStack::_PLAYERAI_VALUE_STATE_DUMMY,
    &CCalcStack::_PLAYERAI_VALUE_NOT_MOVE,
    &CCalcStack::_PLAYERAI_VALUE_USEFIRE,
    &CCalcStack::_PLAYERAI_VALUE_USEMASIC,
    &CCalcStack::_PLAYERAI_VALUE_USEATTACK,
    &CCalcStack::_PLAYERAI_VALUE_USEHEAL,
    &CCalcStack::_PLAYERAI_VALUE_USEREVIVE,
    &CCalcStack::_PLAYERAI_VALUE_TENSION_MAX,
    &CCalcStack::_PLAYERAI_VALUE_TENSION_HIGH_IPPO,
    &CCalcStack::_PLAYERAI_VALUE_TENSION_SUPER,
    &CCalcStack::_PLAYERAI_VALUE_TENSION_LEVEL,
    &CCalcStack::_PLAYERAI_VALUE_POISON,
    &CCalcStack::_PLAYERAI_VALUE_USE_ITETHUKUHADOU,
};
constexpr std::array<CCalcStack::getfunc, CCalcStack::AI_RESULT_VALUE_NUM> kResultValues = {
    &CCalcStack::_PLAYERAI_VALUE_HITRATE,
    &CCalcStack::_PLAYERAI_VALUE_RESULT_DMG,
    &CCalcStack::_PLAYERAI_VALUE_RESULT_RMG_RATE,
    &CCalcStack::_PLAYERAI_VALUE_RESULT_KILL,
    &CCalcStack::_PLAYERAI_VALUE_RESULT_DEATH,
    &CCalcStack::_PLAYERAI_VALUE_RESULT_HEAL,
    &CCalcStack::_PLAYERAI_VALUE_RESULT_HEAL_RATE,
    &CCalcStack::_PLAYERAI_VALUE_RESULT_REVIVE,
    &CCalcStack::_PLAYERAI_VALUE_RESULT_REVIVE_HP_RATE,
    &CCalcStack::_PLAYERAI_VALUE_ADDSTATE,
    &CCalcStack::_PLAYERAI_VALUE_SUBSTATE,
    &CCalcStack::_PLAYERAI_VALUE_RESULT_MP_DMG,
    &CCalcStack::_PLAYERAI_VALUE_RESULT_MP_HEAL,
    &CCalcStack::_PLAYERAI_VALUE_ACTIONMP,
    &CCalcStack::_PLAYERAI_VALUE_ACTIONMP_S,
    &CCalcStack::_PLAYERAI_VALUE_RESULT_DEF_HENKA,
    &CCalcStack::_PLAYERAI_VALUE_RESULT_AGI_HENKA,
    &CCalcStack::_PLAYERAI_VALUE_RESULT_DEF_HENKA_RATE,
    &CCalcStack::_PLAYERAI_VALUE_RESULT_AGI_HENKA_RATE,
    &CCalcStack::_PLAYERAI_VALUE_RESULT_TAME_HENKA,
    &CCalcStack::_PLAYERAI_VALUE_RESULT_SUPERHIGHTENSION,
    &CCalcStack::_PLAYERAI_VALUE_RESULT_HP,
    &CCalcStack::_PLAYERAI_VALUE_RESULT_HP_RATE,
    &CCalcStack::_PLAYERAI_VALUE_RESULT_MP,
    &CCalcStack::_PLAYERAI_VALUE_RESULT_MP_RATE,
    &CCalcStack::_PLAYERAI_VALUE_RESULT_STATE_LOW,
    &CCalcStack::_PLAYERAI_VALUE_RESULT_STATE_HIGH,
    &CCalcStack::_PLAYERAI_VALUE_RESULT_TAME,
    &CCalcStack::_PLAYERAI_VALUE_RESULT_DEF,
    &CCalcStack::_PLAYERAI_VALUE_RESULT_AGI,
    &CCalcStack::_PLAYERAI_VALUE_RESULT_JIBAKU,
    &CCalcStack::_PLAYERAI_VALUE_ACTION_NORMAL,
    &CCalcStack::_PLAYERAI_VALUE_ACTION_ID,
    &CCalcStack::_PLAYERAI_VALUE_ACTION_HISTORY,
    &CCalcStack::_PLAYERAI_VALUE_RESULT_MAX_KILL,
};

optional<V> CCalcStack::CallInfoFunc(int index) {
    return engine::HasIndex(kInfoValues, index) ? (this->*kInfoValues[static_cast<size_t>(index)])() : std::nullopt;
}
optional<V> CCalcStack::CallParamFunc(int index) {
    return engine::HasIndex(kParamValues, index) ? (this->*kParamValues[static_cast<size_t>(index)])() : std::nullopt;
}
optional<V> CCalcStack::CallStateParamFunc(int index) {
    return engine::HasIndex(kStateValues, index) ? (this->*kStateValues[static_cast<size_t>(index)])() : std::nullopt;
}
optional<V> CCalcStack::CallResultFunc(int index) {
    return engine::HasIndex(kResultValues, index) ? (this->*kResultValues[static_cast<size_t>(index)])() : std::nullopt;
}

// ---- Information values of the whole battle ----

optional<V> CCalcStack::_PLAYERAI_VALUE_PLAYER_NUM_DEAD() { return Int(ChooseLiving(false, false, true)); }
optional<V> CCalcStack::_PLAYERAI_VALUE_PLAYER_NUM_ALIVE() { return Int(ChooseLiving(false, true, false)); }
optional<V> CCalcStack::_PLAYERAI_VALUE_PLAYER_NUM() { return Int(ChooseLiving(false, true, true)); }
optional<V> CCalcStack::_PLAYERAI_VALUE_ENEMY_NUM_ALIVE() { return Int(ChooseLiving(true, true, false)); }
optional<V> CCalcStack::_PLAYERAI_VALUE_RAND() { return Float(kx_player_ai::s_AIRnd().fGet()); }
optional<V> CCalcStack::_PLAYERAI_VALUE_RAND_ACTION() { return Float(kx_player_ai::s_AIRnd().fGet()); }
optional<V> CCalcStack::_PLAYERAI_VALUE_PLAYER_MAX_ATTACK() {
    return Int(LargestAmongLiving(false, ai::_g_getCurrentPower));
}
optional<V> CCalcStack::_PLAYERAI_VALUE_ACTOR_ATTACK() { return Int(ai::_g_getCurrentPower(ActorInfo())); }
optional<V> CCalcStack::_PLAYERAI_VALUE_ENEMY_MAX_ATTACK() {
    return Int(LargestAmongLiving(true, ai::_g_getCurrentPower));
}
optional<V> CCalcStack::_PLAYERAI_VALUE_ENEMY_MAX_DEFFENCE() {
    return Int(LargestAmongLiving(true, ai::_g_getCurrentDefence));
}
optional<V> CCalcStack::_PLAYERAI_VALUE_EVENT() { return Truth(kx_ctrl_ext::IsRunEventBattle()); }

// ---- Values of the subject ----

optional<V> CCalcStack::_PLAYERAI_VALUE_HP() { return Int(ai::_g_getCurrentHP(m_pGetCharInfo)); }
optional<V> CCalcStack::_PLAYERAI_VALUE_MAXHP() { return Int(ai::_g_getMaxHP(m_pGetCharInfo)); }
optional<V> CCalcStack::_PLAYERAI_VALUE_MP() { return Int(ai::_g_getCurrentMP(m_pGetCharInfo)); }
optional<V> CCalcStack::_PLAYERAI_VALUE_MAXMP() { return Int(ai::_g_getMaxMP(m_pGetCharInfo)); }
optional<V> CCalcStack::_PLAYERAI_VALUE_ATTACK() { return Int(ai::_g_getCurrentStrength(m_pGetCharInfo)); }
optional<V> CCalcStack::_PLAYERAI_VALUE_ATTACK_DEF() { return Int(ai::_g_getStrength(m_pGetCharInfo)); }
optional<V> CCalcStack::_PLAYERAI_VALUE_DEFFENCE() { return Int(ai::_g_getCurrentStamina(m_pGetCharInfo)); }
optional<V> CCalcStack::_PLAYERAI_VALUE_DEFFENCE_DEF() { return Int(ai::_g_getStamina(m_pGetCharInfo)); }
optional<V> CCalcStack::_PLAYERAI_VALUE_STATE_LOW() {
    return Int(static_cast<int32_t>(static_cast<uint32_t>(ai::_g_getCurrentStatus(m_pGetCharInfo))));
}
optional<V> CCalcStack::_PLAYERAI_VALUE_TAME() { return Int(ai::_g_getTameLevel(m_pGetCharInfo)); }
optional<V> CCalcStack::_PLAYERAI_VALUE_UNITID() { return Int(m_pGetCharInfo->unit_id); }
optional<V> CCalcStack::_PLAYERAI_VALUE_KYOUHU() { return std::nullopt; }
optional<V> CCalcStack::_PLAYERAI_VALUE_STAT_REGIST_TENSYON_RATE() {
    const BTL_MONSTER_PARAM* monster = btl_act::bactGetMonsterParam(m_pGetCharInfo->unit_id);
    return Float(btl_calc::baclMonsterTameMulDamage(ai::_g_getTameLevel(m_pGetCharInfo),
                                                    monster ? monster->aTensionDefence : 0));
}
optional<V> CCalcStack::_PLAYERAI_VALUE_STAT_REGIST_TENSYON() {
    const BTL_MONSTER_PARAM* monster = btl_act::bactGetMonsterParam(m_pGetCharInfo->unit_id);
    return Int(monster ? monster->aTensionDefence : 0);
}
optional<V> CCalcStack::_PLAYERAI_VALUE_STAT_REGIST_ACT() { return std::nullopt; }

// ---- States and abilities of the subject ----

// Status tests: whether the subject carries any status of the mask.
#define KX_STATUS_TEST(name, mask) \
    optional<V> CCalcStack::_PLAYERAI_VALUE_##name() { return Truth(m_pGetCharInfo->CheckState(mask)); }

KX_STATUS_TEST(MOUDOKU, BTL_STATUS_POISON_HIGH)
KX_STATUS_TEST(MAHI, BTL_STATUS_PARALYSIS)
KX_STATUS_TEST(NEMURI, BTL_STATUS_SLEEP)
KX_STATUS_TEST(KONRAN, BTL_STATUS_CONFUSE)
KX_STATUS_TEST(BREATHWARD, BTL_STATUS_BREATHWARD | BTL_STATUS_FIRESHIELD | BTL_STATUS_ICESHIELD)
KX_STATUS_TEST(HUSH, BTL_STATUS_HUSH)
KX_STATUS_TEST(MIRAGE, BTL_STATUS_MIRAGE | BTL_STATUS_CLOUD_DUST | BTL_STATUS_GLARE)
KX_STATUS_TEST(PATH1, BTL_STATUS_SKIPTURN)
KX_STATUS_TEST(EMPOWER, BTL_STATUS_EMPOWR)
KX_STATUS_TEST(NOTDANCE, BTL_STATUS_ODORIFUUJI | BTL_STATUS_TREMBLE)
KX_STATUS_TEST(STATE_FIRE_S, BTL_STATUS_BREATHWARD | BTL_STATUS_FIRESHIELD)
KX_STATUS_TEST(STATE_ICE_S, BTL_STATUS_BREATHWARD | BTL_STATUS_ICESHIELD)
KX_STATUS_TEST(POISON, BTL_STATUS_POISON)
#undef KX_STATUS_TEST

optional<V> CCalcStack::_PLAYERAI_VALUE_HARDEN() {
    return Truth(ai::_g_getCurrentStamina(m_pGetCharInfo) > ai::_g_getStamina(m_pGetCharInfo));
}
optional<V> CCalcStack::_PLAYERAI_VALUE_SOFTEN() {
    return Truth(ai::_g_getCurrentStamina(m_pGetCharInfo) < ai::_g_getStamina(m_pGetCharInfo));
}
optional<V> CCalcStack::_PLAYERAI_VALUE_STATE_DUMMY() { return std::nullopt; }
optional<V> CCalcStack::_PLAYERAI_VALUE_NOT_MOVE() { return Truth(!m_pGetCharInfo->CanAction(false, true)); }

optional<V> CCalcStack::AbilityByFlag(uint32_t effect_flags) {
    return Truth(kx_player_ai::CanUseFlagAction(m_pGetCharInfo, effect_flags, nullptr, false));
}
optional<V> CCalcStack::AbilityByType(int effect_type) {
    return Truth(
        kx_player_ai::CanUseTypeAction(m_pGetCharInfo, static_cast<ACTION_EFFECT_E>(effect_type), nullptr, false));
}

optional<V> CCalcStack::_PLAYERAI_VALUE_USE_DANCE() { return AbilityByFlag(kx_action_data::EFFECT_ACTION_ODORIFUUJI); }
optional<V> CCalcStack::_PLAYERAI_VALUE_USE_FIRE_S() {
    return AbilityByFlag(kx_action_data::EFFECT_ACTION_FIRE_SHIELD);
}
optional<V> CCalcStack::_PLAYERAI_VALUE_USE_ICE_S() { return AbilityByFlag(kx_action_data::EFFECT_ACTION_ICE_SHIELD); }
optional<V> CCalcStack::_PLAYERAI_VALUE_USEFIRE() { return AbilityByFlag(kx_action_data::EFFECT_ACTION_BREATHWARD); }
optional<V> CCalcStack::_PLAYERAI_VALUE_USEMASIC() { return AbilityByFlag(kx_action_data::EFFECT_ACTION_HUSH); }
optional<V> CCalcStack::_PLAYERAI_VALUE_USEATTACK() { return AbilityByFlag(kx_action_data::EFFECT_ACTION_MIRAGE); }
optional<V> CCalcStack::_PLAYERAI_VALUE_USEHEAL() {
    return Truth(kx_player_ai::CanUseHeal(m_pGetCharInfo, nullptr, false));
}
optional<V> CCalcStack::_PLAYERAI_VALUE_USEREVIVE() {
    return Truth(kx_player_ai::CanUseRevive(m_pGetCharInfo, nullptr, false));
}
optional<V> CCalcStack::_PLAYERAI_VALUE_USE_ITETHUKUHADOU() { return AbilityByType(ACTION_EFFECT_E::ITETSUKU_HADOU); }

optional<V> CCalcStack::_PLAYERAI_VALUE_TENSION_MAX() {
    return Truth(ai::_g_getTameLevel(m_pGetCharInfo) >= m_pGetCharInfo->GetTameLevelLimit());
}
optional<V> CCalcStack::_PLAYERAI_VALUE_TENSION_HIGH_IPPO() {
    return Truth(ai::_g_getTameLevel(m_pGetCharInfo) == 3 && m_pGetCharInfo->GetTameLevelLimit() == 4);
}
optional<V> CCalcStack::_PLAYERAI_VALUE_TENSION_SUPER() {
    const int grade = m_pGetCharInfo->GetTensionLevel();
    return Truth(grade == 4 || grade == 6);
}
optional<V> CCalcStack::_PLAYERAI_VALUE_TENSION_LEVEL() { return Int(ai::_g_getTameLevel(m_pGetCharInfo)); }

// ---- Values of the trial result ----

optional<V> CCalcStack::_PLAYERAI_VALUE_HITRATE() {
    if (dmg_rslt || heal_rslt || mpheal_rslt || tame_rslt || mpdmg_rslt) return Float(1.0f);
    if (stsonoff_rslt) return Float(stsonoff_rslt->GetProb());
    if (death_rslt) return Float(death_rslt->GetProb());
    if (rev_rslt) return Float(rev_rslt->GetHealHpRate());
    return Float(0.0f);
}

int CCalcStack::TrialDamage() {
    if (!dmg_rslt) return 0;
    int value = dmg_rslt->GetResultValue();
    if (value > 1) return value;
    if (result->GetActionID() == normal_action_id) return 1;
    if (result->GetActionID() == ACTION_LIST_E::METAL_GIRI &&
        kx_battle::btlChrMan().GetCharaInfoPtrScene(result->GetTargetInfoID())) {
        const BTL_MONSTER_PARAM* monster = btl_act::bactGetMonsterParam(result->GetTargetUnitID());
        if (!monster) return 0;
        if (monster->series & SERIES_FLAGS::METAL) return 2;
    }
    return value;
}

optional<V> CCalcStack::_PLAYERAI_VALUE_RESULT_DMG() { return Int(TrialDamage()); }
optional<V> CCalcStack::_PLAYERAI_VALUE_RESULT_RMG_RATE() {
    return Float(static_cast<float>(TrialDamage()) / static_cast<float>(b_info->GetHP()));
}

optional<V> CCalcStack::_PLAYERAI_VALUE_RESULT_KILL() {
    const BTL_CHARA_INFO* actor = kx_battle::btlChrMan().GetCharaInfoPtrScene(result->GetActorInfoID());
    if (!dmg_rslt || !actor) return Int(0);
    float factor = 0.0f;
    switch (result->GetActionID()) {
        case ACTION_LIST_E::MAJINGIRI:
        case ACTION_LIST_E::ISSEN_DUKI: factor = 0.25f; break;
        case ACTION_LIST_E::DAI_MAJIN_GIRI:
        case ACTION_LIST_E::RAIKOU_ISSEN_DUKI: factor = 0.5f; break;
        default: return Truth(a_info->IsDead());
    }
    // These strike for a share of the blow and the actor's attack: estimate whether that share fells the target.
    const float larger = std::max(static_cast<float>(dmg_rslt->GetOrignValue()) * 1.2f,
                                  static_cast<float>(ai::_g_getCurrentPower(actor)));
    const int estimate = engine::ToInt((larger + static_cast<float>(dmg_rslt->GetResultValue())) * factor);
    return Truth(b_info->GetHP() <= estimate);
}

optional<V> CCalcStack::_PLAYERAI_VALUE_RESULT_DEATH() { return Truth(death_rslt != nullptr); }
optional<V> CCalcStack::_PLAYERAI_VALUE_RESULT_HEAL() { return Int(heal_rslt ? heal_rslt->GetResultValue() : 0); }
optional<V> CCalcStack::_PLAYERAI_VALUE_RESULT_HEAL_RATE() {
    if (!heal_rslt) return Float(0.0f);
    return Float(static_cast<float>(heal_rslt->GetResultValue()) / static_cast<float>(b_info->GetMaxHP()));
}

optional<V> CCalcStack::_PLAYERAI_VALUE_RESULT_REVIVE() {
    if (!rev_rslt || rev_rslt->TargetIsAlive() || !m_pGetCharInfo) return Float(0.0f);
    user_param::KX_AI_PARAM table;
    const bool party = m_pGetCharInfo->group_id == GROUP_ID::HEROES;
    if (party) user_param::GetPlayerAiActionParam(m_pGetCharInfo->scene_id, table, -1, true);
    for (const ReviveStep& step : kReviveLadder) {
        if (kx_player_ai::CanUseAction(m_pGetCharInfo, step.action, party ? &table : nullptr, false)) {
            return Float(step.value);
        }
    }
    return Float(kReviveNone);
}

optional<V> CCalcStack::_PLAYERAI_VALUE_RESULT_REVIVE_HP_RATE() {
    return Float(rev_rslt && !rev_rslt->TargetIsAlive() ? rev_rslt->GetHealHpRate() : 0.0f);
}
optional<V> CCalcStack::_PLAYERAI_VALUE_ADDSTATE() {
    return Truth(stsonoff_rslt && stsonoff_rslt->GetStatusOnFlag() != 0 &&
                 (b_info->GetStatus() & stsonoff_rslt->GetStatusOnFlag()) == 0);
}
optional<V> CCalcStack::_PLAYERAI_VALUE_SUBSTATE() {
    return Truth(stsonoff_rslt && (b_info->GetStatus() & stsonoff_rslt->GetStatusOffFlag()) != 0);
}
optional<V> CCalcStack::_PLAYERAI_VALUE_RESULT_MP_DMG() { return Int(mpdmg_rslt ? mpdmg_rslt->GetResultValue() : 0); }
optional<V> CCalcStack::_PLAYERAI_VALUE_RESULT_MP_HEAL() {
    return Int(mpheal_rslt ? mpheal_rslt->GetResultValue() : 0);
}
optional<V> CCalcStack::_PLAYERAI_VALUE_ACTIONMP() { return Int(ai_used_mp); }
optional<V> CCalcStack::_PLAYERAI_VALUE_ACTIONMP_S() { return Float(static_cast<float>(ai_used_mp) / 100.0f); }
optional<V> CCalcStack::_PLAYERAI_VALUE_RESULT_DEF_HENKA() {
    return Int(stsonoff_rslt ? stsonoff_rslt->GetChgDef() : 0);
}
optional<V> CCalcStack::_PLAYERAI_VALUE_RESULT_AGI_HENKA() {
    return Int(stsonoff_rslt ? stsonoff_rslt->GetChgAgi() : 0);
}
optional<V> CCalcStack::_PLAYERAI_VALUE_RESULT_DEF_HENKA_RATE() {
    return Int(stsonoff_rslt ? stsonoff_rslt->GetChgDefPer() : 0);
}
optional<V> CCalcStack::_PLAYERAI_VALUE_RESULT_AGI_HENKA_RATE() {
    return Int(stsonoff_rslt ? stsonoff_rslt->GetChgAgiPer() : 0);
}
optional<V> CCalcStack::_PLAYERAI_VALUE_RESULT_TAME_HENKA() {
    return Int(tame_rslt ? tame_rslt->GetEffectiveTame() : 0);
}
optional<V> CCalcStack::_PLAYERAI_VALUE_RESULT_SUPERHIGHTENSION() {
    return Truth(tame_rslt && tame_rslt->GetSHTensionStatus() == SUPER_HIGH_TENSION::ON);
}
optional<V> CCalcStack::_PLAYERAI_VALUE_RESULT_HP() { return Int(a_info->GetHP()); }
optional<V> CCalcStack::_PLAYERAI_VALUE_RESULT_HP_RATE() {
    return Float(static_cast<float>(a_info->GetHP()) / static_cast<float>(a_info->GetMaxHP()));
}
optional<V> CCalcStack::_PLAYERAI_VALUE_RESULT_MP() { return Int(a_info->GetMP()); }
optional<V> CCalcStack::_PLAYERAI_VALUE_RESULT_MP_RATE() {
    return Float(static_cast<float>(a_info->GetMP()) / static_cast<float>(a_info->GetMaxMP()));
}
optional<V> CCalcStack::_PLAYERAI_VALUE_RESULT_STATE_LOW() {
    return Int(static_cast<int32_t>(static_cast<uint32_t>(a_info->GetStatus())));
}
optional<V> CCalcStack::_PLAYERAI_VALUE_RESULT_STATE_HIGH() {
    return Int(static_cast<int32_t>(static_cast<uint64_t>(a_info->GetStatus()) >> 32));
}
optional<V> CCalcStack::_PLAYERAI_VALUE_RESULT_TAME() { return Int(a_info->GetTame()); }
optional<V> CCalcStack::_PLAYERAI_VALUE_RESULT_DEF() { return Int(a_info->GetDefensePts()); }
optional<V> CCalcStack::_PLAYERAI_VALUE_RESULT_AGI() { return Int(a_info->GetAgilityPts()); }
optional<V> CCalcStack::_PLAYERAI_VALUE_RESULT_JIBAKU() { return Truth(death_rslt && death_rslt->GetZibakuFlag()); }
optional<V> CCalcStack::_PLAYERAI_VALUE_ACTION_NORMAL() { return Truth(result->GetActionID() == normal_action_id); }
optional<V> CCalcStack::_PLAYERAI_VALUE_ACTION_ID() { return Int(result->GetActionID()); }

optional<V> CCalcStack::_PLAYERAI_VALUE_ACTION_HISTORY() {
    const CPlayerAIParam& memory = kx_player_ai::PlayerAIParam();
    const int member = result->GetActorUnitID() - 1000;
    const int action = result->GetActionID();
    float factor = 1.0f;
    const ACTION_DATA* record = kx_battle::monsterAI().getActionDataPtr(action);
    if (record && action != normal_action_id) {
        switch (record->effectType) {
            case ACTION_EFFECT_E::EMPOWER: factor = Factor(kEmpowFactors, memory.GetEffectiveEmpowCount(member)); break;
            case ACTION_EFFECT_E::DEFENCE_DOWN:
                factor = Factor(kSoftenFactors, memory.GetEffectiveSoftenCount(member));
                break;
            case ACTION_EFFECT_E::DEFENCE_UP:
                factor = Factor(kHardenFactors, memory.GetEffectiveHardenCount(member));
                break;
            default: break;
        }
    }
    // A later slot replaces what an earlier one gave; the factors do not multiply.
    for (size_t slot = 0; slot < kHistoryFactors.size(); ++slot) {
        if (memory.GetAICommandHistory(member, static_cast<int>(slot)) == action) factor = kHistoryFactors[slot];
    }
    return Float(factor);
}

optional<V> CCalcStack::_PLAYERAI_VALUE_RESULT_MAX_KILL() {
    if (!dmg_rslt || !a_info->IsDead()) return Int(0);
    CBattleCharaMan& slots = kx_battle::btlChrMan();
    std::array<BTL_CHARA_INFO*, kSlots> table{};
    const int count = slots.ChooseSide(kMonsterSide, table, kSlots, true, false, false, -1, true);
    int largest = 0;
    for (int i = 0; i < count; ++i) largest = std::max(largest, ai::_g_getCurrentHP(table[static_cast<size_t>(i)]));
    return Truth(b_info->GetHP() >= largest);
}

}  // namespace kx
