#pragma once

namespace engine {
class Camera;
}

/// The picture on the loading screen that recommends saving after a long time without. Times are real seconds since
/// start-up.
namespace kx::UrgeSaving {

constexpr float BEGIN_DISP_ELAPSE_TIME = 7200.0f;

/// Starts that long time afresh.
void SetCheckPointTime(float seconds);

void Init();
/// Loads the picture unless it is loaded.
void Load();
/// Loads the picture of the current language.
void Reload();

bool IsRender();
/// Draws it, when it is due, into the lower left corner of the camera's viewport.
void Draw(const engine::Camera& camera);

}  // namespace kx::UrgeSaving
