#pragma once

#include "port/types.hpp"

/// A curve along which a moving emitter spreads its particles.
namespace kx::eff_obj {

/// The curve from `p0` to `p1` that would go on smoothly to `p2`.
Mat4 create_intp_matrix(Vec4 p0, Vec4 p1, Vec4 p2);
/// Its point at `t`, from 0 to 1.
Vec4 intp_spline(float t, const Mat4& m);

}  // namespace kx::eff_obj
