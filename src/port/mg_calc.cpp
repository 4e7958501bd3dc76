/*
 * Implements box, distance, intersection, angle, random and matrix helpers, mostly by building
 * larger ones on smaller ones. The bounds of a transformed box, for example, pass through its
 * corners, a point transform and a min-max pass, and the three axis rotations share one plane
 * rotation. No state is kept here; the random functions draw on the engine's shared generator.
 */
#include "port/mg_calc.hpp"

#include "engine/core/random.hpp"

namespace kx::mg_calc {
namespace {

bool AllAtMost(Vec3 a, Vec3 b) { return a.x <= b.x && a.y <= b.y && a.z <= b.z; }

/// Into 0 <= degrees < 360.
float WrapDegrees(float degrees) {
    // `fmod` keeps the sign, so -90 stays -90 and needs the added turn to become 270. A tiny
    // negative value rounds to 360 itself when the turn is added, hence the last check.
    degrees = std::fmod(degrees, 360.0f);
    if (degrees < 0.0f) degrees += 360.0f;
    return degrees >= 360.0f ? 0.0f : degrees;
}

/// A turn in the plane of two axes, from the first toward the second.
Mat4 PlaneRotation(int from, int to, float angle) {
    Mat4 m(1.0f);
    m[from][from] = m[to][to] = std::cos(angle);
    m[from][to] = std::sin(angle);
    m[to][from] = -m[from][to];
    return m;
}

}  // namespace

std::array<Vec3, 8> mgCreateBox8(Vec3 max, Vec3 min) {
    std::array<Vec3, 8> box;
    for (int i = 0; i < 8; ++i) box[i] = {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
    return box;
}

void mgBoxMaxMin(mgVu0FBOX& box0, const mgVu0FBOX& box1) {
    mgVectorMaxMin(box0.max, box0.min, box0.max, box0.min, box1.max, box1.min);
}

bool mgClipBox(Vec3 max, Vec3 min, Vec3 cmax, Vec3 cmin) { return AllAtMost(cmin, max) && AllAtMost(min, cmax); }

bool mgClipInBox(Vec3 max, Vec3 min, Vec3 cmax, Vec3 cmin) { return AllAtMost(max, cmax) && AllAtMost(cmin, min); }

float mgDistLinePoint(Vec3& h, Vec3 p, Vec3 l1, Vec3 l2) {
    const Vec3 dir = l2 - l1;
    const float length = mgDistVector(dir);
    // The fraction of the way from `l1` to `l2`: for a segment from (0,0,0) to (10,0,0) and `p` =
    // (4,3,0) it is 0.4, so `h` is (4,0,0) and the distance 3. A segment without length yields
    // `l1`.
    const float t = length > 0.0f ? glm::dot(engine::Normalized(dir), p - l1) / length : 0.0f;
    h = t < 0.0f ? l1 : t > 1.0f ? l2 : l1 + dir * t;
    return mgDistVector(h, p);
}

float mgReflectionPlane(Vec3& reflect, Vec3 vn, Vec3 p0, Vec3 pos) {
    const Vec3 d = p0 - pos;
    // Holds for a unit `vn` only. With `vn` = (0,1,0), d = (1,-1,0) becomes (1,1,0) and the
    // function returns 2.
    reflect = d - 2.0f * glm::dot(vn, d) * vn;
    return 2.0f * glm::dot(vn, reflect);
}

bool mgCheckPointPoly3_XYZ(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Vec3 n) {
    // The sign depends on the winding: `n` must point to the side from which p1, p2, p3 run
    // counterclockwise.
    const auto inside = [&](Vec3 from, Vec3 to) { return glm::dot(n, glm::cross(from - p0, to - p0)) >= 0.0f; };
    return inside(p1, p2) && inside(p2, p3) && inside(p3, p1);
}

bool mgCheckPointPoly3_XZ(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    p0.y = p1.y = p2.y = p3.y = 0.0f;
    // Taking the normal from the first edge makes that edge's test pass by itself; the other two
    // must then agree with its sign, whichever the winding.
    return mgCheckPointPoly3_XYZ(p0, p1, p2, p3, glm::cross(p1 - p0, p2 - p0));
}

int mgIntersectionSphereLine(std::span<Vec3> is, int startIndex, Vec4 sphere, Vec3 p0, Vec3 p1) {
    const Vec3 dir = engine::Normalized(p1 - p0);
    const Vec3 fromCentre = p0 - Vec3(sphere);
    const float b = glm::dot(fromCentre, dir);
    const float c = mgDistVector2(fromCentre) - sphere.w * sphere.w;
    const float discriminant = b * b - c;
    // Starting outside (c > 0) and heading away (b > 0), or a line that misses the sphere. Past
    // this point `exit` cannot be negative, so it is checked against the length alone.
    if ((b > 0.0f && c > 0.0f) || discriminant < 0.0f) return 0;

    const float root = std::sqrt(discriminant);
    const float length = mgDistVector(p0, p1);
    const float entry = -b - root;
    const float exit = root - b;
    int count = 0;
    // `entry` is negative when the segment starts inside. From (-3,0,0) to (3,0,0) through a unit
    // sphere at the origin, `entry` is 2 and `exit` 4.
    if (entry >= 0.0f && entry <= length) engine::At(is, startIndex + count++) = p0 + dir * entry;
    if (exit <= length) engine::At(is, startIndex + count++) = p0 + dir * exit;
    return count;
}

float mgAngleLimit(float a) {
    const float r = std::fmod(a, PI2);
    if (r < -PI) return r + PI2;
    return r > PI ? r - PI2 : r;
}

int mgAngleCmp(float a1, float a2, float epsilon) {
    float d = std::fabs(mgAngleLimit(a1) - mgAngleLimit(a2));
    // Across the seam, 3.1 and -3.1 differ by 6.2, which is really about 0.083 the other way
    // round.
    if (d > PI) d = PI2 - d;
    if (epsilon >= d) return 0;
    return a1 > a2 ? 1 : -1;
}

float mgAngleInterpolate(float a1, float a2, float param, int type) {
    const float step = (type != 0 ? std::fabs(a2 - a1) / param : param) * kRadToDeg;
    // The shift by 180 lets the final wrap end in -180 to 180. From 170 toward -170 degrees by 5:
    // start 350, target 10, d = 20, turned 355, result 175.
    const float start = a1 * kRadToDeg + 180.0f;
    const float target = a2 * kRadToDeg + 180.0f;
    float d = WrapDegrees(target - start);
    if (d > 180.0f) d -= 360.0f;
    const float turned = std::fabs(d) > step ? start + (d < 0.0f ? -step : step) : target;
    return (WrapDegrees(turned) - 180.0f) * kDegToRad;
}

float mgRnd() { return engine::Random::Shared().Value(); }

float mgNRnd() {
    float u1 = mgRnd();
    while (u1 == 0.0f) u1 = mgRnd();  // 0 has no logarithm
    const float u2 = mgRnd();
    // The Box-Muller transform; its second deviate, the cosine one, is not used.
    return std::sqrt(-2.0f * std::log(u1)) * std::sin(PI2 * u2);
}

Mat4 mgInverseMatrix(const Mat4& m) { return glm::determinant(m) != 0.0f ? glm::inverse(m) : Mat4(0.0f); }

Mat4 mgRotMatrixX(float rx) { return PlaneRotation(1, 2, rx); }
// From z to x, not x to z: swapping the axes would reverse the turn.
Mat4 mgRotMatrixY(float ry) { return PlaneRotation(2, 0, ry); }
Mat4 mgRotMatrixZ(float rz) { return PlaneRotation(0, 1, rz); }
Mat4 mgRotMatrixXYZ(Vec3 rot) { return mgRotMatrixZ(rot.z) * mgRotMatrixY(rot.y) * mgRotMatrixX(rot.x); }

Mat4 mgvu0CreateMatrixSRT(Vec3 s, Vec3 r, Vec3 t) {
    Mat4 m = glm::scale(mgRotMatrixXYZ(r), s);
    // `glm::scale` multiplies on the right, so scaling comes first. Setting the column directly
    // keeps `t` unscaled and unturned.
    m[3] = Vec4(t, 1.0f);
    return m;
}

void mgApplyMatrixN_W1(std::span<Vec3> out, const Mat4& m, std::span<const Vec3> in, int n) {
    for (int i = 0; i < n; ++i) mgApplyMatrixW1(engine::At(out, i), m, engine::At(in, i));
}

void mgApplyMatrixN_W0(std::span<Vec3> out, const Mat4& m, std::span<const Vec3> in, int n) {
    for (int i = 0; i < n; ++i) mgApplyMatrixW0(engine::At(out, i), m, engine::At(in, i));
}

void mgApplyMatrixN(std::span<Vec4> out, const Mat4& m, std::span<const Vec4> in, int n) {
    for (int i = 0; i < n; ++i) mgApplyMatrix(engine::At(out, i), m, engine::At(in, i));
}

void mgApplyMatrix(Vec3& max0, Vec3& min0, const Mat4& m, Vec3 max1, Vec3 min1) {
    // A turn can make any corner the extreme one, so transforming just `max1` and `min1` would not
    // do. The corners are safely overwritten in place, as each is passed by value.
    std::array<Vec3, 8> corners = mgCreateBox8(max1, min1);
    mgApplyMatrixN_W1(corners, m, corners, engine::Count(corners));
    mgVectorMinMaxN(max0, min0, corners, engine::Count(corners));
}

}  // namespace kx::mg_calc
