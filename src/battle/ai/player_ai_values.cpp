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
    // Callers that need just the number leave the table out and use the returned count; those that
    // read the members pass an array of kSlots entries.
    CBattleCharaMan& slots = kx_battle::btlChrMan();
    return monsters ? slots.ChooseSide(kMonsterSide, table, kSlots, alive, dead, false, -1, false)
                    : slots.ChooseGroup(kHeroesGroup, table, kSlots, alive, dead, false, -1, false);
}

/// The largest value among the living of the heroes' group or the monsters; 0 when there are none.
int LargestAmongLiving(bool monsters, int (*value)(const BTL_CHARA_INFO*)) {
    std::array<BTL_CHARA_INFO*, kSlots> table{};
    const int count = ChooseLiving(monsters, true, false, table);
    // Starting from 0 gives the result for an empty side and also means a negative value can never
    // be returned. Only the first count entries of the table are read; the rest stay null.
    int largest = 0;
    for (int i = 0; i < count; ++i) largest = std::max(largest, value(table[static_cast<size_t>(i)]));
    return largest;
}

// Factor tables of the repetition factor.
constexpr std::array kEmpowFactors = {1.0f, 0.95f, 0.8f, 0.5f};
// Indexed by a count of earlier uses, so the first entry applies when the count is 0.
constexpr std::array kSoftenFactors = {1.0f, 0.8f, 0.5f, 0.2f, 0.1f};
constexpr std::array kHardenFactors = {1.2f, 1.5f, 0.5f, 0.2f, 0.1f};
// Indexed by history slot, not by a count. Its size also sets how many slots ACTION_HISTORY looks
// at, so adding an entry widens that search.
constexpr std::array kHistoryFactors = {0.8f, 0.9f, 0.95f};

// Counts outside the table are held at its ends: with the four entries of kEmpowFactors, a count
// of 7 reads index 3 and gives 0.5, and a count of -1 reads index 0 and gives 1.0.
template <size_t N>
float Factor(const std::array<float, N>& table, int count) {
    return table[static_cast<size_t>(std::clamp(count, 0, static_cast<int>(N) - 1))];
}

/// The revival ladder: the first of these that the dead member could use gives the value.
struct ReviveStep {
    int action;
    float value;
};
// The values fall by 0.2 per rung, so the first usable action is also the best one. The search
// stops at the first match, so a new entry must go in at its place by value; put too low, it would
// be hidden by a weaker action above it.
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
// Sits below the last rung (0.7) but above the 0.0 given when there is no revival at all, so
// reviving a member with none of these actions still counts for something.
constexpr float kReviveNone = 0.5f;

/// A value function with the name under which the party-AI log shows what it gave.
struct ValueFunc {
    CCalcStack::getfunc get;
    const char* name;
};
// Builds the member pointer and the log name from one token, so the two cannot drift apart. A name
// without a matching _PLAYERAI_VALUE_ method fails to compile.
#define KX_VALUE(name) \
    ValueFunc { &CCalcStack::_PLAYERAI_VALUE_##name, #name }

/// The log line of one value: its id and what it gave, 0 for none. The kill test writes its own line.
void TraceValue(const char* name, int id, const optional<V>& value) {
    if (!DebugDefs::BATTLE_AI_LOG_OUT) return;
    // Only a present, non-integer value takes the float path. An empty optional falls to the other
    // branch and is printed as 0, so the log alone cannot tell "no value" from a real 0.
    if (value && !value->isInt()) {
        kx_player_ai::AI_PRINTF("AI: _PLAYERAI_VALUE_", name, " ", id, " = ", value->GetFloat(), "\n");
    } else {
        kx_player_ai::AI_PRINTF("AI: _PLAYERAI_VALUE_", name, " ", id, " = ", value ? value->GetInt() : 0, "\n");
    }
}

// The id is worked out from the position, first_id + index, so each table must keep the order of
// the ids: index 2 of kInfoValues runs PLAYER_NUM and is logged as PLAYER_NUM_DEAD + 2. An index
// outside the table gives an empty optional before anything is called.
template <size_t N>
optional<V> CallValue(CCalcStack& stack, const std::array<ValueFunc, N>& table, int first_id, int index) {
    if (!engine::HasIndex(table, index)) return std::nullopt;
    const ValueFunc& value = table[static_cast<size_t>(index)];
    const optional<V> result = (stack.*value.get)();
    const int id = first_id + index;
    // RESULT_KILL prints its own line with the estimate behind it; without this test it would
    // appear twice.
    if (id != KX_PLAYERAI_VALUE::RESULT_KILL) TraceValue(value.name, id, result);
    return result;
}

}  // namespace

