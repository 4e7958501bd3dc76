#pragma once

#include <array>
#include <cmath>
#include <limits>

#include "engine/core/numbers.hpp"
#include "port/types.hpp"

// Lights and fog. The colours of lights are in the game's scale, where 128 is full intensity.
namespace kx {

inline constexpr int MG_DIRLIGHT_NUM = 4;
inline constexpr Color kFullLight{kFullIntensity, kFullIntensity, kFullIntensity, kFullIntensity};

struct DirLight {
    Vec3 dir;
    Color color = engine::kClear;

    void Init() { *this = {}; }
    /// Marks the light as unset, until `dir.x` is written.
    void NaN() { dir.x = std::numeric_limits<float>::quiet_NaN(); }
    bool isNaN() const { return std::isnan(dir.x); }
    /// Becomes the blend of two lights; `t` is clamped to 0..1.
    void Lerp(const DirLight& a, const DirLight& b, float t) {
        *this = {engine::Lerp(a.dir, b.dir, t), engine::Lerp(a.color, b.color, t)};
    }
    /// Leaves the alpha.
    void ColorScale(float s) { color = color * Color{s, s, s, 1.0f}; }
};

using DirLights = std::array<DirLight, MG_DIRLIGHT_NUM>;

/// A light set.
struct mgLightInfo {
    /// What a light set comes to in the engine's scale, where 1 is full intensity.
    struct StageLightColor {
        Color ambient = engine::kClear, env_col = engine::kClear, loff_col = engine::kClear;

        void SetAlpha(float alpha) { ambient.a = env_col.a = loff_col.a = alpha; }
    };

    Color ambient = engine::kClear;
    DirLights dirlight;
    /// The light-off colour.
    Color loff_col = kFullLight;
    /// The environment colour.
    Color env_col = kFullLight;

    /// Leaves the lights and the ambient colour.
    void Init() { loff_col = env_col = kFullLight; }
    void InitLightInfo() { Init(); }
    void CopyFrom(const mgLightInfo& src) { *this = src; }

    void SetDirLight(const DirLights& lights) { dirlight = lights; }
    /// A number without a light is ignored, and reads as a zeroed light.
    void SetDirLight(int no, const DirLight& light) {
        if (engine::HasIndex(dirlight, no)) dirlight[no] = light;
    }
    DirLight GetDirLight(int no) const { return engine::HasIndex(dirlight, no) ? dirlight[no] : DirLight(); }
    void GetDirLight(DirLights& lights) const { lights = dirlight; }
    void SetAmbient(Color color) { ambient = color; }
    Color GetAmbient() const { return ambient; }
    void SetEnvColor(Color color) { env_col = color; }
    Color GetEnvColor() const { return env_col; }
    void SetLoffColor(Color color) { loff_col = color; }
    Color GetLoffColor() const { return loff_col; }

    /// No light reaches a shader, so the first one is folded into the ambient colour.
    StageLightColor GetStageLightColor() const {
        constexpr float kToEngine = 1.0f / kFullIntensity;
        constexpr float kAmbientShare = 0.7f;
        return {Color::FromVector((dirlight[0].color.vector() + ambient.vector()) * kToEngine * kAmbientShare),
                Color::FromVector(env_col.vector() * kToEngine), Color::FromVector(loff_col.vector() * kToEngine)};
    }
};

/// Linear fog whose strength runs from `fog_min` at the distance `fog_near` to `fog_max` at `fog_far`.
struct mgFogParam {
    float fog_near = 0.0f;
    float fog_far = 0.0f;
    Color fogcolor = engine::kClear;
    float fog_min = 0.0f;
    float fog_max = 0.0f;

    mgFogParam ShallowCopy() const { return *this; }
};

}  // namespace kx
