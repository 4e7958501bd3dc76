#include "port/spline.hpp"

#include "port/mg_calc.hpp"

namespace kx {
namespace {

/// The time between the samples of `StepS`.
constexpr float kProbeFrames = 0.001f;
/// How far past the end a finished curve stands, so that every further step finishes at once.
constexpr float kOvershootFrames = 100.0f;

}  // namespace

Vec3 C3DSpline::SPLINE_KEY::At(float time) const {
    const float s = (time - static_cast<float>(frame)) / static_cast<float>(frame_span);
    return ai * s * s * s + bi * s * s + ci * s + di;
}

void C3DSpline::Initialize() {
    const Vec3 point = mParam;
    *this = {};
    mParam = point;
}

void C3DSpline::SetUpSpline(std::span<const Vec3> pos, std::span<const int> frame, int num, float speed) {
    Initialize();
    num = std::min({num, SPKEY_MAX, engine::Count(pos), engine::Count(frame) + 1});
    if (num < 1) return;
    mKeyNum = num;
    mSpeed = speed;
    mParam = pos[0];

    const int last = num - 1;
    for (int j = 0; j < last; ++j) {
        mSplineKey[j].frame_span = std::max(frame[j], 1);
        mSplineKey[j + 1].frame = engine::ToInt(mSplineKey[j].end());
    }

    // A tangent averages the chords on both sides, each weighted by the other's span. That makes the last one zero.
    const auto chord = [&](int j) { return pos[std::min(j + 1, last)] - pos[j]; };
    const auto tangent = [&](int j) {
        if (j == 0) return chord(0);
        const auto before = static_cast<float>(mSplineKey[j - 1].frame_span);
        const auto after = static_cast<float>(mSplineKey[j].frame_span);
        return (chord(j) * before + chord(j - 1) * after) / (before + after);
    };
    for (int j = 0; j < last; ++j) {
        const Vec3 p0 = pos[j], p1 = pos[j + 1], t0 = tangent(j), t1 = tangent(j + 1);
        SPLINE_KEY& key = mSplineKey[j];
        key.ai = 2.0f * p0 - 2.0f * p1 + t0 + t1;
        key.bi = 3.0f * p1 - 3.0f * p0 - 2.0f * t0 - t1;
        key.ci = t0;
        key.di = p0;
    }
    mSplineKey[last].di = pos[last];
}

bool C3DSpline::Advance(float frames) {
    const float next = mNowFrame + frames;
    // Late in a long curve a small step is lost in rounding; time must still pass.
    mNowFrame = next > mNowFrame ? next : std::nextafter(mNowFrame, INFINITY);
    if (!(mNowFrame < mSplineKey[mNowKey].end())) ++mNowKey;
    if (mNowKey < mKeyNum - 1) return true;

    mNowKey = mKeyNum - 1;
    mParam = mSplineKey[mNowKey].di;
    mNowFrame = mSplineKey[mNowKey].end() + kOvershootFrames;
    return false;
}

int C3DSpline::Step() {
    if (mKeyNum < 2 || !Advance(1.0f)) return 1;
    mParam = mSplineKey[mNowKey].At(mNowFrame);
    return 0;
}

int C3DSpline::StepS() {
    if (mKeyNum < 2 || mSpeed <= 0.0f) return 1;
    while (Advance(kProbeFrames)) {
        const Vec3 point = mSplineKey[mNowKey].At(mNowFrame);
        if (mg_calc::mgDistVector(mParam, point) >= mSpeed) {
            mParam = point;
            return 0;
        }
    }
    return 1;
}

}  // namespace kx
