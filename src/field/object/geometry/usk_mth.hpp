#pragma once

/// Where a value lies between two others. In INTER, as in usk_vct::InterVector, the FIRST operand is reached at 1.
namespace kx::usk_mth {

/// The tolerance of the geometry library.
inline constexpr float ZEROf = 1e-5f;

constexpr float SQUARE(float x) { return x * x; }
constexpr float INTER(float p0, float p1, float t) { return (p0 - p1) * t + p1; }

/// `p` lies in the closed range between two different ends.
constexpr bool IS_PROJECT_E(float p, float p0, float p1) { return p0 != p1 && (p0 - p) * (p1 - p) <= 0.0f; }
/// The parameter at which `p` is met on the way from `p0` (0) to `p1` (1).
constexpr float PROJECT(float p, float p0, float p1) { return (p0 - p) / (p0 - p1); }

/// The same for the value 0; without the E it must lie strictly between the ends.
constexpr bool IS_PROJECT_ZERO_E(float p0, float p1) { return p0 * p1 <= 0.0f && p0 != p1; }
constexpr bool IS_PROJECT_ZERO(float p0, float p1) { return p0 * p1 < 0.0f; }
constexpr float PROJECT_ZERO(float p0, float p1) { return p0 / (p0 - p1); }

}  // namespace kx::usk_mth
