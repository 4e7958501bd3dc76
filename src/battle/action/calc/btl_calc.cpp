/*
 * Turns attack, defence, wisdom, tension and guarding into damage values, rates and yes-or-no
 * judgements through free functions that keep no state between calls. Randomness comes through the
 * source passed by the caller, so adding, dropping or reordering a draw shifts what that source
 * gives to later calls. Base damage functions return unrounded floats; the limit functions and
 * bcalcDamageFtoI are separate steps for the caller to apply afterwards. Tension power is the one
 * value read from outside, from the action table, and the guard rates build on it.
 */
#include "battle/action/calc/btl_calc.hpp"

#include <algorithm>
#include <array>

#include "battle/action/calc/bcalc_rand.hpp"
#include "battle/action/data/btl_act_data.hpp"
#include "battle/ai/action_list.hpp"
#include "engine/core/numbers.hpp"

namespace kx::btl_calc {

namespace {

constexpr float kMaxDamage = 9999.0f;
constexpr float kSureFail = 0.0001f;
constexpr float kSureSuccess = 0.9999f;

// By a monster's tension-defence level: the share of damage an actor without tension deals.
constexpr std::array<float, 4> kTensionDefence = {1.0f, 0.7f, 0.4f, 0.1f};
// By the position of a hit among the targets of one action.
constexpr std::array<float, 6> kSpreadRate = {1.0f, 0.8f, 0.7f, 0.5f, 0.3f, 0.2f};

// Spell type shifts, by type A_DIGITAL 0 to P_DIGITAL 15; -1 leaves the type unchanged.
constexpr std::array<int8_t, 16> kBarrierShift = {2, 0, -1, 6, 3, 4, -1, -1, 4, -1, -1, 9, 11, 12, 13, 14};
constexpr std::array<int8_t, 16> kDivineShift = {1, 1, 1, 4, 8, -1, 3, -1, -1, 11, -1, 12, 13, 14, 15, -1};

// The type is first cut to a byte, so -1 becomes 255, lies beyond the table and comes back as 255.
// In the barrier table type 3 gives 6, while type 2 holds -1 and stays 2.
int Shift(const std::array<int8_t, 16>& table, int spell_type) {
    const int type = static_cast<uint8_t>(spell_type);
    if (type >= static_cast<int>(table.size()) || table[type] < 0) return type;
    return table[type];
}

// The thresholds settle certain chances before the source is asked. bcalcRandAvg answers true to
// every ordinary chance and a draw of 0.0 satisfies even p = 0, so without the first test an
// impossible event could happen; without the second, bcalcRandEver0 would fail a certain one.
bool Judge(bcalcRand& rand, float p, bool critical) {
    if (p < kSureFail) return false;
    if (p > kSureSuccess) return true;
    return critical ? rand.KaishinProb(p) : rand.Prob(p);
}

}  // namespace

int bcalcDamageFtoI(float damage) { return engine::ToInt(damage + 0.5f); }

float bcalcLimitProb(float p) {
    if (p > 1.0f) return 1.0f;
    if (!(p > 0.0f)) return 0.0f;
    return p;
}

bool bcalcProbability(bcalcRand& rand, float probability) { return Judge(rand, probability, false); }

bool bcalcKaishinProb(bcalcRand& rand, float probability) { return Judge(rand, probability, true); }

bool bcalcSHTensionCheck(bcalcRand& rand) { return rand.Prob(0.33f); }

float bcalcProbRange(bcalcRand& rand, float min, float max) { return rand.Range(min, max); }

// Half the defence is taken from the attack and the rest halved: attack 100 against defence 40
// gives 40, then up to 2.5 of spread and 1 of jitter either way, so 36.5 to 43.5. Defence 180
// gives 5, under a sixteenth of the attack (6.25), and the result is drawn from 0 to 6.25 instead.
float bcalcBaseDamage(bcalcRand& rand, float attack, float defence) {
    const float a = (attack - defence * 0.5f) * 0.5f;
    float damage;
    if (a <= 0.0f) {
        damage = rand.Range(0.0f, 1.0f);
    } else if (a <= attack * 0.0625f) {
        damage = rand.Range(0.0f, attack * 0.0625f);
    } else {
        // Two statements fix the order of the two draws; C++ leaves the order of calls within one
        // expression open.
        const float spread = rand.Range(-a * 0.0625f, a * 0.0625f);
        const float jitter = rand.Range(-1.0f, 1.0f);
        damage = a + spread + jitter;
    }
    return damage < 0.0f ? 0.0f : damage;
}

// With wisdom bounds 100 to 200 and monster bounds 20 to 60, wisdom 150 gives 50 × 0.4 + 20 = 40,
// before a final draw of up to monster_alpha either way. Both ends are handled before the slope,
// so its divisor is above 0 there. The result is not limited here.
float bcalcSpellDamage(bcalcRand& rand, const ACTION_DAMAGE& damage, bool player_side_target, int wisdom) {
    if (player_side_target) return rand.Range(damage.player_min, damage.player_max);
    if (wisdom < 0) return rand.Range(damage.monster_min, damage.monster_max);
    float value;
    if (wisdom <= damage.wisdom_min) {
        value = damage.monster_min;
    } else if (wisdom >= damage.wisdom_max) {
        value = damage.monster_max;
    } else {
        // The slope is a float quotient of the whole-number differences.
        const float slope = static_cast<float>(damage.monster_max - damage.monster_min) /
                            static_cast<float>(damage.wisdom_max - damage.wisdom_min);
        value = static_cast<float>(wisdom - damage.wisdom_min) * slope + static_cast<float>(damage.monster_min);
    }
    const float alpha = damage.monster_alpha;
    return value + rand.Range(-alpha, alpha);
}

float bcalcLimitDamage0(float damage) {
    // The negated test also catches NaN, which fails every comparison.
    if (!(damage >= 0.0f)) return 0.0f;
    return std::min(damage, kMaxDamage);
}

float bcalcLimitDamage(float damage, const ACTION_DAMAGE* record, bool player_side_target) {
    float limit = kMaxDamage;
    if (record) limit = player_side_target ? record->player_limit : record->monster_limit;
    if (limit > 0.0f && limit < damage) damage = limit;
    return bcalcLimitDamage0(damage);
}

float bcalcGetMirageMissProb() { return 0.625f; }
float bcalcEmpowerMulDamage() { return 2.0f; }
float bcalcHalfpowerMulDamage() { return 0.5f; }

// Row 0 of the table is the player side, row 1 the other. The floor of 1.0 means tension can never
// weaken its owner, and the guard divisors never drop below 2, 5 and 10.
float bcalcActorTameRate(int tame_level, bool player_side) {
    const ACTION_TABLE* table = btl_act::bactGetActionTable();
    if (!table) return 1.0f;
    const auto& row = table->aTamePower[player_side ? 0 : 1];
    const float rate = row[std::clamp(tame_level, 0, ACTION_TABLE::kTameLevels - 1)];
    return rate < 1.0f ? 1.0f : rate;
}

// Level 23 at tension 2 gives 2 × (4 + 1) = 10; tension 0 adds nothing.
float bcalcActorTameAdd(int tame_level, int level) {
    return static_cast<float>(tame_level * (engine::Divide(level, 5) + 1));
}

float bcalcGetMetalDamage(bcalcRand& rand) { return rand.Range(0.0f, 1.0f); }
float bcalcGetKaishinProb() { return 0.015625f; }
float bcalcGetKaishinDamage(bcalcRand& rand, float attack) { return rand.Range(0.95f, 1.05f) * attack; }
float bcalcKaishinMulDamage() { return 1.2f; }
float bcalcBreathwrdMulDamage() { return 0.5f; }
float bcalcFBarrierMulDamage() { return 0.5f; }
float bcalcIBarrierMulDamage() { return 0.5f; }
float bcalcGetTukon1Damage(bcalcRand& rand, float attack) { return rand.Range(0.85f, 0.95f) * attack; }
float bcalcTukon2MulDamage() { return 2.5f; }

float bcalcGuardMulDamage(int action_id, int tame_level, bool player_side_target) {
    const float rate = bcalcActorTameRate(tame_level, player_side_target);
    switch (action_id) {
        case ACTION_LIST_E::GUARD: return 1.0f / (2.0f * rate);
        case ACTION_LIST_E::GUARD_2: return 1.0f / (5.0f * rate);
        case ACTION_LIST_E::GUARD_3: return 1.0f / (10.0f * rate);
        case ACTION_LIST_E::GUARD_ATTACK: return 0.5f;
        default: return 1.0f;
    }
}

float bcalcMutiBActionDamageRate(int position) {
    return kSpreadRate[std::clamp(position, 0, static_cast<int>(kSpreadRate.size()) - 1)];
}

float baclTargetTameMulDamage(int target_tame_level) { return target_tame_level > 3 ? 0.7f : 1.0f; }

float baclTargetTameMulProb(int target_tame_level) { return target_tame_level > 3 ? 0.5f : 1.0f; }

float baclMonsterTameMulDamage(int actor_tame_level, int tension_defence) {
    if (actor_tame_level > 0) return 1.0f;
    return kTensionDefence[std::clamp(tension_defence, 0, static_cast<int>(kTensionDefence.size()) - 1)];
}

void bcalcGetRousingProbHpRate(float& prob, float& hp_rate) {
    prob = 0.6f;
    hp_rate = 0.5f;
}

// A chance that counts as impossible stays at 0 whatever the rate. Otherwise 0.6 at rate 1.5 gives
// 0.9, and 0.8 gives 1.2, returned as 1.0.
float bcalcProbMulTameRate(float p, float rate) {
    if (p < kSureFail) return 0.0f;
    const float q = p * rate;
    return q > kSureSuccess ? 1.0f : q;
}

float baclGetRecoverSleepProb(bool player_side_target) { return player_side_target ? 0.8f : 0.25f; }

int bcalcMagicBarrierEffect(int spell_type) { return Shift(kBarrierShift, spell_type); }
int bcalcDivineSpellEffect(int spell_type) { return Shift(kDivineShift, spell_type); }
int bcalcBukimiEffect(int spell_type) { return Shift(kDivineShift, spell_type); }

}  // namespace kx::btl_calc
