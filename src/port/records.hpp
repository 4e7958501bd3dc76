#pragma once

#include <cstdint>
#include <string>

#include "port/types.hpp"

// Small plain records that several modules share.
namespace kx {

struct Short2 {
    int16_t x = 0, y = 0;
};

struct Short4 {
    int16_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
};

template <class Channel>
struct Rgba {
    Channel r{}, g{}, b{}, a{};

    void Set(Channel red, Channel green, Channel blue, Channel alpha) { *this = {red, green, blue, alpha}; }
};
using SP_RGBA = Rgba<int>;
using SP_RGBA_f = Rgba<float>;

/// The field camera's projection and its limits.
struct CAM_CONFIG_INFO {
    /// The field of view in degrees and in radians.
    float fov = 0.0f, fov_rad = 0.0f;
    /// The near and far clip distances.
    float nz = 0.0f, fz = 0.0f;
    float cam_min_dist = 0.0f, cam_max_dist = 0.0f, cam_max_height = 0.0f;
};

/// Where the ship lies when a suspended game is resumed on it.
struct ShipResumeArg {
    Vec3 position;
    float rotationY = 0.0f;
};

struct CMaterial {
    Color diffuse = engine::kClear, specular = engine::kClear, emissive = engine::kClear;
    float power = 0.0f;
    uint32_t texture = 0;
};

struct CVariableInfo {
    std::string m_TagName;
    std::string m_InfoName;

    const std::string& GetTagName() const { return m_TagName; }
    const std::string& GetInfoName() const { return m_InfoName; }
    void SetTagName(std::string_view name) { m_TagName = name; }
    void SetInfoName(std::string_view name) { m_InfoName = name; }
};

}  // namespace kx
