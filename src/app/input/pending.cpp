/*
 * Gives input, pad and loading functions bodies that call KX_PENDING and do no other work.
 * Parameters are unnamed and ignored, so the answer does not depend on what is passed. Where a
 * result is due, it is a neutral one: false, zero, an empty link, or a zero point or rectangle.
 * The exceptions are the two pad getters, which must refer to an object, and the draw speed rate,
 * which is 1.
 */
#include "engine/core/pending.hpp"
#include "app/input/physical_button_manager.hpp"
#include "app/input/touch_input_event_base.hpp"

#include "app/input/game_input_manager.hpp"
#include "app/input/game_pad.hpp"
#include "app/input/pad_control.hpp"
#include "app/input/virtual_pad_dir8.hpp"
#include "app/loading_icon.hpp"
#include "app/mloop.hpp"

namespace kx {

// clang-format off
void PhysicalButtonManager::Init() { KX_PENDING(); }
void PhysicalButtonManager::PushInterface(engine::Component*) { KX_PENDING(); }
void PhysicalButtonManager::CheckPhysicalButton() { KX_PENDING(); }
void PhysicalButtonManager::SendMessagePressPhysicalButton() { KX_PENDING(); }
void PhysicalButtonManager::SendMessageOpenQuitDialog() { KX_PENDING(); }
Link<engine::Object> PhysicalButtonManager::PopInterface(engine::Component*) { KX_PENDING(); return {}; }
bool PhysicalButtonManager::CanOpenQuitDialog() { KX_PENDING(); return {}; }
// The link is empty, so a caller has to test it before going through it.
Link<GameInputManager> GameInputManager::Get() { KX_PENDING(); return {}; }
bool GameInputManager::IsAnywherePress() const { KX_PENDING(); return {}; }
bool GameInputManager::IsAnywhereNewPress() const { KX_PENDING(); return {}; }
Vec2 GameInputManager::GetBeginTouchPos() const { KX_PENDING(); return {}; }
Vec2 GameInputManager::GetNowTouchPos() const { KX_PENDING(); return {}; }
int NoColliderInput::UnlockInput() { KX_PENDING(); return {}; }
Vec2 TouchInputEventBase::ConvertRealToBasePos(Vec2) { KX_PENDING(); return {}; }
// The rectangle given is dropped and one of no size comes back, not the input unchanged.
Rect TouchInputEventBase::ConvertBaseToRealRect(Rect) { KX_PENDING(); return {}; }
Vec2 TouchInputEventBase::ConvertAxisStageToGUI(Vec2) { KX_PENDING(); return {}; }
Rect TouchInputEventBase::ConvertAxisGUIToStage(Rect) { KX_PENDING(); return {}; }
Rect TouchInputEventBase::AdjustPos(Rect, bool) { KX_PENDING(); return {}; }
void NoColliderInput::LockInput() { KX_PENDING(); }
bool VirtualPadDir8::isAnyMove() const { KX_PENDING(); return false; }
bool VirtualPadDir8::isPressCenter() const { KX_PENDING(); return false; }
// Reads as a centred axis whatever the raw value.
int input::AxisCalibration(int) { KX_PENDING(); return 0; }
// A reference needs an object that outlives the call; a temporary made here would dangle, so
// engine::Immortal supplies it.
CGamePad& mloop::GetMainGamePad() { KX_PENDING(); return engine::Immortal<CGamePad>(); }
CPadControl& mloop::GetMainPadCtrl() { KX_PENDING(); return engine::Immortal<CPadControl>(); }
void CGamePad::InitParam() { KX_PENDING(); }
void GameInputManager::SetMeInputBlock(bool) { KX_PENDING(); }
void CGamePad::CancelAutoRepeat(int) { KX_PENDING(); }
void CGamePad::SetAutoRepeat(int, int, int) { KX_PENDING(); }
// Reads as not pressed for every key index.
bool CPadControl::Btn(int) const { KX_PENDING(); return false; }
bool VirtualPadDir8::isTalkCancelBlock() const { KX_PENDING(); return false; }
void VirtualPadDir8::SetCenterEnableAtTalkCancelBlock(bool, bool) { KX_PENDING(); }
void LoadingIcon::Reload() { KX_PENDING(); }
// One rather than zero, so that a speed multiplied by it stays as it was.
float mloop::getMessDrawSpeedRate() { KX_PENDING(); return 1.0f; }
// clang-format on

}  // namespace kx