// Position is meaning here: moving a line changes what existing expressions read. The array length
// comes from the class constant, so a list that is too short would still compile and leave null
// pointers at its end, which CallValue does not test for.
constexpr std::array<ValueFunc, CCalcStack::AI_INFO_VALUE_NUM> kInfoValues = {{
    KX_VALUE(PLAYER_NUM_DEAD),
    KX_VALUE(PLAYER_NUM_ALIVE),
    KX_VALUE(PLAYER_NUM),
    KX_VALUE(ENEMY_NUM_ALIVE),
    KX_VALUE(RAND),
    KX_VALUE(RAND_ACTION),
    KX_VALUE(PLAYER_MAX_ATTACK),
    KX_VALUE(ACTOR_ATTACK),
    KX_VALUE(ENEMY_MAX_ATTACK),
    KX_VALUE(ENEMY_MAX_DEFFENCE),
    KX_VALUE(EVENT),
}};
constexpr std::array<ValueFunc, CCalcStack::AI_PARAM_VALUE_NUM> kParamValues = {{
    KX_VALUE(HP),
    KX_VALUE(MAXHP),
    KX_VALUE(MP),
    KX_VALUE(MAXMP),
    KX_VALUE(ATTACK),
    KX_VALUE(ATTACK_DEF),
    KX_VALUE(DEFFENCE),
    KX_VALUE(DEFFENCE_DEF),
    KX_VALUE(STATE_LOW),
    KX_VALUE(TAME),
    KX_VALUE(UNITID),
    KX_VALUE(KYOUHU),
    KX_VALUE(STAT_REGIST_TENSYON_RATE),
    KX_VALUE(STAT_REGIST_TENSYON),
    KX_VALUE(STAT_REGIST_ACT),
}};
// The two STATE_DUMMY entries hold places that have no value. Taking them out would shift NOT_MOVE
// and everything after it to other indices.
constexpr std::array<ValueFunc, CCalcStack::AI_PARAM_STATE_NUM> kStateValues = {{
    KX_VALUE(MOUDOKU),
    KX_VALUE(MAHI),
    KX_VALUE(NEMURI),
    KX_VALUE(KONRAN),
    KX_VALUE(BREATHWARD),
    KX_VALUE(HUSH),
    KX_VALUE(MIRAGE),
    KX_VALUE(PATH1),
    KX_VALUE(EMPOWER),
    KX_VALUE(HARDEN),
    KX_VALUE(SOFTEN),
    KX_VALUE(USE_DANCE),
    KX_VALUE(NOTDANCE),
    KX_VALUE(USE_FIRE_S),
    KX_VALUE(STATE_FIRE_S),
    KX_VALUE(USE_ICE_S),
    KX_VALUE(STATE_ICE_S),
    KX_VALUE(STATE_DUMMY),
    KX_VALUE(STATE_DUMMY),
    KX_VALUE(NOT_MOVE),
    KX_VALUE(USEFIRE),
    KX_VALUE(USEMASIC),
    KX_VALUE(USEATTACK),
    KX_VALUE(USEHEAL),
    KX_VALUE(USEREVIVE),
    KX_VALUE(TENSION_MAX),
    KX_VALUE(TENSION_HIGH_IPPO),
    KX_VALUE(TENSION_SUPER),
    KX_VALUE(TENSION_LEVEL),
    KX_VALUE(POISON),
    KX_VALUE(USE_ITETHUKUHADOU),
}};
// These entries read the trial result, so they need result, a_info and b_info as well as the
// ..._rslt pointers. A null ..._rslt pointer is normal and means the trial had no effect of that
// kind.
constexpr std::array<ValueFunc, CCalcStack::AI_RESULT_VALUE_NUM> kResultValues = {{
    KX_VALUE(HITRATE),
    KX_VALUE(RESULT_DMG),
    KX_VALUE(RESULT_RMG_RATE),
    KX_VALUE(RESULT_KILL),
    KX_VALUE(RESULT_DEATH),
    KX_VALUE(RESULT_HEAL),
    KX_VALUE(RESULT_HEAL_RATE),
    KX_VALUE(RESULT_REVIVE),
    KX_VALUE(RESULT_REVIVE_HP_RATE),
    KX_VALUE(ADDSTATE),
    KX_VALUE(SUBSTATE),
    KX_VALUE(RESULT_MP_DMG),
    KX_VALUE(RESULT_MP_HEAL),
    KX_VALUE(ACTIONMP),
    KX_VALUE(ACTIONMP_S),
    KX_VALUE(RESULT_DEF_HENKA),
    KX_VALUE(RESULT_AGI_HENKA),
    KX_VALUE(RESULT_DEF_HENKA_RATE),
    KX_VALUE(RESULT_AGI_HENKA_RATE),
    KX_VALUE(RESULT_TAME_HENKA),
    KX_VALUE(RESULT_SUPERHIGHTENSION),
    KX_VALUE(RESULT_HP),
    KX_VALUE(RESULT_HP_RATE),
    KX_VALUE(RESULT_MP),
    KX_VALUE(RESULT_MP_RATE),
    KX_VALUE(RESULT_STATE_LOW),
    KX_VALUE(RESULT_STATE_HIGH),
    KX_VALUE(RESULT_TAME),
    KX_VALUE(RESULT_DEF),
    KX_VALUE(RESULT_AGI),
    KX_VALUE(RESULT_JIBAKU),
    KX_VALUE(ACTION_NORMAL),
    KX_VALUE(ACTION_ID),
    KX_VALUE(ACTION_HISTORY),
    KX_VALUE(RESULT_MAX_KILL),
}};

