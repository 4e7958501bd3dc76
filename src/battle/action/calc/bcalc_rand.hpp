#pragma once

#include <cstdint>

#include "port/cpp_class.hpp"

namespace kx {

/// The random source of the battle calculations, independent of the game's general generator. Two sources with one
/// seed draw the same values in the same order. The variants answer every draw in a fixed way: the averaging one
/// scores an action by its expected outcome, the fixed ones force every chance one way.
class bcalcRand : public CppClass {
public:
    explicit bcalcRand(uint32_t seed = 0) : seed(seed) {}
    virtual ~bcalcRand() = default;

    void Init(uint32_t value) { seed = value; }
    /// Advances the sequence and returns the new seed.
    uint32_t iGet();

    /// Advances the sequence: 0.0 to 1.0, both included.
    virtual float fGet();
    /// True when one draw is at most `p`.
    virtual bool Prob(float p);
    /// The same for critical hits, which the variants answer apart.
    virtual bool KaishinProb(float p);
    /// 0 to n - 1; 0 without a draw when n < 1.
    virtual int32_t iGet(int32_t n);
    /// (max - min) times one draw, plus min.
    virtual float Range(float min, float max);

    uint32_t seed = 0;
};

/// Every draw 0.5: chances met, no critical hit, midpoints.
class bcalcRandAvg : public bcalcRand {
public:
    explicit bcalcRandAvg(uint32_t /*seed*/ = 0) {}
    float fGet() override { return 0.5f; }
    bool Prob(float) override { return true; }
    bool KaishinProb(float) override { return false; }
};

/// Every draw 0.0: every chance fails.
class bcalcRandEver0 : public bcalcRand {
public:
    explicit bcalcRandEver0(uint32_t /*seed*/ = 0) {}
    float fGet() override { return 0.0f; }
    bool Prob(float) override { return false; }
    bool KaishinProb(float) override { return false; }
};

/// Every draw 1.0: every chance succeeds.
class bcalcRandEver1 : public bcalcRand {
public:
    explicit bcalcRandEver1(uint32_t /*seed*/ = 0) {}
    float fGet() override { return 1.0f; }
    bool Prob(float) override { return true; }
    bool KaishinProb(float) override { return true; }
};

}  // namespace kx
