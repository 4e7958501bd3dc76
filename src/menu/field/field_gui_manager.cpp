/*
 * Brings the field's display up step by step, wires the panel's buttons to their actions, and
 * switches the display with the control type. InitControl is polled until the parts have loaded
 * and the buttons are wired; StartControl then shows and unlocks the display, and EndControl
 * reverses that. Button presses mostly just set flags or triggers, such as TryOpenMenu, which
 * other code takes up later. Hide requests gather during the frame and are flushed in
 * OnLateUpdate. The static accessors go through the one live instance, so they give null while
 * there is none.
 */
#include "menu/field/field_gui_manager.hpp"

#include "app/field/kx_main.hpp"
#include "app/input/flick_tab.hpp"
#include "app/input/touch_game_utility.hpp"
#include "app/input/touch_receivers.hpp"
#include "app/input/virtual_pad_window.hpp"
#include "app/mloop.hpp"
#include "app/resource_unloader.hpp"
#include "app/scene/kx_scene.hpp"
#include "app/stage_main.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_camera.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/fennik_ctrl.hpp"
#include "field/chara/field_camera_control.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/navi_win.hpp"
#include "field/chara/ride_obj.hpp"
#include "field/chara/ship_ctrl2.hpp"
#include "field/chara/villager/accompanied_npc.hpp"
#include "field/chara/villager/npcload.hpp"
#include "mapscreen/gui_map.hpp"
#include "menu/field/button_panel_window.hpp"
#include "menu/field/field_gui_menu.hpp"
#include "menu/field/shortcut_recall.hpp"
#include "menu/field/sub_menu_prefabs.hpp"
#include "port/debug.hpp"
#include "port/utility.hpp"
#include "sound/se/snd_mngr.hpp"
#include "title/tutorial_quill.hpp"
#include "ui/framework/common_windows.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/radio_button_group.hpp"
#include "ui/message/balloon/field_gui_small_message.hpp"
#include "ui/message/balloon/talk_balloon_control.hpp"
#include "ui/message/entry/i_select3over_ui.hpp"
#include "ui/message/message_window_manager.hpp"
#include "ui/message/money_message_control.hpp"

