/*
 * Small stateless helpers for the touch screens, apart from the three window flags that Init
 * clears. The party queries read the save data, the multi-touch calls pass straight to the engine,
 * and the mirror functions flip layouts from left to right.
 */
#include "app/input/touch_game_utility.hpp"

#include "app/field/kx_main_save.hpp"
#include "engine/host/input.hpp"
#include "engine/ui/tweens.hpp"
#include "port/const_def.hpp"
#include "ui/framework/gui_utility.hpp"

namespace kx {
namespace {

constexpr Vec3 kFlipX{-1.0f, 1.0f, 1.0f};
constexpr unsigned kMemberBits = 0xF;

}  // namespace

void TouchGameUtility::Init() { fieldMenuOpened = messageWindowOpened = mapWindowOpened = false; }

int TouchGameUtility::GetPlayerIndexLevel(int order, int levelKind) {
    return kx_main::SaveData().UserData.GetLevel(GUIUtility::GetUnitIDByOrder(order), levelKind);
}

int TouchGameUtility::GetCurrentPartyPlayerNum() {
    // Counts the members among the low four bits: 0b1011 gives 3.
    return std::popcount(kx_main::SaveData().UserData.CheckCharaNowPartyAll() & kMemberBits);
}

bool MultiTouchManager::SystemEnabled() { return engine::input::IsMultiTouchEnabled(); }
void MultiTouchManager::set_SystemEnabled(bool enabled) { engine::input::SetMultiTouchEnabled(enabled); }

void TouchGUICommon::TransformMirror(engine::Object& object) {
    object.set_localPosition(object.localPosition() * kFlipX);
}
void TouchGUICommon::ScaleMirror(engine::Object& object) { object.set_localScale(object.localScale() * kFlipX); }

// Both ends are flipped, so the whole path is mirrored.
void TouchGUICommon::TweenPositionMirror(engine::TweenPosition& tween) {
    tween.from *= kFlipX;
    tween.to *= kFlipX;
}

Rect TouchGUICommon::TouchGUIMirror(Rect rect) {
    // The right edge becomes the left: on a screen 640 wide, x 100 with width 50 gives 490, and a
    // second pass gives 100 again.
    rect.x = ConstDef::GetScreenWidth() - rect.xMax();
    return rect;
}

void TouchGUICommon::RotationMirror(engine::Object& object) {
    Vec3 angles = object.localEuler();
    // Any angle but exactly 0 becomes 0, so 90 would not come back.
    angles.y = angles.y == 0.0f ? 180.0f : 0.0f;
    object.set_localEuler(angles);
}

}  // namespace kx
