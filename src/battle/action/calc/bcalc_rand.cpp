#include "battle/action/calc/bcalc_rand.hpp"

#include "engine/core/numbers.hpp"

namespace kx {

namespace {
constexpr uint32_t kMultiplier = 1566083941u;
// A draw is the seed modulo this, scaled so that both 0 and 1 can come.
constexpr uint32_t kFloatModulus = 1664525u;
constexpr float kFloatTop = 1664524.0f;
}  // namespace

uint32_t bcalcRand::iGet() {
    seed = seed * kMultiplier + 1u;
    return seed;
}

float bcalcRand::fGet() { return static_cast<float>(iGet() % kFloatModulus) / kFloatTop; }

bool bcalcRand::Prob(float p) { return fGet() <= p; }

bool bcalcRand::KaishinProb(float p) { return fGet() <= p; }

int32_t bcalcRand::iGet(int32_t n) {
    if (n < 1) return 0;
    const int32_t k = engine::ToInt(fGet() * static_cast<float>(n));
    return k >= n ? n - 1 : k;
}

float bcalcRand::Range(float min, float max) { return (max - min) * fGet() + min; }

}  // namespace kx
