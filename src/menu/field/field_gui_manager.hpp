#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/input/physical_button_manager.hpp"
#include "app/input/virtual_pad_dir8.hpp"
#include "engine/scene/component.hpp"
#include "mapscreen/gui_map.hpp"
#include "menu/field/field_controller.hpp"

namespace kx {

class AnyTouchInput;
class BackButtonWindow;
class FieldController;
class FieldGUIMenu;
class FieldGUISmallMessage;
class FlickTab;
class MessageWindowControl;
class ShortcutRecall;
class TalkBalloonControl;
class VirtualPadWindow;

/// The hub through which the field game talks to its display: the pad, the panels, the balloons, the small message,
/// the first-person back button and the flick tab. It lives in the scene "FieldUx", and each load of that scene makes a
/// new one.
///
/// Nothing shows or hides a part of the display directly. Callers raise and lower hide requests; the highest one that
/// is raised rules, and its entry in a fixed table says which parts are hidden. The hub applies it once a frame.
class FieldGUIManager : public engine::Component, public IPhysicalBackButton {
public:
    /// Reasons to hide parts of the display. The highest one that is raised rules.
    enum class HideRequestPatturn {
        None,
        Vezivuz,
        Fennik,
        PadTouchVezivuz,
        PadTouchShip,
        PadTouchFennik,
        PadTouch,
        FirstPersonView,
        AutoRunFennik,
        AutoRun,
        LadderMode,
        PadTouchOnHold,
        HideAll,
        HideTopPanel,
        FieldMenu,
        TalkNPC,
        Talk,
        PadOnly,
        END
    };

    enum class InitControlStep { None, WaitLoading, Loading, LoadEnd, Finish };

    /// Where the pad and the command buttons sit; the mirror button steps through them.
    enum class ButtonArrangement {
        PAD_LEFT_CMD_RIGHT,
        PAD_CENTER_CMD_RIGHT,
        PAD_RIGHT_CMD_LEFT,
        PAD_CENTER_CMD_LEFT,
        Num
    };
    enum class ButtonPos { Left, Center, Right };
    struct ButtonArrangementInf {
        ButtonPos vpad = ButtonPos::Left;
        ButtonPos cmd = ButtonPos::Right;
        /// The panels change sides when the mirror button leads into this layout.
        bool isNeedMirror = false;
    };

    /// The view modes of the upper camera area.
    enum class ViewMode { ThirdPersonView, FirstPersonView };

    // Display bits: one per part of the display.
    static constexpr int kBitPad = 0x1;
    static constexpr int kBitCommand = 0x2;
    static constexpr int kBitMap = 0x4;
    static constexpr int kBitAutoPanel = 0x8;
    static constexpr int kBitMirror = 0x10;
    static constexpr int kBitUpperCamera = 0x20;
    static constexpr int kBitLowerCamera = 0x40;
    static constexpr int kBitBalloon = 0x80;
    static constexpr int kBitSmallMessage = 0x100;
    static constexpr int kBitDrovak = 0x400;
    static constexpr int kBitVezivuz = 0x800;
    static constexpr int kBitLanding = 0x1000;
    static constexpr int kBitHelp = 0x2000;
    static constexpr int kBitEye = 0x4000;
    static constexpr int kBitFlickTab = 0x8000;
    static constexpr int kBitOnePerson = 0x10000;
    static constexpr int kBitBackButton = 0x20000;
    static constexpr int kBitAccompaniedNPC = 0x80000;
    static constexpr int kDisplayBitCount = 20;
    /// Every part: bit 18 stands for none.
    static constexpr int kAllParts = 0xbffff;
    /// What a change of control type shows: the panels, both camera panels, the eye button and the flick tab.
    static constexpr int kControlTypeParts = 0xc07e;

    /// Hidden parts per request pattern.
    static constexpr std::array<int, static_cast<int>(HideRequestPatturn::END)> HIDE_BITS = {
        0x20000, 0x38382, 0x38106, 0x3ad9a, 0x3803a, 0x3803e, 0xbdc3a, 0x93fdf, 0xb9c36,
        0xb9c32, 0xbfffe, 0xbdc1a, 0xbffff, 0xbfdff, 0xbffff, 0x3ffff, 0xb9c3e, 0xbfffe,
    };

    static void Describe(engine::Class<FieldGUIManager>& c);

    // Everything below reads the live hub. Each is null when there is no hub (in the title, between scenes).

