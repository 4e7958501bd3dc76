/*
 * Turns drags on two touch areas, and a tap on the turn-back button, into requests in
 * `camctrl::stageControl`. SetUp waits for the lower panel's window, then measures the boxes and
 * hooks up the callbacks. A press claims `mode` for one area, its drags go through
 * MoveViewDirection, and release or click ends in ResetMode, which also puts the lower panel back.
 * As `mode` has one owner at a time, a press on one area is ignored while the other is held. Boxes
 * are in UI units; `upperArea` and `lowerArea` are pixel copies, to be renewed whenever a box
 * changes.
 */
#include "field/chara/field_camera_control.hpp"

#include "app/game_delta_frame.hpp"
#include "app/input/touch_input_event_base.hpp"
#include "engine/anim/animation.hpp"
#include "engine/host/input.hpp"
#include "engine/scene/class.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_touch.hpp"
#include "field/chara/camera_control.hpp"
#include "menu/field/camera_lower_panel_window.hpp"
#include "port/const_def.hpp"
#include "ui/framework/ui_input_button.hpp"

namespace kx {
namespace {

// A drag over the full width gives 2.25; times the horizontal speed of 100 and the request rate of
// -0.2 that is a request of -45.
constexpr float kDragScale = 2.25f;  // a drag over the whole width, before the speeds
constexpr float kRequestRate = -0.2f;
constexpr float kLowerDrop = 10.0f, kLowerGrow = 20.0f;
// Three times the default vertical speed, in force while the lower panel is held outside auto-run.
constexpr float kHeldSpeedX = 90.0f;

}  // namespace

void FieldCameraControl::Describe(engine::Class<FieldCameraControl>& c) {
    c.Field("upperCameraPanel", &FieldCameraControl::upperCameraPanel);
    c.Field("lowerCameraPanel", &FieldCameraControl::lowerCameraPanel);
    c.Field("lowerDefaultButtonArea", &FieldCameraControl::lowerDefaultButtonArea);
    c.Field("lowerAnimeDelayTime", &FieldCameraControl::lowerAnimeDelayTime);
}

// The button callbacks bring neither id nor position, so both are taken from the UI camera's
// statics.
int FieldCameraControl::TouchId() { return engine::UICamera::currentTouchID; }
Vec2 FieldCameraControl::TouchPosition() { return engine::UICamera::lastTouchPosition; }

void FieldCameraControl::Load() {
    if (lowerCameraPanel) lowerCameraPanel->Load();
}

void FieldCameraControl::CreateStart() {
    // Does nothing before the load is done, so a caller that comes early has to call again.
    if (lowerCameraPanel && lowerCameraPanel->IsLoaded()) lowerCameraPanel->CreateStart();
}

bool FieldCameraControl::IsLoaded() const { return lowerCameraPanel && lowerCameraPanel->IsLoaded(); }

bool FieldCameraControl::IsSettled() const { return lowerCameraPanel && lowerCameraPanel->IsLoadSettled(); }

engine::Routine FieldCameraControl::SetUp() {
    // The width is the picture's: in a window wider than the game's column, a drag across the whole picture turns
    // the view as far as on a phone's screen.
    const float width = TouchInputEventBase::ConvertRatio_GUIBaseToRealScreen().x * ConstDef::BaseScreenWidth;
    // The floor of 1 keeps a width of zero out of the division.
    moveScale = kDragScale / std::max(width, 1.0f);
    // None differs from the three real sizes, so the next request for Default, Wide or Full is not
    // skipped as unchanged.
    lowerInputArea = LowerInputArea::None;
    // The window is dereferenced below, hence the wait. Until it is there, neither panel gets its
    // callbacks from here.
    while (!lowerCameraPanel || !lowerCameraPanel->IsCreateWindow || !lowerCameraPanel->windowInstance) {
        // Reported by the loader: the camera is then turned by no panel.
        if (lowerCameraPanel && lowerCameraPanel->IsLoadFailed()) co_return;
        co_yield engine::nextFrame;
    }
    if (upperCameraPanel) {
        buttonUpper = upperCameraPanel->Get<UIInputButton>();
        if (!buttonUpper) buttonUpper = upperCameraPanel->Add<UIInputButton>();
        if (const auto box = upperCameraPanel->Get<engine::BoxCollider>()) upperArea = BoxColliderToRect(*box);
    }
    engine::Object& lower = *lowerCameraPanel->windowInstance;
    buttonLower = lower.Get<UIInputButton>();
    if (!buttonLower) buttonLower = lower.Add<UIInputButton>();
    // Added switched off; SetLowerInputArea turns it on for the Full area alone.
    if (!lower.Get<engine::UIReachesPastView>()) lower.Add<engine::UIReachesPastView>()->set_enabled(false);
    if (const Link<engine::BoxCollider> box = LowerBox()) {
        // Lowering the centre by 10 while the height grows by 20 leaves the top edge in place and
        // moves the bottom edge down by 20.
        box->center.y -= kLowerDrop;
        box->size.y += kLowerGrow;
        lowerArea = BoxColliderToRect(*box);
        // Saved after the growth, so that Default and Wide both start from the enlarged box.
        lowerDefaultBoxCenter = box->center;
        lowerDefaultBoxSize = box->size;
    }
    if (buttonUpper) {
        // The callbacks hold `this`, so they must not be called once the component is gone.
        buttonUpper->PressMethod = [this](bool pressed) { OnUpperPress(pressed); };
        buttonUpper->DragMethod = [this](Vec2 delta) { OnUpperDrag(delta); };
    }
    buttonLower->PressMethod = [this](bool pressed) { OnLowerPress(pressed); };
    buttonLower->ClickMethod = [this] { OnLowerClick(); };
    buttonLower->DragMethod = [this](Vec2 delta) { OnLowerDrag(delta); };
    // Both panels begin hidden, until ShowLower and ShowUpper are called with true.
    ShowLower(false);
    ShowUpper(false);
}

void FieldCameraControl::OnUpdate() {
    // Catches a release that brought no OnLowerPress. Otherwise the mode would stay taken and the
    // stored id would go on refusing other fingers.
    if (mode == Mode::Lower && engine::input::TouchCount() == 0) ResetMode(false);
    if (lowerAnimeTimer > 0.0f) {
        lowerAnimeTimer -= GameDeltaFrame::GetDeltaTime();
        // With the default delay the clip blends in half a second after SetLowerAnimation started
        // the timer. Stopping the animation zeroes the timer, so a short tap ends before the clip
        // begins.
        if (lowerAnimeTimer <= 0.0f && lowerCameraPanel && lowerCameraPanel->windowInstance) {
            lowerAnimeTimer = 0.0f;
            if (const auto animation = lowerCameraPanel->windowInstance->Get<engine::Animation>()) {
                animation->CrossFade(kActiveClip);
            }
        }
    }
}

Link<engine::BoxCollider> FieldCameraControl::LowerBox() const {
    return lowerCameraPanel && lowerCameraPanel->windowInstance
               ? lowerCameraPanel->windowInstance->Get<engine::BoxCollider>()
               : nullptr;
}

void FieldCameraControl::SetMode(Mode next) {
    // Leaving Lower by way of ResetMode restores its animation, box and speed; assigning the mode
    // alone would leave them as during the hold.
    if (next != mode) ResetMode(false);
    mode = next;
}

void FieldCameraControl::ShowUpper(bool show) {
    if (!show && mode == Mode::Upper) ResetMode(false);
    if (buttonUpper) buttonUpper->object().set_active(show);
}

void FieldCameraControl::ShowLower(bool show) {
    // Asks for an immediate stop, as the window goes inactive right after.
    if (!show && mode == Mode::Lower) ResetMode(true);
    if (lowerCameraPanel && lowerCameraPanel->windowInstance) lowerCameraPanel->windowInstance->set_active(show);
}

void FieldCameraControl::CancelUpperMode(bool immediate) {
    if (mode == Mode::Upper) ResetMode(immediate);
}

void FieldCameraControl::CancelLowerMode(bool immediate) {
    if (mode == Mode::Lower) ResetMode(immediate);
}

void FieldCameraControl::SetAutoRunMode(bool on) {
    // OnLowerPress and ResetMode read this flag and then leave animation and area alone, so the
    // full-screen panel outlasts single touches.
    autorunMode = on;
    SetLowerAnimation(on, false);
    SetLowerInputArea(on ? LowerInputArea::Full : LowerInputArea::Default);
}

void FieldCameraControl::SetLowerAnimation(bool play, bool immediate) {
    if (play) {
        if (lowerCameraPanel) lowerCameraPanel->StartAnimation(immediate);
        // Restarts the delay even if it was already running, so the active clip waits its full
        // time again.
        lowerAnimeTimer = lowerAnimeDelayTime;
    } else {
        if (lowerCameraPanel) lowerCameraPanel->StopAnimation(immediate);
        lowerAnimeTimer = 0.0f;
    }
}

void FieldCameraControl::SetLowerInputArea(LowerInputArea area) {
    if (area == lowerInputArea) return;
    const Link<engine::BoxCollider> box = LowerBox();
    if (box) {
        switch (area) {
            case LowerInputArea::Full: {
                const Rect screen = TouchInputEventBase::WholeScreenInGUI();
                // A box's centre is relative to its object, so the object's position is taken off:
                // an object at y -300 under a screen centred on 0 gets centre y 300.
                box->center = Vec3(screen.center(), 0.0f) - box->object().localPosition();
                box->size = {screen.width, screen.height, 0.0f};
                break;
            }
            case LowerInputArea::Wide:
                box->center = lowerDefaultBoxCenter;
                // Grows about the same centre: a height of 120 becomes 240, with 60 more above and
                // 60 more below, so a held drag may stray a little. The width stays.
                box->size = {lowerDefaultBoxSize.x, lowerDefaultBoxSize.y * 2.0f, lowerDefaultBoxSize.z};
                break;
            default:
                box->center = lowerDefaultBoxCenter;
                box->size = lowerDefaultBoxSize;
                break;
        }
        // OnLowerDrag tests touches against this copy; left stale, it would judge them by the
        // previous box.
        lowerArea = BoxColliderToRect(*box);
        // Only the whole screen's box runs past the layout, where the field shows beside it.
        if (const auto pastView = box->object().Get<engine::UIReachesPastView>())
            pastView->set_enabled(area == LowerInputArea::Full);
        // Over the whole screen it stands behind the balloons and buttons, so that a tap on a balloon during
        // auto-run reaches it, while a drag anywhere else still turns the camera.
        auto behind = box->object().Get<engine::UIInputBehind>();
        // Added the first time Full is asked for, and merely switched on and off afterwards.
        if (!behind && area == LowerInputArea::Full) behind = box->object().Add<engine::UIInputBehind>();
        if (behind) behind->set_enabled(area == LowerInputArea::Full);
    }
    lowerInputArea = area;
}

void FieldCameraControl::UpdateUpperCameraArea(ViewMode view) {
    if (!upperCameraPanel) return;
    if (!upperCameraPanel->Get<UIInputButton>()) buttonUpper = upperCameraPanel->Add<UIInputButton>();
    Link<engine::BoxCollider> box = upperCameraPanel->Get<engine::BoxCollider>();
    if (!box) box = upperCameraPanel->Add<engine::BoxCollider>();
    const bool eyeView = view == ViewMode::FirstPersonView;
    // Row 0 is the third-person area, row 1 the first-person one. Of row 1 just the z values last,
    // since x and y are replaced below by the real screen.
    const BoxParam& param = UPPER_BOXPARAM_TABLE[eyeView ? 1 : 0];
    box->center = param.center;
    box->size = param.size;
    // Through the hero's eyes the area is the whole screen, beside or above and below the layout too.
    auto pastView = upperCameraPanel->Get<engine::UIReachesPastView>();
    if (!pastView) pastView = upperCameraPanel->Add<engine::UIReachesPastView>();
    pastView->set_enabled(eyeView);
    if (eyeView) {
        const Rect screen = TouchInputEventBase::WholeScreenInGUI();
        const Vec3 local = upperCameraPanel->localPosition();
        box->center = {screen.center().x - local.x, screen.center().y - local.y, param.center.z};
        box->size = {screen.width, screen.height, param.size.z};
    }
    upperArea = BoxColliderToRect(*box);
}

Rect FieldCameraControl::BoxColliderToRect(const engine::BoxCollider& box) {
    const Vec3 local = box.object().localPosition();
    // Goes from centre and size to a corner: the third-person box, centre y 250 and size 640 by
    // 460 on an object at the origin, becomes x -320, y 20. Just the object's own local position
    // is added, so its parent is taken to sit unscaled at the UI's origin.
    const Rect ui{local.x + box.center.x - box.size.x * 0.5f, local.y + box.center.y - box.size.y * 0.5f, box.size.x,
                  box.size.y};
    return TouchInputEventBase::ConvertBaseToRealRect(TouchInputEventBase::ConvertAxisGUIToStage(ui));
}

void FieldCameraControl::OnUpperPress(bool pressed) {
    if (pressed) {
        // The area pressed first keeps the drag until it is released.
        if (mode != Mode::None) return;
        ResetMode(false);
        mode = Mode::Upper;
        // The first drag step is measured from here, not from where the last drag ended.
        oldCameraPosition = TouchPosition();
    } else if (mode == Mode::Upper) {
        ResetMode(false);
    }
}

void FieldCameraControl::OnUpperDrag(Vec2 /*delta*/) {
    if (mode != Mode::Upper) return;
    const Vec2 touch = TouchPosition();
    if (upperArea.Contains(touch)) MoveViewDirection(touch, true, true);
    // Followed outside the area too, so a finger that comes back in does not turn the view by the
    // way it went outside.
    oldCameraPosition = touch;
}

void FieldCameraControl::OnLowerPress(bool pressed) {
    // Another finger than the one that holds the panel is ignored, for its release as well.
    if (CheckLowerInputBlock()) return;
    if (pressed) {
        if (mode != Mode::None) return;
        ResetMode(false);
        mode = Mode::Lower;
        oldCameraPosition = TouchPosition();
        lowerMethodID = TouchId();
        // Remembers whether the press began on the turn-back button, which OnLowerClick asks for.
        // The id stored just before is this touch's own, so the check inside is not blocked.
        isDefaultButtonPress = ContainsDefaultButton();
        // In auto-run the panel is already lit and covers the screen, so a hold changes neither
        // look, area nor speed.
        if (!autorunMode) {
            SetLowerAnimation(true, false);
            SetLowerInputArea(LowerInputArea::Wide);
            rotationAngleSpeedX = kHeldSpeedX;
        }
    } else if (mode == Mode::Lower) {
        ResetMode(false);
    }
}

void FieldCameraControl::OnLowerClick() {
    if (CheckLowerInputBlock()) return;
    // Turning back takes a press and a click both on the button, with no drag off it between.
    // ResetMode leaves the flag alone, so a release handled before the click does not lose the
    // tap.
    if (isDefaultButtonPress && ContainsDefaultButton()) camctrl::stageControl.rot_back = true;
    isDefaultButtonPress = false;
    if (mode == Mode::Lower) ResetMode(false);
}

void FieldCameraControl::OnLowerDrag(Vec2 /*delta*/) {
    if (CheckLowerInputBlock() || mode != Mode::Lower) return;
    // Once the finger has left the button, coming back no longer counts as a tap on it.
    if (!ContainsDefaultButton()) isDefaultButtonPress = false;
    const Vec2 touch = TouchPosition();
    if (lowerArea.Contains(touch)) MoveViewDirection(touch, true, true);
    oldCameraPosition = touch;
}

void FieldCameraControl::MoveViewDirection(Vec2 touch, bool horizontal, bool vertical) {
    // With a width of 640 pixels, a `d.y` of 64 gives v = -64 * 2.25 / 640 * 30 = -6.75 and adds
    // 1.35 to `rotv`. At the held speed of 90 it adds 4.05.
    const Vec2 d = touch - oldCameraPosition;
    const float h = horizontal ? d.x * moveScale * rotationAngleSpeedY : 0.0f;
    const float v = vertical ? -d.y * moveScale * rotationAngleSpeedX : 0.0f;
    // The camera takes the request and clears it once a frame. The steps of a drag in frames in which it does not run,
    // as the field comes back after a window over it, add up until it does, so that the drag turns it all the way.
    camctrl::stageControl.roth += kRequestRate * h;
    camctrl::stageControl.rotv += kRequestRate * v;
}

void FieldCameraControl::ResetMode(bool immediate) {
    if (mode == Mode::Lower) {
        // `immediate` matters just here, for the lower panel's animation; leaving Upper has
        // nothing to wind down.
        if (!autorunMode) {
            SetLowerAnimation(false, immediate);
            SetLowerInputArea(LowerInputArea::Default);
            rotationAngleSpeedX = ROTATION_SPEED_DEFAULT_X;
        }
        // Freed in auto-run too, or a later finger with another id would be refused.
        lowerMethodID = LOWER_METHOD_ID_INVALID;
    }
    mode = Mode::None;
}

bool FieldCameraControl::ContainsDefaultButton() const {
    if (CheckLowerInputBlock()) return false;
    // The button's area is in UI units, unlike the two pixel areas, so the touch goes from real
    // pixels to base coordinates and then to the UI's axes.
    const Vec2 ui =
        TouchInputEventBase::ConvertAxisStageToGUI(TouchInputEventBase::ConvertRealToBasePos(TouchPosition()));
    return lowerDefaultButtonArea.Contains(ui);
}

}  // namespace kx
