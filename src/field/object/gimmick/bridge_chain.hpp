#pragma once

#include <array>
#include <span>

#include "port/types.hpp"

// The masses and springs of the rope bridge. They advance one step a frame, whatever the frame rate.
namespace kx {

/// A mass that moves only up and down.
struct HBNODE {
    float m_mass = 5.0f;
    float m_mass2 = 0.0f;  // weighs on it without adding to its inertia
    Vec3 m_pos;
    Vec3 m_velo;
    Vec3 m_force;
    bool m_fix = false;
    float m_rest = 0.84f;  // the share of its velocity that a step keeps

    /// Back to its weight alone.
    void InitForce();
    void AddForce(Vec3 force) { m_force += force; }
    void AddVelocity(Vec3 velocity) { m_velo += velocity; }
    void Update();
};

/// A spring between two nodes of a list.
struct HBROPE {
    static constexpr float kDefaultSpring = 0.98f;

    std::array<int, 2> m_node{};
    float m_length = 1.0f;  // at rest
    float m_k = kDefaultSpring;

    void Connect(int a, int b) { *this = {{a, b}, m_length}; }
    void SetSpring(float k) { m_k = k; }
    /// Adds its pull to the forces of its free nodes.
    void Update(std::span<HBNODE> nodes) const;
};

}  // namespace kx