// The index counts from the start of its own group, not from the first id of all; the base id
// passed here serves only the log and the RESULT_KILL test.
optional<V> CCalcStack::CallInfoFunc(int index) {
    return CallValue(*this, kInfoValues, KX_PLAYERAI_VALUE::PLAYER_NUM_DEAD, index);
}
optional<V> CCalcStack::CallParamFunc(int index) {
    return CallValue(*this, kParamValues, KX_PLAYERAI_VALUE::HP, index);
}
optional<V> CCalcStack::CallStateParamFunc(int index) {
    return CallValue(*this, kStateValues, KX_PLAYERAI_VALUE::MOUDOKU, index);
}
optional<V> CCalcStack::CallResultFunc(int index) {
    return CallValue(*this, kResultValues, KX_PLAYERAI_VALUE::HITRATE, index);
}
#undef KX_VALUE

// ---- Information values of the whole battle ----

optional<V> CCalcStack::_PLAYERAI_VALUE_PLAYER_NUM_DEAD() { return Int(ChooseLiving(false, false, true)); }
optional<V> CCalcStack::_PLAYERAI_VALUE_PLAYER_NUM_ALIVE() { return Int(ChooseLiving(false, true, false)); }
// Asks for living and dead together in one query, under the same standby and vanished rules as the
// two separate counts.
optional<V> CCalcStack::_PLAYERAI_VALUE_PLAYER_NUM() { return Int(ChooseLiving(false, true, true)); }
optional<V> CCalcStack::_PLAYERAI_VALUE_ENEMY_NUM_ALIVE() { return Int(ChooseLiving(true, true, false)); }
optional<V> CCalcStack::_PLAYERAI_VALUE_RAND() { return Float(kx_player_ai::s_AIRnd().fGet()); }
// Draws from the same generator as RAND. Nothing is kept between calls, so an expression that
// reads a random value twice makes two draws.
optional<V> CCalcStack::_PLAYERAI_VALUE_RAND_ACTION() { return Float(kx_player_ai::s_AIRnd().fGet()); }
optional<V> CCalcStack::_PLAYERAI_VALUE_PLAYER_MAX_ATTACK() {
    return Int(LargestAmongLiving(false, ai::_g_getCurrentPower));
}
// Uses the acting member from ActorInfo(), not the subject in m_pGetCharInfo, so it stays the same
// when the subject changes.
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
// Like the other values in this group it reads m_pGetCharInfo, which must already point at the
// character being judged.
optional<V> CCalcStack::_PLAYERAI_VALUE_MAXHP() { return Int(ai::_g_getMaxHP(m_pGetCharInfo)); }
optional<V> CCalcStack::_PLAYERAI_VALUE_MP() { return Int(ai::_g_getCurrentMP(m_pGetCharInfo)); }
optional<V> CCalcStack::_PLAYERAI_VALUE_MAXMP() { return Int(ai::_g_getMaxMP(m_pGetCharInfo)); }
optional<V> CCalcStack::_PLAYERAI_VALUE_ATTACK() { return Int(ai::_g_getCurrentStrength(m_pGetCharInfo)); }
// The _DEF variants read the base figure, while ATTACK and DEFFENCE read the current one;
// comparing a pair shows whether the stat has been changed.
optional<V> CCalcStack::_PLAYERAI_VALUE_ATTACK_DEF() { return Int(ai::_g_getStrength(m_pGetCharInfo)); }
optional<V> CCalcStack::_PLAYERAI_VALUE_DEFFENCE() { return Int(ai::_g_getCurrentStamina(m_pGetCharInfo)); }
optional<V> CCalcStack::_PLAYERAI_VALUE_DEFFENCE_DEF() { return Int(ai::_g_getStamina(m_pGetCharInfo)); }
optional<V> CCalcStack::_PLAYERAI_VALUE_STATE_LOW() {
    // Keeps the low 32 bits of the status mask. The step through uint32_t cuts off the upper half,
    // and a mask with bit 31 set comes out as a negative integer, so the result suits bit tests
    // rather than comparisons of size.
    return Int(static_cast<int32_t>(static_cast<uint32_t>(ai::_g_getCurrentStatus(m_pGetCharInfo))));
}
optional<V> CCalcStack::_PLAYERAI_VALUE_TAME() { return Int(ai::_g_getTameLevel(m_pGetCharInfo)); }
optional<V> CCalcStack::_PLAYERAI_VALUE_UNITID() { return Int(m_pGetCharInfo->unit_id); }
// Gives no value rather than 0, so the caller sees the same answer as for an index outside the
// table.
optional<V> CCalcStack::_PLAYERAI_VALUE_KYOUHU() { return std::nullopt; }
optional<V> CCalcStack::_PLAYERAI_VALUE_STAT_REGIST_TENSYON_RATE() {
    const BTL_MONSTER_PARAM* monster = btl_act::bactGetMonsterParam(m_pGetCharInfo->unit_id);
    // A unit without a monster record is treated as having a tension defence of 0, so the
    // multiplier is still worked out from its tame level.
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

// Where a mask joins several statuses, one of them is enough. A subject with BTL_STATUS_BREATHWARD
// alone therefore passes BREATHWARD, STATE_FIRE_S and STATE_ICE_S, while one with only
// BTL_STATUS_ICESHIELD passes the first and the last.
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
    // Judged from the stat, not from a status bit: a current stamina of 120 over a base of 100
    // counts as hardened, 80 as softened, and exactly 100 as neither.
    return Truth(ai::_g_getCurrentStamina(m_pGetCharInfo) > ai::_g_getStamina(m_pGetCharInfo));
}
optional<V> CCalcStack::_PLAYERAI_VALUE_SOFTEN() {
    return Truth(ai::_g_getCurrentStamina(m_pGetCharInfo) < ai::_g_getStamina(m_pGetCharInfo));
}
optional<V> CCalcStack::_PLAYERAI_VALUE_STATE_DUMMY() { return std::nullopt; }
optional<V> CCalcStack::_PLAYERAI_VALUE_NOT_MOVE() { return Truth(!m_pGetCharInfo->CanAction(false, true)); }

