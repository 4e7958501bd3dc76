/*
 * Runs a small fixed pool of drifting sprites, launched one at a time from a shared start
 * position. Step counts down to the next launch, then ages and moves the live particles; Draw
 * turns their state into screen quads without changing it. A slot is free once both its life count
 * and its alpha have reached 0, and Generate reuses the first such slot.
 */
#include "effect/effect_parts_data.hpp"

#include "engine/render/immediate.hpp"
#include "port/mg_calc.hpp"

namespace kx {
namespace {

constexpr int kOpaque = 128, kFadeStep = 6;
constexpr int kLife = 100;
constexpr int kLongestWait = 40;
constexpr float kWaitSpread = 15.0f;
constexpr float kSpriteSize = 0.05f;
constexpr Rect kSleepSprite{0.0f, 0.5f, 0.25f, 0.25f};

bool IsShown(const STATUS_EFFECT_PARAM& particle) { return particle.m_life_count > 0 || particle.m_alpha > 0; }

/// Up and to the right, swaying ever wider.
void Drift(STATUS_EFFECT_PARAM& particle, float startX) {
    particle.m_pos += Vec3(0.1f, 0.2f, 0.0f);
    particle.m_pos.x += (particle.m_pos.x - startX) * 0.02f + 0.15f;
    particle.m_angle = mg_calc::mgAngleLimit(particle.m_angle + mg_calc::PI / 30.0f);
    particle.m_rotate += 0.34f;
    particle.m_amplitude += 0.1f;
    particle.m_scale += 0.01f;
}

}  // namespace

void EffectPartsData::SetEffectInfo(Ref<engine::Material> material, Link<engine::Camera> camera, STATUS_EFF type,
                                    float x, float y, float z) {
    m_Mtl = std::move(material);
    m_cam = std::move(camera);
    m_type = type;
    m_pos = {x, y, z};
    Start();
}

void EffectPartsData::Start() {
    m_drawflag = false;
    m_fadeflag = 0;
    m_alpha = kOpaque;
    m_count = 0;
}

void EffectPartsData::Generate() {
    // The wait restarts before the search for a slot, so when the pool is full the launch is
    // skipped and not retried on the next step.
    m_generate_wait_cnt = kLongestWait - engine::ToInt(mg_calc::mgRnd() * kWaitSpread);
    const auto particle = std::ranges::find_if_not(m_param, IsShown);
    if (particle == m_param.end()) return;
    particle->m_pos = m_pos;
    particle->m_amplitude = 2.0f;
    particle->m_alpha = kOpaque;
    particle->m_scale = 0.0f;
    particle->m_life_count = kLife;
}

void EffectPartsData::Step() {
    if (m_type != STATUS_EFF::SLEEP) return;
    if (m_generate_wait_cnt-- < 0) Generate();
    for (STATUS_EFFECT_PARAM& particle : m_param) {
        if (!IsShown(particle)) continue;
        if (particle.m_life_count > 0) {
            --particle.m_life_count;
        } else {
            // Fading starts only once the life count is 0. From 128 in steps of 6 it takes 22
            // steps, the last cut off at 0, so a particle shows for 100 + 22 = 122 steps.
            particle.m_alpha = std::max(particle.m_alpha - kFadeStep, 0);
        }
        Drift(particle, m_pos.x);
    }
}

void EffectPartsData::Draw() const {
    if (!m_Mtl || !m_cam || m_type != STATUS_EFF::SLEEP) return;
    for (const STATUS_EFFECT_PARAM& particle : m_param) {
        if (!IsShown(particle)) continue;
        const float x = (particle.m_amplitude * std::sin(particle.m_angle) + particle.m_pos.x) / calcBaseWidth;
        const float y = particle.m_pos.y / calcBaseHeight;
        const float growth = kSpriteSize * particle.m_scale;
        // Moving the corner back by half the growth makes the sprite grow about its centre. At
        // scale 1 the side has gone from 0.05 to 0.1.
        const Rect area{x - growth * 0.5f, y - growth * 0.5f, kSpriteSize + growth, kSpriteSize + growth};
        engine::immediate::DrawQuad(m_Mtl, area, kSleepSprite,
                                    {1.0f, 1.0f, 1.0f, static_cast<float>(particle.m_alpha) / kOpaque});
    }
}

}  // namespace kx
