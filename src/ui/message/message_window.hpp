#pragma once

#include "text/i_message_control.hpp"
#include "ui/framework/gui_delay_window.hpp"
#include "ui/message/message_buffer.hpp"
#include "ui/message/message_window_parts.hpp"
#include "ui/message/name_tab.hpp"

namespace kx {

/// The widget in which messages are shown: one page in a 600 x 160 frame with the speaker's name tab, the page-feed
/// mark, and two or three answer buttons on a sub-window beside it. A touch anywhere on the screen, or on a button,
/// becomes its input in the next frame, and locks all UI input until it shows its next page, changes its style, or is
/// reset or closed, so that one page never takes two touches. It also keeps the pages still to show.
///
/// It builds itself when it starts. Everything that reaches into its instance does nothing before that.
class MessageWindow : public GUIDelayWindow {
public:
    enum class Style { None, Message, MessageWithSelect2, MessageClick, MessageWithSelect3 };
    enum class InputStyle { None, Window, ButtonLeft, ButtonRight, ButtonCenter };
    enum class Position { Lower, MiddleLower, LittleLower, Upper, OutOfScreen };
    enum class LabelSize { Default, Large };

    // Places in the window's part list.
    static constexpr int MessageArea = 0;
    static constexpr int MoveTween = 0, ColorFrameTween = 1, ColorLabelTween = 2, MoveBattleTween = 3,
                         LabelScaleTween = 4;
    static constexpr int SelectButton = 0, SendingCursor = 1, SendingCursorLocalize = 2;
    static constexpr int MessageWindowInvoke = 0;
    static constexpr int FrameObject = 0, ColliderObject = 1;
    static constexpr int NameTabTag = 0;

    static constexpr float LOWER_Y_RATIO = 0.86458f, MIDDLE_LOWER_Y_RATIO = 0.83f, LITTLE_LOWER_Y_RATIO = 0.7166f,
                           UPPER_Y_RATIO = 0.25f, OUT_OF_SCREEN_Y_RATIO = -4.7083f;
    static constexpr float DEFAULT_LINE_WIDTH = 560.0f;
    static constexpr float DEFAULT_LABEL_POS_X = -275.0f, CENTERING_LABEL_POSX = 0.0f;
    static constexpr float SHAKE_SPEED = 0.15f, SHAKE_SCALE = 1.08f;
    static constexpr float DEFAULT_COLLIDER_Z = 0.0f;
    static constexpr int DRAW_COUNT_MAX = INT32_MAX;
    static constexpr int DEFAULT_OPEN_SELECTOR_SE_ID = 3;
    static constexpr Vec2 FRAME_SIZE{600.0f, 160.0f};
    static constexpr std::string_view POPUP_PATH = "Common/MessageWindow2";
    static constexpr std::string_view CURSOR_PATH = "Common/SendingCursor";

    static void Describe(engine::Class<MessageWindow>& c);

    // Positions.

    /// How many characters a page shows at first.
    static constexpr int GetDrawCountInitialValue(MessageControlDefs::DrawType type) {
        return type == MessageControlDefs::DrawType::Immediate ? DRAW_COUNT_MAX : 0;
    }
    /// The window's centre, as fractions of the screen; (0, 0) for a position that is not listed.
    static engine::Vec2 GetPosRatioFromPosition(Position position) {
        constexpr float kHeights[] = {LOWER_Y_RATIO, MIDDLE_LOWER_Y_RATIO, LITTLE_LOWER_Y_RATIO, UPPER_Y_RATIO,
                                      OUT_OF_SCREEN_Y_RATIO};
        return engine::HasIndex(kHeights, position) ? engine::Vec2(0.5f, engine::At(kHeights, position))
                                                    : engine::Vec2();
    }
    /// From fractions of the screen to layout units.
    static engine::Vec3 CalcPos(float x, float y, float /*z*/) {
        return {(x - 0.5f) * 640.0f, (y - 0.5f) * -960.0f, 0.0f};
    }
    static engine::Vec3 GetPosFromPosition(Position position) {
        const engine::Vec2 ratio = GetPosRatioFromPosition(position);
        return CalcPos(ratio.x, ratio.y, 0.0f);
    }

    void SetMessageWindowPosition(Vec3 position);
    void SetOutScreenPos();
    /// Where the answer buttons come to rest when they next come up, for a screen whose own list fills the place they
    /// keep otherwise: their middle at that height. It holds for that one coming up, or until the window's style
    /// changes; then they have their own place back.
    void SetSelectorPlace(Vec3 worldPosition);
    /// Asks that the answer buttons, when they next come up under a window in the upper half of the screen, rest at
    /// the foot of the screen rather than in its middle. Like a place of their own it holds until they have come up or
    /// the window's style changes.
    void KeepSelectorsOffMiddle() { selectorsOffMiddle = true; }
    /// Boxes on the screen in pixels from its lower left corner, as the cameras give them.
    using ScreenBoxes = std::function<std::vector<engine::Rect>()>;
    /// Asks that the answer buttons, when they next come up under a window in the upper half of the screen, stand
    /// clear of what `covered` then gives, such as a talk's speakers: right under the window where that leaves them
    /// clear but for the crown of a head, else at the foot of the screen where that does, else over the window where
    /// it stands low enough to leave them room and that does, else wherever they hide the least of it. Over a window
    /// at the foot they stand at the top of the screen instead where that hides less. Like a place of their own it
    /// holds until they have come up or the window's style changes.
    void KeepSelectorsClearOf(ScreenBoxes covered) { selectorsClearOf = std::move(covered); }
    bool IsOutOfScreen() const { return isOutOfScreen; }
    void SetMessageWindowScale(Vec3 scale);
    void SetMessageWindowInstancePosition(Vec3 position);
    Vec3 GetMessageWindowPosition() const;
    void SetColliderZ(float z);
    float ColliderZ() const { return _colliderZ; }

