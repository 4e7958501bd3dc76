#pragma once

#include "port/types.hpp"

namespace kx {

/// A point mass that falls and bounces on the map. Game units; velocities are per game frame, and a step's `fraction`
/// is the share of the engine frame that it covers.
class CBoundPoint {
public:
    static constexpr float attenuation = 0.62f;  // the share of its speed that a bounce keeps
    static constexpr float LIMIT_SPEED = 6.8f;

    void Init() { *this = {}; }

    /// Moves for one frame, and bounces if a sphere of this radius meets the map on the way.
    void Step(float radius);
    void StepMove(float fraction);
    /// Tests the last move.
    bool Collide(float radius, Vec3& hitPoint, Vec3& normal) const;
    bool CheckCollision(Vec3 start, Vec3 end, Vec3& hitPoint, Vec3& normal, float radius) const;
    void Bounce(Vec3 hitPoint, Vec3 normal, float radius, float fraction, float decay);
    /// Where a bounce leaves the point: a little off the surface.
    static Vec3 JustBeforeCollision(Vec3 hitPoint, Vec3 normal, float radius, float fraction);
    /// How far behind the previous position the test of a move begins.
    Vec3 JacksupVector(Vec3 current, Vec3 past) const;

    float m_jacksup() const { return m_jacksup_size; }
    void set_m_jacksup(float size) {
        m_jacksup_size = size;
        m_jacksup_enabled = size != 0.0f;
    }

    void NotBounce() { m_bound = false; }
    void SetBoundFlag(bool bound) { m_bound = bound; }
    bool CheckBound() const { return m_bound; }
    bool CheckBound(Vec3& normal) const {
        normal = m_normal;
        return m_bound;
    }

    Vec3 m_pos;
    Vec3 m_vel;
    Vec3 m_oldpos;
    bool m_bound = false;  // it bounced in the last step
    Vec3 m_normal{0.0f, 1.0f, 0.0f};
    bool m_collision_enabled = true;  // a copy of its triangle's switch; its own step always collides
    bool m_collision_simply = true;   // take the sweep's first hit, not its nearest
    bool m_speed_limits = true;

private:
    bool m_jacksup_enabled = false;
    float m_jacksup_size = 0.0f;
};

}  // namespace kx
