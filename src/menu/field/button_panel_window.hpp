#pragma once

#include <array>
#include <bitset>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/delegate.hpp"
#include "menu/field/button_utility.hpp"
#include "menu/field/field_controller.hpp"
#include "ui/framework/color_changer.hpp"
#include "ui/framework/gui_delay_window.hpp"

namespace kx {

class MiniMap;
class TweenDelayPlay;

/// The field's touch buttons: the menu button on its background, the map buttons with the mini map, the mirror,
/// landing, eye and help buttons, the shortcuts to Recall, the ride creature and the divine bird, the flick tab and
/// the first-person button.
///
/// Which of them exist depends on the control type; the shortcuts show only where their rules allow. The hub gives
/// each button its handler and drives what shows through its display bits.
///
/// The template's lists: 16 objects in BtnIndex order, 16 button invokes, tweens (ListIndex), 2 positions and two
/// child parts, the flick tab (0) and the direct map (1).
class ButtonPanelWindow : public GUIDelayWindow {
public:
    enum class BtnIndex {
        Menu,
        Map,
        Mirror,
        VezivuzShadow,
        Landing,
        BgMain,
        Vezivuz,
        Drovak,
        Eye,
        Help,
        CanNotLanding,
        Full,
        Vovav,
        DirectMap,
        FlickTab,
        OnePersonViewPoint,
        Num
    };
    static constexpr int kButtonCount = static_cast<int>(BtnIndex::Num);

    /// Steps an open mini map on, also while the field is not drawn and before control starts, until it shows its
    /// map; true once it does, or when it is put away or there is none.
    bool PrepareMiniMap();

    enum ListIndex {
        btn3GrammaticalPersonTween = 0,
        btnCommandTween = 1,
        btnMapTween = 2,
        btnMirrorTween = 3,
        btnMainTween = 4,
        btnLandingTween = 5,
        btnCanNotLandingTween = 6,
        mainPos01 = 0,
        mainPos02 = 1,
        childFlickTab = 0,
        childDirectMap = 1,
    };
    enum DirectMapListIndex {
        Tween_Root = 0,
        Tween_NoMap = 1,
        Tween_IconGlass = 2,
        Tween_MiniMap = 3,
        Tween_PositionFast = 4,
        TweenSP_BtnDirectMap = 0,
        TweenSP_BtnLanding = 1,
        Child_big_wmap = 0,
    };
    /// The slots of the template's invoke list.
    enum InvokeIndex {
        invokeCommand = 0,
        invokeNone = 1,
        invokeMirror = 2,
        invokeVezivuzShadow = 3,
        invokeLanding = 4,
        invokeVezivuz = 5,
        invokeDrovak = 6,
        invokeEye = 7,
        invokeQuestion = 8,
        invokeCanNotLanding = 9,
        invokeFull = 10,
        invokeVovav = 11,
        invokeMap = 12,
        invokeDirectMap = 13,
        invokeCloseDirectMap = 14,
        invokeFlickTab = 15,
    };

    using PressBtnDelegate = engine::Delegate<void()>;

    /// Bit n: the shortcut may show in control type n.
    static constexpr int DispSetTypeVovav = 7;
    static constexpr int DispSetTypeVezivuz = 3;
    static constexpr int DispSetTypeDrovak = 1;
    /// Objects shown per control type, Default to Fennik.
    static constexpr std::array<int, 5> DISP_OBJ_PATTURN = {0xe127, 0xe137, 0xe037, 0xa21e, 0x8104};
    static constexpr int kRideItem = 301;
    static constexpr int kBirdItem = 359;
    static constexpr float kLongPressSec = 0.75f;

    static void Describe(engine::Class<ButtonPanelWindow>& c);

    ButtonPanelWindow();
    ~ButtonPanelWindow() override;

    PressBtnDelegate PressMenuDelegate, PressDirectMapDelegate, PressMirrorDelegate, PressLandingDelegate,
        PressVezivuzDelegate, PressDrovakDelegate, PressEyeDelegate, PressHelpDelegate, PressVezivuzShadowDelegate,
        PressFullDelegate, PressVovavDelegate, PressOnePersonDelegate;

    void SetButtonPanelType(FieldControllerType type);
    FieldControllerType SetType() const { return setType; }

    bool InputLock() const { return _inputLock; }
    /// Locking switches off every collider; unlocking gives each the state it had when the panel was created.
    void set_InputLock(bool lock);
    bool WithBgBtnEnabled = false;

