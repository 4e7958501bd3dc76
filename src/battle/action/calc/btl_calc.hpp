#pragma once

namespace kx {

class bcalcRand;

/// The judgements of the battle calculations.
namespace btl_calc {

/// One judgement of a chance from 0 to 1 on the source: below 0.0001 always fails and above 0.9999 always succeeds,
/// without a draw.
bool bcalcProbability(bcalcRand& rand, float probability);
/// The source's value between the two bounds.
float bcalcProbRange(bcalcRand& rand, float min, float max);
/// The tension power of an actor at a tension level, from the action constant table; at least 1.
float bcalcActorTameRate(int tame_level, bool player_side);
/// The chance and the share of HP of a rousing revival.
void bcalcGetRousingProbHpRate(float& prob, float& hp_rate);

}  // namespace btl_calc

}  // namespace kx
