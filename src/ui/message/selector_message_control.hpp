#pragma once

#include "text/basic_message_control.hpp"

namespace kx {

class MessageWindow;

/// A choice between the message window's two buttons. It closes with the window's next page or close, and then gives
/// the owner its former control back; the answer is MessageWindowControl::LastSelectButton.
class SelectorMessageControl : public BasicMessageControl {
public:
    enum class SelectorType { Button2, Invalid };

    SelectorMessageControl(SelectorType type, MessageControlHandle before);

    SelectorType Type() const { return _type; }
    /// Only from Invalid to Button2, which shows the two buttons.
    void set_Type(SelectorType type);
    /// The window of the manager's control; null without one.
    engine::Link<MessageWindow> GetMessageWindow() const;

    /// Also makes the owner the window control's selector.
    void set_Owner(engine::Link<CMessage> owner) override;
    bool IsOpened() const override;
    void Close() override;
    bool IsDispFrame() const override;
    float GetTextWidth(std::u16string_view text) const override;
    bool IsCenteringLabel() const override;

private:
    SelectorType _type = SelectorType::Invalid;
    MessageControlHandle _beforeCtrl;
};

}  // namespace kx
