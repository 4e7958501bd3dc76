#include "effect/pattern/eff_obj.hpp"

#include "port/mg_calc.hpp"

// The first three columns are the coefficients of a quadratic. The fourth holds the parameter that `t` 0.5 maps to.
namespace kx::eff_obj {

Mat4 create_intp_matrix(Vec4 p0, Vec4 p1, Vec4 p2) {
    const Vec4 control = p1 + (p0 - p2) * 0.5f;
    const float first = mg_calc::mgDistVector(p0, control), second = mg_calc::mgDistVector(p1, control);
    const float split = first + second > 0.0f ? second / (first + second) : 0.5f;
    return {p0 - 2.0f * control + p1, 2.0f * (control - p0), p0, Vec4(split, 0.0f, 0.0f, 0.0f)};
}

Vec4 intp_spline(float t, const Mat4& m) {
    const float split = m[3].x;
    const float a = t < 0.5f ? 2.0f * split * t : split + 2.0f * (1.0f - split) * (t - 0.5f);
    return m * Vec4(a * a, a, 1.0f, 0.0f);
}

}  // namespace kx::eff_obj
