/*
 * Converts points and rectangles between real pixels, the base screen and the centred GUI axis.
 * Measure works out scale and origin from the screen and the cameras, and placement() hands that
 * result to the conversions. It is kept once the cameras have finished starting, until
 * MeasurePlacementAgain drops it. Real-to-GUI goes through the stage axis: first scale and origin,
 * then the shift to the centre.
 */
#include "app/input/touch_input_event_base.hpp"

#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "port/const_def.hpp"
#include "port/utility.hpp"
#include "ui/framework/ux_camera_2d_control.hpp"

namespace kx::TouchInputEventBase {
namespace {

constexpr Vec2 kBaseSize{ConstDef::BaseScreenWidth, ConstDef::BaseScreenHeight};

struct Placement {
    Vec2 baseToReal, fixedToReal, origin;
};

Placement Measure() {
    const Vec2 fixed{ConstDef::GetFixedScreenWidth(), ConstDef::GetFixedScreenHeight()};
    // On a screen wider than 2:3 the UI is as wide as the game's column, which stands in its middle.
    const Rect column = Utility::UseScreenRectOf(fixed);
    // The height starts as the full screen's and shrinks to the menu camera's share when there is
    // no black belt.
    Vec2 used{column.width, ConstDef::GetScreenHeight()};
    if (App::cameraManager && AppCameraManager::GetBlackBeltHeight() <= 0.0f)
        used.y *= App::cameraManager->menuCamera->viewport.height;

    // Beyond 16:9 the UI is lifted by a little more than a quarter of the spare height.
    const bool tall = fixed.y / 3.0f > fixed.x * 0.5f && fixed.y * 0.0625f > fixed.x / 9.0f;
    // For a fixed size of 9:18, (1 - 13.5 / 18) * 0.5 * 0.55 is 0.06875, so a screen 2000 pixels
    // high lifts the UI by 137.5.
    const float lift = tall ? (1.0f - 1.5f * fixed.x / fixed.y) * 0.5f * 0.55f : 0.0f;
    return {used / kBaseSize,
            Vec2(ConstDef::GetScreenWidth(), used.y) / fixed,
            {column.x, lift * ConstDef::GetScreenHeight()}};
}

std::optional<Placement>& Settled() { return engine::Immortal<std::optional<Placement>>(); }

Placement placement() {
    auto& settled = Settled();
    // Before the cameras have started, each call measures afresh and keeps nothing, so an early
    // value cannot stick.
    if (!settled && App::cameraManager && App::cameraManager->IsStartEnd()) settled = Measure();
    return settled ? *settled : Measure();
}

Vec2 CornerOf(Rect rect) { return {rect.x, rect.y}; }
Vec2 SizeOf(Rect rect) { return {rect.width, rect.height}; }
Rect MakeRect(Vec2 corner, Vec2 size) { return {corner.x, corner.y, size.x, size.y}; }

}  // namespace

void MeasurePlacementAgain() { Settled().reset(); }

Vec2 ConvertRatio_GUIBaseToRealScreen() { return placement().baseToReal; }
Vec2 ConvertRatio_FixedToRealScreen() { return placement().fixedToReal; }
Vec2 UIRealPosition() { return placement().origin; }

// The exact reverse of the next function, so the origin goes before the division. With ratio 2 and
// origin (100, 0), real (740, 960) is base (320, 480).
Vec2 ConvertRealToBasePos(Vec2 real) { return (real - UIRealPosition()) / placement().baseToReal; }
Vec2 ConvertBaseToRealPos(Vec2 base) { return base * placement().baseToReal + UIRealPosition(); }

Rect ConvertRealToBaseRect(Rect real) {
    // A size is a length, so it is scaled but not moved by the origin.
    return MakeRect(ConvertRealToBasePos(CornerOf(real)), SizeOf(real) / placement().baseToReal);
}
Rect ConvertBaseToRealRect(Rect base) {
    return MakeRect(ConvertBaseToRealPos(CornerOf(base)), SizeOf(base) * placement().baseToReal);
}

// The base screen's lower left corner becomes (-320, -480).
Vec2 ConvertAxisStageToGUI(Vec2 position) { return position - kBaseSize * 0.5f; }
Vec2 ConvertAxisGUIToStage(Vec2 position) { return position + kBaseSize * 0.5f; }
Rect ConvertAxisStageToGUI(Rect rect) { return MakeRect(ConvertAxisStageToGUI(CornerOf(rect)), SizeOf(rect)); }
Rect ConvertAxisGUIToStage(Rect rect) { return MakeRect(ConvertAxisGUIToStage(CornerOf(rect)), SizeOf(rect)); }

Rect WholeScreenInGUI() {
    const Rect real{0.0f, 0.0f, ConstDef::GetScreenWidth(), ConstDef::GetScreenHeight()};
    // On a 1480 x 1920 screen with ratio 2 and origin (100, 0), this gives x -370, y -480, width
    // 740 and height 960.
    return ConvertAxisStageToGUI(ConvertRealToBaseRect(real));
}

Vec3 AdjustPos(Vec3 position, bool adjust) { return UxCamera2DControl::AdjustPosForScreenRatio(position, adjust); }
Rect AdjustPos(Rect rect, bool adjust) {
    // Only the centre is adjusted; the corner is worked back from it, so the size stays.
    return MakeRect(AdjustPos(rect.center(), adjust) - SizeOf(rect) * 0.5f, SizeOf(rect));
}

}  // namespace kx::TouchInputEventBase
