#pragma once

#include <span>

#include "effect/particle/effect.hpp"

namespace kx {

/// Starts sprite particles. A value that varies has a `_rand` (an Effect::EFF_RAND_FLAG), a `_dispersion` and a
/// `_convergence` beside it.
class CEffectCtrl {
public:
    void Initialize() { *this = {}; }
    /// Once a frame. A particle that finds no free slot is dropped.
    void Ctrl(std::span<CEffect> slots);
    void Run() { rep_cnt = rep_num_cnt = 0, m_run_flag = true; }
    void Stop() { m_run_flag = false; }
    bool GetRun() const { return m_run_flag; }
    /// Whether it is entered in a manager.
    bool GetUsed() const { return m_used; }
    void SetUsed(bool used) { m_used = used; }
    void SetOrigin(Vec3 origin) { m_origin = origin; }

    float width = 1.0f, height = 1.0f;
    int up_dir = 0;

    /// Particles at each firing, and how long they live.
    int num = 0, num_rand = 0, num_convergence = 1;
    int count = 0, count_rand = 0, count_convergence = 1;
    float num_dispersion = 0.0f, count_dispersion = 0.0f;

    bool repeat = false;
    /// Frames between firings: as given, and as drawn for the next one.
    int rep_frame = 0, kp_rep_frame = 0, rep_rand = 0, rep_convergence = 1;
    float rep_dispersion = 0.0f;
    /// How many firings; -1 for no end.
    int rep_num = -1;

    Vec3 pos, velo, acc, move_param1, move_param2;
    Vec3 pos_dispersion, velo_dispersion, acc_dispersion, move_param1_dispersion, move_param2_dispersion;
    int pos_rand = 0, velo_rand = 0, acc_rand = 0, move_param1_rand = 0, move_param2_rand = 0;
    int pos_convergence = 1, velo_convergence = 1, acc_convergence = 1, move_param1_convergence = 1,
        move_param2_convergence = 1;
    Vec3 velo_mul{1.0f}, acc_mul{1.0f};
    int move_type_x = 0, move_type_y = 0, move_type_z = 0;

    Vec3 scale{1.0f}, svelo, s_param1, s_param2;
    Vec3 scale_dispersion, svelo_dispersion, s_param1_dispersion, s_param2_dispersion;
    int scale_rand = 0, svelo_rand = 0, s_param1_rand = 0, s_param2_rand = 0;
    int scale_convergence = 1, svelo_convergence = 1, s_param1_convergence = 1, s_param2_convergence = 1;
    int scale_type_x = 0, scale_type_y = 0, scale_type_z = 0;

    float alpha = 1.0f, a_param1 = 0.0f, a_param2 = 0.0f;
    float alpha_dispersion = 0.0f, a_param1_dispersion = 0.0f, a_param2_dispersion = 0.0f;
    int alpha_rand = 0, a_param1_rand = 0, a_param2_rand = 0;
    int alpha_convergence = 1, a_param1_convergence = 1, a_param2_convergence = 1;
    int alpha_blend = 1, alpha_type = 0;

    int rect_num = 0;
    Effect::TexRects get_rect{};
    int get_type = Effect::TEX_GETTYPE::RAND;
    Ref<mgCTexture> texture;

    bool gravity_flag = false;
    Vec3 gravity_pos;
    float gravity_pow = Effect::kGravityPower, gravity_mass = Effect::kGravityMass;

private:
    bool FiresNow();
    Effect::EFFECT_PARAM MakeParticle();
    void ChooseRectangles(Effect::EFFECT_PARAM& param);

    Vec3 m_origin;
    bool m_run_flag = false, m_used = false;
    int rep_cnt = 0, rep_num_cnt = 0;
};

}  // namespace kx
