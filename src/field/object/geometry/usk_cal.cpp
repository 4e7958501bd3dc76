#include "field/object/geometry/usk_cal.hpp"

namespace kx::usk_cal {
namespace {

using namespace usk_vct;
using usk_mth::ZEROf;

struct ViewAxes {
    Vector view, side, up, centre;
};

ViewAxes MakeViewAxes(Vector eye, Vector target, float horz, float vert) {
    const Vector centre = InterVector1(eye, target, 0.5f);
    const Vector view = SubVector0(target, centre);
    if (DistPointPoint2(view) < ZEROf) return {view, view, view, centre};
    const Vector up(0.0f, vert, 0.0f, 0.0f);
    return {view, ScaleVector(Normalize(OuterProduct(up, view)), horz), up, centre};
}

}  // namespace

float ProjectLine(Vector q0, Vector q1) {
    const float length2 = DistPointPoint2(q0, q1);
    return length2 < ZEROf ? 0.0f : InnerProduct(q0, q1, q0) / length2;
}

float ProjectLine(Vector q, Vector q0, Vector q1) { return ProjectLine(SubVector(q0, q), SubVector(q1, q)); }

float ProjectLineZX(Vector q0, Vector q1) {
    const float length2 = DistPointPointZX2(q0, q1);
    return length2 < ZEROf ? 0.0f : InnerProductZX(q0, q1, q0) / length2;
}

float ProjectLineZX(Vector q, Vector q0, Vector q1) { return ProjectLineZX(SubVector(q0, q), SubVector(q1, q)); }

Vector NearPointLineZX(Vector l0, Vector l1, Vector p) {
    return InterVector1(l1, l0, engine::Clamp01(ProjectLineZX(p, l0, l1)));
}

Vector NearPointTriangle(Vector t0, Vector t1, Vector t2) {
    return NearPointTriangle(t0, t1, t2, TriangleNormal(t0, t1, t2));
}

Vector NearPointTriangle(Vector t0, Vector t1, Vector t2, Vector normal, Vector p) {
    const float normal2 = DistPointPoint2(normal);
    // A triangle without area has no inside, only edges.
    if (normal2 == 0.0f || DetTriangle(p, t0, t1, normal) < 0.0f) return NearPointOut(t2, t0, t1, t2, p);
    if (DetTriangle(p, t1, t2, normal) < 0.0f) return NearPointOut(t0, t1, t2, t0, p);
    if (DetTriangle(p, t2, t0, normal) < 0.0f) return NearPointOut(t1, t2, t0, t1, p);
    return SubVector1(p, ScaleVector(normal, InnerProduct(p, t0, normal) / normal2));
}

// On a neighbouring edge only the shared end stops the point, never the far one.
Vector NearPointOut(Vector before, Vector l0, Vector l1, Vector after, Vector p) {
    const float along = ProjectLine(p, l0, l1);
    if (along < 0.0f) {
        const float t = ProjectLine(p, before, l0);
        return t > 1.0f ? CopyVector1(l0) : InterVector1(l0, before, t);
    }
    if (along > 1.0f) {
        const float t = ProjectLine(p, l1, after);
        return t < 0.0f ? CopyVector1(l1) : InterVector1(after, l1, t);
    }
    return InterVector1(l1, l0, along);
}

Mat4 GetViewMatrixX(Vector eye, Vector target, float horz, float vert) {
    const ViewAxes axes = MakeViewAxes(eye, target, horz, vert);
    return {axes.view, axes.side, axes.up, axes.centre};
}

Mat4 GetViewMatrixY(Vector eye, Vector target, float horz, float vert) {
    const ViewAxes axes = MakeViewAxes(eye, target, horz, vert);
    return {axes.up, axes.view, axes.side, axes.centre};
}

Mat4 GetViewMatrixZ(Vector eye, Vector target, float horz, float vert) {
    const ViewAxes axes = MakeViewAxes(eye, target, horz, vert);
    return {axes.side, axes.up, axes.view, axes.centre};
}

}  // namespace kx::usk_cal
