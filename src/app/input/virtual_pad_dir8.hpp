#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "app/input/virtual_pad_center_button.hpp"
#include "engine/ui/ui_buttons.hpp"

namespace kx {

class AutoPanelWindow;
class ButtonUtility;

enum class VirtualPadSize { Large = 0, Small = 1, Default = Large };

/// The on-screen pad: one finger's drag becomes a direction, and the centre button talks, checks and turns pages.
///
/// Its object has a BoxCollider and a PrefabTag, whose other objects are the base sprites and whose child parts 1 to 8
/// begin with the arrows' sprites. It is hidden until the field's hub shows it.
class VirtualPadDir8 : public engine::Component {
public:
    using AnimeState = VirtualPadCenterButton::AnimeState;
    /// What a tap on the centre does; the higher one wins.
    enum class ActiveBit { AnyTouch = 0, MessageClick = 1, Num = 2 };

    static constexpr int PAD_DIR_NUM = 8;
    static constexpr int PAD_DIR_INVALID = -1;
    static constexpr int INVALID_FINGER_ID = -1;
    // In base units: the diameters of full deflection and of the dead zone, and how far the lever moves.
    static constexpr float TOUCH_AREA_SIZE = 203.0f, RADIUS_CLAMP = 40.0f;
    static constexpr float S_TOUCH_AREA_SIZE = 82.19632f, S_RADIUS_CLAMP = 16.19632f;
    static constexpr float CENTER_MOVE_DIST = 45.0f, CENTER_MOVE_DIST_SUB = 5.0f;
    static constexpr float autoRunButtonDamping = 8.0f;

    static void Describe(engine::Class<VirtualPadDir8>& c);

    /// At most 1 long, with y up.
    Vec2 direction() const { return directionValue; }
    void set_direction(Vec2 direction);
    /// The pad has steered since the centre button was last pressed.
    bool isAnyMove() const { return anyMove; }
    bool isPressCenter() const { return centerPress; }
    bool IsReadyVirtualPad() const { return m_Start; }
    bool IsValidClickInput() const { return !anyMove; }

    /// One frame of steering and drawing. The pad does this itself once it and the field's hub are ready.
    void Step();

    void UpdateThreshold(VirtualPadSize size);
    /// Hiding also ends steering and auto-run.
    void Show(bool show);
    void Visible(bool visible);
    /// Whether it is visible.
    bool IsEnableSetBaseCenter() const;
    void BlockInput(bool block) { set_enabled(!block); }
    /// After the pad was moved.
    void Mirror(bool mirrored);
    void AwakeInput();
    void ResetInput();
    void ResetAtSceneChange() { ResetInput(); }
    void PadEventInit() { set_direction({}); }
    void PadEventInit2() { ResetInput(); }
    /// The party is leaving for another map: the fingers down now steer nothing on the next one until they lift and
    /// come down again. Held on, the pad would walk the hero on at once in the new map, where the camera has come
    /// round behind him, and one who turned back toward the camera at a gate would be walked straight out again.
    void LetGoUntilLifted();
    /// While armed, the next press on the screen's background walks straight ahead until ResetInput.
    void SetAnywhareInputMode(bool armed);
    /// Dims the pad and keeps it from steering.
    void SetTalkCancelBlock(bool block);
    void DebugSetDir(Vec2) {}

    void SetActiveBaseCenter(bool on, ActiveBit bit);
    bool IsActiveBaseCenter(ActiveBit bit) const { return drawBit[static_cast<int>(bit)]; }
    void SetCenterEnableAtTalkCancelBlock(bool sw, bool is_select);
    /// Nothing before the pad has its centre button.
    void SetCenterButtonAnime(AnimeState state) {
        if (centerButton) centerButton->SetCenterButtonAnime(state);
    }
    void OnPressTrueCenterButton();
    void OnPressFalseCenterButton();
    void OnClickCenterButton();

