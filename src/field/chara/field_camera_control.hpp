#pragma once

#include "engine/core/routine.hpp"
#include "engine/scene/component.hpp"
#include "port/types.hpp"

namespace engine {
class BoxCollider;
}

namespace kx {

class CameraLowerPanelWindow;
class UIInputButton;

/// The two touch areas that turn the field camera: an upper one over the scene and the lower camera panel, whose
/// middle turns the camera back behind the character. Drags become the rotation requests of `camctrl::stageControl`.
///
/// Rectangles are in real screen pixels, unless they are said to be in UI units (the 640 by 960 base layout, with its
/// origin in the middle).
class FieldCameraControl : public engine::Component {
public:
    enum class Mode { None, Upper, Lower, Num };
    enum class LowerInputArea { None, Default, Wide, Full };
    enum class ViewMode { ThirdPersonView, FirstPersonView };
    struct BoxParam {
        Vec3 center, size;
    };

    static constexpr float ROTATION_SPEED_DEFAULT_X = 30.0f;
    static constexpr int UPPER_METHOD_ID_INVALID = -1, LOWER_METHOD_ID_INVALID = -1;
    /// The upper area in each view, in UI units.
    static constexpr std::array<BoxParam, 2> UPPER_BOXPARAM_TABLE{{
        {{0.0f, 250.0f, 0.0f}, {640.0f, 460.0f, 0.0f}},
        {{0.0f, 0.0f, 0.0f}, {640.0f, 960.0f, 0.0f}},
    }};
    /// The clip that the lower button blends in once it has been held a while.
    static constexpr std::string_view kActiveClip = "CameraBtn_Active";

    static void Describe(engine::Class<FieldCameraControl>& c);

    // The lower panel's window.
    void Load();
    void CreateStart();
    bool IsLoaded() const;
    /// Loaded, or reported as unreadable, when the field does without it.
    bool IsSettled() const;

    Mode GetMode() const { return mode; }
    /// Another mode first leaves the current one.
    void SetMode(Mode next);
    void SetRotationAngleSpeed(float x, float y) { rotationAngleSpeedX = x, rotationAngleSpeedY = y; }
    /// Hiding also ends a drag on that panel.
    void ShowUpper(bool show);
    void ShowLower(bool show);
    void CancelUpperMode(bool immediate);
    void CancelLowerMode(bool immediate);
    /// While auto-run is on the lower panel stays lit and covers the screen.
    void SetAutoRunMode(bool on);
    void SetLowerAnimation(bool play, bool immediate);
    void SetLowerInputArea(LowerInputArea area);
    void UpdateUpperCameraArea(ViewMode view);
    /// A box of a UI object as a rectangle in real pixels.
    static Rect BoxColliderToRect(const engine::BoxCollider& box);

    void OnUpperPress(bool pressed);
    void OnUpperDrag(Vec2 delta);
    void OnLowerPress(bool pressed);
    void OnLowerClick();
    void OnLowerDrag(Vec2 delta);
    /// Writes the rotation request of a drag to `touch`.
    void MoveViewDirection(Vec2 touch, bool horizontal, bool vertical);
    void ResetMode(bool immediate);
    bool ContainsDefaultButton() const;
    bool CheckUpperInputBlock() const { return upperMethodID != UPPER_METHOD_ID_INVALID && upperMethodID != TouchId(); }
    bool CheckLowerInputBlock() const { return lowerMethodID != LOWER_METHOD_ID_INVALID && lowerMethodID != TouchId(); }

    Link<UIInputButton> buttonUpper, buttonLower;
    Link<engine::Object> upperCameraPanel;
    Link<CameraLowerPanelWindow> lowerCameraPanel;
    Rect lowerDefaultButtonArea;       // the turn-back button, in UI units
    float lowerAnimeDelayTime = 0.5f;  // seconds
    float rotationAngleSpeedX = ROTATION_SPEED_DEFAULT_X;
    float rotationAngleSpeedY = 100.0f;
    int upperMethodID = UPPER_METHOD_ID_INVALID;
    int lowerMethodID = LOWER_METHOD_ID_INVALID;
    float lowerAnimeTimer = 0.0f;
    Vec3 lowerDefaultBoxCenter, lowerDefaultBoxSize;
    LowerInputArea lowerInputArea = LowerInputArea::None;
    bool autorunMode = false;
    Rect upperArea, lowerArea;
    Vec2 oldCameraPosition;
    Mode mode = Mode::None;
    float moveScale = 0.0f;
    bool isDefaultButtonPress = false;

private:
    void OnStart() override { StartRoutine(SetUp()); }
    void OnUpdate() override;
    engine::Routine SetUp();
    Link<engine::BoxCollider> LowerBox() const;
    static int TouchId();
    static Vec2 TouchPosition();
};

}  // namespace kx
