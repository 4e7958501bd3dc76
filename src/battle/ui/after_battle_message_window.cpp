#include "battle/ui/after_battle_message_window.hpp"

namespace kx {

using Position = MessageWindowUtility::Position;

namespace {

// An empty text makes no page, so its window never shows, its question cannot be answered and the flow that waits on
// it never goes on. A text that its table lacks is therefore shown as one blank page.
std::u16string Shown(std::u16string text) { return text.empty() ? std::u16string(u" ") : text; }

}  // namespace

void AfterBattleMessageWindow::PrepareMessageWindow(MessageBuffer& msgBuf, int msgNum, bool bPageCursor,
                                                    bool bAutoClose) {
    if (msgNum <= 0 || msgBuf.GetMessageNum() == 0) return;
    MessageWindowUtility::Open(Shown(msgBuf.ReceiveMessage()), Style::MessageClick, Position::MiddleLower, bPageCursor,
                               bAutoClose);
    for (int i = 1; i < msgNum && msgBuf.GetMessageNum() > 0; ++i)
        MessageWindowUtility::AddMessage(Shown(msgBuf.ReceiveMessage()));
    MessageWindowUtility::SetPlayCloseSe(!bPageCursor);
}

void AfterBattleMessageWindow::PrepareMessageWindow(std::u16string_view msg, Style style, bool bPageCursor,
                                                    bool bAutoClose) {
    MessageWindowUtility::Open(Shown(std::u16string(msg)), style, Position::MiddleLower, bPageCursor, bAutoClose);
    MessageWindowUtility::SetPlayCloseSe(!bPageCursor);
}

}  // namespace kx
