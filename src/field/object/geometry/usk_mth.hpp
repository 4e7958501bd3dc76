#pragma once

#include <span>

/// Where a value lies between two others. In INTER, as in usk_vct::InterVector, the FIRST operand is reached at 1.
namespace kx::usk_mth {

/// The tolerance of the geometry library.
inline constexpr float ZEROf = 1e-5f;

constexpr float SQUARE(float _x) { return _x * _x; }
constexpr float INTER(float _p0, float _p1, float _t) { return (_p0 - _p1) * _t + _p1; }

/// `_p` lies in the closed range between two different ends.
constexpr bool IS_PROJECT_E(float _p, float _p0, float _p1) { return _p0 != _p1 && (_p0 - _p) * (_p1 - _p) <= 0.0f; }
/// The parameter at which `_p` is met on the way from `_p0` (0) to `_p1` (1).
constexpr float PROJECT(float _p, float _p0, float _p1) { return (_p0 - _p) / (_p0 - _p1); }

/// The same for the value 0; without the E it must lie strictly between the ends, and with it two zeros don't count.
constexpr bool IS_PROJECT_ZERO_E(float _p0, float _p1) { return _p0 * _p1 <= 0.0f && _p0 != _p1; }
constexpr bool IS_PROJECT_ZERO(float _p0, float _p1) { return _p0 * _p1 < 0.0f; }
constexpr float PROJECT_ZERO(float _p0, float _p1) { return _p0 / (_p0 - _p1); }

// Never finished: powers and roots, equation solvers and arrays of any dimension. Each answers 0 and writes nothing.

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

constexpr float power2f(float _f) { return 0.0f; }
constexpr float power3f(float _f) { return 0.0f; }
constexpr float power4f(float _f) { return 0.0f; }
constexpr float sqrt3f(float _f) { return 0.0f; }
constexpr float sqrt4f(float _f) { return 0.0f; }
constexpr float sqrt5f(float _f) { return 0.0f; }
constexpr float sqrt6f(float _f) { return 0.0f; }
constexpr float sqrt7f(float _f) { return 0.0f; }
constexpr float sqrt8f(float _f) { return 0.0f; }
constexpr float sqrt9f(float _f) { return 0.0f; }

/// The roots would go to `_ans`, their number the result.
constexpr int Equation1(std::span<float> _ans, float _i0, int _num) { return 0; }
constexpr int Equation1(std::span<float> _ans, float _i0, float _i1, int _num) { return 0; }
constexpr int Equation2(std::span<float> _ans, float _i0, float _i1, int _num) { return 0; }
constexpr int Equation2(std::span<float> _ans, float _i0, float _i1, float _i2, int _num) { return 0; }
constexpr int Equation3(std::span<float> _ans, float _i0, float _i1, float _i2, int _num) { return 0; }
constexpr int Equation3(std::span<float> _ans, float _i0, float _i1, float _i2, float _i3, int _num) { return 0; }
constexpr int Equation4(std::span<float> _ans, float _i0, float _i1, float _i2, float _i3, int _num) { return 0; }
constexpr int Equation4(std::span<float> _ans, float _i0, float _i1, float _i2, float _i3, float _i4, int _num) {
    return 0;
}
constexpr float Equation1(float _i0) { return 0.0f; }
constexpr float Equation1(float _i0, float _i1) { return 0.0f; }
constexpr float Equation2(float _i0, float _i1, float _i2) { return 0.0f; }
constexpr float Equation3(float _i0, float _i1, float _i2, float _i3) { return 0.0f; }

constexpr void CopyVector(std::span<float> _v0, std::span<const float> _v1, int _dim) {}
constexpr void AddVector(std::span<float> _v0, std::span<const float> _v1, std::span<const float> _v2, int _dim) {}
constexpr void SubVector(std::span<float> _v0, std::span<const float> _v1, std::span<const float> _v2, int _dim) {}
constexpr void MulVector(std::span<float> _v0, std::span<const float> _v1, std::span<const float> _v2, int _dim) {}
constexpr void ScaleVector(std::span<float> _v0, std::span<const float> _v1, float _t, int _dim) {}
constexpr void DivVector(std::span<float> _v0, std::span<const float> _v1, float _t, int _dim) {}
constexpr void InterVector(std::span<float> _v0, std::span<const float> _v1, std::span<const float> _v2, float _t,
                           int _dim) {}
constexpr float InnerProduct(std::span<const float> _v0, std::span<const float> _v1, int _dim) { return 0.0f; }
constexpr void ApplyMatrix(std::span<float> _v0, std::span<const float> _m0, std::span<const float> _v1, int _dim,
                           int _len) {}
constexpr void MulMatrix(std::span<float> _m0, std::span<const float> _m1, std::span<const float> _m2, int _dim,
                         int _len0, int _len1, int _len2) {}

/// `_val` holds `_dim` rows of `_len` numbers; `_str`, or `strW` and `strH`, pick the rows and columns of a minor.
constexpr float __DetMatrix0(std::span<const float> _val, int _dim, int _len, std::span<const int> _str) {
    return 0.0f;
}
constexpr float __DetMatrix1(std::span<const float> _val, int _dim, int _len, std::span<const int> _str) {
    return 0.0f;
}
constexpr float __DetMatrix2(std::span<const float> _val, int _dim, int _len, std::span<const int> _str) {
    return 0.0f;
}
constexpr float __DetMatrix3(std::span<const float> _val, int _dim, int _len, std::span<const int> _str) {
    return 0.0f;
}
constexpr float __DetMatrix4(std::span<const float> _val, int _dim, int _len, std::span<const int> _str) {
    return 0.0f;
}
constexpr float __DetMatrix(std::span<const float> _val, int _dim, int _len, std::span<const int> strW,
                            std::span<const int> strH) {
    return 0.0f;
}
constexpr float DetMatrix(std::span<const float> _val, int _dim, int _len) { return 0.0f; }
/// `_inv` stays as it was.
constexpr float InversMatrix(std::span<float> _inv, std::span<const float> _val, int _dim, int _lenI, int _lenV) {
    return 0.0f;
}

#pragma GCC diagnostic pop

}  // namespace kx::usk_mth