// Shared by the USE_ values that ask whether the subject has an action with a given effect flag.
// The null argument stands where RESULT_REVIVE passes a member's action table, so no such table is
// applied here.
optional<V> CCalcStack::AbilityByFlag(uint32_t effect_flags) {
    return Truth(kx_player_ai::CanUseFlagAction(m_pGetCharInfo, effect_flags, nullptr, false));
}
// The same question asked by effect type instead of by flag. The type arrives as a plain int and
// is cast back to the enumeration here.
optional<V> CCalcStack::AbilityByType(int effect_type) {
    return Truth(
        kx_player_ai::CanUseTypeAction(m_pGetCharInfo, static_cast<ACTION_EFFECT_E>(effect_type), nullptr, false));
}

optional<V> CCalcStack::_PLAYERAI_VALUE_USE_DANCE() { return AbilityByFlag(kx_action_data::EFFECT_ACTION_ODORIFUUJI); }
optional<V> CCalcStack::_PLAYERAI_VALUE_USE_FIRE_S() {
    return AbilityByFlag(kx_action_data::EFFECT_ACTION_FIRE_SHIELD);
}
optional<V> CCalcStack::_PLAYERAI_VALUE_USE_ICE_S() { return AbilityByFlag(kx_action_data::EFFECT_ACTION_ICE_SHIELD); }
// The names of USEFIRE, USEMASIC and USEATTACK differ from the flags they test: BREATHWARD, HUSH
// and MIRAGE. They ask whether the subject can use an action with that flag, not whether it can
// attack in that way.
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
    // The limit belongs to the character, so the same tame level can be the maximum for one
    // subject and not for another.
    return Truth(ai::_g_getTameLevel(m_pGetCharInfo) >= m_pGetCharInfo->GetTameLevelLimit());
}
optional<V> CCalcStack::_PLAYERAI_VALUE_TENSION_HIGH_IPPO() {
    // True only one step below a limit of 4. A subject at level 3 whose limit is 3 fails here and
    // passes TENSION_MAX instead.
    return Truth(ai::_g_getTameLevel(m_pGetCharInfo) == 3 && m_pGetCharInfo->GetTameLevelLimit() == 4);
}
optional<V> CCalcStack::_PLAYERAI_VALUE_TENSION_SUPER() {
    // GetTensionLevel is a separate reading from the tame level used by the neighbouring values.
    // Only 4 and 6 pass; 5 does not, so this must not be turned into a range test.
    const int grade = m_pGetCharInfo->GetTensionLevel();
    return Truth(grade == 4 || grade == 6);
}
optional<V> CCalcStack::_PLAYERAI_VALUE_TENSION_LEVEL() { return Int(ai::_g_getTameLevel(m_pGetCharInfo)); }

