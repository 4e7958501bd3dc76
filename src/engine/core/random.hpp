#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// A random generator that gives the same draws for a seed on every machine.
class Random {
public:
    explicit Random(std::uint32_t seed = 1) : m_bits(seed) {}

    /// The generator that the game and the engine share. What must not disturb the game's draws has its own.
    static Random& Shared();

    void Seed(std::uint32_t seed) { m_bits.seed(seed); }

    /// From 0 to 1, both included.
    float Value();

    /// From `low` to `high`, both included.
    float Range(float low, float high);

    /// From `low` up to but not including `high`; `low` if the range is empty.
    int Range(int low, int high);

private:
    std::mt19937 m_bits;
};

}  // namespace engine
