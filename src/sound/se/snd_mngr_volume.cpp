// The volumes of the ports, and the listener.
#include "port/mg_calc.hpp"
#include "sound/se/port_table.hpp"
#include "sound/se/snd_mngr_state.hpp"

namespace kx::snd_mngr {
namespace {

constexpr float kWidestPan = 0.7f;
constexpr float kSideBoost = 0.4f;

bool IsPort(SND_PORT port) { return engine::HasIndex(state().PortVolf, port); }

Vec3 Heading(Vec3 v) { return engine::Normalized({v.x, 0.0f, v.z}); }

// With near 10 and far 30, a distance of 20 gives 0.5. Should both limits be equal, one of the two
// tests always catches the distance first, so the division by zero is not reached.
float DistanceFactor(float distance, float near_dist, float far_dist) {
    if (distance <= near_dist) return 1.0f;
    return distance > far_dist ? 0.0f : 1.0f - (distance - near_dist) / (far_dist - near_dist);
}

}  // namespace

void sndSetMasterVol(float vol) {
    state().MasterVol[0] = engine::Clamp01(vol);
    state().MasterVolFade[0] = false;
}

float sndGetMasterVol() { return state().MasterVol[0]; }

// Does not recompute the driver level; the new default counts from the next sndSetPortVol on.
void sndSetDefPortVol(SND_PORT port, float vol) {
    if (IsPort(port)) engine::At(state().DefPortVolf, port) = engine::Clamp01(vol);
}

float sndGetDefPortVol(SND_PORT port) { return IsPort(port) ? engine::At(state().DefPortVolf, port) : 0.0f; }

void sndSetPortVol(SND_PORT port, float vol) {
    if (!IsPort(port)) return;
    engine::At(state().PortVolf, port) = engine::Clamp01(vol);
    const SndPortTraits* traits = TraitsOf(port);
    if (!traits) return;
    // Both factors lie in 0..1, so 0.5 and 0.5 give a quarter of SND_MAX_VOL.
    const int level = engine::ToInt(sndGetPortVol(port) * sndGetDefPortVol(port) * SND_MAX_VOL);
    state().drvPortVol[traits->driverPort] = level;
    // A negative sequencePort means there is none, and must not be used as an index.
    if (traits->sequencePort >= 0) state().drvPortVol[traits->sequencePort] = level;
}

float sndGetPortVol(SND_PORT port) { return IsPort(port) ? engine::At(state().PortVolf, port) : 0.0f; }

void sndSetMicPos(Vec3 position, Vec3 direction) {
    state().MicPos = position;
    state().MicDir = direction;
}

VolPan sndGetVolPan(Vec3 point, float near_dist, float far_dist) {
    const Vec3 offset = point - state().MicPos;
    const Vec3 forward = Heading(state().MicDir);
    // The listener's heading turned by a quarter in the ground plane: facing +z, a point towards
    // +x gives 1. Height counts for the distance but not for the side.
    const float side = glm::dot(Heading(offset), Vec3(forward.z, 0.0f, -forward.x));
    // The fourth power keeps the pan small until the point is well to one side: 0.5 gives about
    // 0.04, 1 gives 0.7. It also loses the sign, which the return restores, so side 1 yields pan
    // -0.7 and a volume factor of 1.28.
    const float spread = side * side * side * side * kWidestPan;
    return {DistanceFactor(glm::length(offset), near_dist, far_dist) * (1.0f + kSideBoost * spread),
            side > 0.0f ? -spread : spread};
}

VolPan sndGetVolPan(Vec3 from, Vec3 to, float near_dist, float far_dist) {
    Vec3 nearest;
    // Reduces the line to one point, which is then treated like a single source.
    mg_calc::mgDistLinePoint(nearest, state().MicPos, from, to);
    return sndGetVolPan(nearest, near_dist, far_dist);
}

}  // namespace kx::snd_mngr
