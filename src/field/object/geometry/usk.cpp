/*
 * Moves a circle over the x-z plane, slides it along walls and sets it down on the highest ground
 * below. StageCheckMoveCircle takes its polygons from engine casts and CheckMoveCircle from a
 * list, but both drive the same CircleMove: add all walls, call Run, then ask for the ground
 * probes, which start from the final position. The contact times come from the CheckHitCircle
 * functions, which return their `time` argument when nothing is met. FootMarkSquare is separate
 * and lays out a rectangle on a surface.
 */
#include "field/object/geometry/usk.hpp"

#include "engine/scene/object.hpp"
#include "field/object/geometry/usk_cal.hpp"
#include "field/object/geometry/usk_tch.hpp"
#include "port/conversion.hpp"

namespace kx::usk {
namespace {

using namespace usk_vct;
using usk_mth::PROJECT;
using usk_mth::ZEROf;

// How far the ground is sought below the probe height, beyond the lift.
constexpr float kGroundReach = 20.0f;

// A wall's cut line, or a ground probe with its top in l0 and its bottom in l1.
struct Wall {
    Vector l0, l1;
};

/// The walls of a step at its probe height, and a circle that slides along them.
class CircleMove {
public:
    /// A time below `zeroTime` counts as no headway.
    CircleMove(Vector centre, float radius, Vector velocity, float lift, float slide, float zeroTime)
        : position(centre.x, centre.y + lift + lift, centre.z),
          velocity(velocity.x, 0.0f, velocity.z, 0.0f),
          m_stuckPosition(centre.x, centre.y + lift, centre.z),
          m_radius(radius),
          m_lift(lift),
          m_slide(slide),
          m_zeroTime(zeroTime) {}

    // A triangle counts only if it crosses the probe height, two lifts above the centre. With a
    // lift of 5 and the centre at 0, a face from 0 to 8 is stepped over. Run keeps pointers into
    // m_walls, so no wall may be added while it is going.
    void AddWall(const CCPoly& poly) {
        Wall wall;
        if (CutTriangleLineY(wall.l0, wall.l1, poly.Vert0(), poly.Vert1(), poly.Vert2(), position.y)) {
            m_walls.push_back(wall);
        }
    }

    void Run() {
        const Vector firstVelocity = velocity;
        float used = 0.0f;
        int stalls = 0;
        for (int pass = 0; pass < CHECK_MOVE_LIMIT; ++pass) {
            const Vector rest = ScaleVector(velocity, 1.0f - used);
            std::vector<const Wall*> touched;
            const float time = FirstContact(rest, touched);
            position = ApplyVector(rest, position, time, 1.0f);
            if (touched.empty()) return;
            // `time` is a share of what was left, not of the whole step. Contact at 0.4 and then
            // at 0.5 of the rest makes 0.4 + 0.6 * 0.5 = 0.7, and 0.3 of the new velocity remains.
            used += (1.0f - used) * time;
            for (const Wall* wall : touched) SlideAlong(*wall);

            // Only stalls in a row count; a pass with headway starts the count again.
            stalls = time < m_zeroTime ? stalls + 1 : 0;
            if (stalls < CHECK_MOVE_COUNT) continue;
            // Without headway over the whole step, the slides so far are thrown away and the
            // circle returns to its start, one lift up. With some headway it stays where it got
            // to.
            if (used < m_zeroTime) {
                position = m_stuckPosition;
                velocity = firstVelocity;
            }
            return;
        }
    }

    /// The ground probes run down from the centre, which comes first, and from four points half a radius away.
    std::array<Wall, 5> GroundProbes() const {
        // With a lift of 5 and the centre at 0, the probes run from 10 down to -15. After a stuck
        // step they start and end one lift lower.
        const float r = m_radius / 2.0f;
        const auto probe = [this](float dx, float dz) -> Wall {
            const Vector top(position.x + dx, position.y, position.z + dz);
            return {top, {top.x, top.y - (m_lift + kGroundReach), top.z}};
        };
        return {probe(0.0f, 0.0f), probe(-r, 0.0f), probe(r, 0.0f), probe(0.0f, -r), probe(0.0f, r)};
    }

