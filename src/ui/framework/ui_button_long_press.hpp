#pragma once

#include "engine/ui/box_collider.hpp"
#include "port/types.hpp"

namespace kx {

/// A press held inside an area calls an operation, then counts at an interval, then stops. Times are real seconds.
class UIButtonLongPress : public engine::Component {
public:
    enum class LongPressState { Idling, WaitStart, CountUp, End };

    static void Describe(engine::Class<UIButtonLongPress>& c);

    void OnPress(bool isPressed);
    void OnDrag(Vec2 delta);

    /// With `directCoord` the rectangle is in screen pixels, and the area is centred on its lower left corner.
    void SetArea(const Rect& area, bool directCoord);
    Rect GetArea() const;
    /// In this mode the press is read from the global touch state, and the collider is off.
    void SetNoColliderMode(bool on);
    void SetPosOffset(Vec3 offset) { _posOffset = offset; }
    bool IsStartEnd() const { return isStartEnd; }
    void EndPress();

    void StartInvoke();
    void CountUpInvoke();
    void CountStopInvoke();
    void PlayCountSe() const;

    /// Whether a point, in screen pixels, lies in the touch area.
    bool UpdateOnPress(Vec2 touchPos) const;

    int countSe = -1;
    Vec2 threshold{1000.0f, 1000.0f};  ///< how far the finger may wander along each axis
    float whenPressSec = 0.0f;
    float countUpSec = 0.0f;
    float intervalSec = 0.0f;
    LongPressState status = LongPressState::Idling;

    Link<engine::Component> scriptWithMethodToInvoke;
    std::string methodToInvoke;
    float delay = 0.0f;
    Link<engine::Component> countUpMono;
    std::string countUpInvoke;
    float countDelay = 0.0f;
    Link<engine::Component> countStopMono;
    std::string countStopInvoke;
    float countStopDelay = 0.0f;

private:
    void OnStart() override;
    void OnUpdate() override;
    /// A button that is hidden while held never hears of the release.
    void OnDisable() override { EndPress(); }

    void ReadGlobalTouch();
    bool IsCoveredAt(Vec2 touchPos) const;
    void KeepHoldingIf(Vec2 touchPos, Vec2 movement);
    void StepState();
    void StepCount(float elapsed);

    bool noColliderMode = false;
    Link<engine::BoxCollider> longPressCollider;
    bool isDirectCoordMode = false;
    bool isStartEnd = false;
    bool isPressStart = false;
    Vec3 size, touchAreaOffset, _posOffset;
    Vec2 noColliderModeFirstTouchPos;
    float startSec = 0.0f, pressSec = 0.0f, prevCountUpTime = 0.0f;
};

}  // namespace kx
