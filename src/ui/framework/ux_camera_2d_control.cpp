#include "ui/framework/ux_camera_2d_control.hpp"

#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "app/input/touch_input_event_base.hpp"
#include "port/const_def.hpp"
#include "port/debug.hpp"
#include "port/utility.hpp"

namespace kx::UxCamera2DControl {
namespace {

float Scaled(float value, float share, bool adjust) { return adjust ? value * share : value / share; }

}  // namespace

Link<engine::Camera> GetCamera() { return App::cameraManager ? App::cameraManager->menuCamera : nullptr; }

void SetCameraActive(bool active) { AppCameraManager::SetEnable(GetCamera(), active); }

Link<engine::UICamera> GetUICamera() { return GetCamera() ? GetCamera()->object().Get<engine::UICamera>() : nullptr; }

float GetUseWidth() { return GetCamera() ? GetCamera()->viewport.width * ConstDef::GetFixedScreenWidth() : 0.0f; }

float GetUseHeight() { return GetCamera() ? GetCamera()->viewport.height * ConstDef::GetFixedScreenHeight() : 0.0f; }

float GetDiffHeight() { return GetCamera() ? Utility::useScreenRect().height - GetUseHeight() : 0.0f; }

// The touch conversions of the UI already place the base layout on the game's column (on a screen wider than 2:3 it
// stands in the middle, as wide as the camera's viewport): the viewport is measured against that column, so that a
// layout position is not narrowed a second time.
float AdjustXForViewport(float x, bool adjust) {
    if (!GetCamera()) return x;
    const float fixed = ConstDef::GetFixedScreenWidth();
    const float column =
        fixed > 0.0f ? Utility::UseScreenRectOf({fixed, ConstDef::GetFixedScreenHeight()}).width / fixed : 1.0f;
    return Scaled(x, column > 0.0f ? GetCamera()->viewport.width / column : 1.0f, adjust);
}

float AdjustYForViewport(float y, bool adjust) {
    return GetCamera() ? Scaled(y, GetCamera()->viewport.height, adjust) : y;
}

float AdjustPosYForScreenRatio(float y, bool adjust) {
    if (!GetCamera() || AppCameraManager::GetBlackBeltHeight() <= 0.0f) return y;
    using namespace TouchInputEventBase;
    const float unused = GetDiffHeight() * ConvertRatio_FixedToRealScreen().y / ConvertRatio_GUIBaseToRealScreen().y;
    Debug::Assert(unused >= 0.0f);
    return adjust ? AdjustYForViewport(y, true) - unused * 0.5f : AdjustYForViewport(y + unused * 0.5f, false);
}

Vec3 AdjustPosForScreenRatio(Vec3 pos, bool adjust) {
    return {AdjustXForViewport(pos.x, adjust), AdjustPosYForScreenRatio(pos.y, adjust), pos.z};
}

}  // namespace kx::UxCamera2DControl
