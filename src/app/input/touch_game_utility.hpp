#pragma once

#include <string_view>

#include "port/types.hpp"

namespace engine {
class Object;
class TweenPosition;
}  // namespace engine

// Small services that the touch screens share.
namespace kx {

namespace TouchGameUtility {

// Each is set by its window while that is open.
inline bool fieldMenuOpened = false;
inline bool messageWindowOpened = false;
inline bool mapWindowOpened = false;

void Init();
/// The level of the member at that place in the party's line.
int GetPlayerIndexLevel(int order, int levelKind = 0);
int GetCurrentPartyPlayerNum();

}  // namespace TouchGameUtility

namespace MultiTouchManager {

inline constexpr int TOUCH_MAX = 5;

bool SystemEnabled();
void set_SystemEnabled(bool enabled);

}  // namespace MultiTouchManager

namespace TouchGUICommon {

inline constexpr std::string_view LAYER_NAME_GUI = "GUI";
inline constexpr std::string_view LAYER_NAME_GUI3D = "GUI 3D";
inline constexpr std::string_view LAYER_NAME_GUIBG = "GUI BG";

// Mirroring from left to right, for the left-handed layout. Twice gives back what there was.
void TransformMirror(engine::Object& object);
void ScaleMirror(engine::Object& object);
void TweenPositionMirror(engine::TweenPosition& tween);
/// In pixels.
Rect TouchGUIMirror(Rect rect);
/// Between 0 and 180 degrees about the vertical axis.
void RotationMirror(engine::Object& object);

}  // namespace TouchGUICommon
}  // namespace kx