    static engine::Link<FieldGUIManager> Get();
    static engine::Link<VirtualPadDir8> GUIPad();
    static void set_GUIPad(engine::Link<VirtualPadDir8> pad);
    static engine::Link<VirtualPadWindow> GUIVPad();
    static engine::Link<FieldGUIMenu> GUIMenu();
    /// The shared message window's control, which the hub does not hold.
    static engine::Link<MessageWindowControl> GUIMsgWin();
    static engine::Link<TalkBalloonControl> GUIBalloon();
    static void set_GUIBalloon(engine::Link<TalkBalloonControl> balloon);
    static engine::Link<FieldGUISmallMessage> GUISmallMsg();
    static engine::Link<FieldController> Controller();
    static engine::Link<BackButtonWindow> BackButton();
    static engine::Link<AnyTouchInput> GUIAnyTouch();

    bool IsControl() const { return _isControl; }
    bool IsInitControl() const { return _initControlStep == InitControlStep::Finish; }
    InitControlStep initControlStep() const { return _initControlStep; }
    /// Written by the arena's name registration, 0 or 1, and read by its command.
    int ReturnCord = 0;
    bool TryOpenMenu = false;
    bool TryOpenMap = false;

    // Start-up and control.

    /// One step of start-up; the field interface root calls this once a frame until IsInitControl.
    void InitControl();
    /// Shows the display and unlocks it, once per hub.
    void StartControl();
    /// Lets the button panel's mini map take up its map while the field is still covered; true once it shows it.
    bool PrepareMiniMap();
    void EndControl();
    /// A type outside None to Fennik is refused.
    void SetControlType(FieldControllerType type);
    /// Blocks the pad and locks the button panel, or the reverse; each only if it exists.
    void BlockInput(bool block);

    // Requests of the panel's buttons, which the field loop takes up.

    void TopToMenu() { TryOpenMenu = true; }
    void TopToMap() { TryOpenMap = true; }
    /// Opens the field menu. Only after TryOpenMenu. False when it cannot open, and then nothing is locked.
    bool OpenMenu();
    /// Hands a map request to the map screen. Only after TryOpenMap.
    void OpenMap(GUIMapMode mode, GUIMapEntrance entrance);
    /// The field loop has looked at a map request: whether a map screen opens for it.
    void EndMapRequest(bool map_opens);
    /// The field menu's close callback.
    void MenuToTop();
    void MapToTop() {}
    /// With restore, shows every part again.
    void ReturnField(bool restore);
    void ResetTryMenuCallFlag();
    void RequestShortcutRecall(bool request) { requestSCRecall = request; }
    bool IsRequestShortcutRecall() const { return requestSCRecall; }
    void InitShortcutRecall();

    // The panel's buttons.

    void PressRecall();
    void PressDrovak();
    void PressVezivuz();
    void PressVezivuzShadow();
    void PressLanding();
    void PressHelp();
    void PressEye();
    void PressOnePerson();
    void PressMirrorBtn();
    /// Release the input locks of the shortcuts, if held.
    void AfterPressRecall();
    void AfterPressDrovak();
    void AfterPressVezivuz();
    bool IsLockedShortcut(std::string_view lock) const;

    void SetDispDrovakButton(bool show);
    void SetDispVezivuzButton(bool show);
    void SetEnableLandingButton(bool enable);
    void SetEnableVezivuzShadowButton(bool enable);
    void SetVezivuzShadowButtonPos(Vec3 position);
    void SetVezivuzShadowButtonSize(Vec2 size);
    void ChangeUpperCameraControl(ViewMode mode);

    // The flick tab. Each does nothing without one.

    void CreateFlickTab();
    void ForceCloseFlickTab();
    void ForceSetFlickTab();
    void ForceCloseAfterButtonPress();
    void ClearFlickTabInputStatus();
    void SendFlickTabMove();
    /// -1 without a flick tab.
    int GetIconOnFlickTabNum() const;
    void UpdateFlickTabWidth(int icons);
    const std::unique_ptr<FlickTab>& flickTab() const { return filckTab; }

    // The back button of the first-person view.

    void CreateBackButton();
    void SetBackButtonEnabled(bool enable);
    void WhenBackButtonClick_OnFirstPersonView();
    bool IsOnePersonMode() const { return _isOnePersonMode; }
    bool IsSwitchingOnePerson() const { return _switchingOnePerson; }

    /// The device back key: leaves the first-person view entered by a long press.
    void OnClickPhysicalBackButton() override;
    bool CanOpenQuitDialog() override { return false; }

    // Windows over the display, from the sub-window table.