    // Run changes x and z and keeps y at the probe height, unless it falls back to the stuck
    // position.
    Vector position;
    Vector velocity;

private:
    /// The share of `step` before the first contact, and the walls that are met then.
    float FirstContact(Vector step, std::vector<const Wall*>& touched) const {
        float earliest = 1.0f;
        for (const Wall& wall : m_walls) {
            const float time = CheckHitCircleLineZX(wall.l0, wall.l1, position, m_radius, step);
            // Written as a negation so that a NaN time is dropped too.
            if (!(time >= 0.0f && time < 1.0f && time <= earliest)) continue;
            // A strictly earlier contact replaces the list, while an equal one joins it. Times of
            // 0.5, 0.3 and 0.3 leave the last two walls, so that a corner slides along both.
            if (time < earliest) touched.clear();
            earliest = time;
            touched.push_back(&wall);
        }
        return earliest;
    }

    void SlideAlong(const Wall& wall) {
        const Vector nearest = usk_cal::NearPointLineZX(wall.l0, wall.l1, position);
        // The extra m_slide leaves a small gap to the wall, so the next pass does not begin in
        // contact with it.
        const Vector away = ScaleVector(NormalizeZX(SubVector(position, nearest)), m_radius + m_slide);
        const float away2 = DistVector2(away);
        if (away2 == 0.0f) return;  // the centre lies on the wall, which gives no direction
        position.x = nearest.x + away.x;
        position.z = nearest.z + away.z;
        // Takes out the part of the velocity that lies along `away`. With away (4, 0) and velocity
        // (-3, 2) in x and z, the factor is -12 / 16 = -0.75 and (0, 2) remains.
        velocity = SubVector(velocity, ScaleVector(away, InnerProduct(away, velocity) / away2));
        velocity.y = 0.0f;
    }