    /// Shows or hides the menu button with its background, sliding unless quick.
    void StartDisplayTransition(bool sw, bool quick);
    void SetDispCommandButton(bool show);
    void BtnCommandTweenFinished();
    void SetDispMirrorButton(bool show);
    void SetDispLandingButton(bool show);
    void SetDispHelpButton(bool show);
    void SetDispEyeButton(bool show);
    // The three shortcuts show only where their rules allow; a rule that fails leaves the button as it was.
    void SetDispDrovakButton(bool show);
    void SetDispVezivuzButton(bool show);
    void SetDispVovavButton(bool show);
    void SetDispMapButton(bool show);
    /// Shows the flick tab only when it carries a shortcut.
    void SetDispFlickTab(bool show);
    void SetEnableOnePersonViewPointButton(bool show);
    bool IsEnableDispDrovakButton() const;
    bool IsEnableDispVezivuzButton() const;
    bool IsEnableDispVovavButton() const;

    void SetEnableLandingButton(bool enable, bool quick, bool init);
    static bool landingEnable();
    void SetEnableVezivuzShadowButton(bool enable);
    void SetVezivuzShadowButtonPos(Vec3 position);
    void SetVezivuzShadowButtonSize(Vec2 size);

    /// The object is there and active in the scene.
    bool IsEnabled(BtnIndex button) const;
    Link<PrefabChildTag> GetFlickTabPrefabChildTag() const;
    /// Null without the part lists or outside them.
    Link<engine::Object> GetOtherGameObjectList(BtnIndex button) const;
    void SetPrefabTagLocalPositon(engine::Object& object, int positionIndex);
    void SetPrefabTagLocalPositon(engine::Object& object, Vec3 position) { object.set_localPosition(position); }
    /// Each object is active exactly when its bit of the pattern is set.
    void SetDispObjs();
    int DispObjPatturn() const { return dispObjPatturn; }
    void SetBgMainObjTween(FieldControllerType type);

    // The other hand.
    void Mirror();
    void MirrorBgMain();
    void MirrorFlickTab();
    void MirrorMap();
    void MirrorDirectMap();

    static void QuickChangeTweenDelayPlayColor(TweenDelayPlay& player, bool toStart);

    void PrepareOnePersonButton();
    void RePositioningOnePersonButton();

    // What the buttons call.
    void PressMenu() { Run(PressMenuDelegate); }
    void PressMirror() { Run(PressMirrorDelegate); }
    void PressLanding() { Run(PressLandingDelegate); }
    void PressVezivuz() { Run(PressVezivuzDelegate); }
    void PressDrovak() { Run(PressDrovakDelegate); }
    void PressEye() { Run(PressEyeDelegate); }
    void PressHelp() { Run(PressHelpDelegate); }
    void PressVezivuzShadow() { Run(PressVezivuzShadowDelegate); }
    void PressFull() { Run(PressFullDelegate); }
    void PressVovav() { Run(PressVovavDelegate); }
    void LongPressOnePersonViewPoint() { Run(PressOnePersonDelegate); }
    void PressMap();
    void OpenMiniMap();
    void PressDirectMap();
    void PressCloseDirectMap();
    /// The field loop has taken up the map request of the direct-map presses: the map screen that opens gives their
    /// lock back itself; when none opens, the panel gives it back now, rather than leave every touch blocked until
    /// the safe-unlock watch runs out.
    void EndDirectMapPress(bool map_opens);

protected:
    void PostCreate() override;
    void UpdateInner() override;
    void LateUpdateInner() override;
    void OnDestroyInner() override;

private:
    static void Run(const PressBtnDelegate& handler) {
        if (handler) handler();
    }
    void SetBits(int bits, bool on);
    /// The child part's object, or null.
    Link<engine::Object> ChildObject(int index) const;
    Link<PrefabChildTag> DirectMapTag() const;
    engine::UITweener* Tween(int index) const;
    /// While the mini map lies over the map button, the button's touch area is the mini map's frame as it stands now,
    /// so that a tap anywhere on what is drawn opens the full map; put away, the button has its own round area back.
    void FitDirectMapTouchArea();

    bool _inputLock = false;
    int dispObjPatturn = 0;
    std::bitset<kButtonCount> colliderEnableBits;
    FieldControllerType setType = FieldControllerType::None;
    ColorChanger colorChanger;
    std::array<std::unique_ptr<ButtonUtility>, kButtonCount> buttons;
    std::unique_ptr<MiniMap> miniMap;
    Link<engine::Object> mapBtnObj, directMapObj, helpBtnObj;
    bool _isOnePersonButtonPositioningEnd = false;
    /// Locks taken by direct-map presses that no map screen has taken over yet.
    int directMapLocks = 0;
    /// The map button's own touch area, as built: centre and size.
    std::optional<std::pair<Vec3, Vec3>> directMapRoundArea;
};

}  // namespace kx
