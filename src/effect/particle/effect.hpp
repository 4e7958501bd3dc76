#pragma once

#include "effect/particle/effect_param.hpp"
#include "port/cpp_class.hpp"

namespace kx {

/// A slot for one sprite particle. Each step leaves in the `m_kp_` fields what a renderer would show.
class CEffect : public CppClass {
public:
    void Initialize();
    void SetEffect(const Effect::EFFECT_PARAM& param);
    /// One frame, whatever the step. A particle without a texture ends at once.
    void Step(float step);
    /// Bends `value` by the particle's age: `p1` is how far, and `p2` over what share of its life.
    void AfterEffectMoveStep(int type, float p1, float p2, float& value) const;
    /// Whether a particle lives in it.
    bool GetFlag() const { return m_flag; }
    void SetFlag(bool flag) { m_flag = flag; }

    float m_kp_alpha = 0.0f;
    Vec3 m_kp_pos, m_kp_scale;
    glm::ivec4 m_kp_rect;
    Effect::EFFECT_PARAM m_param;

private:
    void Fall();
    void StepRectangle();

    bool m_flag = false;
    int m_count = 0;
    int m_get_type_cnt = 0, m_get_type_no = 0;
};

}  // namespace kx