    void OpenShop();
    void OpenChurch();
    void OpenInn();
    void OpenBank();
    void OpenCoin();
    void OpenBattleLoadNameRegi();
    void OpenBattleLoadReception();
    void OpenEndingSave();
    void OpenStaffRoll();
    void OpenSelect3over(int selectMode, std::span<const std::u16string> texts);

    // Events of the console-style menu. All return 0.

    int EVM_FIELD_RETURN_MAIN_WAIT();
    int EVM_FIELD_RETURN_MAIN_NOUI_WAIT();
    int EVM_FIELD_RESTORE_UI();

    // Hide requests.

    /// Takes effect at the next flush. A pattern outside None to PadOnly is ignored.
    void HideRequest(HideRequestPatturn pattern);
    void RestoreRequest(HideRequestPatturn pattern);
    /// Applies the ruling request if it has changed.
    void FlushRequest();
    HideRequestPatturn GetHideRequestTop() const;
    /// Forgets every request without showing or hiding anything.
    void ResetHideRequest();
    void ExecShowAndHide(HideRequestPatturn pattern);
    static int ToHideBits(HideRequestPatturn pattern);
    /// The display bits of the parts shown now.
    int GetShowBits() const;
    void ShowObjects(bool show, int bits);
    /// Shows those of the parts that are hidden now.
    void Show(int bits);
    /// Hides those of the parts that are shown now.
    void Hide(int bits);
    /// Whether the ruling request leaves all of these parts shown.
    bool IsShowEnabled(int bits) const { return (_hideRequestTopHideBits & bits) == 0; }
    /// Holding or pulling something when the scene was built keeps the pad's hold request.
    void SetContinueHideRequest();
    int hideRequestBits() const { return _hideRequestBits; }
    HideRequestPatturn hideRequestTop() const { return _hideRequestTop; }

    // The control layout and the pad's size, kept in the saved game.

    void InitButtonArrangement();
    void UpdateButtonArrangement(bool isFirst);
    void ChangeButtonArrangementIndex();
    void SetVirtualPadSize(VirtualPadSize size);
    void ChangeVirtualPadSize(VirtualPadSize size);
    void UpdateVirtualPadSize();
    int ButtonArrangementIndex() const { return buttonArrangementIndex; }
    VirtualPadSize GetVirtualPadSize() const { return virtualPadSize; }
    const std::array<ButtonArrangementInf, 4>& ArrangeTable() const { return arrangeTBL; }

    FieldGUIManager();
    ~FieldGUIManager() override;

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(AwaitBackButton()); }
    void OnUpdate() override { UpdateSwitchingOnePerson(); }
    void OnLateUpdate() override;
    void OnDestroy() override;

    engine::Routine AwaitBackButton();
    bool AllPartsLoaded() const;
    void InitGUIController();
    void UpdateSwitchingOnePerson();
    void ShowObject(int bit, bool show);
    void PressShortcut(std::string_view lock, bool& flag, const std::function<bool()>& begin);
    static void UnlockShortcut(std::string_view lock, bool& flag);
    engine::Object* OpenSubWindow(std::string_view path, const Link<engine::Object>& parent,
                                  std::string_view layer = {});

    static inline Link<FieldGUIManager> _instance;

    // Set in the scene.
    Link<VirtualPadWindow> _joyWindow;
    Link<FieldGUIMenu> _guiMenu;
    Link<TalkBalloonControl> _guiBalloon;
    Link<FieldGUISmallMessage> _guiSmallMsg;
    Link<FieldController> _controller;
    Link<BackButtonWindow> _backButton;
    Link<AnyTouchInput> _anyTouchInput;
    Link<VirtualPadDir8> _joy;

    int _hideRequestBits = 0;
    HideRequestPatturn _hideRequestTop = HideRequestPatturn::None;
    int _hideRequestTopHideBits = 0;
    bool _isControl = false;
    bool _switchingOnePerson = false;
    bool _isOnePersonMode = false;
    std::unique_ptr<FlickTab> filckTab;
    InitControlStep _initControlStep = InitControlStep::None;
    bool requestSCRecall = false;
    bool lockSCRecall = false, lockSCDrovak = false, lockSCVezivuz = false;
    Ref<ShortcutRecall> shortcutRecall;
    int buttonArrangementIndex = 0;
    std::array<ButtonArrangementInf, 4> arrangeTBL{};
    VirtualPadSize virtualPadSize = VirtualPadSize::Large;
};

}  // namespace kx
