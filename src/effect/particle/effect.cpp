/*
 * Advances one particle and works out the values to draw it with. SetEffect loads a parameter set
 * and makes it live. Step then moves position, velocity and scale on inside m_param, and lays the
 * age-based offsets over copies in the m_kp_ members, so these offsets do not add up from step to
 * step. Fall applies the gravity and StepRectangle picks the texture rectangle.
 */
#include "effect/particle/effect.hpp"

namespace kx {

void CEffect::Initialize() {
    Effect::InitEffectParam(m_param);
    SetEffect(m_param);
    // SetEffect raises the flag, so it has to be lowered afterwards to leave the particle idle.
    m_flag = false;
    m_count = 0;
}

void CEffect::SetEffect(const Effect::EFFECT_PARAM& param) {
    m_flag = true;
    m_kp_alpha = 0.0f;
    m_kp_pos = m_kp_scale = Vec3();
    m_kp_rect = {};
    m_get_type_cnt = m_get_type_no = 0;
    m_param.Memcpy(param);
}

void CEffect::Step(float /*step*/) {
    if (!m_flag) return;
    Effect::EFFECT_PARAM& param = m_param;
    if (++m_count > param.count || !param.texture) {
        m_flag = false;
        m_count = 0;
    }

    param.pos += param.velo;
    // The position has already moved by the old velocity, and the damping also covers the
    // acceleration just added.
    param.velo = (param.velo + param.acc) * param.velo_mul;
    param.acc *= param.acc_mul;
    if (param.gravity_flag) Fall();
    m_kp_pos = param.pos;
    m_kp_scale = param.scale += param.svelo;
    m_kp_alpha = param.alpha;

    AfterEffectMoveStep(param.move_type_x, param.move_param1.x, param.move_param2.x, m_kp_pos.x);
    AfterEffectMoveStep(param.move_type_y, param.move_param1.y, param.move_param2.y, m_kp_pos.y);
    AfterEffectMoveStep(param.move_type_z, param.move_param1.z, param.move_param2.z, m_kp_pos.z);
    AfterEffectMoveStep(param.scale_type_x, param.s_param1.x, param.s_param2.x, m_kp_scale.x);
    AfterEffectMoveStep(param.scale_type_y, param.s_param1.y, param.s_param2.y, m_kp_scale.y);
    AfterEffectMoveStep(param.alpha_type, param.a_param1, param.a_param2, m_kp_alpha);
    m_kp_alpha = engine::Clamp01(m_kp_alpha);
    StepRectangle();
}

void CEffect::Fall() {
    const Vec3 toCentre = m_param.gravity_pos - m_param.pos;
    const float squared = glm::dot(toCentre, toCentre);
    // At the centre the division below would be by zero.
    if (squared == 0.0f) return;
    const float pull = std::abs(m_param.gravity_pow * m_param.gravity_mass / squared);
    // The pull is a share of the remaining way: a power times mass of 50 at distance 10 gives 0.5,
    // half the way. From 1 upward it lands on the centre instead of overshooting.
    m_param.pos = pull < 1.0f ? m_param.pos + toCentre * pull : m_param.gravity_pos;
}

void CEffect::StepRectangle() {
    // With a change_frm of 3 the rectangle changes at every fourth step and stays on the last one.
    // RAND keeps the current rectangle.
    if (m_param.get_type != Effect::TEX_GETTYPE::RAND && ++m_get_type_cnt > m_param.change_frm) {
        m_get_type_cnt = 0;
        m_get_type_no = std::min(m_get_type_no + 1, engine::Count(m_param.tex_rect) - 1);
    }
    m_kp_rect = m_param.tex_rect[m_get_type_no];
}

void CEffect::AfterEffectMoveStep(int type, float p1, float p2, float& value) const {
    const auto life = static_cast<float>(m_param.count), age = static_cast<float>(m_count);
    const float span = life * p2;
    // Other types may divide by the span. ADDESUB copes with zero, because its ramps are then
    // skipped and it adds p1.
    if (m_param.count < 1 || (span == 0.0f && type != Effect::EFF_MV_ADDESUB)) return;
    switch (type) {
        case Effect::EFF_MV_ADD: value += p1 / life * p2 * age; break;
        case Effect::EFF_MV_SUB: value -= p1 / life * p2 * age; break;
        case Effect::EFF_MV_ADDE: value += p1 / span * std::min(age, span); break;
        case Effect::EFF_MV_ESUB: value -= p1 / span * std::max(age - span, 0.0f); break;
        case Effect::EFF_MV_ADDESUB:
            // Rises, holds and falls: with life 40, span 10 and p1 8 it adds 4 at age 5, 8 at age
            // 20 and 4 at age 35.
            value += age < span ? p1 / span * age : age > life - span ? p1 / span * (life - age) : p1;
            break;
        case Effect::EFF_MV_SWING: value += std::sin(Effect::RADI(360.0f / span * age)) * p1; break;
        default: break;
    }
}

}  // namespace kx
