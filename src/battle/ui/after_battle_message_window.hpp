#pragma once

#include <string_view>

#include "ui/message/message_buffer.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {

/// How the after-battle screens speak through the message window: always at the lower middle, and with the close
/// sound exactly when no page cursor says that more follows.
class AfterBattleMessageWindow {
public:
    using Style = MessageWindowUtility::Style;
    using InputResult = MessageWindowUtility::InputResult;

    /// Opens the first `msgNum` texts of the queue as pages, taking them out of it; nothing for an empty queue or a
    /// count below 1.
    void PrepareMessageWindow(MessageBuffer& msgBuf, int msgNum, bool bPageCursor, bool bAutoClose);
    /// The whole queue.
    void PrepareMessageWindow(MessageBuffer& msgBuf, bool bPageCursor, bool bAutoClose) {
        PrepareMessageWindow(msgBuf, msgBuf.GetMessageNum(), bPageCursor, bAutoClose);
    }
    void PrepareMessageWindow(std::u16string_view msg, Style style, bool bPageCursor, bool bAutoClose);

    void AddMessage(std::u16string_view msg) { MessageWindowUtility::AddMessage(msg); }
    void Restart() { MessageWindowUtility::Restart(); }
    void Close(bool playCloseSe) { MessageWindowUtility::Close(playCloseSe); }
    bool IsDrawFinished() { return MessageWindowUtility::IsDrawFinished(); }
    /// Yes for the left and No for the right choice of a two-choice window.
    InputResult GetInputResult() { return MessageWindowUtility::GetInputResult(); }
};

}  // namespace kx