    // The style.

    Style WindowStyle() const { return windowStyle; }
    /// Changes the style only when it differs.
    void set_WindowStyle(Style style);
    /// Leaves storing the style to the caller.
    void ChangeWindowStyle(Style style);
    int GetButtonNum() const;
    bool IsWithSelectorStyle() const;
    bool CanPageSkip() const;
    /// A caption of the set of that style; nothing for a style without buttons.
    void SetButtonString(Style style, int index, std::u16string_view text);

    // The text of the page. Counts are of 16-bit units.

    const std::u16string& Text() const { return _text; }
    int DrawCount() const { return mDrawCount; }
    void set_DrawCount(int count);
    /// Saturates rather than wrap.
    void AddDrawCount(int count);
    void SetMessageString(std::u16string_view text);
    /// Also empties the page queue.
    void ClearMessageString();
    /// As ClearMessageString, but the label keeps the words on show until ShowClearedText, so that a window
    /// shrinking away is not drawn empty.
    void ClearMessageStringKeepingLabel();
    void ShowClearedText();
    std::u16string GetLabelText() const;
    /// Null before the instance exists.
    Link<engine::UILabel> TextLabel() const { return targetMessageArea; }
    bool IsDrawAllText() const;

    // The pages still to show.

    void SetMessageToBuffer(std::u16string text) { _buffer.AddMessage(std::move(text)); }
    /// False when there is none.
    bool GetMessageBuffer(std::u16string& text);
    /// Shows the next page; false, with nothing changed, when there is none.
    bool GetBufferToMessage();
    int GetBufferMessageNum() const { return _buffer.GetMessageNum(); }

    // Input.

    bool EnableCollider() const { return _enableCollider; }
    void set_EnableCollider(bool on);
    bool EnableColliderFinally() const;
    void SetForceInputLock(bool on);
    bool IsForceInputLock() const { return _forceInputLockFlag; }
    void SetSuccessionInputLockFlag(bool on);
    bool IsSuccessionInputLock() const { return _successionInputLockFlag; }
    void UpdateColliderEnabled();
    void ResetClick() { _isClick = false; }
    void ResetClickData() { _isClick = false, _clickType = InputStyle::None; }

    /// As a message opens, and as each page is put up: the window takes only taps whose finger went down once the
    /// picture of this frame, which shows it, was on the screen.
    void TakeTapsFromNow();
    /// While a talk's window grows in from a dot it is not yet to be read, and takes no tap: once it stands whole, the
    /// control calls `TakeTapsFromNow` again, and only a finger that went down after that takes its first page. A
    /// notice that closes by itself takes such a tap still, as its own count keeps it up to be read.
    void TakeNoTapsWhileGrowing(bool growing) { this->growing = growing; }
    /// Whether the finger of the touch that lifted last went down on the message or page now on show: one that went
    /// down before it was on the screen, even while the frame that put it up was being made, was for what stood there
    /// before.
    bool TakesTap() const;
    /// Until `realTime` (in the scale of `engine::clock::RealTime`) no window takes a tap whose finger goes down before
    /// it: a talk that opens by itself as the hero stops beside someone opens under the tap that the player was already
    /// giving that one's balloon, and that tap asked for this talk rather than read its first words on.
    static void HoldTapsUntil(float realTime);
    void OnClickWindow() { OnClickCommon(InputStyle::Window); }
    void OnClickButton0() { OnClickCommon(InputStyle::ButtonLeft); }
    void OnClickButton1() { OnClickCommon(InputStyle::ButtonRight); }
    void OnClickButton2() { OnClickCommon(InputStyle::ButtonCenter); }
    /// The on-screen pad's centre: a page feed in the style that takes a touch anywhere.
    void OnSmartClick();
    /// The answer no, for the back key.
    void CallInputButton1();
    void DebugInput();
    void DebugInputButton0() { OnClickButton0(); }
    void DebugInputButton1() { OnClickButton1(); }
    void DebugInputButton2() { OnClickButton2(); }

    // Looks.

