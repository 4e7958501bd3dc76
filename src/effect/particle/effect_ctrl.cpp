/*
 * Decides call by call whether a particle source fires, and turns its settings into finished
 * particle records. Ctrl asks FiresNow, draws how many particles to make, has MakeParticle build a
 * record for each and hands it to the first free slot. The Scatter overloads apply the chosen
 * random spread to numbers and vectors. The counters for repeated firing are kept in the
 * controller between calls.
 */
#include "effect/particle/effect_ctrl.hpp"

#include "port/c_runtime.hpp"

namespace kx {
namespace {

// Each leaves `out` as it is for an unknown mode.
void Scatter(float& out, float base, int mode, float dispersion, int convergence) {
    if (mode == Effect::EFF_RAND_NON) out = base;
    if (mode == Effect::EFF_RAND_UNIFORMITY) out = Effect::UniformityRand(base, dispersion);
    if (mode == Effect::EFF_RAND_REGULARITY) out = Effect::RegularityRand(base, dispersion, convergence);
}

void Scatter(int& out, int base, int mode, float dispersion, int convergence) {
    auto value = static_cast<float>(out);
    Scatter(value, static_cast<float>(base), mode, dispersion, convergence);
    out = engine::ToInt(value);
}

void Scatter(Vec3& out, Vec3 base, int mode, Vec3 dispersion, int convergence, int axes = 3) {
    // A plain copy takes all three components whatever `axes` says. With a spread and `axes` 2, z
    // keeps what `out` already held, such as the 1 that a new record has for its scale.
    if (mode == Effect::EFF_RAND_NON) out = base;
    for (int axis = 0; axis < axes; ++axis) Scatter(out[axis], base[axis], mode, dispersion[axis], convergence);
}

}  // namespace

bool CEffectCtrl::FiresNow() {
    if (!m_used || !m_run_flag) return false;
    // Without repeat the exchange clears the run flag at once, so one Run gives one firing.
    if (!repeat) return std::exchange(m_run_flag, false);
    // With kp_rep_frame 3, two calls return false and the third fires. Both 0 and 1 fire at each
    // call.
    if (++rep_cnt < kp_rep_frame) return false;
    if (rep_rand != Effect::EFF_RAND_NON) Scatter(kp_rep_frame, rep_frame, rep_rand, rep_dispersion, rep_convergence);
    rep_cnt = 0;
    // Stopping does not cancel the firing in progress: with rep_num 2, the second one clears the
    // run flag and still returns true.
    if (++rep_num_cnt >= rep_num && rep_num != -1) Stop();
    return true;
}

void CEffectCtrl::Ctrl(std::span<CEffect> slots) {
    if (!FiresNow()) return;
    int wanted = 0;
    Scatter(wanted, num, num_rand, num_dispersion, num_convergence);
    for (int i = 0; i < wanted; ++i) {
        // Made before a slot is looked for, so random numbers are used up even when no slot is
        // free.
        const Effect::EFFECT_PARAM param = MakeParticle();
        const auto slot = std::ranges::find(slots, false, &CEffect::GetFlag);
        if (slot != slots.end()) slot->SetEffect(param);
    }
}

Effect::EFFECT_PARAM CEffectCtrl::MakeParticle() {
    Effect::EFFECT_PARAM param{.width = width,
                               .height = height,
                               .up_dir = up_dir,
                               .velo_mul = velo_mul,
                               .acc_mul = acc_mul,
                               .move_type_x = move_type_x,
                               .move_type_y = move_type_y,
                               .move_type_z = move_type_z,
                               .scale_type_x = scale_type_x,
                               .scale_type_y = scale_type_y,
                               .scale_type_z = scale_type_z,
                               .alpha_blend = alpha_blend,
                               .alpha_type = alpha_type,
                               .alpha = alpha,
                               .texture = texture,
                               .get_type = get_type,
                               .gravity_flag = gravity_flag,
                               .gravity_pos = gravity_pos + m_origin,
                               .gravity_pow = gravity_pow,
                               .gravity_mass = gravity_mass};
    Scatter(param.count, count, count_rand, count_dispersion, count_convergence);
    Scatter(param.pos, pos, pos_rand, pos_dispersion, pos_convergence);
    param.pos += m_origin;
    Scatter(param.velo, velo, velo_rand, velo_dispersion, velo_convergence);
    Scatter(param.acc, acc, acc_rand, acc_dispersion, acc_convergence);
    Scatter(param.move_param1, move_param1, move_param1_rand, move_param1_dispersion, move_param1_convergence);
    Scatter(param.move_param2, move_param2, move_param2_rand, move_param2_dispersion, move_param2_convergence);
    Scatter(param.scale, scale, scale_rand, scale_dispersion, scale_convergence, 2);
    Scatter(param.svelo, svelo, svelo_rand, svelo_dispersion, svelo_convergence, 2);
    Scatter(param.s_param1, s_param1, s_param1_rand, s_param1_dispersion, s_param1_convergence);
    Scatter(param.s_param2, s_param2, s_param2_rand, s_param2_dispersion, s_param2_convergence);
    Scatter(param.alpha, alpha, alpha_rand, alpha_dispersion, alpha_convergence);
    Scatter(param.a_param1, a_param1, a_param1_rand, a_param1_dispersion, a_param1_convergence);
    Scatter(param.a_param2, a_param2, a_param2_rand, a_param2_dispersion, a_param2_convergence);
    // Has to follow the draw of param.count, from which the steps for each rectangle are worked
    // out: 60 steps over 4 rectangles give 15.
    ChooseRectangles(param);
    return param;
}

void CEffectCtrl::ChooseRectangles(Effect::EFFECT_PARAM& param) {
    if (get_type != Effect::TEX_GETTYPE::RAND) {
        param.tex_rect = get_rect;
        param.change_frm = rect_num != 0 ? engine::Divide(param.count, rect_num) : 0;
    } else {
        // The clamp to 1 through 8 is stored in the controller. It keeps the remainder below from
        // dividing by zero and the index inside the array.
        rect_num = std::clamp(rect_num, 1, engine::Count(get_rect));
        param.tex_rect.front() = get_rect[Conversion::rand() % rect_num];
    }
}

}  // namespace kx
