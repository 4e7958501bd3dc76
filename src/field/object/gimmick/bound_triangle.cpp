/*
 * Steps three bouncing points, holds them in a triangle's shape and converts between their
 * positions and an object's pose. In the simple mode each point steps alone and, after a first
 * contact, the edges are pulled towards their rest lengths. The precise mode alternates collision
 * tests with quarter moves and rebuilds the shape after each move. `m_high_level` both selects the
 * precise mode and holds the shape measured from `m_vert`, so the vertices must be set before that
 * mode is switched on; SetVertexDist must likewise run before the simple mode binds edges.
 */
#include "field/object/gimmick/bound_triangle.hpp"

#include "app/game_delta_frame.hpp"
#include "engine/scene/object.hpp"
#include "field/object/gimmick/kx_taru.hpp"
#include "port/conversion.hpp"
#include "port/debug.hpp"
#include "port/frame/object_frame.hpp"

namespace kx {
namespace {

using engine::Normalized;

constexpr int kSubSteps = 4;
constexpr float kPushOutMargin = 0.1f;

// A step of 2 gives the previous vertex, since there are three: from 0 it gives 2, and from 1 it
// gives 0.
constexpr int Next(int vertex, int by = 1) { return (vertex + by) % CBoundTriangle::VERTEX_NUM; }

/// The direction of `from` after it is turned by `degrees` towards `towards`.
Vec3 TurnTowards(Vec3 from, Vec3 towards, float degrees) {
    Vec3 axis = Normalized(glm::cross(from, towards));
    // Parallel or opposite directions have a zero cross product, which is no axis to turn about,
    // so up is taken instead.
    if (axis == Vec3()) axis = {0.0f, 1.0f, 0.0f};
    return Normalized(glm::angleAxis(glm::radians(degrees), axis) * from);
}

}  // namespace

void CBoundTriangle::Init() {
    CBoundTriangle fresh;
    fresh.m_high_level = m_high_level;
    fresh.m_jacksup_entity = m_jacksup_entity;
    *this = fresh;
}

void CBoundTriangle::Init2() {
    for (CBoundPoint& point : m_point) point.Init();
    m_hit = HitState::None;
    set_m_collision_enabled(true);
}

void CBoundTriangle::Step() {
    m_simply() ? StepSimple() : StepPrecise();
    if (m_speed_limit_mode_entity != SPEED_LIMIT_MODE::SYNTHESIS) return;
    const Vec3 velocity = GetVelocity();
    const float speed = glm::length(velocity);
    // SetVelocity adds one change to all points. A mean of (13.6, 0, 0) becomes (6.8, 0, 0) by
    // taking 6.8 from each point's x, which leaves their differences, and so the spin, intact.
    if (speed > CBoundPoint::LIMIT_SPEED) SetVelocity(velocity * (CBoundPoint::LIMIT_SPEED / speed));
}

void CBoundTriangle::StepSimple() {
    for (CBoundPoint& point : m_point) point.Step(m_height);
    NoteContact();
    // Until the first contact all points move alike, which keeps the shape.
    if (m_hit == HitState::None) return;

    // Taken before the edges are bound, so that the loop below can measure how far the binding
    // moved each point.
    const Vertices unbound = Each(&CBoundPoint::m_pos);
    for (int i = 0; i < VERTEX_NUM; ++i)
        kx_taru::BindPosition(m_point[i].m_pos, m_point[Next(i)].m_pos, m_dist[i], m_k);
    for (int i = 0; i < VERTEX_NUM; ++i) {
        CBoundPoint& point = m_point[i];
        // Half of the correction goes into the velocity, so the pull carries on into the next
        // step: a point moved by 0.2 gains 0.1.
        point.m_vel += (point.m_pos - unbound[i]) * 0.5f;
        const Vec3 start = point.m_oldpos + point.JacksupVector(point.m_pos, point.m_oldpos);
        Vec3 hitPoint, normal;
        // Binding may have pushed a point into the map after its own test, so the move is swept
        // again. This pass corrects the position only; velocity and bounce flag stay.
        if (kx_taru::CheckCollision3(start, point.m_pos, hitPoint, normal, m_height)) {
            point.m_pos = hitPoint + Normalized(normal) * (m_height + kPushOutMargin);
        }
    }
}

void CBoundTriangle::NoteContact() {
    // In the simple mode the state goes from None to First for one step and then stays at Earlier
    // until collision is switched off or the state is set from outside. CheckBound writes
    // `m_normal` for each point it visits, and the search stops at the first that bounced, so that
    // point's normal is the one kept.
    if (!m_collision_enabled_entity) {
        m_hit = HitState::None;
    } else if (m_hit != HitState::None) {
        m_hit = HitState::Earlier;
    } else if (std::ranges::any_of(m_point, [this](const CBoundPoint& point) { return point.CheckBound(m_normal); })) {
        m_hit = HitState::First;
    }
}

void CBoundTriangle::StepPrecise() {
    constexpr float kFraction = 1.0f / kSubSteps;
    const Vertices start = Each(&CBoundPoint::m_pos);
    for (int i = 0; i < VERTEX_NUM; ++i) {
        // `m_oldpos` was widened to the whole frame at the end of the last step, so the start of
        // its last sub-step is put back for the first test. Just after the mode is switched on
        // there is none, and `m_oldpos` is used as it stands.
        if (const auto& real = m_high_level->old_position_of_real) m_point[i].m_oldpos = (*real)[i];
        // Cleared once for the whole step, so a bounce in any sub-step is still seen by CheckBound
        // after the loop.
        m_point[i].NotBounce();
    }

    for (int subStep = 0;; ++subStep) {
        for (CBoundPoint& point : m_point) {
            Vec3 hitPoint, normal;
            if (m_collision_enabled_entity && point.Collide(m_height, hitPoint, normal)) {
                point.Bounce(hitPoint, normal, m_height, kFraction, CBoundPoint::attenuation);
            }
        }
        // Leaving here, after the test, gives five tests around four moves, so the positions from
        // the last vote are tested too.
        if (subStep == kSubSteps) break;
        for (CBoundPoint& point : m_point) point.StepMove(kFraction);
        RestoreShapeByVote();
    }
    // This mode reports First on every step with a bounce and does not use Earlier.
    m_hit = CheckBound() ? HitState::First : HitState::None;

    // From outside, the previous position spans the whole frame.
    m_high_level->old_position_of_real = Each(&CBoundPoint::m_oldpos);
    // Must follow the save above, which needs the sub-step's old positions that this overwrites.
    for (int i = 0; i < VERTEX_NUM; ++i) m_point[i].m_oldpos = start[i];
}

// Each point goes to the mean of where it is itself and where its two neighbours would have it.
void CBoundTriangle::RestoreShapeByVote() {
    const Vec3 centre = GetPosition();
    const auto& angles = m_high_level->angles;
    // A copy, so every vote uses the positions from before the loop moves any point.
    Vertices arms = Each(&CBoundPoint::m_pos);
    for (Vec3& arm : arms) arm -= centre;

    for (int i = 0; i < VERTEX_NUM; ++i) {
        const int next = Next(i), previous = Next(i, 2);
        const Vec3 votes = Normalized(arms[i]) + TurnTowards(arms[previous], arms[i], angles[previous]) +
                           TurnTowards(arms[next], arms[i], angles[i]);
        // Three votes that agree add up to length 3, so a rest distance of 2 gives 3 * 2 / 3 = 2.
        // Votes that disagree add up to less, and the point lands nearer the centre.
        const Vec3 position = centre + votes * (m_high_level->distance_from_center[i] / VERTEX_NUM);
        m_point[i].m_vel += (position - m_point[i].m_pos) / GameDeltaFrame::MOTSPEED_ADJUSTRATE();
        m_point[i].m_pos = position;
    }
}

void CBoundTriangle::SetVertexDist() {
    // The last edge closes the triangle, from vertex 2 back to vertex 0.
    for (int i = 0; i < VERTEX_NUM; ++i) m_dist[i] = glm::distance(m_vert[i], m_vert[Next(i)]);
}

void CBoundTriangle::set_m_collision_enabled(bool enabled) {
    m_collision_enabled_entity = enabled;
    for (CBoundPoint& point : m_point) point.m_collision_enabled = enabled;
}

void CBoundTriangle::set_m_simply(bool simply) {
    for (CBoundPoint& point : m_point) point.m_collision_simply = simply;
    // Also drops the saved old positions, so switching the precise mode on again starts without
    // them.
    m_high_level.reset();
    if (simply) return;

    HighLevel shape{};
    const Vec3 centre = (m_vert[0] + m_vert[1] + m_vert[2]) / float{VERTEX_NUM};
    for (int i = 0; i < VERTEX_NUM; ++i) {
        const Vec3 a = m_vert[i] - centre, b = m_vert[Next(i)] - centre;
        shape.distance_from_center[i] = glm::length(a);
        // The arctangent of both products needs no unit vectors and gives 0 to 180 degrees.
        // Equilateral arms of length 2 have a cross product of length 3.46 and a dot product of
        // -2, which gives 120.
        shape.angles[i] = std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * mg_calc::kRadToDeg;
    }
    m_high_level = shape;
}

void CBoundTriangle::set_m_jacksup(float size) {
    m_jacksup_entity = size;
    for (CBoundPoint& point : m_point) point.set_m_jacksup(size);
}

void CBoundTriangle::set_m_speed_limit_mode(SPEED_LIMIT_MODE mode) {
    if (mode != SPEED_LIMIT_MODE::INDIVIDUAL && mode != SPEED_LIMIT_MODE::SYNTHESIS) {
        return Debug::AssertMsg(false, mode, " is out of range");
    }
    m_speed_limit_mode_entity = mode;
    // With SYNTHESIS the points' own limits are off, and Step limits the mean instead.
    for (CBoundPoint& point : m_point) point.m_speed_limits = mode == SPEED_LIMIT_MODE::INDIVIDUAL;
}

bool CBoundTriangle::CheckBound() const { return std::ranges::any_of(m_point, &CBoundPoint::m_bound); }

void CBoundTriangle::SetPositionAndTriangle(const CObjectFrameBase& part, Vec3 offset) {
    for (int i = 0; i < VERTEX_NUM; ++i) {
        // The exchange stores the new position and hands back the one it replaces, which becomes
        // the old position.
        m_point[i].m_oldpos = std::exchange(m_point[i].m_pos, part.GetWorldPosition(m_vert[i] + offset));
    }
}

void CBoundTriangle::MovePositionAndRotationAndTriangle(const engine::Object& node, Vec3 centerOffset) {
    for (int i = 0; i < VERTEX_NUM; ++i) {
        CBoundPoint& point = m_point[i];
        const Vec3 arm = node.rotation() * (centerOffset + Conversion::KX3ToStagePos(m_vert[i]));
        point.m_oldpos = std::exchange(point.m_pos, Conversion::ToKX3Pos(node.position() + arm));
        point.m_vel = (point.m_pos - point.m_oldpos) / GameDeltaFrame::MOTSPEED_ADJUSTRATE();
    }
}

void CBoundTriangle::TransformSetting(engine::Object& node, Vec3 centerOffset) const {
    const auto [p0, p1, p2] = Each(&CBoundPoint::m_pos);
    const Vec3 centre = GetPosition();
    // The normal's side depends on the order of the vertices: swapping two of them would reverse
    // it and turn the object over.
    const Quat rotation = engine::LookRotation(Conversion::KX3ToStageDir(p0 - centre),
                                               Conversion::KX3ToStageDir(glm::cross(p0 - p2, p1 - p2)));
    node.set_rotation(rotation);
    // Solves position + rotation * centerOffset = centre for the position, which undoes the
    // placement in MovePositionAndRotationAndTriangle. The offset must be turned by the new
    // rotation, not the node's earlier one.
    node.set_position(Conversion::KX3ToStagePos(centre) - rotation * centerOffset);
}

Vec3 CBoundTriangle::Mean(Vec3 CBoundPoint::*member) const {
    return (m_point[0].*member + m_point[1].*member + m_point[2].*member) / float{VERTEX_NUM};
}

CBoundTriangle::Vertices CBoundTriangle::Each(Vec3 CBoundPoint::*member) const {
    return {m_point[0].*member, m_point[1].*member, m_point[2].*member};
}

void CBoundTriangle::AddToEach(Vec3 CBoundPoint::*member, Vec3 change) {
    for (CBoundPoint& point : m_point) point.*member += change;
}

}  // namespace kx
