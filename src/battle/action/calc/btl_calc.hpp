#pragma once

namespace kx {

class bcalcRand;

/// The judgements of the battle calculations.
namespace btl_calc {

/// One judgement of a chance from 0 to 1 on the source: below 0.0001 always fails and above 0.9999 always succeeds,
/// without a draw.
bool bcalcProbability(bcalcRand& rand, float probability);

}  // namespace btl_calc

}  // namespace kx