    std::vector<Wall> m_walls;
    Vector m_stuckPosition;
    float m_radius, m_lift, m_slide, m_zeroTime;
};

bool CutSortedTriangleLineY(Vector& l0, Vector& l1, Vector low, Vector middle, Vector high, float height) {
    if (!usk_mth::IS_PROJECT_E(height, low.y, high.y)) return false;
    l0 = InterVector(high, low, PROJECT(height, low.y, high.y));
    // Here `high` is above `middle`, so the division is sound; the other branch needs its own
    // check for equal heights. For corners at 0, 4 and 10 and a height of 7, l0 lies 0.7 up the
    // long edge and l1 halfway up the upper one.
    if (height > middle.y) {
        l1 = InterVector(high, middle, PROJECT(height, middle.y, high.y));
    } else {
        l1 = low.y == middle.y ? middle : InterVector(middle, low, PROJECT(height, low.y, middle.y));
    }
    return true;
}

}  // namespace

void StageCheckMoveCircle(COL_SELECT colselect, STAGE_COL_FLAG colflag, COLATR_CHARA_PASS pass, Vec3& next, Vec3 centre,
                          float radius, Vec3 velocity, float lift, float slope, float slide,
                          std::string_view skip_parent_model_name) {
    // The wall cast takes no pass class, so that is tested here, along with the name of the parent
    // object. An object without a parent is not skipped by name.
    const auto isSkipped = [&](const RaycastHit& hit) {
        const auto parent = hit.object()->parent();
        return CPolyAttrData(hit).IsPassable(pass) || (parent && parent->name == skip_parent_model_name);
    };

    // With the smallest positive float as the limit, only a time of exactly 0 counts as a stall.
    CircleMove circle(centre, radius, velocity, lift, slide, std::numeric_limits<float>::denorm_min());
    for (const RaycastHit& hit : StageCircleCastAllForLine(colselect, circle.position, circle.velocity, radius)) {
        // The ground loop uses the opposite test, so a face is either wall or ground: at a slope
        // of 0.5, a normal y of 0.5 is wall and 0.51 is ground.
        if (std::abs(hit.normal.y) <= slope && !isSkipped(hit)) circle.AddWall(CCPoly(hit));
    }
    circle.Run();

    std::optional<float> ground;
    for (const auto& [top, bottom] : circle.GroundProbes()) {
        for (const RaycastHit& hit : move::StageCheckHits(colselect, colflag, top, bottom, false, pass)) {
            if (std::abs(hit.normal.y) <= slope || isSkipped(hit)) continue;
            if (!ground || hit.point.y > *ground) ground = hit.point.y;
        }
    }
    // Without ground, `next` keeps the height at which the circle ended.
    next = circle.position.xyz();
    if (ground) next.y = Conversion::ToKX3PosY(*ground);
}

void CheckMoveCircle(std::span<const CCPoly> polys, COLATR_CHARA_PASS pass, Vector& next, Vector& nextVelocity,
                     Vector centre, float radius, Vector velocity, float lift, float slope, float slide) {
    CircleMove circle(centre, radius, velocity, lift, slide, ZEROf);
    for (const CCPoly& poly : polys) {
        if (!poly.attr.IsPassable(pass) && std::abs(poly.normal().y) <= slope) circle.AddWall(poly);
    }
    circle.Run();

    const auto probes = circle.GroundProbes();
    // Starts at the bottom of the probes, so the first point met above that already counts. If
    // there is none, next.y stays at the circle's height.
    float ground = probes[0].l1.y;
    next = CopyVector1(circle.position);
    for (const CCPoly& poly : polys) {
        if (poly.attr.IsPassable(pass) || std::abs(poly.normal().y) <= slope) continue;
        for (const auto& [top, bottom] : probes) {
            Vector point;
            const bool met =
                usk_tch::IntersectTriangle(point, top, bottom, poly.Vert0(), poly.Vert1(), poly.Vert2(), poly.normal());
            if (met && point.y > ground) next.y = ground = point.y;
        }
    }
    nextVelocity = CopyVector0(circle.velocity);
}

std::vector<RaycastHit> StageCircleCastAllForLine(COL_SELECT colselect, Vec3 p0, Vec3 velocity, float radius) {
    const Vec3 start = Conversion::KX3ToStagePos(p0);
    const Vec3 path = Conversion::KX3ToStagePos(p0 + velocity) - start;
    const Vec3 forward = engine::Normalized(path);
    const Vec3 across(-forward.z, 0.0f, forward.x);
    const float margin = Conversion::KX3ToStagePosY(radius);
    const float length = glm::length(path) + 2.0f * margin;
    const Vec3 back = start - forward * margin;
    const Vec3 side = across * margin;

    // Three rays run along the path, through the centre and both sides, and two run across its
    // ends. For a radius of 5 and a path of 10 in the same units, they outline a rectangle 20 long
    // and 10 wide with a line down its middle.
    std::vector<RaycastHit> hits;
    move::GatherHits(hits, colselect, {back, forward}, length);
    move::GatherHits(hits, colselect, {back - side, forward}, length);
    move::GatherHits(hits, colselect, {back + side, forward}, length);
    move::GatherHits(hits, colselect, {back - side, across}, 2.0f * margin);
    move::GatherHits(hits, colselect, {back - side + forward * length, across}, 2.0f * margin);
    return hits;
}

float CheckHitCirclePointZX(Vector p, Vector centre, float radius, Vector velocity, float time) {
    // The roots of a t^2 - 2 b t + c.
    const Vector offset = SubVector(p, centre);
    const float a = DistVectorZX2(velocity);
    const float b = InnerProductZX(velocity, offset);
    const float c = DistVectorZX2(offset) - usk_mth::SQUARE(radius);
    if (a < ZEROf) return c <= 0.0f ? 0.0f : time;

    // With radius 1, a point 5 ahead and a speed of 10, a is 100, b is 50 and c is 24. The
    // discriminant is 100, so the first contact is at (50 - 10) / 100 = 0.4.
    const float discriminant = b * b - a * c;
    if (discriminant < 0.0f) return time;
    if (discriminant < ZEROf) return b / a >= 0.0f && b / a <= time ? b / a : time;

    const float root = std::sqrt(discriminant);
    // If even the later root is past, the circle has already left the point. If only the first is,
    // the point is inside now and the time is 0.
    if ((b + root) / a < 0.0f) return time;
    const float first = (b - root) / a;
    return first > time ? time : std::max(0.0f, first);
}

float CheckHitCircleLineZX(Vector l0, Vector l1, Vector centre, float radius, Vector velocity, float time) {
    if (DistVector2(l0, l1) < ZEROf) return CheckHitCirclePointZX(l0, centre, radius, velocity, time);
    const Vector up(0.0f, 1.0f, 0.0f, 0.0f);
    Vector normal = OuterProduct(l0, l1, up);
    if (DistVector2(normal) < ZEROf) return time;
    normal = LengthVector(normal, radius);
    // Turns the normal towards the line, so that `leading` is the point of the circle that faces
    // it.
    if (InnerProduct(l0, centre, normal) < 0.0f) normal = ScaleVector(normal, -1.0f);

    // Where the path of the circle's leading point crosses the segment.
    const Vector leading = AddVector(centre, normal);
    const float e0 = DetTriangle(leading, l0, AddVector(l0, velocity), up);
    const float e1 = DetTriangle(leading, AddVector(l1, velocity), l1, up);
    // The two areas divide the segment: e0 = 1 and e1 = 3 give a point a quarter of the way from
    // l0 to l1. Clamping turns a path that misses the segment into a test of its nearer end. The
    // guard avoids dividing by zero when the path runs parallel, and l0 is tested then.
    const float along = std::abs(e0 + e1) > ZEROf ? engine::Clamp01(e0 / (e0 + e1)) : 0.0f;
    return CheckHitCirclePointZX(InterVector(l1, l0, along), centre, radius, velocity, time);
}

bool CutTriangleLineY(Vector& l0, Vector& l1, Vector t0, Vector t1, Vector t2, float height) {
    // Of two equally high vertices the later counts as lower.
    std::array sorted = {t2, t1, t0};
    // CutSortedTriangleLineY relies on rising y, both for its range check and for choosing the
    // second edge.
    std::ranges::stable_sort(sorted, {}, [](const Vector& v) { return v.y; });
    return CutSortedTriangleLineY(l0, l1, sorted[0], sorted[1], sorted[2], height);
}

std::array<Vec4, 4> FootMarkSquare(Vector position, Vector normal, float width, float depth, float yaw) {
    const Vector forward(std::sin(yaw), 0.0f, std::cos(yaw), 0.0f);
    Vector across = OuterProduct(normal, forward);
    Vector along;
    // The surface faces along the yaw direction, so the cross product gives no sideways axis. A
    // vertical `along` takes its place, turned so that it does not point out of the surface.
    if (DistVector2(across) < ZEROf) {
        along = Vec3(0.0f, depth / 2.0f, 0.0f);
        if (InnerProduct(along, normal) > 0.0f) along = ReverseVector(along);
        across = OuterProduct(along, forward);
    } else {
        along = LengthVector(OuterProduct(across, normal), depth / 2.0f);
    }
    across = LengthVector(across, width / 2.0f);
    const auto corner = [&](float a, float b) -> Vec4 { return ApplyVector(across, along, position, a, b, 1.0f); };
    // The first two corners lie ahead and the last two behind. On level ground at yaw 0, a width
    // of 2 and a depth of 4 reach 1 to either side in x and 2 each way in z.
    return {corner(-1.0f, 1.0f), corner(1.0f, 1.0f), corner(-1.0f, -1.0f), corner(1.0f, -1.0f)};
}

}  // namespace kx::usk
