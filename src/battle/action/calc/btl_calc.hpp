#pragma once

#include <cstdint>

namespace kx {

class bcalcRand;
struct ACTION_DAMAGE;

/// The constants, roundings, limits and base damage formulas of the battle calculations. Every random judgement draws
/// from the source handed in, so that an averaging source scores an action by its expected outcome.
namespace btl_calc {

/// Damage + 0.5 cut toward zero (so 2.5 gives 3 and -1.6 gives -1); NaN gives 0.
int bcalcDamageFtoI(float damage);
/// 1.0 above 1.0, 0 for 0 or less (and NaN), otherwise `p`.
float bcalcLimitProb(float p);
/// One judgement of a chance from 0 to 1 on the source: below 0.0001 always fails and above 0.9999 always succeeds,
/// without a draw.
bool bcalcProbability(bcalcRand& rand, float probability);
/// The same thresholds for a critical hit, judged by the source's critical draw.
bool bcalcKaishinProb(bcalcRand& rand, float probability);
/// The one-in-three judgement of super-high tension.
bool bcalcSHTensionCheck(bcalcRand& rand);
/// The source's value between the two bounds.
float bcalcProbRange(bcalcRand& rand, float min, float max);
/// The physical base damage of an attack on a defence; never below 0.
float bcalcBaseDamage(bcalcRand& rand, float attack, float defence);
/// The base damage of a spell-like action from its damage record. Against the party it is drawn between the player
/// bounds; against a monster it follows the actor's wisdom (-1 for none: drawn between the monster bounds).
float bcalcSpellDamage(bcalcRand& rand, const ACTION_DAMAGE& damage, bool player_side_target, int wisdom);
/// 0 to 9999; NaN gives 0.
float bcalcLimitDamage0(float damage);
/// Capped by the record's limit for the target's side (0 is no cap; 9999 without a record), then kept to 0-9999.
float bcalcLimitDamage(float damage, const ACTION_DAMAGE* record, bool player_side_target);
float bcalcGetMirageMissProb();
float bcalcEmpowerMulDamage();
float bcalcHalfpowerMulDamage();
/// The tension power of an actor at a tension level (clamped to 0-6), from the action constant table; at least 1.
float bcalcActorTameRate(int tame_level, bool player_side);
/// t × (level / 5 + 1), the division whole.
float bcalcActorTameAdd(int tame_level, int level);
float bcalcGetMetalDamage(bcalcRand& rand);
/// One in 64.
float bcalcGetKaishinProb();
float bcalcGetKaishinDamage(bcalcRand& rand, float attack);
float bcalcKaishinMulDamage();
float bcalcBreathwrdMulDamage();
float bcalcFBarrierMulDamage();
float bcalcIBarrierMulDamage();
float bcalcGetTukon1Damage(bcalcRand& rand, float attack);
float bcalcTukon2MulDamage();
/// The share of damage that a guarding target takes, by the action it chose; 1.0 for any other action.
float bcalcGuardMulDamage(int action_id, int tame_level, bool player_side_target);
/// The spread-damage rate of a hit's position among an action's targets (0 the first), clamped to 0-5.
float bcalcMutiBActionDamageRate(int position);
float baclTargetTameMulDamage(int target_tame_level);
float baclTargetTameMulProb(int target_tame_level);
/// 1.0 for an actor with tension; otherwise the target's tension-defence factor (level clamped to 0-3).
float baclMonsterTameMulDamage(int actor_tame_level, int tension_defence);
/// The chance and the share of HP of a rousing revival.
void bcalcGetRousingProbHpRate(float& prob, float& hp_rate);
/// 0 below 0.0001; otherwise p × rate, raised to 1.0 above 0.9999.
float bcalcProbMulTameRate(float p, float rate);
float baclGetRecoverSleepProb(bool player_side_target);
/// The spell type (taken as a byte) that a target's magic barrier, divine spell or eerie light turns a spell into.
int bcalcMagicBarrierEffect(int spell_type);
int bcalcDivineSpellEffect(int spell_type);
int bcalcBukimiEffect(int spell_type);

}  // namespace btl_calc

}  // namespace kx
