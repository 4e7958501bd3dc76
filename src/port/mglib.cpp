/*
 * Connects the game's graphics calls to the engine. Positions and boxes are converted to stage
 * space and put to the active stage camera, fog goes to the engine's global fog, and lights go to
 * the draw manager's current set. The camera and the light set may each be missing, so they are
 * looked up and tested on every call.
 */
#include "port/mglib.hpp"

#include "app/scene/active_camera.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/fog.hpp"
#include "port/conversion.hpp"
#include "port/utility.hpp"

namespace kx::mglib {
namespace {

/// In engine units: so long that the fog does not change within sight, and so short that it changes at once.
constexpr float kEvenFogRange = 1.0e6f;
constexpr float kSuddenFogRange = 0.01f;

const Ref<mgLightInfo>& CurrentLights() { return mgGetDrawManager().GetLightInfo(); }

/// The distances, in engine units, at which the fog's straight line reaches 0 and 1. They are finite and differ.
Vec2 FogRange(const mgFogParam& fog) {
    const float low = fog.fog_min * fog_density;
    const float high = fog.fog_max * fog_density;
    // The distance over which the fog grows by 1. With near 100, far 300 and strengths 0 and 0.5
    // it is 400, so the line reaches 0 at 100 and 1 at 500, before the scaling to engine units.
    const float perUnit = (fog.fog_far - fog.fog_near) / (high - low);
    const Vec2 range =
        Vec2(fog.fog_near - low * perUnit, fog.fog_far + (1.0f - high) * perUnit) * Conversion::TOSTAGEPOS.z;
    // Equal strengths divide by zero above. A strength of 0.25 then gives -250000 to 750000, which
    // is about 0.25 at any visible distance.
    if (!std::isfinite(range.y - range.x)) return (Vec2(0.0f, 1.0f) - engine::Clamp01(low)) * kEvenFogRange;
    // Near equal to far gives a single point. `nextafter` keeps the two ends apart even where the
    // float is too large for 0.01 to change it.
    return range.x != range.y ? range : Vec2(range.x, std::nextafter(range.x + kSuddenFogRange, INFINITY));
}

}  // namespace

void mgInit(int /*screenMode*/) {
    mgGetDrawManager() = {};
    mgGetDrawManager().InitDrawManager();
}

mgCDrawManager& mgGetDrawManager() { return engine::Immortal<mgCDrawManager>(); }

bool mgTransWorldScreen(Vec3& screen, Vec3 position) {
    const Link<engine::Camera> camera = active_camera::StageCamera();
    screen = camera ? Utility::WorldToTouchGUI(*camera, Conversion::KX3ToStagePos(position)) : Vec3();
    const Vec2 half(mgGetDrawManager().GetScreenWidth() / 2, mgGetDrawManager().GetScreenHeight() / 2);
    // The camera is tested again because the zero vector set without one would pass as the
    // screen's centre.
    return camera && std::fabs(screen.x) <= half.x && std::fabs(screen.y) <= half.y;
}

bool mgInsideScreen(const mgVu0FBOX& box) {
    const Link<engine::Camera> camera = active_camera::StageCamera();
    return camera && camera->Sees(Conversion::KX3ToStageBox(box));
}

void mgFogEnable(bool on) { engine::Fog::Global().enabled = on; }

bool mgGetFogEnable() { return engine::Fog::Global().enabled; }

void mgSetFogParam(mgFogParam& fog, float /*ratio*/) {
    fog.fogcolor.a = 1.0f;
    const Vec2 range = FogRange(fog);
    // `enabled` is left alone here; mgFogEnable alone switches the fog.
    engine::Fog& global = engine::Fog::Global();
    global.mode = engine::FogMode::Linear;
    global.color = fog.fogcolor;
    global.startDistance = range.x;
    global.endDistance = range.y;
}

void mgGetLight(DirLights& lights) {
    if (CurrentLights()) CurrentLights()->GetDirLight(lights);
}

void mgSetLight(const DirLights& lights) {
    if (CurrentLights()) CurrentLights()->SetDirLight(lights);
}

void mgSetLight(int no, const DirLight& light) {
    if (CurrentLights()) CurrentLights()->SetDirLight(no, light);
}

void mgSetAmbient(Color color) {
    if (CurrentLights()) CurrentLights()->SetAmbient(color);
}

Color mgGetAmbient() { return CurrentLights() ? CurrentLights()->GetAmbient() : engine::kWhite; }

}  // namespace kx::mglib