namespace kx {
namespace {

using engine::UICamera;
using Req = FieldGUIManager::HideRequestPatturn;
using Type = FieldControllerType;

// The field's own scene: the display's panels are set up only over it.
constexpr std::string_view kFieldSceneName = "KXMain";
// The ride creature's call, effect 0 of its bank.
constexpr std::string_view kRideCallBank = "SP_259";

constexpr std::string_view kLockRecall = "SCRecall";
constexpr std::string_view kLockDrovak = "SCDrovak";
constexpr std::string_view kLockVezivuz = "SCVezivuz";

// Gives null both without a controller and without a panel, so callers need a single test.
Link<ButtonPanelWindow> PanelOf(const Link<FieldController>& controller) {
    return controller ? controller->ButtonPanel() : nullptr;
}

}  // namespace

// The strings are the names by which the scene's data finds these links and operations, so
// renaming a member must leave its string as it is.
void FieldGUIManager::Describe(engine::Class<FieldGUIManager>& c) {
    c.Field("_joyWindow", &FieldGUIManager::_joyWindow);
    c.Field("_guiMenu", &FieldGUIManager::_guiMenu);
    c.Field("_guiBalloon", &FieldGUIManager::_guiBalloon);
    c.Field("_guiSmallMsg", &FieldGUIManager::_guiSmallMsg);
    c.Field("_controller", &FieldGUIManager::_controller);
    c.Field("_backButton", &FieldGUIManager::_backButton);
    c.Field("_anyTouchInput", &FieldGUIManager::_anyTouchInput);
    c.Field("_joy", &FieldGUIManager::_joy);
    c.Operation("OnClickPhysicalBackButton", &FieldGUIManager::OnClickPhysicalBackButton);
    c.Operation("SendFlickTabMove", &FieldGUIManager::SendFlickTabMove);
    c.Operation("WhenBackButtonClick_OnFirstPersonView", &FieldGUIManager::WhenBackButtonClick_OnFirstPersonView);
}

// The constructor and destructor stand in this file because FlickTab is only forward-declared in
// the header, and the unique_ptr needs the complete type to delete it.
FieldGUIManager::FieldGUIManager() {
    using Pos = ButtonPos;
    // The rows follow the order of ButtonArrangement. The flag is true where the commands change
    // sides on the way in from the row before: row 1 keeps them right (false), row 2 moves them
    // left (true), row 3 keeps them left (false), and row 0, reached from row 3, moves them right
    // again (true).
    arrangeTBL = {{
        {Pos::Left, Pos::Right, true},
        {Pos::Center, Pos::Right, false},
        {Pos::Right, Pos::Left, true},
        {Pos::Center, Pos::Left, false},
    }};
}

FieldGUIManager::~FieldGUIManager() = default;

// The accessors.

Link<FieldGUIManager> FieldGUIManager::Get() { return _instance; }
Link<VirtualPadDir8> FieldGUIManager::GUIPad() { return _instance ? _instance->_joy : nullptr; }
void FieldGUIManager::set_GUIPad(Link<VirtualPadDir8> pad) {
    if (_instance) _instance->_joy = std::move(pad);
}
Link<VirtualPadWindow> FieldGUIManager::GUIVPad() { return _instance ? _instance->_joyWindow : nullptr; }
Link<FieldGUIMenu> FieldGUIManager::GUIMenu() { return _instance ? _instance->_guiMenu : nullptr; }
Link<MessageWindowControl> FieldGUIManager::GUIMsgWin() {
    const auto manager = MessageWindowManager::Instance();
    return manager ? manager->Controller() : nullptr;
}
Link<TalkBalloonControl> FieldGUIManager::GUIBalloon() { return _instance ? _instance->_guiBalloon : nullptr; }
void FieldGUIManager::set_GUIBalloon(Link<TalkBalloonControl> balloon) {
    if (_instance) _instance->_guiBalloon = std::move(balloon);
}
Link<FieldGUISmallMessage> FieldGUIManager::GUISmallMsg() { return _instance ? _instance->_guiSmallMsg : nullptr; }
Link<FieldController> FieldGUIManager::Controller() { return _instance ? _instance->_controller : nullptr; }
Link<BackButtonWindow> FieldGUIManager::BackButton() { return _instance ? _instance->_backButton : nullptr; }
Link<AnyTouchInput> FieldGUIManager::GUIAnyTouch() { return _instance ? _instance->_anyTouchInput : nullptr; }

// Life.

void FieldGUIManager::OnCreate() {
    // The newest hub takes over the static accessors, even if an older one has not been destroyed
    // yet.
    _instance = this;
    _isControl = false;
    filckTab.reset();
}

// Loads only the template. The window itself is made later, by InitGUIController or
// CreateBackButton.
engine::Routine FieldGUIManager::AwaitBackButton() {
    if (!_backButton) co_return;
    _backButton->Load();
    while (!_backButton->IsLoaded() && !_backButton->IsLoadFailed()) co_yield engine::nextFrame;
}

void FieldGUIManager::OnDestroy() {
    _joyWindow = nullptr;
    _guiMenu = nullptr;
    _guiBalloon = nullptr;
    _guiSmallMsg = nullptr;
    _controller = nullptr;
    _backButton = nullptr;
    _anyTouchInput = nullptr;
    _joy = nullptr;
    // Cleared only if it still points here; otherwise destroying an old hub would cut off the new
    // one that has already registered itself.
    if (_instance.get() == this) _instance = nullptr;
    cNaviWin::Destroy();
    RadioButtonGroup::RemoveAllGroup();
}

void FieldGUIManager::OnLateUpdate() {
    // Several requests raised or lowered before this point in a frame have one combined effect,
    // that of the highest one left.
    FlushRequest();
    if (filckTab) filckTab->UpdateFlickInputProcess();
    // The recall started by InitShortcutRecall is kept alive by this reference until its window
    // status reports true.
    if (shortcutRecall && shortcutRecall->CheckRecallWindowStatus()) shortcutRecall = nullptr;
}

// Start-up.

bool FieldGUIManager::AllPartsLoaded() const {
    // The small message, the accompanying NPC and the back button are optional, and start-up goes
    // on without them. A missing controller, pad window or money message keeps this false, so
    // InitControl stays in WaitLoading.
    const auto npc = AccompaniedNPC::Get();
    // The back button's window is made at the end of start-up, so its template must be there by then.
    return _controller && _controller->IsLoaded && _joyWindow && _joyWindow->IsLoadSettled() &&
           (!_guiSmallMsg || _guiSmallMsg->IsStartEnd() || _guiSmallMsg->IsUnreadable()) &&
           MessageWindowManager::IsMessageWindowUsable() && MoneyMessageControl::Instance() &&
           MoneyMessageControl::Instance()->IsUsable() && (!npc || npc->IsReadyToUse()) &&
           (!_backButton || _backButton->IsLoadSettled());
}

// Does at most one step per call, so start-up takes at least four calls even when everything is
// loaded already. A step whose condition is not met yet leaves _initControlStep alone and is tried
// again at the next call.
void FieldGUIManager::InitControl() {
    switch (_initControlStep) {
        case InitControlStep::None:
            if (const auto npc = AccompaniedNPC::Get()) npc->StartMenu();
            _initControlStep = InitControlStep::WaitLoading;
            break;
        case InitControlStep::WaitLoading:
            if (AllPartsLoaded()) _initControlStep = InitControlStep::Loading;
            break;
        case InitControlStep::Loading:
            // A pad that cannot be read was reported: the display comes up without it.
            if (_joyWindow->IsLoadFailed()) {
                // Going on to LoadEnd leaves _joy as it was, possibly null, which is why the code
                // below tests it before each use.
                _initControlStep = InitControlStep::LoadEnd;
                break;
            }
            Debug::Assert(_joyWindow && _joyWindow->IsCreateWindow);
            // A pad already set by the scene or through set_GUIPad is kept; the window's own pad
            // only fills the gap.
            if (!_joy && _joyWindow) _joy = _joyWindow->Pad();
            if (_joy && _joy->IsReadyVirtualPad()) {
                // The pad waits for the control to start, unless it started while the screens were still being
                // built, as it does when a lost battle hands the party to the defeat event: then it stays free.
                _joy->BlockInput(!_isControl);
                _initControlStep = InitControlStep::LoadEnd;
            }
            break;
        case InitControlStep::LoadEnd:
            // The reset has to come before SetContinueHideRequest, as it would otherwise wipe the
            // hold request that call may raise.
            ResetHideRequest();
            // In another scene the panel's buttons are not wired and no flick tab is made, yet
            // start-up still reaches Finish.
            if (engine::scene::ActiveName() == kFieldSceneName) InitGUIController();
            SetContinueHideRequest();
            _initControlStep = InitControlStep::Finish;
            break;
        case InitControlStep::Finish: break;
        default: Debug::Assert(false); break;
    }
}

// Assigns the button handlers first and appends the flick tab's handlers after them. The order
// matters, since a plain assignment replaces whatever a delegate held before.
void FieldGUIManager::InitGUIController() {
    InitButtonArrangement();
    if (_joy) _joy->ResetAtSceneChange();

    if (const auto panel = PanelOf(_controller)) {
        panel->PressMenuDelegate = {this, &FieldGUIManager::TopToMenu};
        panel->PressDirectMapDelegate = {this, &FieldGUIManager::TopToMap};
        panel->PressMirrorDelegate = {this, &FieldGUIManager::PressMirrorBtn};
        panel->PressLandingDelegate = {this, &FieldGUIManager::PressLanding};
        panel->PressVezivuzDelegate = {this, &FieldGUIManager::PressVezivuz};
        panel->PressVezivuzShadowDelegate = {this, &FieldGUIManager::PressVezivuzShadow};
        panel->PressHelpDelegate = {this, &FieldGUIManager::PressHelp};
        panel->PressVovavDelegate = {this, &FieldGUIManager::PressRecall};
        panel->PressDrovakDelegate = {this, &FieldGUIManager::PressDrovak};
        panel->PressEyeDelegate = {this, &FieldGUIManager::PressEye};
        panel->PressOnePersonDelegate = {this, &FieldGUIManager::PressOnePerson};
    }
    if (_guiMenu)
        _guiMenu->SetPressCloseDelegate(FieldGUIMenu::CloseEvent::Button, {this, &FieldGUIManager::MenuToTop});
    if (const auto panel = PanelOf(_controller)) {
        // In this order: the tab closes before it forgets its press.
        const ButtonPanelWindow::PressBtnDelegate closeTab{this, &FieldGUIManager::ForceCloseAfterButtonPress};
        const ButtonPanelWindow::PressBtnDelegate clearTab{this, &FieldGUIManager::ClearFlickTabInputStatus};
        // The tab's handlers run after the button's own action. A press on the Drovak button thus
        // calls PressDrovak, then closes the tab, then clears its press; the landing button only
        // closes the tab, and the Recall button only clears the press.
        panel->PressLandingDelegate += closeTab;
        panel->PressVezivuzDelegate += closeTab;
        panel->PressDrovakDelegate += closeTab;
        panel->PressVovavDelegate += clearTab;
        panel->PressVezivuzDelegate += clearTab;
        panel->PressDrovakDelegate += clearTab;
    }

    cNaviWin::Init();
    npcload::Init();

    // The tab stands on the button panel, and without a panel that could be read there is none.
    if (const auto panel = PanelOf(_controller); !filckTab && panel && panel->windowInstance) CreateFlickTab();
    // The tab starts out hidden.
    if (const auto panel = PanelOf(_controller)) panel->SetDispFlickTab(false);

    // IsCreateWindow guards against making the window twice, since CreateBackButton may have made
    // it before. A template that failed to load is skipped, and the display comes up without the
    // button.
    if (_backButton && !_backButton->IsCreateWindow && _backButton->IsLoaded()) {
        _backButton->CreateStart();
        _backButton->Init();
        SetBackButtonEnabled(false);
    }
    UpdateButtonArrangement(true);
    UpdateVirtualPadSize();
}

// Control.

bool FieldGUIManager::PrepareMiniMap() {
    // Without a panel there is no mini map to wait for, so the answer is true and a caller polling
    // this is not held up.
    const auto panel = PanelOf(_controller);
    return !panel || panel->PrepareMiniMap();
}

void FieldGUIManager::StartControl() {
    // The exchange turns a second call into a no-op until EndControl clears the flag. It also sets
    // _isControl before SetControlType runs below, which unlocks the panels only while control is
    // on.
    if (std::exchange(_isControl, true)) return;
    if (!Utility::IsLowMemoryDevice()) {
        ResourceUnloader::CallDirect();
        GarbageCollectManager::CollectDirect();
    }
    // Control begins outside the first-person view, so one left over is ended in the same way as
    // by its back button.
    if (kx_ctrl::MainViewMode == kx_ctrl::MAINVIEW_EYE) WhenBackButtonClick_OnFirstPersonView();
    // The pad needs its own call, because kControlTypeParts (0xc07e), which SetControlType shows,
    // does not contain bit 0x1.
    Show(kBitPad);
    // The ship is tested first and wins over a ride.
    SetControlType(ship_ctrl2::IsShipCtrl_2() ? Type::Ship : ride_obj::IsRideMode() ? Type::Drovak : Type::Default);
    if (_joy) _joy->BlockInput(false);
    if (_controller) _controller->SetInputLock(false);
}

void FieldGUIManager::EndControl() {
    if (!_isControl) return;
    // The old requests are dropped before everything is hidden, so none of them carries over into
    // the next StartControl.
    ResetHideRequest();
    // Passes only the bits of parts shown now, so parts that are already hidden are not hidden
    // again.
    ShowObjects(false, GetShowBits() & kAllParts);
    if (_joy) _joy->BlockInput(true);
    SetEnableVezivuzShadowButton(false);
    if (_controller) _controller->SetInputLock(true);
    _isControl = false;
}

// Switches the panels, shows the parts a type change may show, moves the type's hide requests,
// sets its buttons, and finally lets the ruling request hide its parts again. Calling it with the
// current type skips only the controller's change; the rest still runs.
void FieldGUIManager::SetControlType(FieldControllerType type) {
    // The controller refuses a type it has no panels for; its requests and buttons stay as they are too.
    if (!IsValidControllerType(type)) return;
    // Read before set_Type overwrites it, because the requests to lower below depend on the type
    // being left. Without a controller it is Invalid, and nothing is lowered.
    const Type old = _controller ? _controller->Type() : Type::Invalid;
    if (type != old && _controller) _controller->set_Type(type);
    npcload::PresetNPCTalkButton(mloop::GetMainScene());
    Show(kControlTypeParts);

    // Raised on entering the type and lowered on leaving it. From SkyBird to Default, for example,
    // Vezivuz is lowered along with any HideAll still raised.
    if (type == Type::SkyBird) HideRequest(Req::Vezivuz);
    if (old == Type::SkyBird && type != Type::SkyBird) {
        RestoreRequest(Req::Vezivuz);
        RestoreRequest(Req::HideAll);
    }
    if (type == Type::Fennik) HideRequest(Req::Fennik);
    if (old == Type::Fennik && type != Type::Fennik) RestoreRequest(Req::Fennik);
    if (old == Type::Ship && type != Type::Ship) RestoreRequest(Req::HideAll);

    switch (type) {
        case Type::Default:
            SetDispDrovakButton(true);
            SetDispVezivuzButton(true);
            break;
        case Type::Drovak:
            SetDispVezivuzButton(true);
            SetEnableLandingButton(true);
            break;
        case Type::Ship: SetEnableLandingButton(false); break;
        case Type::SkyBird:
            SetEnableVezivuzShadowButton(false);
            SetEnableLandingButton(false);
            break;
        default: break;
    }
    // set_Type locks the panels when it leaves a type other than None, so they are unlocked here
    // while control is on. Before StartControl they stay as they are.
    if (_isControl && _controller) _controller->SetInputLock(false);
    // Show above did not look at the requests, and a flush acts only when the ruling one changes,
    // so it is applied again here. For SkyBird, Show turns on 0xc07e, and the Vezivuz entry
    // 0x38382, if it rules, hides 0x8002 of that again: the command part and the flick tab.
    ExecShowAndHide(GetHideRequestTop());
}

void FieldGUIManager::BlockInput(bool block) {
    if (_joy) _joy->BlockInput(block);
    // Locks the button panel alone; the controller's SetInputLock would take the auto panel with
    // it.
    if (const auto panel = PanelOf(_controller)) panel->set_InputLock(block);
}

// The menu and the map.

bool FieldGUIManager::OpenMenu() {
    Debug::Assert(TryOpenMenu);
    // This clears the Recall request as well, so a caller that needs IsRequestShortcutRecall must
    // read it before calling OpenMenu.
    ResetTryMenuCallFlag();
    if (!_guiMenu || !FieldGUIMenu::CanOpen()) return false;
    // The tab is closed only once the menu is sure to be opened; a refused request leaves it as it
    // was.
    ForceCloseAfterButtonPress();
    _guiMenu->Open();
    return true;
}

void FieldGUIManager::OpenMap(GUIMapMode mode, GUIMapEntrance entrance) {
    Debug::Assert(TryOpenMap);
    ResetTryMenuCallFlag();
    // The map screen takes its mode and entrance from these globals; this method opens no window
    // itself.
    GUIMap::gMapMode = mode;
    GUIMap::gMapEntrance = entrance;
}

void FieldGUIManager::EndMapRequest(bool map_opens) {
    if (const auto panel = PanelOf(_controller)) panel->EndDirectMapPress(map_opens);
}

void FieldGUIManager::MenuToTop() {
    if (_guiMenu) _guiMenu->StartCloseMenu();
}

void FieldGUIManager::ReturnField(bool restore) {
    if (restore) Show(kAllParts);
}

// A Recall request dropped here, in a frame when the menu could not open, gives its lock back with it: nothing else
// would, until a time change.
void FieldGUIManager::ResetTryMenuCallFlag() {
    TryOpenMenu = TryOpenMap = false;
    // The exchange makes a second call harmless: the request is already false and no unlock
    // follows.
    if (std::exchange(requestSCRecall, false)) AfterPressRecall();
}

void FieldGUIManager::InitShortcutRecall() {
    shortcutRecall = MakeRef<ShortcutRecall>();
    shortcutRecall->StartShortcutRecall();
}

// The shortcuts.

// A shortcut holds its lock from its press until what it began takes it up: the field loop opening the menu, the
// end of the ride, the start of an event. One that began nothing gives it back at once, as nothing else would.
void FieldGUIManager::PressShortcut(std::string_view lock, bool& flag, const std::function<bool()>& begin) {
    UICamera::LockInput(lock);
    // Set before begin runs, so that an AfterPress call made from within begin finds the lock held
    // and releases it. UnlockShortcut then sees false and does not release it twice.
    flag = true;
    if (!begin()) UnlockShortcut(lock, flag);
}

void FieldGUIManager::UnlockShortcut(std::string_view lock, bool& flag) {
    if (std::exchange(flag, false)) UICamera::UnlockInput(lock);
}

// An unknown name counts as not locked.
bool FieldGUIManager::IsLockedShortcut(std::string_view lock) const {
    if (lock == kLockRecall) return lockSCRecall;
    if (lock == kLockDrovak) return lockSCDrovak;
    return lock == kLockVezivuz && lockSCVezivuz;
}

void FieldGUIManager::PressRecall() {
    // The chained assignment always yields true, so the lock outlives the press. It is given back
    // by AfterPressRecall, which ResetTryMenuCallFlag calls when it drops the request.
    PressShortcut(kLockRecall, lockSCRecall, [this] { return requestSCRecall = TryOpenMenu = true; });
}

void FieldGUIManager::PressDrovak() {
    PressShortcut(kLockDrovak, lockSCDrovak, kx_main::DevTest_DoRide);
    // The call sounds even if the ride did not begin.
    snd_mngr::sndSePlay(snd_mngr::sndLoadSound(kRideCallBank), 0);
}

void FieldGUIManager::PressVezivuz() { PressShortcut(kLockVezivuz, lockSCVezivuz, kx_main::DevTest_DoBird); }

// These may be called without a press before them: the flag is then false and no unlock is sent.
void FieldGUIManager::AfterPressRecall() { UnlockShortcut(kLockRecall, lockSCRecall); }
void FieldGUIManager::AfterPressDrovak() { UnlockShortcut(kLockDrovak, lockSCDrovak); }
void FieldGUIManager::AfterPressVezivuz() { UnlockShortcut(kLockVezivuz, lockSCVezivuz); }

// The other buttons.

void FieldGUIManager::PressLanding() {
    // HideAll has the table entry 0xbffff, which equals kAllParts, so the whole display goes off
    // at the next flush if no higher request is raised.
    if (_controller && _controller->Type() == Type::Drovak) HideRequest(Req::HideAll);
    StageMain::LandingTrigger = true;
}

// Sets the same trigger as PressLanding but raises no hide request.
void FieldGUIManager::PressVezivuzShadow() { StageMain::LandingTrigger = true; }

void FieldGUIManager::PressHelp() {
    // One tutorial window at a time: a press while one exists does nothing.
    if (TutorialQuill::Get()) return;
    if (const auto table = SubMenuPrefabs::Instance) OpenSubWindow(table->tutorialPrefabPath, table->tutorialRoot);
    Debug::Assert(TutorialQuill::Get());
}

void FieldGUIManager::PressEye() { camctrl::stageControlEye = true; }

// Asks for the eye view like PressEye and also arms UpdateSwitchingOnePerson, which adds the back
// button once the view has changed. A plain PressEye brings no back button.
void FieldGUIManager::PressOnePerson() {
    PressEye();
    _switchingOnePerson = true;
}

// This and the button setters after it pass straight on to the panel, and do nothing without one.
void FieldGUIManager::SetDispDrovakButton(bool show) {
    if (const auto panel = PanelOf(_controller)) panel->SetDispDrovakButton(show);
}

void FieldGUIManager::SetDispVezivuzButton(bool show) {
    if (const auto panel = PanelOf(_controller)) panel->SetDispVezivuzButton(show);
}

void FieldGUIManager::SetEnableLandingButton(bool enable) {
    if (const auto panel = PanelOf(_controller)) panel->SetEnableLandingButton(enable, false, false);
}

void FieldGUIManager::SetEnableVezivuzShadowButton(bool enable) {
    if (const auto panel = PanelOf(_controller)) panel->SetEnableVezivuzShadowButton(enable);
}

void FieldGUIManager::SetVezivuzShadowButtonPos(Vec3 position) {
    if (const auto panel = PanelOf(_controller)) panel->SetVezivuzShadowButtonPos(position);
}

void FieldGUIManager::SetVezivuzShadowButtonSize(Vec2 size) {
    if (const auto panel = PanelOf(_controller)) panel->SetVezivuzShadowButtonSize(size);
}

void FieldGUIManager::ChangeUpperCameraControl(ViewMode mode) {
    const auto camera = _controller ? _controller->CameraControl() : nullptr;
    // The cast carries the number over, so the two ViewMode enums must keep the same values in the
    // same order.
    if (camera) camera->UpdateUpperCameraArea(static_cast<FieldCameraControl::ViewMode>(mode));
}

// The first-person view.

void FieldGUIManager::UpdateSwitchingOnePerson() {
    // Polled each frame after PressOnePerson. It stays armed until the view is the eye view, or
    // the Fennik view in its subjective mode, and EyeViewRecoverWait has fallen below 1.
    if (!_switchingOnePerson) return;
    const int view = kx_ctrl::MainViewMode;
    const bool entered =
        view == kx_ctrl::MAINVIEW_EYE || (view == kx_ctrl::MAINVIEW_FENNIK && fennik_ctrl::IsFennikSubjective());
    if (!entered || kx_ctrl::EyeViewRecoverWait >= 1) return;
    SetBackButtonEnabled(true);
    // From here on the physical back key can reach OnClickPhysicalBackButton;
    // WhenBackButtonClick_OnFirstPersonView takes the interface off again.
    UICamera::PushInterface(this);
    _switchingOnePerson = false;
    _isOnePersonMode = true;
}

void FieldGUIManager::WhenBackButtonClick_OnFirstPersonView() {
    _isOnePersonMode = false;
    SetBackButtonEnabled(false);
    UICamera::PopInterface(this);
    // Leaving uses the same trigger as entering.
    PressEye();
}

void FieldGUIManager::OnClickPhysicalBackButton() {
    // The flag is set only by the switch that PressOnePerson arms, so an eye view entered by
    // PressEye alone is not left by this key.
    if (_isOnePersonMode) WhenBackButtonClick_OnFirstPersonView();
}

// Unlike InitGUIController, this does not check that the template has loaded, so the caller has to
// see to that.
void FieldGUIManager::CreateBackButton() {
    if (!_backButton || _backButton->IsCreateWindow) return;
    _backButton->CreateStart();
    _backButton->Init();
    SetBackButtonEnabled(false);
}

void FieldGUIManager::SetBackButtonEnabled(bool enable) {
    if (!_backButton) return;
    // The object is made active before its window is told to move in. Disabling switches it off at
    // once, with no move out.
    _backButton->object().set_active(enable);
    if (enable) _backButton->MoveWindow(true);
}

// The flick tab.

void FieldGUIManager::CreateFlickTab() {
    filckTab = std::make_unique<FlickTab>();
    filckTab->Init();
}

void FieldGUIManager::ForceCloseAfterButtonPress() {
    if (filckTab) filckTab->ForceOpenClose(false, true);
}

// Closes the tab, then turns its first-person objects on; ForceCloseFlickTab turns them off again.
void FieldGUIManager::ForceSetFlickTab() {
    if (!filckTab) return;
    filckTab->ForceOpenClose(false, true);
    filckTab->SetFirstPersonViewDispObjs(true);
}

// Despite the name, this does not close the tab: it only turns off the objects that
// ForceSetFlickTab turned on.
void FieldGUIManager::ForceCloseFlickTab() {
    if (filckTab) filckTab->SetFirstPersonViewDispObjs(false);
}

void FieldGUIManager::ClearFlickTabInputStatus() {
    if (filckTab) filckTab->ClearInputStatus();
}

void FieldGUIManager::SendFlickTabMove() {
    if (filckTab) filckTab->SendFlickTabMove();
}

int FieldGUIManager::GetIconOnFlickTabNum() const { return filckTab ? filckTab->GetDispIconNum() : -1; }

void FieldGUIManager::UpdateFlickTabWidth(int icons) {
    if (filckTab) filckTab->UpdateFlickTabStatus(icons);
}

// Windows over the display.

engine::Object* FieldGUIManager::OpenSubWindow(std::string_view path, const Link<engine::Object>& parent,
                                               std::string_view layer) {
    // A table entry without a root object opens nothing, and the caller gets null.
    if (!parent) return nullptr;
    return GUIUtility::CreatePrefabUI(parent.get(), path, layer, false).get();
}

// The entry name is pasted into two field names: shop reads shopPrefabPath and shopRoot. A new
// window therefore needs both fields in SubMenuPrefabs. Without the table the opener does nothing.
#define KX_SUB_WINDOW(Opener, entry)                                                                                  \
    void FieldGUIManager::Opener() {                                                                                  \
        if (const auto table = SubMenuPrefabs::Instance) OpenSubWindow(table->entry##PrefabPath, table->entry##Root); \
    }
KX_SUB_WINDOW(OpenShop, shop)
KX_SUB_WINDOW(OpenChurch, church)
KX_SUB_WINDOW(OpenInn, inn)
KX_SUB_WINDOW(OpenBank, bank)
KX_SUB_WINDOW(OpenCoin, coin)
KX_SUB_WINDOW(OpenBattleLoadNameRegi, battleLoadNameRegi)
KX_SUB_WINDOW(OpenBattleLoadReception, battleLoadReception)
KX_SUB_WINDOW(OpenEndingSave, endingSave)
#undef KX_SUB_WINDOW

void FieldGUIManager::OpenStaffRoll() {
    // Written out rather than made by the macro because it names its own layer.
    if (const auto table = SubMenuPrefabs::Instance)
        OpenSubWindow(table->staffRollPrefabPath, table->staffRollRoot, "GUI BG");
}

void FieldGUIManager::OpenSelect3over(int selectMode, std::span<const std::u16string> texts) {
    const auto table = SubMenuPrefabs::Instance;
    engine::Object* const window =
        table ? OpenSubWindow(table->select3overPrefabPath, table->select3overRoot) : nullptr;
    // The search includes inactive objects, so the component is found even if the prefab starts
    // switched off.
    const auto select = window ? window->GetInTree<iSelect3overUI>(engine::Search::InactiveToo) : nullptr;
    if (!select) return;
    select->SetSelectMode(selectMode);
    select->SetSelectText(texts);
}

// Events of the console-style menu.

int FieldGUIManager::EVM_FIELD_RETURN_MAIN_WAIT() {
    if (TouchGameUtility::fieldMenuOpened && _guiMenu) {
        // Set before the close is sent, so that the menu already knows whether to bring the
        // field's display back. The method returns at once and does not wait for the menu to
        // close.
        _guiMenu->set_RestoreUI(true);
        _guiMenu->EventCloseDelegate();
    }
    return 0;
}

int FieldGUIManager::EVM_FIELD_RETURN_MAIN_NOUI_WAIT() {
    if (TouchGameUtility::fieldMenuOpened && _guiMenu) {
        // The same close, but the field's display stays away; EVM_FIELD_RESTORE_UI can bring it
        // back later.
        _guiMenu->set_RestoreUI(false);
        _guiMenu->EventCloseDelegate();
    }
    return 0;
}

int FieldGUIManager::EVM_FIELD_RESTORE_UI() {
    if (_guiMenu) _guiMenu->RestoreFieldUI();
    return 0;
}

}  // namespace kx
