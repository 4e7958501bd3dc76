#pragma once

#include <array>
#include <span>

#include "port/types.hpp"

namespace kx {

/// A cubic curve through up to 16 points that eases into the last one. Each segment spans whole frames; the curve is
/// walked a frame at a time (`Step`) or an even distance at a time (`StepS`).
class C3DSpline {
public:
    static constexpr int SPKEY_MAX = 16;

    /// Empties the curve; the current point stays.
    void Initialize();
    /// The curve through the first `num` points (any beyond the capacity are dropped); `frame[i]` is the length of the
    /// segment that begins at point i, at least 1. `speed` is the distance of one `StepS`.
    void SetUpSpline(std::span<const Vec3> pos, std::span<const int> frame, int num, float speed);
    /// Sets the time but not the segment.
    void SetFrame(float frm) { mNowFrame = frm; }

    /// Both return 1 at the end, or when there is nothing to walk; otherwise 0.
    int Step();
    int StepS();

    Vec3 GetNowXYZ() const { return mParam; }
    void GetNowXYZ(Vec3& out) const { out = mParam; }
    void GetNowXYZ(float& x, float& y, float& z) const { x = mParam.x, y = mParam.y, z = mParam.z; }
    void Copy(const C3DSpline& obj) { *this = obj; }
    void DebugShow() const {}

private:
    /// A segment: ai s^3 + bi s^2 + ci s + di, with s from 0 to 1.
    struct SPLINE_KEY {
        int frame = 0;
        int frame_span = 0;
        Vec3 ai, bi, ci, di;

        float end() const { return static_cast<float>(frame) + static_cast<float>(frame_span); }
        Vec3 At(float time) const;
    };

    /// Moves on in time; false once the last point is reached.
    bool Advance(float frames);

    std::array<SPLINE_KEY, SPKEY_MAX> mSplineKey;
    int mKeyNum = 0;
    int mNowKey = 0;
    float mNowFrame = 0.0f;
    Vec3 mParam;
    float mSpeed = 0.0f;
};

}  // namespace kx
