#pragma once

#include <cstdint>
#include <string_view>

#include "port/types.hpp"

namespace kx::geff {

/// Distributions, and which components of a vector share one draw.
struct RND {
    enum : int { NONE, UNI, NORM };
    enum : int { SYNC_OFF, SYNC_XYZ, SYNC_XY, SYNC_XZ, SYNC_YZ };
};

/// The random generator of one effect instance.
class effRand {
public:
    static constexpr std::uint32_t MAX = 0xFFFF'FFFF;

    explicit effRand(std::uint32_t start = 0) : seed(start) {}
    void Init(std::uint32_t start) { seed = start; }

    std::uint32_t iGet() { return seed = seed * 1'566'083'941u + 1u; }
    /// From 0 to 1, which rounding can reach.
    float fGet() { return static_cast<float>(iGet()) * 0x1p-32f; }
    /// Roughly normal, with mean 0 and deviation 1.
    float fNGet();
    /// From 0 to `n`.
    int iGetN(int n) { return std::min(engine::ToInt(fGet() * static_cast<float>(n + 1)), n); }
    /// 1, without a draw, for what is no distribution.
    float fGet(int type) { return type == RND::NORM ? fNGet() : type == RND::UNI ? fGet() : 1.0f; }

    std::uint32_t seed;
};

/// A number within a range on either side of a centre; for the normal distribution, the range is three deviations.
struct GenRandValue {
    int m_Type = RND::NONE;
    float m_Center = 0.0f, m_Range = 0.0f;

    void Set(int type, float center, float range) { *this = {type, center, range}; }
    void Set(std::string_view type, float center, float range);
    float GetValue(effRand& random) const;
};

/// The same for each component of a vector.
struct GenRandVector {
    int m_Type = RND::NONE, m_SyncType = RND::SYNC_OFF;
    Vec4 m_Center, m_Range;

    void Reset() { *this = {}; }
    void Set(int type, int sync, Vec4 center, Vec4 range) { *this = {type, sync, center, range}; }
    void Set(std::string_view type, std::string_view sync, Vec4 center, Vec4 range);
    /// One component; the index wraps.
    float GetValue(int index, effRand& random) const;
    /// Draws for the first `n` components.
    Vec4 GetValueN(effRand& random, int n) const;
};

}  // namespace kx::geff

/// An unknown name gives 0.
namespace kx::eff_ctrl {
int GetRandType(std::string_view name);
int GetSyncType(std::string_view name);
}  // namespace kx::eff_ctrl
