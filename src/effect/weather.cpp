/*
 * Shows snow and rain with particle systems copied from templates. CSnow and CRainMod decide which
 * weather runs, and StageWeatherEffect holds its copy together with the switcher that shows it.
 * Each Draw aims the copy at the stage camera and marks it active, and the late update then moves
 * it in front of that camera.
 */
#include "effect/weather.hpp"

#include "app/app.hpp"
#include "app/scene/active_camera.hpp"
#include "app/stage_main.hpp"
#include "effect/particle_template.hpp"
#include "engine/render/camera.hpp"
#include "port/debug.hpp"

namespace kx {

void WeatherParticleSystem::Describe(engine::Class<WeatherParticleSystem>& c) {
    c.Field("distance", &WeatherParticleSystem::distance);
    c.Field("offset", &WeatherParticleSystem::offset);
    c.Field("complianceTarget", &WeatherParticleSystem::complianceTarget);
}

void WeatherParticleSystem::OnLateUpdate() {
    if (complianceTarget)
        object().set_position(complianceTarget->position() + complianceTarget->forward() * distance + offset);
}

void StageWeatherEffect::Setup(std::string_view templateName) {
    Cleanup();
    StageMapManager& maps = App::stageMain().mapManager;
    const auto instance = maps.mapRoot ? InstantiateParticles(templateName, maps.mapRoot) : nullptr;
    if (!instance) return;
    weather = instance->Get<WeatherParticleSystem>();
    // Happens before a switcher exists, so destroying the copy is all the clearing up needed.
    if (!weather) return instance->Destroy();
    switcher = MakeRef<StageMapManager::ActiveSwitcher>();
    switcher->game_object = instance;
    maps.AddActiveSwitcher(switcher);
}

void StageWeatherEffect::Cleanup() {
    // The switcher refers to the copy, so it is removed from the map before the copy is destroyed.
    if (switcher) App::stageMain().mapManager.RemoveActiveSwitcher(std::exchange(switcher, nullptr));
    if (weather) std::exchange(weather, nullptr)->object().Destroy();
}

void StageWeatherEffect::Draw() {
    const auto camera = weather && visible ? active_camera::StageCamera() : nullptr;
    if (!camera) return;
    weather->complianceTarget = &camera->object();
    // Setup creates a switcher whenever it keeps a copy, so the check of `weather` covers this
    // too.
    switcher->active = true;
}

Link<engine::ParticleSystem> StageWeatherEffect::particleSystem() const {
    return weather ? weather->object().Get<engine::ParticleSystem>() : nullptr;
}

void StageWeatherEffect::set_complianceTarget(Link<engine::Object> target) {
    if (weather) weather->complianceTarget = std::move(target);
}

void StageWeatherEffect::set_distance(float value) {
    if (weather) weather->distance = value;
}

void CSnow::Initialize() {
    // Has to come before the reset, which would drop the links to the copy without removing it
    // from the map.
    StopParticle();
    *this = {};
}

void CSnow::ChangeLevel(SnowLevel level) {
    if (level != m_level) ForceChangeLevel(level);
}

void CSnow::ForceChangeLevel(SnowLevel level) {
    // The level is stored before it is checked. An unknown one is logged and leaves the current
    // particles running.
    switch (m_level = level) {
        case SnowLevel::SNOW_NOT: StopParticle(); break;
        case SnowLevel::SNOW_NORMAL: StartParticle("WeatherParticleSystems/SnowParticleSystem"); break;
        case SnowLevel::SNOW_HUBUKI: StartParticle("WeatherParticleSystems/HubukiParticleSystem"); break;
        default: Debug::LogError("out of range : ", level); break;
    }
}

void CSnow::StartParticle(std::string_view templateName) {
    effect.Setup(templateName);
    // Applies the stored pause to the new particle system; Pause would do nothing, as the setting
    // has not changed.
    ForceSetPause(pause);
    effect.visible = true;
}

void CSnow::StopParticle() {
    effect.visible = false;
    effect.Cleanup();
}

void CSnow::Pause(bool on) {
    if (on != pause) ForceSetPause(on);
}

void CSnow::ForceSetPause(bool on) {
    pause = on;
    if (const auto particles = effect.particleSystem()) on ? particles->Pause() : particles->Play();
}

void CSnow::Draw(Vec3 /*cameraPosition*/) {
    if (attr_switch) effect.Draw();
}

void CRainMod::Initialize() {
    if (effect) effect->Cleanup();
    effect.emplace();
    weather_level = -1;
}

void CRainMod::SetWeatherLevel(int level) {
    // The level is stored even when there is no effect yet.
    if (std::exchange(weather_level, level) == level || !effect) return;
    // This removes the copy, so a later positive level does not bring the rain back; that takes
    // Start.
    if (level < 0) return effect->Cleanup();
    effect->visible = level > 0;
}

void CRainMod::Start(Vec3 /*position*/) {
    if (effect) effect->Setup("WeatherParticleSystems/RainParticleSystem");
    SetWeatherLevel(1);
}

void CRainMod::Draw(Vec3 /*cameraPosition*/, int /*reload*/) {
    if (weather_level != -1 && effect) effect->Draw();
}

}  // namespace kx