    void EnableMessageWindowFrame(bool on);
    bool IsEnableMessageWindowFrame() const { return _enableFrame; }
    void EnableCenteringLabel(bool on);
    bool IsEnableCenteringLabel() const { return _isEnableLabelCentering; }
    Vec2 LabelPosOfs() const { return _labelPosOfs; }
    void set_LabelPosOfs(Vec2 offset);
    void SetLabelSize(LabelSize size);
    /// The text is larger without a frame.
    void UpdateFontSize(bool framed);
    /// Null or empty hides the tab.
    void SetNameTabText(MaybeTextView name);
    void ShakeWindow();
    void ResetShakeWindow();

    // The page-feed mark and the sounds.

    void SetSendingCursorDisp(bool shown);
    void SetSendingCursorForceDisp(bool on) { _isSendingCursorForceDispFlag = on; }
    bool IsSendingCursorDisp() const { return sendPageCursor.IsActive(); }
    void PlaySendPageSe();
    void SetOpenSelectorSe(int se) { _openSelectorSeId = se; }
    void SetDefaultOpenSelectorSe() { _openSelectorSeId = DEFAULT_OPEN_SELECTOR_SE_ID; }
    static void ChoiceSEPlay(int se);

    /// Off screen, untouchable, empty and without a style.
    void Reset();
    void SetWindowInvoke();
    void ResetWindowInvoke();
    /// Called back by the sub-window's tweens.
    void WhenFinishToOutscreen();

    /// What the control reads: the input of the last touch, held until the succession lock is released.
    bool IsInput = false;
    InputStyle InputType = InputStyle::None;

    std::string select2ButtonFilename, select3ButtonFilename, subWindowFilename, sendingCurFilename;
    /// Each is the window's own object when not set.
    Link<engine::Object> anchorObject, rootObject, shakeObject;

    MakePopUpMessageWindow makePopUpMessageWindow;
    MessageWindow2SelectButton select2Button;
    MessageWindow3SelectButton select3Button;
    NameTab nameTab;
    SendPageCursor sendPageCursor;

protected:
    void OnCreate() override;
    engine::Routine Start() override;
    void OnDestroyInner() override;
    void UpdateInner() override;
    void PreCreate() override { linkParentPoint = anchorObject; }
    void PostCreate() override;

public:
    void MoveWindow(bool /*sw*/) override {}
    bool IsLoaded() const override;

private:
    std::vector<std::string> ExtraPaths() const;
    void OnClickCommon(InputStyle style);
    void SetMessageStringForLabel();
    void SetColliderEnabled(bool on);
    /// Places the full-screen touch area for where the window stands.
    void SetUpCollider();
    void PopUpSelectors();
    /// Where, in the world, the answer buttons' middle stands clear of the boxes, as `KeepSelectorsClearOf` chooses.
    Vec3 SelectorPlaceClearOf(const std::vector<engine::Rect>& covered) const;
    /// For a window at the foot: the top of the screen for the answer buttons' middle, in the world, where they hide
    /// less of the boxes there than over the window; none where over the window hides no more.
    std::optional<Vec3> SelectorPlaceAtTopIfClearer(const std::vector<engine::Rect>& covered) const;
    /// How much of the boxes the buttons' frame hides with its middle at height `y` of the layout, each box less a top
    /// of it `crown` high, in layout units squared.
    float HiddenBy(const std::vector<engine::Rect>& covered, float y, float crown) const;
    /// Whether the full-screen touch area is on the screen and calls the window.
    bool AreaTakesTaps() const;
    void TakeClicksOnNothing();

    Link<engine::UISprite> targetWindowFrame;
    Link<engine::UILabel> targetMessageArea;
    Link<engine::TweenScale> shakeFrameTweenScale;

    bool isOutOfScreen = true;
    /// Where the window was last asked to stand, before it was moved clear of the party's tabs.
    Vec3 askedPosition{};
    bool hasSpeakerName = false;
    std::optional<float> selectorPlaceY;
    ScreenBoxes selectorsClearOf;
    bool selectorsOffMiddle = false, selectorsAtFoot = false;
    /// The answer buttons' slide as built: the place that a question without a place of its own gets back.
    std::optional<std::pair<Vec3, Vec3>> selectorSlide;
    bool _enableFrame = true;
    Vec2 _labelPosOfs{};
    LabelSize _labelSize = LabelSize::Default;
    bool _isEnableLabelCentering = true;
    Style windowStyle = Style::Message;
    float _colliderZ = DEFAULT_COLLIDER_Z;
    bool _enableCollider = false, _enableColliderRealState = false;
    bool _successionInputLockFlag = false, _forceInputLockFlag = false;
    int tapsFrom = 0;      // the first frame whose picture a finger that taps what is on show must have seen
    bool growing = false;  // the talk's window is growing in
    int clicksOnNothingSeen = 0;
    static inline float tapsHeldUntil = 0.0f;
    Link<engine::BoxCollider> _messageWindowCollider;
    InputStyle _clickType = InputStyle::None;
    bool _isClick = false;
    MessageWindowBuffer _buffer;
    int mDrawCount = DRAW_COUNT_MAX;
    std::u16string _text;
    bool _isSendingCursorForceDispFlag = false;
    int _openSelectorSeId = DEFAULT_OPEN_SELECTOR_SE_ID;
    bool _playShake = false;
    bool m_extraLoadsTaken = false;
};

}  // namespace kx
