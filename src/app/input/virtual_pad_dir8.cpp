/*
 * Turns touches on the pad into a direction, and taps on its centre into a call on a field or
 * message receiver. Touch events and the polling in OnUpdate both feed one drag record: the
 * finger's id, where it began and where it is now. Step then reads that record once a frame, picks
 * one source of steering in StepInput, and redraws arrows, lever and centre. The centre's events
 * only set flags that the next Step consumes. AwaitControls must finish before OnUpdate calls
 * Step, since the auto-run button and centre button turn up later than the pad.
 */
#include "app/input/virtual_pad_dir8.hpp"

#include "app/input/game_input_manager.hpp"
#include "app/input/touch_input_event_base.hpp"
#include "app/input/touch_receivers.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "engine/host/input.hpp"
#include "engine/ui/ui_camera.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/field_camera_control.hpp"
#include "menu/field/auto_panel_window.hpp"
#include "menu/field/button_utility.hpp"
#include "menu/field/field_controller.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/message/message_window.hpp"
#include "ui/message/message_window_control.hpp"
#include "ui/message/message_window_manager.hpp"

namespace kx {
namespace {

using engine::Search;
using engine::UICamera;
using Hide = FieldGUIManager::HideRequestPatturn;

constexpr Vec2 kStraightAhead{0.0f, 1.0f};
constexpr int kPadShowBit = 1;

// Without a controller the type falls back to Default, so the request helpers below still have an
// answer.
FieldControllerType ControlType() {
    const auto controller = FieldGUIManager::Controller();
    return controller ? controller->Type() : FieldControllerType::Default;
}

Hide PadTouchRequest() {
    switch (ControlType()) {
        case FieldControllerType::Ship: return Hide::PadTouchShip;
        case FieldControllerType::SkyBird: return Hide::PadTouchVezivuz;
        case FieldControllerType::Fennik: return Hide::PadTouchFennik;
        default: return Hide::PadTouch;
    }
}

Hide AutoRunRequest() { return ControlType() == FieldControllerType::Fennik ? Hide::AutoRunFennik : Hide::AutoRun; }

void SetCameraAutoRun(bool on) {
    if (const auto controller = FieldGUIManager::Controller()) controller->CameraControl()->SetAutoRunMode(on);
}

bool CameraIsTurningBack() {
    const auto camera = mloop::GetMainScene().GetActiveCamera();
    return camera && camera->IsRotBackFlag();
}

// Null as soon as one link of the chain is absent, so the caller gets either a usable receiver or
// nothing.
Link<engine::Component> CurrentMessageWindow() {
    const auto manager = MessageWindowManager::Instance();
    return manager && manager->Controller() ? manager->Controller()->WindowControl() : nullptr;
}

// Adding 180 makes the angle start at the left, and 22.5 centres each 45 degree sector on its
// arrow. Up is 90 degrees: 292.5 / 45 = 6.5, so index 6. Left is 180: 382.5 / 45 = 8.5, whose
// whole part 8 wraps to 0 through the remainder. A zero vector has no angle and is answered first.
int DirectionIndex(Vec2 direction) {
    if (direction == Vec2()) return VirtualPadDir8::PAD_DIR_INVALID;
    const float degrees = glm::degrees(std::atan2(direction.y, direction.x));
    return engine::ToInt((degrees + 180.0f + 22.5f) / 45.0f) % VirtualPadDir8::PAD_DIR_NUM;
}

}  // namespace

void VirtualPadDir8::Describe(engine::Class<VirtualPadDir8>& c) {
    c.Field("btnObject", &VirtualPadDir8::btnObject);
    c.Field("centerLever", &VirtualPadDir8::centerLever);
    c.Field("buttonBase", &VirtualPadDir8::buttonBase);
    c.Operation("OnPress", &VirtualPadDir8::OnPress);
    // Drag events go straight to TrackFinger, which OnPress also calls for the first touch.
    c.Operation("OnDrag", &VirtualPadDir8::TrackFinger);
    c.Operation("OnPressTrueCenterButton", &VirtualPadDir8::OnPressTrueCenterButton);
    c.Operation("OnPressFalseCenterButton", &VirtualPadDir8::OnPressFalseCenterButton);
    c.Operation("OnClickCenterButton", &VirtualPadDir8::OnClickCenterButton);
}

void VirtualPadDir8::OnCreate() {
    const Link<PrefabTag> tag = object().Get<PrefabTag>();
    for (const auto& base : tag->otherGameObjectList)
        renderers.push_back(base->GetInTree<engine::UISprite>(Search::InactiveToo));
    for (int i = 0; i < PAD_DIR_NUM; ++i) {
        btnObjectWrapper[i] = MakeRef<ButtonUtility>(*btnObject[i]->child(0));
        // Child part 0 is no arrow, so direction i takes its sprite from part i + 1.
        renderersArrow.push_back(engine::At(engine::At(tag->prefabChildList, i + 1)->spriteList, 0));
    }
    if (const auto box = buttonBase->object().Get<engine::BoxCollider>()) box->set_enabled(false);
    centerButton = object().GetInTree<VirtualPadCenterButton>(Search::InactiveToo);
    // The pad starts hidden; Visible turns these same two lists on later, so both must be filled
    // by now.
    for (const auto* sprites : {&renderers, &renderersArrow}) {
        for (const auto& sprite : *sprites) sprite->set_enabled(false);
    }
}

engine::Routine VirtualPadDir8::AwaitControls() {
    // An auto-run panel that cannot be read was reported: the pad steers without its button.
    const auto unreadable = [this] { return autoRunWindow && autoRunWindow->IsLoadFailed(); };
    // The window and its button are looked up afresh on each pass, as the controller may appear at
    // any frame. The test is repeated before the yield so that no frame is lost once everything is
    // there.
    while ((!autoRunButton && !unreadable()) || !centerButton->IsCreateWindow) {
        const auto controller = FieldGUIManager::Controller();
        autoRunWindow = controller ? controller->AutoPanel() : nullptr;
        autoRunButton = autoRunWindow ? autoRunWindow->windowInstance : nullptr;
        // Home is read here, before AwakeInput, because ResetInput sends the button back to this
        // position.
        if (autoRunButton) autoRunDefaultPos = autoRunButton->localPosition();
        if ((!autoRunButton && !unreadable()) || !centerButton->IsCreateWindow) co_yield engine::nextFrame;
    }
    AwakeInput();
    PlaceLever({});
    // Set last: from here on OnUpdate may call Step, which uses the centre button unchecked.
    m_Start = true;
}

// The finger bookkeeping runs even before the pad is ready to step. Lifted fingers are forgotten
// before CatchHeldFinger, which refuses those still on the list, and both come before Step so that
// it sees this frame's drag.
void VirtualPadDir8::OnUpdate() {
    if (engine::input::TouchCount() == 0) {
        EndDrag();
        fingerForPad = INVALID_FINGER_ID;
    }
    ForgetLiftedFingers();
    CatchHeldFinger();
    const auto hub = FieldGUIManager::Get();
    if (m_Start && hub && hub->IsInitControl()) Step();
}

// The arrows go dark but dir8 keeps its value. OnEnable therefore sets btnUpdateFg, or an
// unchanged direction would not light its arrow again.
void VirtualPadDir8::OnDisable() {
    fingerForPad = INVALID_FINGER_ID;
    LightArrow(PAD_DIR_INVALID);
    btnUpdateFg = false;
}

void VirtualPadDir8::Step() {
    // Once a background press has taken over, nothing below runs and the direction stays as it was
    // set, until ResetInput clears the flag.
    if (isAnywhareInput || !StepInput()) return;
    const int index = DirectionIndex(directionValue);
    // The flag is only ever added to here and stays set until OnDisable. The lever relies on that:
    // its way back to the middle takes more than one call of PlaceLever.
    btnUpdateFg |= std::exchange(dir8, index) != index;
    if (btnUpdateFg) {
        LightArrow(dir8);
        // The direction is normalized first, so the lever goes out the full 45 units however
        // slight the deflection.
        PlaceLever(Vec2(engine::Normalized({directionValue, 0.0f})) * CENTER_MOVE_DIST);
    }
    if (isAutorun && autoRunButton) {
        Vec3 position = autoRunButton->localPosition();
        // Covers a share of the remaining way each frame, so the button slows as it nears: at 60
        // frames a second the share is 8 / 60, about 0.13.
        position.y = engine::Lerp(position.y, autoBtnPositionY, engine::clock::DeltaTime() * autoRunButtonDamping);
        autoRunButton->set_localPosition(position);
    }
    // The knob's held face goes with the finger, in the frame it lifts: a lit centre that waited for the release to
    // reach the pad would show its plain face meanwhile, as if nothing were on offer.
    const bool liftedNow = centerPress && !centerButton->isHeld;
    if (invalidClick || (isCenterPressFalse && !isClick) || liftedNow || enableUpdateBaseCenter) RefreshCenter();
    // These flags last for one step; left set, they would redraw the centre in every later one.
    isClick = invalidClick = isCenterPressFalse = false;
}

// Steering.

void VirtualPadDir8::set_direction(Vec2 direction) {
    directionValue = direction;
    // A latch: returning to zero does not clear it. Only a new press on the centre, or its click,
    // does, which is how a click learns that the pad steered meanwhile.
    anyMove |= direction != Vec2();
}

void VirtualPadDir8::OnPress(bool pressed) {
    touchCount += pressed ? 1 : -1;
    if (pressed) {
        ForgetLetGo(UICamera::currentTouchID);  // it has lifted and come down again
        TrackFinger();
    } else if (UICamera::currentTouchID == baseObjFingerId) {
        // Only the finger that owns the drag ends it; a second finger lifting leaves the steering
        // alone.
        EndDrag();
    }
}

void VirtualPadDir8::TrackFinger() {
    // A finger let go of may still send drag events while it is held, and the next line would
    // start a new drag from them.
    if (IsLetGo(UICamera::currentTouchID)) return;
    // The first finger to get here owns the drag. Others pass through without moving it, as their
    // id differs.
    if (!std::exchange(isBaseObjDragging, true)) {
        baseObjDragBeginPos = UICamera::lastTouchPosition;
        baseObjFingerId = UICamera::currentTouchID;
    }
    if (UICamera::currentTouchID == baseObjFingerId) baseObjDragCurrentPos = UICamera::lastTouchPosition;
}

// A finger that came down on the pad while input was held back (a closing talk holds it for a moment) gets no press,
// though it stays on the pad. Once input is free it steers, as it would have had it come down a moment later. So does
// one that came down where the pad stands while the pad was hidden for a moment with nothing else there (the hero
// walking up to a statue to take hold of her): the player reached for the pad, and holds it. One that came down while
// the pad was hidden, on a screen that has closed since, is left alone when it slides over the pad; so is one that came
// down beside the pad, as a drag that begins outside the pad's area never steers.
void VirtualPadDir8::CatchHeldFinger() {
    const auto touches = engine::input::Touches();
    using enum engine::input::TouchPhase;
    for (const engine::input::Touch& touch : touches) {
        if (touch.phase != Began) continue;
        ForgetLetGo(touch.id);
        if (isShow || !UICamera::Raycast(touch.position)) {
            fingerForPad = touch.id;
            fingerForPadPos = touch.position;
        } else if (touch.id == fingerForPad) {
            // The id has been used again for a touch on something else while the pad is hidden, so
            // the earlier landing point no longer counts.
            fingerForPad = INVALID_FINGER_ID;
        }
    }
    // A caught finger is followed by polling its touch, and its drag ends here when the touch has
    // ended or is gone.
    if (fingerCaughtHeld) {
        const auto held = std::ranges::find_if(touches, [&](const auto& touch) { return touch.id == baseObjFingerId; });
        if (held == touches.end() || held->phase == Ended) return EndDrag();
        baseObjDragCurrentPos = held->position;
        return;
    }
    // Only a lone finger: of several, the others are left to whatever they came down on.
    if (isBaseObjDragging || UICamera::BlockInput() || touches.size() != 1) return;
    const engine::input::Touch& touch = touches.front();
    if (touch.phase == Began || touch.phase == Ended) return;  // a new finger is pressed as any other
    // Tests the place where the finger came down, not where it is now, so sliding onto the pad is
    // not enough.
    if (touch.id != fingerForPad || IsLetGo(touch.id) || !currentValidAreaLB.Contains(fingerForPadPos)) return;
    // The pad itself must be what the finger hits at this moment; anything lying over it keeps the
    // touch.
    const auto hit = UICamera::Raycast(touch.position);
    if (!hit || &hit->object() != &object()) return;
    isBaseObjDragging = fingerCaughtHeld = true;
    baseObjFingerId = touch.id;
    // The drag begins at the present position, which StepInput then checks against the valid area
    // like that of a pressed finger.
    baseObjDragBeginPos = baseObjDragCurrentPos = touch.position;
}

// EndOperation returns early when nothing is operating, so the drag and the direction are cleared
// here as well. The list is rebuilt from the touches of this moment, leaving out those already
// ending.
void VirtualPadDir8::LetGoUntilLifted() {
    EndOperation();
    EndDrag();
    set_direction({});
    fingerForPad = INVALID_FINGER_ID;
    fingersLetGo.clear();
    for (const engine::input::Touch& touch : engine::input::Touches()) {
        if (touch.phase != engine::input::TouchPhase::Ended) fingersLetGo.push_back({touch.id, touch.downAt});
    }
}

bool VirtualPadDir8::IsLetGo(int finger) const {
    return std::ranges::any_of(fingersLetGo, [&](const LetGoFinger& letGo) { return letGo.id == finger; });
}

void VirtualPadDir8::ForgetLetGo(int finger) {
    std::erase_if(fingersLetGo, [&](const LetGoFinger& letGo) { return letGo.id == finger; });
}

// A finger let go of that has lifted may steer once it comes down again: one no longer down, or ended, or down since
// a later moment than it was (lifted and put down while the pad saw nothing, as under the loading screen).
void VirtualPadDir8::ForgetLiftedFingers() {
    if (fingersLetGo.empty()) return;
    const auto touches = engine::input::Touches();
    std::erase_if(fingersLetGo, [&](const LetGoFinger& letGo) {
        const auto down = std::ranges::find_if(touches, [&](const auto& touch) { return touch.id == letGo.id; });
        // The same id can come back as a new touch. If it was let go of with downAt 3.0 and now
        // reports 5.5, it was lifted in between and may steer. With either time unknown, the
        // finger counts as still held.
        return down == touches.end() || down->phase == engine::input::TouchPhase::Ended ||
               (down->downAt && letGo.downAt && *down->downAt != *letGo.downAt);
    });
}

void VirtualPadDir8::EndDrag() {
    isBaseObjDragging = fingerCaughtHeld = false;
    baseObjDragBeginPos = baseObjDragCurrentPos = Vec2();
    baseObjFingerId = INVALID_FINGER_ID;
}

// False when a press on the background has taken over.
bool VirtualPadDir8::StepInput() {
    if (UICamera::IsFadeBlockInput()) {
        EndOperation();
        drawBit.reset();
        RefreshCenter();
        if (centerLever) centerLever->SetNormalSprite();
    } else if (anywhareInputMode && BackEndCollider::Instance() && BackEndCollider::Instance()->IsPress()) {
        set_direction(kStraightAhead);
        // Arming is good for one press. Step returns early from now on, so the direction set here
        // is held.
        anywhareInputMode = false;
        isAnywhareInput = true;
    } else if (isAutorun) {
        // Auto-run stands still while the camera is turning back, then goes straight ahead.
        set_direction(CameraIsTurningBack() ? Vec2() : kStraightAhead);
    } else if (isBaseObjDragging) {
        // A drag that began outside the area never starts an operation, wherever the finger goes
        // afterwards.
        if (!isOperating && currentValidAreaLB.Contains(baseObjDragBeginPos)) BeginOperation();
        if (isOperating && !isTalkCancelBlock) set_direction(AnalogValue(baseObjDragCurrentPos));
    } else {
        EndOperation();
    }
    return !isAnywhareInput;
}

void VirtualPadDir8::BeginOperation() {
    isOperating = true;
    // The middle is taken anew at each start, so the offsets in AnalogValue are measured from
    // where the pad stands now.
    UpdateOrigin();
    if (const auto hub = FieldGUIManager::Get()) hub->HideRequest(isAutorun ? AutoRunRequest() : PadTouchRequest());
}

void VirtualPadDir8::EndOperation() {
    if (!std::exchange(isOperating, false)) return;
    set_direction({});
    EndDrag();
    if (const auto hub = FieldGUIManager::Get()) {
        // Both are restored, since isAutorun may have changed since BeginOperation chose between
        // them.
        hub->RestoreRequest(PadTouchRequest());
        hub->RestoreRequest(AutoRunRequest());
    }
}

// Both sizes are diameters, hence the halves. On the large pad at a ratio of 1, an offset under 20
// gives zero, 50 to the right gives 50 / 101.5, about 0.49, and beyond 101.5 the length is held at
// 1. The value thus starts at about 0.2 when it leaves the dead zone.
Vec2 VirtualPadDir8::AnalogValue(Vec2 touch) const {
    const Vec2 ratio = TouchInputEventBase::ConvertRatio_GUIBaseToRealScreen();
    const Vec2 offset = touch - padOriginLB;
    if (glm::length(offset) < radiusClamp * ratio.x * 0.5f) return {};
    const Vec2 value = offset / (touchAreaSize * 0.5f * ratio);
    return glm::dot(value, value) > 1.0f ? glm::normalize(value) : value;
}

void VirtualPadDir8::UpdateValidArea() {
    using namespace TouchInputEventBase;
    const Link<engine::BoxCollider> box = object().Get<engine::BoxCollider>();
    // The box is placed by its centre, so half its size is taken off to reach the lower corner.
    // The result is in real pixels, like the touch positions tested against it.
    const Vec3 corner = object().position() + box->center - box->size * 0.5f;
    currentValidAreaLB =
        ConvertBaseToRealRect(ConvertAxisGUIToStage(Rect{corner.x, corner.y, box->size.x, box->size.y}));
}

void VirtualPadDir8::UpdateOrigin() {
    using namespace TouchInputEventBase;
    padOriginLB = ConvertBaseToRealPos(ConvertAxisGUIToStage(AdjustPos(object().position(), true)));
}

// The two must change together. Both small values are the large ones times
// VirtualPadWindow::PadSmallRate, so the dead zone stays about 0.197 of full deflection.
void VirtualPadDir8::UpdateThreshold(VirtualPadSize size) {
    touchAreaSize = Vec2(size == VirtualPadSize::Small ? S_TOUCH_AREA_SIZE : TOUCH_AREA_SIZE);
    radiusClamp = size == VirtualPadSize::Small ? S_RADIUS_CLAMP : RADIUS_CLAMP;
}

void VirtualPadDir8::Mirror(bool mirrored) {
    UpdateValidArea();
    UpdateOrigin();
    // Each call with mirrored set flips the sign again, 120 to -120 and back, so it is meant for
    // once per change. The button itself moves at the next SendAutoButtonHome.
    if (mirrored) autoRunDefaultPos.x = -autoRunDefaultPos.x;
}

void VirtualPadDir8::AwakeInput() {
    UpdateValidArea();
    ResetInput();
}

void VirtualPadDir8::ResetInput() {
    isOperating = isTalkCancelBlock = isAnywhareInput = false;
    set_direction({});
    ResetAutoButton();
    ResetSpeedUpButton();
    isClick = invalidClick = isCenterPressFalse = false;
}

void VirtualPadDir8::SetAnywhareInputMode(bool armed) {
    anywhareInputMode = armed;
    // ResetInput ends a background walk in progress but leaves anywhareInputMode alone, so the
    // arming survives it.
    ResetInput();
}

// The look.

void VirtualPadDir8::Show(bool show) {
    isShow = show;
    if (!show) {
        EndOperation();
        ResetAutoButton();
    }
    // Must come last: ResetAutoButton can make the pad visible again on its way out of auto-run.
    Visible(show);
}

// Leaves isShow alone, so auto-run can hide the pad while it still counts as shown.
void VirtualPadDir8::Visible(bool visible) {
    for (const auto* sprites : {&renderers, &renderersArrow}) {
        for (const auto& sprite : *sprites) sprite->set_enabled(visible);
    }
    object().Get<engine::BoxCollider>()->set_enabled(visible);
    centerButton->Visible(visible);
}

// One disabled sprite is enough for false.
bool VirtualPadDir8::IsEnableSetBaseCenter() const {
    const auto enabled = [](const auto& sprite) { return sprite->enabled(); };
    return std::ranges::all_of(renderers, enabled) && std::ranges::all_of(renderersArrow, enabled);
}

void VirtualPadDir8::SetTalkCancelBlock(bool block) {
    isTalkCancelBlock = block;
    for (const auto& sprite : renderers) sprite->set_alpha(block ? 0.5f : 1.0f);
    for (const auto& sprite : renderersArrow) sprite->set_alpha(block ? 0.0f : 0.5f);
    // With its collider off the pad gets no new presses, while the centre button is left as it is.
    object().Get<engine::BoxCollider>()->set_enabled(!block);
}

// PAD_DIR_INVALID matches no arrow, so passing it puts them all out.
void VirtualPadDir8::LightArrow(int index) {
    for (int i = 0; i < PAD_DIR_NUM; ++i) {
        if (const auto& arrow = btnObjectWrapper[i])
            i == index ? arrow->ChangeToSelectedSprite() : arrow->ChangeToDefaultSprite();
    }
}

void VirtualPadDir8::PlaceLever(Vec2 target) {
    constexpr float kSpring = CENTER_MOVE_DIST - CENTER_MOVE_DIST_SUB;
    if (!centerLever || !centerLever->enabled()) return;
    const Vec3 now = centerLever->object().localPosition();
    const float distance = glm::length(Vec2(now));
    // Let go, the lever first springs 40 units inwards: from 45 it lands at 45 * (1 - 40 / 45) =
    // 5. On the next call 5 is within the spring and it goes to the middle.
    if (target == Vec2() && distance > kSpring) target = Vec2(now) * (1.0f - kSpring / distance);
    centerLever->object().set_localPosition({target, now.z});
}

// The centre button.

void VirtualPadDir8::SetActiveBaseCenter(bool on, ActiveBit bit) {
    // Num has no bit of its own and is dropped here. The redraw waits for the next Step, so
    // several changes in a frame cost one.
    if (engine::HasIndex(drawBit, bit)) drawBit[static_cast<int>(bit)] = on;
    enableUpdateBaseCenter = true;
}

void VirtualPadDir8::SetCenterEnableAtTalkCancelBlock(bool sw, bool is_select) {
    if (is_select) SetActiveBaseCenter(sw, ActiveBit::MessageClick);
    centerButton->VisibleAtSelector(sw);
}

void VirtualPadDir8::OnPressTrueCenterButton() {
    centerPress = true;
    drawBitAtPress = drawBit;
    // Movement is counted from this press on; steering before it does not spoil the click.
    anyMove = false;
    SetCenterButtonAnime(AnimeState::Light);
}

void VirtualPadDir8::OnPressFalseCenterButton() {
    centerPress = false;
    isCenterPressFalse = true;
}

void VirtualPadDir8::OnClickCenterButton() {
    isClick = true;
    // The pad steered between press and click, so the tap is taken as part of steering and
    // triggers nothing.
    if (std::exchange(anyMove, false)) {
        invalidClick = true;
    } else {
        PlayCenterAction();
    }
}

void VirtualPadDir8::PlayCenterAction() {
    // By ActiveBit. Looked up each time, because either receiver may be made after the pad.
    const ButtonInvokeInf clickInf[] = {{FieldGUIManager::GUIAnyTouch(), "PlayInvoke", 0.0f},
                                        {CurrentMessageWindow(), "OnSmartClick", 0.0f}};
    const unsigned long drawBitArray = (drawBit & std::exchange(drawBitAtPress, {})).to_ulong();
    // The highest bit picks the receiver: with both offers the bits are 3, the width is 2 and
    // entry 1, the message window, is called. Zero is kept out because it would give index -1.
    if (drawBitArray != 0) UIButtonInvoke::PlayButtonInvokeInf(clickInf[std::bit_width(drawBitArray) - 1]);
    // An offer is used up by the tap, and lights the centre again only after another
    // SetActiveBaseCenter.
    drawBit.reset();
    enableUpdateBaseCenter = true;
}

void VirtualPadDir8::RefreshCenter() {
    SetCenterButtonAnime(drawBit.any() ? AnimeState::Flashing : AnimeState::LightOut);
    enableUpdateBaseCenter = false;
}

// Auto-run and speed-up.

void VirtualPadDir8::PressAutoRun() {
    // Flipped before BeginOperation, which reads it to choose the auto-run request. Turning
    // auto-run off leaves isOperating set; the next Step without a drag ends the operation.
    isAutorun = !isAutorun;
    SetCameraAutoRun(isAutorun);
    Visible(!isAutorun);
    if (!isAutorun) return SendAutoButtonHome();
    BeginOperation();
    set_direction({});
    camctrl::stageControl.rot_back = true;
}

void VirtualPadDir8::ResetAutoButton() {
    if (std::exchange(isAutorun, false)) {
        SetCameraAutoRun(false);
        // Auto-run had hidden the pad. It comes back only if the hub still wants it shown.
        if (const auto hub = FieldGUIManager::Get(); hub && hub->IsShowEnabled(kPadShowBit)) Visible(true);
        if (autoRunWindow) autoRunWindow->SetPressed(false);
    }
    SendAutoButtonHome();
}

void VirtualPadDir8::ResetSpeedUpButton() {
    // The exchange stands first so that the switch is cleared even when there is no window to
    // update.
    if (std::exchange(isSpeedUp, false) && autoRunWindow) autoRunWindow->SetPressed(false);
}

void VirtualPadDir8::SendAutoButtonHome() {
    if (autoRunButton) autoRunButton->set_localPosition(autoRunDefaultPos);
}

}  // namespace kx