// ---- Values of the trial result ----

optional<V> CCalcStack::_PLAYERAI_VALUE_HITRATE() {
    // The order decides when a trial has several effects. Any damage, healing, MP or tame result
    // gives 1.0 at once, so an attack that may also add a status reports 1.0 and not the chance of
    // the status.
    if (dmg_rslt || heal_rslt || mpheal_rslt || tame_rslt || mpdmg_rslt) return Float(1.0f);
    if (stsonoff_rslt) return Float(stsonoff_rslt->GetProb());
    if (death_rslt) return Float(death_rslt->GetProb());
    // For a revival the figure returned is the share of HP restored, not a probability.
    if (rev_rslt) return Float(rev_rslt->GetHealHpRate());
    return Float(0.0f);
}

// The damage figure shared by RESULT_DMG and RESULT_RMG_RATE. Results above 1 pass unchanged; 1 or
// less is adjusted by the kind of action, so that weak hits can still be told apart.
int CCalcStack::TrialDamage() {
    if (!dmg_rslt) return 0;
    int value = dmg_rslt->GetResultValue();
    if (value > 1) return value;
    // The normal action counts as at least 1, even when the trial gave 0.
    if (result->GetActionID() == normal_action_id) return 1;
    if (result->GetActionID() == ACTION_LIST_E::METAL_GIRI &&
        kx_battle::btlChrMan().GetCharaInfoPtrScene(result->GetTargetInfoID())) {
        const BTL_MONSTER_PARAM* monster = btl_act::bactGetMonsterParam(result->GetTargetUnitID());
        if (!monster) return 0;
        // METAL_GIRI against a target of the METAL series is raised to 2, which ranks it above the
        // 1 of a normal action. Against other monsters the trial's own 0 or 1 stands, and a target
        // without a monster record gives 0.
        if (monster->series & SERIES_FLAGS::METAL) return 2;
    }
    return value;
}

optional<V> CCalcStack::_PLAYERAI_VALUE_RESULT_DMG() { return Int(TrialDamage()); }
optional<V> CCalcStack::_PLAYERAI_VALUE_RESULT_RMG_RATE() {
    // Measured against the HP the target had before the blow, not its maximum, and not capped: 30
    // damage on 120 HP gives 0.25, and 150 on 100 gives 1.5.
    return Float(static_cast<float>(TrialDamage()) / static_cast<float>(b_info->GetHP()));
}

