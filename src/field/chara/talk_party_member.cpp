/*
 * Runs the screen on which the player touches a party member to make him talk. UpdateStatus drives
 * it as a state machine: it loads the touch window, measures where the members stand, waits for a
 * touch, sends the talk command and returns to waiting, until BackButton leads through End and
 * Finish to Exit. The bounds functions turn a member's place in the world into a touch area and a
 * balloon position. Touches and finished tweens come back as method names, so those strings must
 * match the registered operations. What Begin and Begin2Proc change in the balloon and the close
 * button is put back on the way out.
 */
#include "field/chara/talk_party_member.hpp"

#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/main_draw_info.hpp"
#include "app/input/touch_game_utility.hpp"
#include "app/input/touch_input_event_base.hpp"
#include "app/input/touch_receivers.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "effect/image_effect_cameras.hpp"
#include "engine/core/trace.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/class.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "field/chara/navi_win.hpp"
#include "field/chara/ship_ctrl2.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "menu/field/field_character_tab.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/field/field_gui_menu.hpp"
#include "menu/field/field_menu_command.hpp"
#include "menu/field/field_ux.hpp"
#include "menu/field/strategy/menu_parts.hpp"
#include "port/c_runtime.hpp"
#include "port/const_def.hpp"
#include "port/conversion.hpp"
#include "port/frame/mg_frame.hpp"
#include "script/script_func.hpp"
#include "text/talk/party_talk_mes_manager.hpp"
#include "ui/framework/state_menu.hpp"

