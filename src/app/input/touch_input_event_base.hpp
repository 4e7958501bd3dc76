#pragma once

#include "port/types.hpp"

/// Between the 640 x 960 base screen and the device's pixels. The GUI axis has its origin at the centre of the base
/// screen; the stage axis and real pixels have theirs at the lower left. A z is left as it is.
/// The ratios are worked out at the first use after the cameras exist, and never again.
namespace kx::TouchInputEventBase {

Vec2 ConvertRatio_GUIBaseToRealScreen();
/// Measures the placement of the base screen again, as for a screen of a new size; it is otherwise measured once.
void MeasurePlacementAgain();
Vec2 ConvertRatio_FixedToRealScreen();
/// Where the base screen's lower left corner is.
Vec2 UIRealPosition();

Vec2 ConvertRealToBasePos(Vec2 real);
Vec2 ConvertBaseToRealPos(Vec2 base);
inline Vec3 ConvertRealToBasePos(Vec3 real) { return {ConvertRealToBasePos(Vec2(real)), real.z}; }
inline Vec3 ConvertBaseToRealPos(Vec3 base) { return {ConvertBaseToRealPos(Vec2(base)), base.z}; }
Rect ConvertRealToBaseRect(Rect real);
Rect ConvertBaseToRealRect(Rect base);

Vec2 ConvertAxisStageToGUI(Vec2 position);
Vec2 ConvertAxisGUIToStage(Vec2 position);
inline Vec3 ConvertAxisStageToGUI(Vec3 position) { return {ConvertAxisStageToGUI(Vec2(position)), position.z}; }
inline Vec3 ConvertAxisGUIToStage(Vec3 position) { return {ConvertAxisGUIToStage(Vec2(position)), position.z}; }
Rect ConvertAxisStageToGUI(Rect rect);
Rect ConvertAxisGUIToStage(Rect rect);

/// The whole real screen in GUI units and axes: the base screen itself on a screen of its shape, and more of it
/// beside, or above and below, on any other.
Rect WholeScreenInGUI();

/// Moves a point, or a rectangle's centre, by the UI camera's adjustment for the screen's shape.
Vec3 AdjustPos(Vec3 position, bool adjust);
inline Vec2 AdjustPos(Vec2 position, bool adjust) { return AdjustPos(Vec3(position, 0.0f), adjust); }
Rect AdjustPos(Rect rect, bool adjust);

}  // namespace kx::TouchInputEventBase
