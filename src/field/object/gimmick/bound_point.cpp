/*
 * Advances one falling point by gravity and drag, sweeps a sphere along its last move and reflects
 * it off what it meets. StepMove saves the old position before it moves, and Collide reads that
 * pair, so the order matters. Bounce then replaces both position and velocity.
 */
#include "field/object/gimmick/bound_point.hpp"

#include "app/game_delta_frame.hpp"
#include "field/object/gimmick/kx_taru.hpp"

namespace kx {
namespace {

constexpr float kDrag = 0.98f;       // the share of its speed that a point keeps each game frame
constexpr float kClearance = 0.05f;  // for each game frame of the step

}  // namespace

void CBoundPoint::Step(float radius) {
    StepMove(1.0f);
    Vec3 hitPoint, normal;
    if (Collide(radius, hitPoint, normal)) {
        Bounce(hitPoint, normal, radius, 1.0f, attenuation);
    } else {
        NotBounce();
    }
}

void CBoundPoint::StepMove(float fraction) {
    const float frames = GameDeltaFrame::MOTSPEED_ADJUSTRATE() * fraction;
    // Raising the drag to the number of game frames makes the loss depend on elapsed time: two
    // frames keep 0.98 * 0.98 = 0.9604.
    m_vel = (m_vel + kx_taru::GRAVITY * frames) * std::pow(kDrag, frames);
    if (const float speed = glm::length(m_vel); m_speed_limits && speed > LIMIT_SPEED) m_vel *= LIMIT_SPEED / speed;
    m_oldpos = m_pos;
    m_pos += m_vel * frames;
}

bool CBoundPoint::Collide(float radius, Vec3& hitPoint, Vec3& normal) const {
    return CheckCollision(m_oldpos + JacksupVector(m_pos, m_oldpos), m_pos, hitPoint, normal, radius);
}

bool CBoundPoint::CheckCollision(Vec3 start, Vec3 end, Vec3& hitPoint, Vec3& normal, float radius) const {
    const auto sweep = m_collision_simply ? kx_taru::CheckCollision3 : kx_taru::CheckCollision4;
    return sweep(start, end, hitPoint, normal, radius);
}

void CBoundPoint::Bounce(Vec3 hitPoint, Vec3 normal, float radius, float fraction, float decay) {
    m_pos = JustBeforeCollision(hitPoint, normal, radius, fraction);
    m_vel = kx_taru::Reflection(m_vel, normal) * decay;
    m_normal = normal;
    m_bound = true;
}

Vec3 CBoundPoint::JustBeforeCollision(Vec3 hitPoint, Vec3 normal, float radius, float fraction) {
    // With radius 1, fraction 1 and two game frames, the point ends 1 + 0.05 * 2 = 1.1 along the
    // normal from the hit.
    return hitPoint + normal * (GameDeltaFrame::MOTSPEED_ADJUSTRATE() * fraction * kClearance + radius);
}

Vec3 CBoundPoint::JacksupVector(Vec3 current, Vec3 past) const {
    if (!m_jacksup_enabled) return {};
    // A point that has not moved has no direction to back away in, so up is used.
    return (past != current ? engine::Normalized(past - current) : Vec3(0.0f, 1.0f, 0.0f)) * m_jacksup_size;
}

}  // namespace kx
