#pragma once

#include <span>

#include "text/basic_message_control.hpp"
#include "ui/message/message_window.hpp"

namespace kx {

/// Shows a message object in the message window. There is one, shared by every engine that uses the window.
class MessageWindowControl : public engine::Component, public BasicMessageControl {
public:
    enum class OpenType { None, Normal, Balloon, Fixed };

    /// The message on show has a close tag.
    static inline bool CloseTag = false;

    /// The button that answered the last choice, or -1.
    static inline int LastSelectButton = -1;
    /// Closes the open message without a sound or an answer.
    static void ForceExit();
    /// Takes or gives back the player's input on the open window; nothing while there is none.
    static void SetEnableInput(bool enable);

    void Open(std::span<const std::u16string> pages, MessageWindow::Style style, engine::Link<CMessage> owner);
    void BalloonOpen(std::span<const std::u16string> pages, MessageWindow::Style style, engine::Link<CMessage> owner);
    MessageWindow::InputStyle GetInputStyle() const;
    OpenType GetOpenType() const;
    void SetBalloonStartPos(engine::Vec3 position);
    void SetBalloonEndPos(engine::Vec3 position);
    void SetNameTabText(std::u16string_view name);
    engine::Link<MessageWindow> WindowControl() const;

    /// Closes the owner's message after the last page.
    bool AutoClose = false;
};

}  // namespace kx
