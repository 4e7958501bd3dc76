/*
 * Keeps the state of touches anywhere on the screen for other code to poll, and locks the UI
 * during blocking jingles. OnBeginInputUpdate has to run before the frame's events: it ends the
 * last click and saves the old press state, against which a new press is recognised.
 * BackEndCollider keeps a similar state for the touches that fall through to it.
 */
#include "app/input/game_input_manager.hpp"

#include "engine/host/input.hpp"
#include "engine/ui/ui_camera.hpp"
#include "port/debug_defs.hpp"
#include "sound/front/kx_sound.hpp"

namespace kx {

using engine::UICamera;

void GameInputManager::Describe(engine::Class<GameInputManager>& c) {
    c.Field("settingInputEvent", &GameInputManager::settingInputEvent);
    c.Operation("OnBeginInputUpdate", &GameInputManager::OnBeginInputUpdate);
    c.Operation("OnPress", &GameInputManager::OnPress);
    c.Operation("OnClick", &GameInputManager::OnClick);
    c.Operation("OnDrag", &GameInputManager::OnDrag);
}

void GameInputManager::OnStart() {
    inputEvent = settingInputEvent;
    // This registration is what brings the object its copy of the UI events.
    UICamera::genericEventHandler = &object();
}

void GameInputManager::OnDestroy() {
    // Nobody would be left to give the jingle's lock back.
    if (_mePlaying) UICamera::UnlockInput(object().name);
    // A newer manager may have taken over in OnCreate, and its links must survive the end of this
    // one.
    if (inputManager != this) return;
    inputManager = nullptr;
    inputEvent = nullptr;
}

void GameInputManager::OnBeginInputUpdate() {
    CheckInputLockByPlayMe();
    _isAnywhereClick = false;
    _isAnywherePressOld = _isAnywherePress;
}

void GameInputManager::CheckInputLockByPlayMe() {
    // A jingle that does not block may follow one that did, whose lock must still be given back.
    const bool blocks = _meInputBlock && kx_sound::IsNowPlayingStreamingMe(0);
    // Goes on only when the state changes, so each lock is matched by one unlock: false to true
    // locks, true to true does nothing, true to false unlocks.
    if (std::exchange(_mePlaying, blocks) == blocks) return;
    if (_mePlaying) {
        UICamera::LockInput(object().name);
    } else {
        UICamera::UnlockInput(object().name);
    }
}

void GameInputManager::OnPress(bool pressed) {
    // A further press while one is held does not move the starting point.
    if (pressed && !_isAnywherePress) _beginTouchPos = UICamera::lastTouchPosition;
    _isAnywherePress = pressed;
    // Runs for releases too, so after a release these hold the place where the touch ended.
    _lastTouchPos = _nowTouchPos = UICamera::lastTouchPosition;
}

void GameInputManager::OnClick() {
    _isAnywhereClick = true;
    if (DebugDefs::SCRIPT_DEBUG_HIGH_SPEED && engine::input::IsKeyHeld(engine::input::Key::S)) {
        DebugDefs::SCRIPT_DEBUG_HIGH_SPEED_SUB = !DebugDefs::SCRIPT_DEBUG_HIGH_SPEED_SUB;
        engine::clock::SetTargetFrameRate(DebugDefs::SCRIPT_DEBUG_HIGH_SPEED_SUB ? 60 : 30);
    }
}

void GameInputManager::OnDrag() { _nowTouchPos = UICamera::lastTouchPosition; }

void BackEndCollider::Describe(engine::Class<BackEndCollider>& c) {
    // The press lasts until an event reports its release, while a click lasts only until the next
    // input update begins.
    c.Operation("OnPress", [](BackEndCollider& self, bool pressed) { self._isPress = pressed; });
    c.Operation("OnClick", [](BackEndCollider& self) { self._isClick = true; });
    c.Operation("OnBeginInputUpdate", [](BackEndCollider& self) { self._isClick = false; });
}

void BackEndCollider::OnStart() { UICamera::fallThrough = &object(); }

}  // namespace kx
