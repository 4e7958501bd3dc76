#pragma once

#include <array>

#include "battle/core/status_effect_param.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"

namespace kx {

enum class STATUS_EFF : int { NONE, POISON, SLEEP, PARALYZE, CONFUSE, UTTORI, NUM };

/// Sprites that drift over the screen, for the status-effect test screen. Only SLEEP has any.
class EffectPartsData {
public:
    /// The screen's size in the units of its positions.
    static constexpr float calcBaseWidth = 196.0f, calcBaseHeight = 128.0f;

    void SetEffectInfo(Ref<engine::Material> material, Link<engine::Camera> camera, STATUS_EFF type, float x, float y,
                       float z);
    void SetMaterial(Ref<engine::Material> material) { m_Mtl = std::move(material); }
    void InitParam() { Start(), m_type = STATUS_EFF::NONE; }
    void Delete() { InitParam(); }
    void Start();
    void Step();
    /// Into the active target.
    void Draw() const;
    /// NONE while the record is free.
    STATUS_EFF type() const { return m_type; }

    std::array<STATUS_EFFECT_PARAM, 12> m_param;
    bool m_drawflag = false;
    std::uint8_t m_fadeflag = 0;
    int m_alpha = 0, m_count = 0;

private:
    void Generate();

    Ref<engine::Material> m_Mtl;
    Link<engine::Camera> m_cam;
    STATUS_EFF m_type = STATUS_EFF::NONE;
    Vec3 m_pos;
    int m_generate_wait_cnt = 0;
};

}  // namespace kx
