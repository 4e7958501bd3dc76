/*
 * Works out projections, nearest points and view boxes from vectors alone, keeping no state. The
 * three-point projections move the line so that the query point becomes the origin, then use the
 * two-point forms. A triangle query sorts its point by edge signs: outside, `__NearPointOut`
 * answers through `ProjectLine`; inside, the point drops along the normal.
 */
#include "field/object/geometry/usk_cal.hpp"

namespace kx::usk_cal {
namespace {

using namespace usk_vct;
using usk_mth::ZEROf;

// Half-extents, not unit axes. The three public builders differ only in which row each vector
// fills.
struct ViewAxes {
    Vector view, side, up, centre;
};

ViewAxes MakeViewAxes(Vector _pos, Vector _trg, float _horz, float _vert) {
    const Vector centre = InterVector1(_pos, _trg, 0.5f);
    const Vector view = SubVector0(_trg, centre);
    // Tested before `Normalize`, on half the span: ends nearer than about 0.0063 count as one
    // point.
    if (DistPointPoint2(view) < ZEROf) return {view, view, view, centre};
    const Vector up(0.0f, _vert, 0.0f, 0.0f);
    return {view, ScaleVector(Normalize(OuterProduct(up, view)), _horz), up, centre};
}

}  // namespace

float ProjectLine(Vector _q0, Vector _q1) {
    const float length2 = DistPointPoint2(_q0, _q1);
    // With `_q0` at x = -1 and `_q1` at x = 3 this is 4 / 16 = 0.25.
    return length2 < ZEROf ? 0.0f : InnerProduct(_q0, _q1, _q0) / length2;
}

float ProjectLine(Vector _q, Vector _q0, Vector _q1) { return ProjectLine(SubVector(_q0, _q), SubVector(_q1, _q)); }

float ProjectLineZX(Vector _q0, Vector _q1) {
    const float length2 = DistPointPointZX2(_q0, _q1);
    return std::abs(length2) < ZEROf ? 0.0f : InnerProductZX(_q0, _q1, _q0) / length2;
}

float ProjectLineZX(Vector _q, Vector _q0, Vector _q1) { return ProjectLineZX(SubVector(_q0, _q), SubVector(_q1, _q)); }

Vector NearPointLineZX(Vector _l0, Vector _l1, Vector _p) {
    // `InterVector1` weights its first argument by the parameter, so `_l1` comes first: 1 gives
    // `_l1`, 0 gives `_l0`.
    return InterVector1(_l1, _l0, engine::Clamp01(ProjectLineZX(_p, _l0, _l1)));
}

Vector NearPointTriangle(Vector _t0, Vector _t1, Vector _t2) {
    return __NearPointTriangle(_t0, _t1, _t2, TriangleNormal(_t0, _t1, _t2));
}

Vector __NearPointTriangle(Vector _t0, Vector _t1, Vector _t2, Vector _nrm) {
    return __NearPointTriangle(_t0, _t1, _t2, _nrm, {0.0f, 0.0f, 0.0f, 1.0f});
}

// The first edge that `_p` lies outside decides, in this order.
Vector __NearPointTriangle(Vector _t0, Vector _t1, Vector _t2, Vector _nrm, Vector _p) {
    const float normal2 = DistPointPoint2(_nrm);
    // A zero normal must leave here, because the last line divides by its square.
    if (normal2 == 0.0f || DetTriangle(_p, _t0, _t1, _nrm) < 0.0f) return __NearPointOut(_t2, _t0, _t1, _t2, _p);
    if (DetTriangle(_p, _t1, _t2, _nrm) < 0.0f) return __NearPointOut(_t0, _t1, _t2, _t0, _p);
    if (DetTriangle(_p, _t2, _t0, _nrm) < 0.0f) return __NearPointOut(_t1, _t2, _t0, _t1, _p);
    // Dividing by the squared length lets the normal have any length: 3 above with normal (0, 2,
    // 0) gives 6 / 4 * 2 = 3.
    return SubVector1(_p, ScaleVector(_nrm, InnerProduct(_p, _t0, _nrm) / normal2));
}

Vector __NearPointOut(Vector _o0, Vector _l0, Vector _l1, Vector _o1, Vector _p) {
    const float c = ProjectLine(_p, _l0, _l1);
    if (c < 0.0f) {
        // Above 1 the foot lies past `_l0` on both edges, so the corner is nearest.
        const float before = ProjectLine(_p, _o0, _l0);
        return before > 1.0f ? CopyVector1(_l0) : InterVector1(_l0, _o0, before);
    }
    if (c > 1.0f) {
        const float after = ProjectLine(_p, _l1, _o1);
        return after < 0.0f ? CopyVector1(_l1) : InterVector1(_o1, _l1, after);
    }
    return InterVector1(_l1, _l0, c);
}

Mat4 GetViewMatrixX(Vector _pos, Vector _trg, float _horz, float _vert) {
    const ViewAxes axes = MakeViewAxes(_pos, _trg, _horz, _vert);
    return {axes.view, axes.side, axes.up, axes.centre};
}

Mat4 GetViewMatrixY(Vector _pos, Vector _trg, float _horz, float _vert) {
    const ViewAxes axes = MakeViewAxes(_pos, _trg, _horz, _vert);
    return {axes.up, axes.view, axes.side, axes.centre};
}

Mat4 GetViewMatrixZ(Vector _pos, Vector _trg, float _horz, float _vert) {
    const ViewAxes axes = MakeViewAxes(_pos, _trg, _horz, _vert);
    return {axes.side, axes.up, axes.view, axes.centre};
}

}  // namespace kx::usk_cal
