#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/math.hpp"

namespace kx::casino {

/// Where every draw of the casino's games comes from. A test puts a scripted source in its place.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    /// From `low` up to but not including `high`.
    virtual int Int(int low, int high) = 0;
    /// From `low` to `high`, both included.
    virtual float Float(float low, float high) = 0;
    /// A rotation drawn evenly over all rotations.
    virtual engine::Quat Rotation() = 0;
};

/// The source in use: the casino's own generator unless one has been installed.
RandomSource& Random();
/// Installs `source` in place of the casino's generator; null puts the generator back.
void SetRandomSource(std::unique_ptr<RandomSource> source);
/// Seeds the casino's own generator.
void SeedRandom(std::uint32_t seed);

}  // namespace kx::casino