    void PressAutoRun();
    void PressSpeedUp() { isSpeedUp = !isSpeedUp; }
    void ResetAutoButton();
    void ResetSpeedUpButton();
    /// Where the auto-run button glides to while auto-run is on.
    void SetAutoRunButtonPosition(float y) { autoBtnPositionY = y; }

    /// A drag, or auto-run, is steering.
    bool isOperating = false;
    /// A finger holds the drag that steers, or auto-run runs. A drag whose finger has come off still steers the hero
    /// in the frame in which it lifts, and is let go of after that frame's steps.
    bool IsHeldOperating() const { return isOperating && (isBaseObjDragging || isAutorun); }
    bool isAutorun = false, isSpeedUp = false, isShow = false, isTalkCancelBlock = false;
    /// The lit arrow: 0 is left, and on counter-clockwise.
    int dir8 = PAD_DIR_INVALID;
    Vec2 touchAreaSize{TOUCH_AREA_SIZE};
    float radiusClamp = RADIUS_CLAMP;

    /// Takes its area and middle, which it keeps in real pixels, from where the base screen stands now.
    void FollowPlacement() {
        UpdateValidArea();
        UpdateOrigin();
    }

private:
    void OnCreate() override;
    void OnEnable() override { btnUpdateFg = true; }
    void OnStart() override { StartRoutine(AwaitControls()); }
    void OnUpdate() override;
    void OnDisable() override;
    engine::Routine AwaitControls();

    void OnPress(bool pressed);
    void TrackFinger();
    void EndDrag();
    void CatchHeldFinger();
    bool IsLetGo(int finger) const;
    void ForgetLetGo(int finger);
    void ForgetLiftedFingers();
    bool StepInput();
    void BeginOperation();
    void EndOperation();
    Vec2 AnalogValue(Vec2 touch) const;
    void UpdateValidArea();
    void UpdateOrigin();

    void LightArrow(int index);
    void PlaceLever(Vec2 target);
    void PlayCenterAction();
    void RefreshCenter();
    void SendAutoButtonHome();

    // From the template.
    std::array<Link<engine::Object>, PAD_DIR_NUM> btnObject;
    Link<engine::UIImageButton> centerLever;
    Link<engine::UISprite> buttonBase;

    std::array<Ref<ButtonUtility>, PAD_DIR_NUM> btnObjectWrapper;
    std::vector<Link<engine::UISprite>> renderers, renderersArrow;
    Link<VirtualPadCenterButton> centerButton;
    Link<AutoPanelWindow> autoRunWindow;
    Link<engine::Object> autoRunButton;
    Vec3 autoRunDefaultPos;
    float autoBtnPositionY = 0.0f;

    bool m_Start = false;
    Vec2 directionValue;
    bool anyMove = false;
    bool anywhareInputMode = false, isAnywhareInput = false;
    bool btnUpdateFg = true;

    // In real pixels.
    Rect currentValidAreaLB;
    Vec2 padOriginLB;
    Vec2 baseObjDragBeginPos, baseObjDragCurrentPos;
    bool isBaseObjDragging = false;
    bool fingerCaughtHeld = false;  ///< the finger came down while input was held back, so no press reports it
    int baseObjFingerId = INVALID_FINGER_ID;
    /// The last finger seen coming down while the pad showed, or on nothing of the interface while it was hidden
    int fingerForPad = INVALID_FINGER_ID;
    Vec2 fingerForPadPos;  ///< where it came down
    /// The fingers that were down as the party left for another map; each steers again once it has lifted.
    struct LetGoFinger {
        int id;
        std::optional<float> downAt;
    };
    std::vector<LetGoFinger> fingersLetGo;
    int touchCount = 0;

    bool centerPress = false, isClick = false, invalidClick = false, isCenterPressFalse = false;
    std::bitset<static_cast<int>(ActiveBit::Num)> drawBit;
    // What the centre offered when the finger went down on it: a tap acts on nothing that came up under it since, as
    // a barrel's offer that comes back when the notice the tap was meant for closes.
    std::bitset<static_cast<int>(ActiveBit::Num)> drawBitAtPress;
    bool enableUpdateBaseCenter = false;
};

}  // namespace kx
