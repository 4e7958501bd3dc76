#pragma once

#include "engine/scene/object.hpp"
#include "port/types.hpp"

namespace kx {

class GUIMapDetailBase;
class GUIScaleMapSlideBar;

/// The zoom bar's track; its local x scale is the track's length.
class GUIScaleMapSlideBar : public engine::Component {
public:
    static void Describe(engine::Class<GUIScaleMapSlideBar>&) {}
};

/// The button that slides along the track while the map is zoomed.
class GUIScaleMapSlideButton : public engine::Component {
public:
    static void Describe(engine::Class<GUIScaleMapSlideButton>& c);

    /// Moves by −delta.x along the button's own axis, within the track.
    void OnDrag(Vec2 delta);
    float GetSlideButtonPos() const;
    /// Puts the button at that local x, within the track.
    void SetSlideButtonPos(float x);
    void InitSlideButtonPos();
    float SlideLeft() const { return mSlideLeft; }
    float SlideRight() const { return mSlideRight; }

    Link<GUIScaleMapSlideBar> slideBar;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override { slideBar = nullptr; }

    float mSlideLeft = 0.0f, mSlideRight = 0.0f;
    Vec3 slideButtonPosDefault{0.0f};
};

/// On "slide_bar": where the zoomed map stands sideways.
class GUIScaleMapSlider : public engine::Component {
public:
    static void Describe(engine::Class<GUIScaleMapSlider>& c);

    void InitSlidePos();
    float GetSlidePos() const;

    Link<GUIScaleMapSlideButton> slideButton;

private:
    void OnDestroy() override { slideButton = nullptr; }
};

/// On the map area's collider: a double tap presses the zoom toggle, when that is shown.
class GUIScaleMapTapCllider : public engine::Component {
public:
    static void Describe(engine::Class<GUIScaleMapTapCllider>& c);

    void OnDoubleClick();
    /// Moves the zoomed map of `dragTarget` with the finger; nothing while the map is not zoomed.
    void OnDrag(Vec2 delta);

    /// The detail whose map a drag moves: the one that bound the map top's buttons.
    Link<GUIMapDetailBase> dragTarget;

private:
    void OnCreate() override;
    void OnDestroy() override {
        mPlusMinus = nullptr;
        dragTarget = nullptr;
    }

    Link<engine::Object> mPlusMinus;
};

}  // namespace kx
