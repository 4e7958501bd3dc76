/*
 * Steps a chain of masses and springs: InitForce sets each free node's weight, the ropes add their
 * pulls, and Update turns the sum into vertical motion. Each pass must cover the whole list before
 * the next.
 */
#include "field/object/gimmick/bridge_chain.hpp"

namespace kx {
namespace {

constexpr float kGravity = 12.4f;
constexpr float kTimeStep = 0.051020406f;

}  // namespace

void HBNODE::InitForce() { m_force = m_fix ? Vec3() : Vec3(0.0f, -kGravity * (m_mass + m_mass2), 0.0f); }

void HBNODE::Update() {
    if (m_fix) return;
    m_velo = (m_velo + m_force / m_mass * kTimeStep) * m_rest;
    // The velocity is a distance per step, so no kTimeStep here.
    m_pos.y += m_velo.y;
}

void HBROPE::Update(std::span<HBNODE> nodes) const {
    HBNODE& a = engine::At(nodes, m_node[0]);
    HBNODE& b = engine::At(nodes, m_node[1]);
    const float tension = (glm::distance(a.m_pos, b.m_pos) - m_length) * m_k;
    const Vec3 pull = engine::Normalized(b.m_pos - a.m_pos) * (a.m_fix || b.m_fix ? tension : tension / 2.0f);
    if (!a.m_fix) a.AddForce(pull);
    if (!b.m_fix) b.AddForce(-pull);
}

}  // namespace kx
