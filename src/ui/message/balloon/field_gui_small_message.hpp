#pragma once

#include "engine/core/delegate.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/ui_label.hpp"
#include "port/types.hpp"

namespace kx {

class NavigationWindow;

using SmallMessagePressOKDelegate = engine::Delegate<void()>;

/// The field's one-line prompt: a short text with an OK button and, for most prompts, a close button. It grows out of
/// the talk balloon pressed last to the centre of the screen, and shrinks back into it when it closes. The field's hub
/// owns the one instance; it must be ready (IsStartEnd) before the first Open.
class FieldGUISmallMessage : public engine::Component {
public:
    static constexpr float MinScale = 0.2f;
    static constexpr Vec3 kOKColliderCentre{0.0f, 16.0f, 0.0f};
    static constexpr Vec3 kOKColliderSize{250.0f, 70.0f, 1.0f};
    static constexpr int kShowBit = 0x100;  // the hub's display bit of the prompt

    static void Describe(engine::Class<FieldGUISmallMessage>& c);

    /// The same text again does nothing, whatever `closeEnable` is. The OK button reads `okCaption`, or, when that is
    /// empty, what the panel's layout gives it.
    void Open(std::u16string_view msg, bool closeEnable, std::u16string_view okCaption = {});
    /// Closes the open prompt and drops its callback.
    void Close();
    /// Shows or hides the open prompt without closing it.
    void Visible(bool visible);
    void Mirror();
    void SetPressOKDelegate(SmallMessagePressOKDelegate callback) { pressOKDelegate = std::move(callback); }

    void PressOK();
    void PressClose();
    /// A tap anywhere, while the panel stands still.
    void PressFromAnyTouch();

    Link<NavigationWindow> windowControl;
    Link<engine::Object> panelBase;
    Link<engine::UILabel> spriteText, okLabel;
    Link<engine::Object> buttonClose, buttonOK;
    float duration = 0.2f;  // seconds of a grow or shrink
    Vec3 okColliderOffset{};
    Vec2 okColliderSize{};
    /// The panel is ready.
    bool IsStartEnd() const { return isStartEnd; }
    /// Its window cannot be read, which was reported: it never starts, and opening it does nothing.
    bool IsUnreadable() const;
    bool isOpened = false;

private:
    void OnStart() override { StartRoutine(Begin()); }
    void OnUpdate() override;
    engine::Routine Begin();

    void StartTransition();
    void EndTransition();
    void Place(Vec3 position, float scale);
    void ActivatePanel(bool on);
    void CloseOpen();
    Vec3 BalloonPosition() const;

    SmallMessagePressOKDelegate pressOKDelegate;
    std::u16string layoutCaption;  // what the layout writes on the OK button
    bool isStartEnd = false;
    bool closeEnable = false;
    bool transitionExec = false;
    int stoodIn = 0;  // the frame whose picture last showed the open prompt come in whole
    float ratio = 0.0f;
    float startScale = 1.0f, targetScale = 1.0f;
    Vec3 startPos{}, targetPos{};
};

/// Asks in the message window whether the divine bird should come down where it is.
namespace VezivuzLandingMsgWindow {

enum class InputResult { None, Yes, No };

/// Text 9052 of the shop's set, with two buttons, at the top; the whole field display hides meanwhile.
void Open();
InputResult GetInputResult();
bool IsOpened();
/// After a No the field display comes back; after a Yes the landing that follows restores it.
void Close();

}  // namespace VezivuzLandingMsgWindow
}  // namespace kx