// Most actions are judged by whether the trial left the target dead. Four named actions use an
// estimate instead, at a quarter or a half. Each way out prints its own log line, because
// CallValue skips this id.
optional<V> CCalcStack::_PLAYERAI_VALUE_RESULT_KILL() {
    constexpr int kId = KX_PLAYERAI_VALUE::RESULT_KILL;
    const BTL_CHARA_INFO* actor = kx_battle::btlChrMan().GetCharaInfoPtrScene(result->GetActorInfoID());
    if (!dmg_rslt || !actor) {
        kx_player_ai::AI_PRINTF("AI: _PLAYERAI_VALUE_RESULT_KILL ", kId, " = ", 0, " ", "\n");
        return Int(0);
    }
    float factor = 0.0f;
    // Text for the log only. The default case returns before it could be printed as null.
    const char* share = nullptr;
    switch (result->GetActionID()) {
        case ACTION_LIST_E::MAJINGIRI:
        case ACTION_LIST_E::ISSEN_DUKI:
            factor = 0.25f;
            share = " / 4";
            break;
        case ACTION_LIST_E::DAI_MAJIN_GIRI:
        case ACTION_LIST_E::RAIKOU_ISSEN_DUKI:
            factor = 0.5f;
            share = " / 2";
            break;
        default: {
            const bool dead = a_info->IsDead();
            kx_player_ai::AI_PRINTF("AI: _PLAYERAI_VALUE_RESULT_KILL ", kId, " = ", dead ? 1 : 0, " ", "\n");
            return Truth(dead);
        }
    }
    // These strike for a share of the blow and the actor's attack: estimate whether that share fells the target.
    const float larger = std::max(static_cast<float>(dmg_rslt->GetOrignValue()) * 1.2f,
                                  static_cast<float>(ai::_g_getCurrentPower(actor)));
    // With an original value of 50, an attack of 90 and a result of 70, larger is max(60, 90) =
    // 90. The sum is 160, so the estimate is 40 at a quarter and 80 at a half; a target with 40 HP
    // or less is felled in the first case, 80 or less in the second.
    const int estimate = engine::ToInt((larger + static_cast<float>(dmg_rslt->GetResultValue())) * factor);
    const bool fells = b_info->GetHP() <= estimate;
    kx_player_ai::AI_PRINTF("AI: _PLAYERAI_VALUE_RESULT_KILL ", kId, " = ", fells ? 1 : 0, " ", "D ", estimate, " = ",
                            dmg_rslt->GetResultValue(), " + ", larger, share, "\n");
    return Truth(fells);
}

// Tells only that the trial carries a death effect. Its chance is read through HITRATE, so an
// expression needs both to weigh it.
optional<V> CCalcStack::_PLAYERAI_VALUE_RESULT_DEATH() { return Truth(death_rslt != nullptr); }
optional<V> CCalcStack::_PLAYERAI_VALUE_RESULT_HEAL() { return Int(heal_rslt ? heal_rslt->GetResultValue() : 0); }
optional<V> CCalcStack::_PLAYERAI_VALUE_RESULT_HEAL_RATE() {
    if (!heal_rslt) return Float(0.0f);
    return Float(static_cast<float>(heal_rslt->GetResultValue()) / static_cast<float>(b_info->GetMaxHP()));
}

optional<V> CCalcStack::_PLAYERAI_VALUE_RESULT_REVIVE() {
    // Reviving is worth nothing when the target is alive, and the ladder is not searched without a
    // subject to ask about.
    if (!rev_rslt || rev_rslt->TargetIsAlive() || !m_pGetCharInfo) return Float(0.0f);
    user_param::KX_AI_PARAM table;
    const bool party = m_pGetCharInfo->group_id == GROUP_ID::HEROES;
    // The table is filled for members of the heroes' group only. For others it stays unfilled,
    // which is why the loop passes null instead of its address.
    if (party) user_param::GetPlayerAiActionParam(m_pGetCharInfo->scene_id, table, -1, true);
    for (const ReviveStep& step : kReviveLadder) {
        if (kx_player_ai::CanUseAction(m_pGetCharInfo, step.action, party ? &table : nullptr, false)) {
            // A subject that can use both MIDMEND and MEND leaves here with 1.1, because MIDMEND
            // comes first.
            return Float(step.value);
        }
    }
    return Float(kReviveNone);
}

