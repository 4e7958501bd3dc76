#pragma once

#include "engine/scene/object.hpp"
#include "port/types.hpp"

// Touches anywhere on the screen, whatever they land on. Positions are real pixels from the lower left.
namespace kx {

/// The base of a screen's own reaction to input.
class GameInputEvent : public engine::Component {
protected:
    virtual void OnDestroyInner() {}

private:
    void OnDestroy() override { OnDestroyInner(); }
};

/// Sees a copy of every press, click and drag, and locks the UI while a jingle plays. One is on each UI root.
class GameInputManager : public engine::Component {
public:
    static void Describe(engine::Class<GameInputManager>& c);

    /// The current ones, or null.
    static Link<GameInputManager> Get() { return inputManager; }
    static Link<GameInputEvent> GetEvent() { return inputEvent; }

    bool IsAnywherePress() const { return _isAnywherePress; }
    /// Only in the first frame of a press.
    bool IsAnywhereNewPress() const { return _isAnywherePress && !_isAnywherePressOld; }
    bool IsAnywhereClick() const { return _isAnywhereClick; }
    Vec2 GetBeginTouchPos() const { return _beginTouchPos; }
    /// Of the last press or release.
    Vec2 GetLastTouchPos() const { return _lastTouchPos; }
    Vec2 GetNowTouchPos() const { return _nowTouchPos; }

    /// Whether a jingle locks input. On at first.
    void SetMeInputBlock(bool block) { _meInputBlock = block; }
    void ResetGameInputEvent(Link<GameInputEvent> event) { inputEvent = settingInputEvent = event; }

    // From the input camera.
    void OnBeginInputUpdate();
    void OnPress(bool pressed);
    void OnClick();
    void OnDrag();

private:
    void OnCreate() override { inputManager = this; }
    void OnStart() override;
    void OnDestroy() override;
    void CheckInputLockByPlayMe();

    static inline Link<GameInputManager> inputManager;
    static inline Link<GameInputEvent> inputEvent;

    Link<GameInputEvent> settingInputEvent;
    bool _isAnywherePress = false, _isAnywhereClick = false, _isAnywherePressOld = false;
    Vec2 _beginTouchPos, _lastTouchPos, _nowTouchPos;
    bool _mePlaying = false;
    bool _meInputBlock = true;
};

/// Gets the touches that hit nothing else.
class BackEndCollider : public engine::Component {
public:
    static void Describe(engine::Class<BackEndCollider>& c);
    static Link<BackEndCollider> Instance() { return _instance; }

    bool IsPress() const { return _isPress; }
    bool IsClick() const { return _isClick; }

private:
    void OnCreate() override { _instance = this; }
    void OnStart() override;

    static inline Link<BackEndCollider> _instance;

    bool _isPress = false, _isClick = false;
};

/// The base of controls that read touches without a collider, and their common lock.
class NoColliderInput : public engine::Component {
public:
    static bool EnableInput() { return !blockInput(); }
    static void LockInput() { ++inputLockCount; }
    /// Returns the locks that are left.
    static int UnlockInput() { return inputLockCount = std::max(inputLockCount - 1, 0); }

private:
    static bool blockInput() { return inputLockCount > 0; }

    static inline int inputLockCount = 0;
};

}  // namespace kx