namespace kx {
namespace {

// The depth at which the party camera's picture is drawn: a camera that goes through the image effects reaches the
// screen only when the main draw camera puts their target there.
float PartyPictureDepth() {
    const AppCameraManager* cameras = App::cameraManager.get();
    const Link<engine::Camera> party = cameras ? cameras->GetStageCamera(CameraID::PARTY) : nullptr;
    if (!party) return 0.0f;
    const Link<engine::Camera> shown = cameras->mainDrawCamera;
    // With image effects and a shown camera the larger depth counts: a party camera at 3 and a
    // main one at 10 give 10, while without the effects it stays 3.
    return party->object().Get<ImageEffectComponent>() && shown ? std::max(party->depth, shown->depth) : party->depth;
}

using Status = TalkPartyMemberStatus;

// Used as character ids in the scene; kBarrow is also the last unit with a fixed touch width.
constexpr int kBarrow = 4, kHorse = 5, kWagon = 6;
/// The field loop ends party talk on this logical pad key.
constexpr int kCancelKey = FieldMenuCommand::BTN_PTALK_CANCEL;
/// The code with which the screen leaves the field menu's back stack.
constexpr int kBackCode = 6;

// The check in Init complains at this count or below, so six objects are expected, one for each of
// PlayTouch0 to PlayTouch5.
constexpr int kFewestTouches = 5;
/// On the virtual screen.
constexpr float kScreenWidth = 640.0f, kScreenHeight = 960.0f;
/// The touch areas of members 1 to 4 have fixed widths.
constexpr std::array<float, 4> kMemberWidths = {246.2835f, 233.6474f, 230.0618f, 162.8135f};
// kTouchDepthShare scales the depth of a member's feet down to the depth of his touch area, which
// keeps the order of members in front of each other.
constexpr float kBoundsDepth = 0.1f, kTouchDepthShare = 0.25f;
/// How far below the top of a member the balloon goes; less for Barrow on the wagon's seat.
constexpr float kBalloonDrop = 30.0f, kRidingBalloonDrop = 11.0f;
/// Barrow on the wagon is touched anywhere round the wagon.
constexpr Rect kRidingRect{-230.0f, -100.0f, 500.0f, 400.0f};
constexpr std::string_view kSeatFrame = "isu";
constexpr Vec3 kOkBoxCenter{0.0f, 16.0f, 0.0f}, kOkBoxSize{250.0f, 70.0f, 1.0f};

FieldCharacterTab* CharacterTab() { return FieldCharacterTab::Get().get(); }

/// The close button slides in and the back-close button out.
void CloseInBackCloseOut() {
    if (FieldCharacterTab* tab = CharacterTab()) tab->SetInCloseOutBackClose();
}

// Null when the window, its prefab tag or the list is missing; the list is tested because front()
// on an empty one is undefined.
UIButtonInvoke* FirstInvoke(const GUIWindow* window) {
    if (!window || !window->windowPrefabTag || window->windowPrefabTag->setInvokeList.empty()) return nullptr;
    return window->windowPrefabTag->setInvokeList.front().get();
}

// Takes the finish callback off the close button's tween, so that a later slide doesn't call
// UIMoveFinished for a screen that has gone.
void ClearCloseTween(GUIWindow& window) {
    if (window.windowPrefabTag && !window.windowPrefabTag->tweenList.empty()) {
        window.SetPrefabTagTweenWhinished(FieldCloseButtonWindow::MoveTween, nullptr, "");
    }
}

}  // namespace

// The touch areas

void TalkPartyMemberCollider::Describe(engine::Class<TalkPartyMemberCollider>& c) { c.Base<GUIDelayWindow>(); }

void TalkPartyMemberCollider::Init() {
    // The window may be initialised again for another visit, and without clearing, the old entries
    // would stay in front and shift the indices.
    memberTouchInput.clear();
    if (!windowPrefabTag) return;
    const auto& objects = windowPrefabTag->otherGameObjectList;
    if (engine::Count(objects) <= kFewestTouches) Debug::Assert(false, "too few touch objects:", objects.size());
    for (const Link<engine::Object>& object : objects) {
        // An object that is missing still gets a null entry, so the position in the list stays
        // equal to the member's index.
        memberTouchInput.push_back(object ? object->Get<PartyMemberTouchInput>() : nullptr);
    }
}

// Null for an index out of range or an empty entry; the setters below then do nothing, and callers
// needn't check.
Link<PartyMemberTouchInput> TalkPartyMemberCollider::Touch(int index) const {
    return engine::HasIndex(memberTouchInput, index) ? memberTouchInput[index] : nullptr;
}

// Switches the whole touch object, whereas EnableCollider leaves the object on and switches only
// its touch area.
void TalkPartyMemberCollider::Enable(int index, bool on) {
    if (const Link<PartyMemberTouchInput> touch = Touch(index)) touch->object().set_active(on);
}

void TalkPartyMemberCollider::EnableCollider(int index, bool on) {
    if (const Link<PartyMemberTouchInput> touch = Touch(index)) touch->EnableCollider(on);
}

void TalkPartyMemberCollider::SetCollider(int index, Rect rect, float z) {
    if (const Link<PartyMemberTouchInput> touch = Touch(index)) touch->SetCollider(rect, z);
}

void TalkPartyMemberCollider::SetCollider(int index, Vec3 position, Vec3 size) {
    if (const Link<PartyMemberTouchInput> touch = Touch(index)) touch->SetCollider(position, size);
}

// The method is called by name on the target, so it has to be one of the operations that the
// target registers.
void TalkPartyMemberCollider::SetInvokeParameter(int index, Link<engine::Component> target, std::string method,
                                                 float delay) {
    if (const Link<PartyMemberTouchInput> touch = Touch(index)) {
        touch->SetInvokeParameter(std::move(target), std::move(method), delay);
    }
}

// The small window

void TalkPartyMemberUI::Describe(engine::Class<TalkPartyMemberUI>& c) { c.Base<GUIDelayWindow>(); }

Link<engine::Object> TalkPartyMemberUI::Object(int index) const {
    if (!windowPrefabTag || !engine::HasIndex(windowPrefabTag->otherGameObjectList, index)) return nullptr;
    return windowPrefabTag->otherGameObjectList[index];
}

void TalkPartyMemberUI::Init() {
    const Link<engine::Object> ok = GetButtonButtonOK();
    if (const auto box = ok ? ok->Get<engine::BoxCollider>() : nullptr) {
        box->center = kOkBoxCenter;
        box->size = kOkBoxSize;
    }
}

void TalkPartyMemberUI::MoveWindow(bool on) { MoveWindowAndFinished(on, nullptr, ""); }

// The old finish callback is removed before the tween plays, so only this call's method can
// follow. If the window has no such tween, nothing plays and the method isn't called either.
void TalkPartyMemberUI::MoveWindowAndFinished(bool on, engine::Object* target, std::string_view method) {
    if (!windowPrefabTag || !engine::HasIndex(windowPrefabTag->tweenList, MoveTween2)) return;
    SetPrefabTagTweenWhinished(MoveTween2, nullptr, "");
    PlayTagTween(MoveTween2, on, target, method);
}

Link<engine::UILabel> TalkPartyMemberUI::GetTextField() const {
    if (!windowPrefabTag || !engine::HasIndex(windowPrefabTag->textList, TextField)) return nullptr;
    return windowPrefabTag->textList[TextField];
}

Link<UIButtonInvoke> TalkPartyMemberUI::GetButtonButtonOKInvoke() const {
    if (!windowPrefabTag || !engine::HasIndex(windowPrefabTag->setInvokeList, OKInvoke)) return nullptr;
    return windowPrefabTag->setInvokeList[OKInvoke];
}

// Where the members stand on the screen

namespace TalkPartyMemberBounds {

Vec3 WorldPosToScreenPos(const engine::Camera& camera, Vec3 position) {
    const Vec3 screen = camera.WorldToScreenPoint(Conversion::KX3ToStagePos(position));
    // Scales from real pixels to the 640 by 960 virtual screen: on a screen 1280 wide, x 640
    // becomes 320. The depth is passed on unscaled.
    return {screen.x * kScreenWidth / ConstDef::GetScreenWidth(),
            screen.y * kScreenHeight / ConstDef::GetScreenHeight(), screen.z};
}

Vec3 WorldPosToCameraPos(const engine::Camera& camera, Vec3 position) {
    return engine::TransformPoint(camera.worldToCameraMatrix(), Conversion::KX3ToStagePos(position));
}

// The outputs can be set even when the result is empty: without a party camera, balloon and riding
// are already filled in, and without the character, riding is false and balloon is left as it was.
engine::Bounds GetCharacterBounds(kxCScene& scene, int unitId, Vec3& balloon, bool& riding) {
    riding = false;
    const Ref<CCharacter2> chara = scene.GetCharacter(unitId);
    if (!chara) return {};
    // A character's body size is stored in game units, the member's own width and height, so it is taken as it
    // stands: doubled, or Barrow's doubled twice, it put the balloons a whole member's height over the heads and off
    // the top of the screen.
    const float w = chara->GetWidth(), h = chara->GetHeight();
    Vec3 at = chara->GetPosition();
    // Barrow counts as riding only on a map that takes the horse or at sea, when there is a horse,
    // he isn't the only one, and both horse and wagon are in the scene.
    if (IsBarrowUnitID(unitId) && (kx_mapinfo::IsHorseLoad(kx_mapjump::GetNowMapNo()) || ship_ctrl2::IsShipCtrl_2()) &&
        partytalk::IsHorseExist() && !partytalk::IsBarrowOnly()) {
        const Ref<CCharacter2> wagon = scene.GetCharacter(kWagon);
        if (scene.GetCharacter(kHorse) && wagon) {
            // If the wagon has no seat frame, his own position is kept, but he still counts as
            // riding.
            if (const Ref<mgCFrame> seat = wagon->GetFrame(kSeatFrame)) at = seat->GetWorldPosition0();
            riding = true;
        }
    }
    // For a height of 170 the balloon goes to 140 above the feet, or to 159 on the seat.
    balloon = at + Vec3(0.0f, h - (riding ? kRidingBalloonDrop : kBalloonDrop), 0.0f);

    const Link<engine::Camera> camera =
        App::cameraManager ? App::cameraManager->GetStageCamera(CameraID::PARTY) : nullptr;
    if (!camera) return {};
    // Half the width is laid to both sides along the world's x axis, and the distance is measured
    // after the projection.
    const Vec3 left = WorldPosToScreenPos(*camera, at - Vec3(w * 0.5f, 0.0f, 0.0f));
    const Vec3 right = WorldPosToScreenPos(*camera, at + Vec3(w * 0.5f, 0.0f, 0.0f));
    const Vec3 top = WorldPosToScreenPos(*camera, at + Vec3(0.0f, h, 0.0f));
    const Vec3 bottom = WorldPosToScreenPos(*camera, at);
    const Vec3 center{(left.x + right.x) * 0.5f, (top.y + bottom.y) * 0.5f, bottom.z * kTouchDepthShare};
    const bool fixed = unitId >= 1 && unitId <= kBarrow;
    // Units 1 to 4 take their width from the table at unitId - 1, so unit 1 gets 246.2835; the
    // others use the projected width. The height is projected for all of them.
    const float width = fixed ? kMemberWidths[unitId - 1] : std::abs(right.x - left.x);
    return {center, {width, std::abs(bottom.y - top.y), kBoundsDepth}};
}

Rect GetPartyMemberScreenRectForGUI(kxCScene& scene, int unitId, float& z, Vec3& balloon, bool& riding) {
    const engine::Bounds bounds = GetCharacterBounds(scene, unitId, balloon, riding);
    // Taken before the riding case returns, so the wagon's fixed area also gets a depth from the
    // seat.
    z = bounds.center.z;
    // This rectangle skips the axis conversion below, so its numbers must already be in interface
    // coordinates.
    if (riding) return kRidingRect;
    const Rect screen{bounds.center.x - bounds.size.x * 0.5f, bounds.center.y - bounds.size.y * 0.5f, bounds.size.x,
                      bounds.size.y};
    return TouchInputEventBase::ConvertAxisStageToGUI(screen);
}

}  // namespace TalkPartyMemberBounds

// The flow

void TalkPartyMember::Describe(engine::Class<TalkPartyMember>& c) {
    c.Base<StateFieldFlowBase>();
    c.Field("partyMemberCollider", &TalkPartyMember::partyMemberCollider);
    // Begin2Proc builds these names from "PlayTouch" and the member's index, so renaming one or
    // dropping it here breaks that member's touch.
    c.Operation("PlayTouch0", &TalkPartyMember::PlayTouch0);
    c.Operation("PlayTouch1", &TalkPartyMember::PlayTouch1);
    c.Operation("PlayTouch2", &TalkPartyMember::PlayTouch2);
    c.Operation("PlayTouch3", &TalkPartyMember::PlayTouch3);
    c.Operation("PlayTouch4", &TalkPartyMember::PlayTouch4);
    c.Operation("PlayTouch5", &TalkPartyMember::PlayTouch5);
    c.Operation("PlayTouchRandom", &TalkPartyMember::PlayTouchRandom);
    // BackButton hands this name to the close button's slide, and the End state waits for the
    // call.
    c.Operation("UIMoveFinished", &TalkPartyMember::UIMoveFinished);
}

void TalkPartyMember::OnCreate() {
    InitInstance(this);
    edataPT = {};
    flowObject = nullptr;
    currentStatus = Status::None;
}

// flowObject is set only from Begin2Proc to FinishProc; a press outside that span is ignored.
void TalkPartyMember::PressTalkButton(std::string_view methodName) {
    if (flowObject) flowObject->Send(methodName, 0);
}

bool TalkPartyMember::IsRunningTalkControl() { return cNaviWin::navi_action == 1; }
bool TalkPartyMember::IsReadyConsoleFlow() { return partytalk::ReadyPartyTalk() != 0; }

void TalkPartyMember::StartMenu() {
    menu_parts::RegisterFlow(*this, object().name);
    Begin();
}

void TalkPartyMember::Begin() {
    StateFieldFlowBase::Begin();
    // Input stays locked until SyncWaitCommand, unless the outline flag releases it right away.
    LockInputFieldFlow();
    if (ScriptFunc::GetPartyTalkMesMan().GetOutlineFlag()) UnlockInputFieldFlow();
    pBalloon = FieldGUIManager::GUIBalloon();
    if (pBalloon) {
        saveParamBuf.emplace();
        // Has to be saved before the reset below; FinishProc restores the balloon from this copy.
        pBalloon->SaveSaveParam(*saveParamBuf);
        pBalloon->ResetForPartyTalk();
    }
    cNaviWin::CloseNaviWindow(true);
    fieldUx = dynamic_cast<FieldUx*>(App::GUIRoot.get());
    if (fieldUx) fieldUx->SetBalloonCameraEnabled(true);
    kx_main::GetMainDrawInfo().SetBit(MAIN_DRAW_INFO::MAIN_MAPDRAWOFF, true);
    if (FieldCharacterTab* tab = CharacterTab(); tab && tab->characterTab) tab->characterTab->ShowChar(false);
    talkablePartyMemberNum = -1;
    // No member has this index, so the first touch can't be taken for a tap that reads on past a
    // talk.
    talkedIndex = -1;
    // The load goes on in the background; the Init state asks in later updates whether it is done.
    if (partyMemberCollider) partyMemberCollider->Load();
    StartStatusFromInit();
    EnableUIPanel(true);
}

// The lock holds until RunTalkPartyMemberCmd has sent the command, so a second touch can't change
// targetIndex in between.
void TalkPartyMember::Talk(int index) {
    targetIndex = talkedIndex = index;
    LockInputFieldFlow();
    SetNextStatus(Status::TalkingPartyMember);
}

void TalkPartyMember::PlayTouch(int index) {
    Debug::Log("PlayTouch", index);
    // The taps that read a member's talk on may go on a moment past its close, where he stands under them: they do not
    // start his talk again. Another member's touch is for that member.
    if (index == talkedIndex && pBalloon && pBalloon->ReadsOnPastClose()) {
        engine::trace::Line(engine::trace::Channel::Balloon,
                            "party member {} takes no tap that reads his talk on past its close", index);
        return;
    }
    Talk(index);
}

void TalkPartyMember::PlayTouchRandom() {
    // With nobody able to talk, the clamp below would have an upper bound of -1.
    if (validMemberCount < 1) return;
    const int pick = Utility::GetRandom(0, validMemberCount);
    // Draws from the packed list, so members who can't talk are never picked: with valid indices
    // 0, 2 and 3, a pick of 1 gives member 2. The clamp keeps the pick inside the filled part
    // whatever GetRandom returns.
    const int index = validMemberIndex[std::clamp(pick, 0, validMemberCount - 1)];
    Debug::Log("PlayTouchRandom:", index);
    Talk(index);
}

// Unlike PlayTouch, this starts the talk even if the member's balloon is still taking taps.
void TalkPartyMember::InvokeTalkPartyMemberCommand(int index) { Talk(index); }

void TalkPartyMember::BackButton() {
    Debug::Log("PressBack:", static_cast<int>(currentStatus));
    // Back counts only while the screen waits for a choice, so it can't cut into a talk or be
    // taken twice once the state has moved on.
    if (currentStatus != Status::WaitCommand) return;
    LockInputFieldFlow();
    // Reset before the slide starts, because the End state goes on as soon as the count is above
    // zero.
    UIMoveEndCount = 0;
    FieldCharacterTab* tab = CharacterTab();
    if (tab && tab->closeBtn) {
        tab->closeBtn->MoveWindowAndFinished(false, &object(), "UIMoveFinished");
    } else {
        // Nothing to slide out: the screen need not wait for it.
        UIMoveFinished();
    }
    UnsetTalkPartyMemberEnviroment();
    SetNextStatus(Status::End);
}

void TalkPartyMember::UIMoveFinished() {
    Debug::Log("Call UIMoveFinished.");
    ++UIMoveEndCount;
}

void TalkPartyMember::UnsetTalkPartyMemberEnviroment() {
    cNaviWin::CloseNaviWindow(true);
    if (fieldUx) {
        // Gives back the depth that Begin2Proc got when it raised the balloon camera. BackButton
        // needs WaitCommand, which lies after Begin2Proc, so the value has been set by then.
        fieldUx->SetBalloonCameraDepth(depth);
        fieldUx->SetBalloonTapsFirst(false);
        fieldUx->SetBalloonCameraEnabled(false);
    }
    // With the pointer cleared, a second call only closes the navi window.
    fieldUx = nullptr;
}

void TalkPartyMember::SetTalkPartyMemberCloseButton() {
    FieldCharacterTab* tab = CharacterTab();
    if (!tab || !tab->closeBtn) return;
    const GUIWindow* backClose = tab->backCloseBtn.get();
    if (backClose && !backClose->invokeInf.empty()) {
        // The close button takes over the first action of the back-close button, so pressing it
        // does the same. Without such an action it keeps its own; the tween is cleared in both
        // cases.
        UIButtonInvoke::SetInvokeParameter(FirstInvoke(tab->closeBtn.get()), backClose->invokeInf.front());
    }
    ClearCloseTween(*tab->closeBtn);
}

void TalkPartyMember::ResetTalkPartyMemberCloseButton() {
    FieldCharacterTab* tab = CharacterTab();
    if (!tab || !tab->closeBtn) return;
    if (!tab->closeBtn->invokeInf.empty()) {
        // Puts the button's own first action back, undoing what SetTalkPartyMemberCloseButton did.
        UIButtonInvoke::SetInvokeParameter(FirstInvoke(tab->closeBtn.get()), tab->closeBtn->invokeInf.front());
    }
    ClearCloseTween(*tab->closeBtn);
}

void TalkPartyMember::Begin2Proc() {
    // Called on each update in the Begin2 state and simply tried again until both conditions hold.
    if (!IsReadyConsoleFlow() || !IsRunningTalkControl()) return;
    kxCScene& scene = mloop::GetMainScene();
    partyTalkList = {};
    talkablePartyMemberNum = partytalk::GetTalkablePartyCharacter(partyTalkList, scene);
    validMemberIndex = {};
    isRidingHorse = false;
    validMemberCount = 0;
    ridingHorseIndex = -1;
    TalkPartyMemberCollider* collider = partyMemberCollider.get();
    for (int index = 0; index < partytalk::PARTY_TALK_PARTY_NUM; ++index) {
        PARTY_TALK_LIST& entry = partyTalkList[index];
        if (collider) collider->Enable(index, true);
        // The touch object stays on but its area goes off, and the member is left out of the valid
        // list.
        if (entry.talk_flag != 1) {
            if (collider) collider->EnableCollider(index, false);
            continue;
        }
        float z = 0.0f;
        // Also writes the balloon position into unit_pos, which the second loop copies to edataPT.
        const Rect rect = TalkPartyMemberBounds::GetPartyMemberScreenRectForGUI(scene, entry.unit_id, z, entry.unit_pos,
                                                                                isRidingHorse);
        // Holds the first member found riding; -1 means none.
        if (isRidingHorse && ridingHorseIndex < 0) ridingHorseIndex = index;
        if (collider) {
            collider->EnableCollider(index, true);
            collider->SetCollider(index, rect, z);
            collider->SetInvokeParameter(index, this, "PlayTouch" + std::to_string(index), 0.0f);
        }
        // Fills the list without gaps, which PlayTouchRandom relies on.
        validMemberIndex[validMemberCount++] = index;
    }
    for (int index = 0; index < partytalk::PARTY_TALK_PARTY_NUM; ++index) {
        const PARTY_TALK_LIST& entry = partyTalkList[index];
        edataPT[index] = entry.talk_flag == 1 ? EData{index, entry.unit_id, entry.unit_pos} : EData{};
    }
    flowObject = &object();
    // The balloons are drawn under the interface, just over the party's picture. Their taps are still asked for first:
    // the interface's touch areas over the members are invisible, and one of a member in front would otherwise take
    // the tap on the balloon of the member behind him.
    if (fieldUx) {
        // The balloon camera goes one step above the party picture, and the old depth is kept for
        // the way out.
        depth = fieldUx->SetBalloonCameraDepth(PartyPictureDepth() + 1.0f);
        fieldUx->SetBalloonTapsFirst(true);
    }
    CloseInBackCloseOut();
    SetNextStatus(Status::SyncWaitCommand);
}

void TalkPartyMember::RunTalkPartyMemberCmd() {
    if (FieldCharacterTab* tab = CharacterTab()) tab->SetOutCloseOutBackClose();
    if (FieldMenuCommand* stream = FieldMenuCommand::Get()) {
        MCParam param{};
        param.type = MCParam::MCType::TalkAction;
        param.mainCmd = FieldMenuCommand::Main::TalkParty;
        param.set_toTalkOrderIndex(targetIndex);
        stream->SendBtnCmdPTALKDECIDE(param);
        cNaviWin::navi_talk = cNaviWin::Talk::PartyMember;
    }
    // The touch areas go off for the length of the talk; TalkingPartyMemberEnd switches them on
    // again.
    if (partyMemberCollider) {
        for (int index = 0; index < partytalk::PARTY_TALK_PARTY_NUM; ++index) partyMemberCollider->Enable(index, false);
    }
    UnlockInputFieldFlow();
    SetNextStatus(Status::TalkingPartyMemberEnd);
}

void TalkPartyMember::FinishProc() {
    // Only a window that was really created is told that its tween is over; after a failed load
    // there is none.
    if (partyMemberCollider && partyMemberCollider->IsCreateWindow) partyMemberCollider->TweenFinished();
    if (FieldMenuCommand* stream = FieldMenuCommand::Get()) stream->SetBtnCmd(kCancelKey);
    kx_main::GetMainDrawInfo().SetBit(MAIN_DRAW_INFO::MAIN_CHARASTEPOFF, true);
    cNaviWin::navi_talk = cNaviWin::Talk::None;
    if (const Link<FieldGUIMenu> menu = FieldGUIManager::GUIMenu()) menu->BackStateFlow(kBackCode, false);
    if (FieldCharacterTab* tab = CharacterTab(); tab && tab->characterTab) tab->characterTab->ShowChar(true);
    ResetTalkPartyMemberCloseButton();
    edataPT = {};
    flowObject = nullptr;
    // The copy goes back while pBalloon is still set; both are dropped right after, so the order
    // matters.
    if (pBalloon && saveParamBuf) pBalloon->RestoreSaveParam(*saveParamBuf);
    pBalloon = nullptr;
    saveParamBuf.reset();
    UnlockInputFieldFlow();
    SetNextStatus(Status::Exit);
}

void TalkPartyMember::UpdateStatus() {
    switch (currentStatus) {
        case Status::Init:
            // A collider that is missing or failed to load doesn't stop the screen; it goes on
            // without touch areas.
            if (!partyMemberCollider || partyMemberCollider->IsLoadFailed()) {
                SetNextStatus(Status::Begin);
            } else if (partyMemberCollider->IsLoaded()) {
                if (!partyMemberCollider->IsCreateWindow) partyMemberCollider->CreateStart();
                SetNextStatus(Status::Begin);
            }
            break;
        case Status::Begin: {
            const bool waiting =
                partyMemberCollider && !partyMemberCollider->IsLoadFailed() && !partyMemberCollider->IsCreateWindow;
            // Waits for the created window because Init below reads its objects, but a failed load
            // isn't waited for.
            if (waiting || !IsReadyConsoleFlow()) break;
            if (partyMemberCollider) partyMemberCollider->Init();
            SetTalkPartyMemberCloseButton();
            SetNextStatus(Status::Begin2);
            break;
        }
        case Status::Begin2: Begin2Proc(); break;
        case Status::SyncWaitCommand:
            // Input opens only once the talk control runs, so no touch arrives before the field
            // can answer it.
            if (!IsRunningTalkControl()) break;
            UnlockInputFieldFlow();
            SetNextStatus(Status::WaitCommand);
            break;
        case Status::TalkingPartyMember: SetNextStatus(Status::WaitSyncFlow); break;
        case Status::WaitSyncFlow:
            // The branch runs only after the flow has caught up with the active key; until then
            // this state repeats.
            if (WaitFlowSync(GetTargetActiveKey())) BranchFlow();
            break;
        case Status::TalkingPartyMemberEnd:
            // Both must be over, the command's own flow and the message window, before the members
            // can be touched again.
            if (!IsRunningTalkControl() || TouchGameUtility::messageWindowOpened) break;
            CloseInBackCloseOut();
            ScriptFunc::SetNowPartyTalkID(-1);
            if (partyMemberCollider) {
                for (int index = 0; index < partytalk::PARTY_TALK_PARTY_NUM; ++index) {
                    // Turns on the objects of all the members; the areas that Begin2Proc switched
                    // off one by one are not touched here.
                    partyMemberCollider->Enable(index, true);
                }
            }
            SetNextStatus(Status::WaitCommand);
            break;
        case Status::End:
            // Waits for the close button to have slid out, or for the direct call that BackButton
            // makes when there is no button.
            if (UIMoveEndCount > 0) SetNextStatus(Status::Finish);
            break;
        case Status::Finish: FinishProc(); break;
        case Status::Exit:
            // Exit may be updated more than once, and the test keeps the delegate from running
            // again after it has run.
            if (!isRunFinishDelegate) RunFinishDelegate();
            break;
        default: break;
    }
    // Runs after the switch, so a state requested in a case is first handled in the next update,
    // and one update handles one state.
    ChangeNextStatus();
}

}  // namespace kx