optional<V> CCalcStack::_PLAYERAI_VALUE_RESULT_REVIVE_HP_RATE() {
    return Float(rev_rslt && !rev_rslt->TargetIsAlive() ? rev_rslt->GetHealHpRate() : 0.0f);
}
optional<V> CCalcStack::_PLAYERAI_VALUE_ADDSTATE() {
    // Needs at least one status to add and none of them present beforehand: if the action adds two
    // and the target already has one, the answer is 0.
    return Truth(stsonoff_rslt && stsonoff_rslt->GetStatusOnFlag() != 0 &&
                 (b_info->GetStatus() & stsonoff_rslt->GetStatusOnFlag()) == 0);
}
optional<V> CCalcStack::_PLAYERAI_VALUE_SUBSTATE() {
    // Looser than ADDSTATE: one removable status on the target is enough.
    return Truth(stsonoff_rslt && (b_info->GetStatus() & stsonoff_rslt->GetStatusOffFlag()) != 0);
}
optional<V> CCalcStack::_PLAYERAI_VALUE_RESULT_MP_DMG() { return Int(mpdmg_rslt ? mpdmg_rslt->GetResultValue() : 0); }
optional<V> CCalcStack::_PLAYERAI_VALUE_RESULT_MP_HEAL() {
    return Int(mpheal_rslt ? mpheal_rslt->GetResultValue() : 0);
}
optional<V> CCalcStack::_PLAYERAI_VALUE_ACTIONMP() { return Int(ai_used_mp); }
// The same MP cost scaled down by 100, so a cost of 12 reads as 0.12.
optional<V> CCalcStack::_PLAYERAI_VALUE_ACTIONMP_S() { return Float(static_cast<float>(ai_used_mp) / 100.0f); }
optional<V> CCalcStack::_PLAYERAI_VALUE_RESULT_DEF_HENKA() {
    // A trial without a status result gives 0, the same as a status result that leaves the stat
    // alone.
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
    // Share of maximum HP after the trial, while RESULT_RMG_RATE divides by the HP held before it.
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
    // The upper half of the 64-bit mask that RESULT_STATE_LOW cuts off. Status bit 33 appears here
    // as bit 1, value 2. The cast to unsigned before the shift keeps a set top bit from being
    // copied downwards.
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
    // The memory is indexed by member number, taken as the unit id less 1000: unit 1003 is member
    // 3.
    const int member = result->GetActorUnitID() - 1000;
    const int action = result->GetActionID();
    float factor = 1.0f;
    const ACTION_DATA* record = kx_battle::monsterAI().getActionDataPtr(action);
    // The normal action and actions without a record skip the effect tables and keep 1.0, but the
    // history search below still applies to them.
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
        // The last matching slot wins: an action found in slots 0 and 2 ends at 0.95, not 0.8. A
        // match also discards the effect factor, so an EMPOWER action that had dropped to 0.5 goes
        // back up to 0.8 when it is found in slot 0 alone.
        if (memory.GetAICommandHistory(member, static_cast<int>(slot)) == action) factor = kHistoryFactors[slot];
    }
    return Float(factor);
}

// Asks whether the trial kills the monster with the most HP. The target's HP from before the blow
// is compared with the largest current HP among the monsters chosen.
optional<V> CCalcStack::_PLAYERAI_VALUE_RESULT_MAX_KILL() {
    if (!dmg_rslt || !a_info->IsDead()) return Int(0);
    CBattleCharaMan& slots = kx_battle::btlChrMan();
    std::array<BTL_CHARA_INFO*, kSlots> table{};
    // Calls ChooseSide directly because the last argument is true here, while ChooseLiving passes
    // false.
    const int count = slots.ChooseSide(kMonsterSide, table, kSlots, true, false, false, -1, true);
    int largest = 0;
    for (int i = 0; i < count; ++i) largest = std::max(largest, ai::_g_getCurrentHP(table[static_cast<size_t>(i)]));
    // Ties count: with monsters at 40, 90 and 90, killing either of the 90s gives 1 and killing
    // the 40 gives 0. If no monster is chosen, largest stays 0 and the test passes.
    return Truth(b_info->GetHP() >= largest);
}

}  // namespace kx
