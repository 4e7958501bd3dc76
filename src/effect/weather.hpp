#pragma once

#include <string_view>

#include "app/field_area.hpp"
#include "effect/effect_records.hpp"
#include "engine/render/particle_system.hpp"
#include "field/map/stage_map_manager.hpp"
#include "port/mg_memory.hpp"

namespace kx {

namespace kx_env_effect {
/// The rain command loads and deletes this texture, but the rain is drawn without it.
inline constexpr std::string_view rain_texture_filepath = "effect/rain_tex.img";
inline constexpr std::string_view rain_texture_name = "rain_tex";
}  // namespace kx_env_effect

/// Keeps a weather's particles in front of a camera. Engine units.
class WeatherParticleSystem : public engine::Component {
public:
    static void Describe(engine::Class<WeatherParticleSystem>& c);

    float distance = 8.0f;
    Vec3 offset{0.0f, 4.0f, 0.0f};
    Link<engine::Object> complianceTarget;

private:
    void OnLateUpdate() override;
    /// After the cameras are placed.
    int executionOrder() const override { return 100; }
};

/// A mark that maps may carry; it does nothing.
class SnowSwitcher : public engine::Component {};

/// One copy of a weather template, shown only in the frames in which it is drawn. Without a copy, it all does nothing.
class StageWeatherEffect {
public:
    /// Replaces any copy. There is none afterwards without the map root, or when the template is no weather.
    void Setup(std::string_view templateName);
    void Cleanup();
    void Draw();
    bool HasBeenSetup() const { return weather; }

    Link<engine::Object> transform() const { return weather ? &weather->object() : nullptr; }
    Link<engine::ParticleSystem> particleSystem() const;
    Link<engine::Object> complianceTarget() const { return weather ? weather->complianceTarget : nullptr; }
    void set_complianceTarget(Link<engine::Object> target);
    float distance() const { return weather ? weather->distance : 0.0f; }
    void set_distance(float value);

    bool visible = false;

private:
    Link<WeatherParticleSystem> weather;
    Ref<StageMapManager::ActiveSwitcher> switcher;
};

/// Snow and blizzard.
class CSnow {
public:
    /// No snow, not allowed and not paused.
    void Initialize();
    /// The same level again does not start it anew; the `Force` forms always act.
    void ChangeLevel(SnowLevel level);
    void ForceChangeLevel(SnowLevel level);
    void StartParticle(std::string_view templateName);
    void StopParticle();
    /// Whether it may snow where the player stands.
    void SetAttrSwitch(bool allowed) { attr_switch = allowed; }
    /// Freezes the flakes, also those of snow that starts later.
    void Pause(bool on);
    void ForceSetPause(bool on);
    void Draw(Vec3 cameraPosition);

    // The particle system needs none of these.
    void Start() {}
    void Step(Vec3 /*lookAt*/, Vec3 /*cameraPosition*/) {}
    void CreateCube(SNOW_CUBE& /*cube*/, Vec3 /*centre*/, Vec3 /*cameraPosition*/) {}
    void AssignMemory(const mgCStack* /*stack*/) {}

    StageWeatherEffect effect;
    SnowLevel m_level = SnowLevel::SNOW_NOT;

private:
    bool attr_switch = false;
    bool pause = false;
};

class CRainMod {
public:
    /// Ends any rain. Before the first call, only the level changes.
    void Initialize();
    /// Below 0 ends the rain, 0 hides it and above 0 shows it.
    void SetWeatherLevel(int level);
    void Start(Vec3 position);
    void Draw(Vec3 cameraPosition, int reload);

    // The particle system needs neither.
    void Step(Vec3 /*cameraPosition*/) {}
    void PrimCreat(const mgCStack* /*stack*/, int /*count*/) {}

    int weather_level = -1;
    std::optional<StageWeatherEffect> effect;
};

}  // namespace kx
