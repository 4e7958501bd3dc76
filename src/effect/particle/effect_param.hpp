#pragma once

#include <array>

#include "port/mg_texture.hpp"

/// The record of one sprite particle, and the random spreads of its values.
namespace kx::Effect {

/// How a value is bent over a particle's life; see CEffect::AfterEffectMoveStep.
enum : int { EFF_MV_NORMAL, EFF_MV_ADD, EFF_MV_SUB, EFF_MV_ADDE, EFF_MV_ESUB, EFF_MV_ADDESUB, EFF_MV_SWING };
enum : int { EFF_ALPHA_ADD = EFF_MV_ADD, EFF_ALPHA_SUB = EFF_MV_SUB };
enum EFF_RAND_FLAG : int { EFF_RAND_NON, EFF_RAND_UNIFORMITY, EFF_RAND_REGULARITY, EFF_RAND_MAX };
/// One texture rectangle drawn by lot, or all in turn.
struct TEX_GETTYPE {
    enum : int { RAND, PATTERN, MAX };
};

using TexRects = std::array<glm::ivec4, 8>;
inline constexpr float kGravityPower = 9.80665f, kGravityMass = 10.0f;

/// Everything counts in steps.
struct EFFECT_PARAM {
    /// Its life.
    int count = 0;
    float width = 0.0f, height = 0.0f;
    int up_dir = 0;
    Vec3 pos, velo, acc, velo_mul{1.0f}, acc_mul{1.0f};
    int move_type_x = 0, move_type_y = 0, move_type_z = 0;
    Vec3 move_param1, move_param2;
    int scale_type_x = 0, scale_type_y = 0, scale_type_z = 0;
    Vec3 scale{1.0f}, svelo, s_param1, s_param2;
    int alpha_blend = 0, alpha_type = 0;
    float alpha = 1.0f, a_param1 = 0.0f, a_param2 = 0.0f;
    Ref<mgCTexture> texture;
    TexRects tex_rect{};
    int get_type = TEX_GETTYPE::RAND;
    /// Steps for each rectangle.
    int change_frm = 0;
    bool gravity_flag = false;
    Vec3 gravity_pos;
    float gravity_pow = kGravityPower, gravity_mass = kGravityMass;

    void Memcpy(const EFFECT_PARAM& other) { *this = other; }
};

/// Leaves the texture.
void InitEffectParam(EFFECT_PARAM& param);
float RADI(float degrees);
/// Evenly within half the dispersion on either side.
float UniformityRand(float orig, float dispersion);
/// Within the dispersion on either side, and the nearer the higher the convergence. Below 1 there is no spread.
float RegularityRand(float orig, float dispersion, int convergence);

}  // namespace kx::Effect
