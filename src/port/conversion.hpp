#pragma once

#include <span>

#include "port/c_runtime.hpp"
#include "port/mg_calc.hpp"

/// Between game coordinates ("KX3": 20 units to the metre, radians) and the engine's ("stage": metres, degrees, x
/// mirrored). The module's C-style functions are in c_runtime.hpp.
namespace kx::Conversion {

inline constexpr float M_PI_ = mg_calc::PI;
inline constexpr float KX3METER = 20.0f;
inline constexpr Vec3 TOSTAGEPOS{-0.05f, 0.05f, 0.05f};
inline constexpr Vec3 TOKX3POS{-KX3METER, KX3METER, KX3METER};
inline constexpr Vec3 TOSTAGEROT{mg_calc::kRadToDeg, -mg_calc::kRadToDeg, -mg_calc::kRadToDeg};
inline constexpr Vec3 TOKX3ROT{mg_calc::kDegToRad, -mg_calc::kDegToRad, -mg_calc::kDegToRad};
inline constexpr Vec3 TOSTAGEDIR{-1.0f, 1.0f, 1.0f};

inline Vec3 KX3ToStagePos(Vec3 pos) { return pos * TOSTAGEPOS; }
inline float KX3ToStagePosX(float x) { return x * TOSTAGEPOS.x; }
inline float KX3ToStagePosY(float y) { return y * TOSTAGEPOS.y; }
inline float KX3ToStagePosZ(float z) { return z * TOSTAGEPOS.z; }
inline Vec3 ToKX3Pos(Vec3 pos) { return pos * TOKX3POS; }
inline float ToKX3PosX(float x) { return x * TOKX3POS.x; }
inline float ToKX3PosY(float y) { return y * TOKX3POS.y; }
inline float ToKX3PosZ(float z) { return z * TOKX3POS.z; }
inline Vec3 KX3ToStageDir(Vec3 dir) { return dir * TOSTAGEDIR; }
inline Vec3 ToKX3Dir(Vec3 dir) { return dir * TOSTAGEDIR; }

/// Turns about z first, then x, then y. `mgRotMatrixXYZ` turns about x first, and the data counts on the difference.
inline Quat KX3ToStageRot(Vec3 rot) { return engine::FromEuler(rot * TOSTAGEROT); }
/// From the engine's Euler angles in degrees.
inline Vec3 ToKX3Rot(Vec3 rot) { return rot * TOKX3ROT; }

Bounds KX3ToStageBox(const mgVu0FBOX& box);
mgVu0FBOX ToKX3Box(const Bounds& bounds);

/// Follows the matrix with the change to engine space.
void KX3ToStageWorld(Mat4& matrix);
void KX3MatrixToStage(const Mat4& m, Vec3& pos, Quat& rot, Vec3& scale);
Mat4 StageMatrixToKX3(const Mat4& m);

// Matrices from their columns.
Mat4 Matrix(std::span<const float, 16> f);
Mat4 Matrix(std::span<const float, 4> f0, std::span<const float, 4> f1, std::span<const float, 4> f2,
            std::span<const float, 4> f3);
inline Mat4 Matrix(Vec4 c0, Vec4 c1, Vec4 c2, Vec4 c3) { return {c0, c1, c2, c3}; }
inline Mat4 Matrix(std::span<const Vec4, 4> vec) { return {vec[0], vec[1], vec[2], vec[3]}; }
/// The matrix with this diagonal.
Mat4 Matrix(Vec4 v);

}  // namespace kx::Conversion
