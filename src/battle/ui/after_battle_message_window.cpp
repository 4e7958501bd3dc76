#include "battle/ui/after_battle_message_window.hpp"

namespace kx {

using Position = MessageWindowUtility::Position;

void AfterBattleMessageWindow::PrepareMessageWindow(MessageBuffer& msgBuf, int msgNum, bool bPageCursor,
                                                    bool bAutoClose) {
    if (msgNum <= 0 || msgBuf.GetMessageNum() == 0) return;
    MessageWindowUtility::Open(msgBuf.ReceiveMessage(), Style::MessageClick, Position::MiddleLower, bPageCursor,
                               bAutoClose);
    for (int i = 1; i < msgNum && msgBuf.GetMessageNum() > 0; ++i)
        MessageWindowUtility::AddMessage(msgBuf.ReceiveMessage());
    MessageWindowUtility::SetPlayCloseSe(!bPageCursor);
}

void AfterBattleMessageWindow::PrepareMessageWindow(std::u16string_view msg, Style style, bool bPageCursor,
                                                    bool bAutoClose) {
    MessageWindowUtility::Open(msg, style, Position::MiddleLower, bPageCursor, bAutoClose);
    MessageWindowUtility::SetPlayCloseSe(!bPageCursor);
}

}  // namespace kx
