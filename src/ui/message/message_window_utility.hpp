#pragma once

#include <span>

#include "text/text_ops.hpp"
#include "ui/framework/color_changer.hpp"
#include "ui/message/message_window_control.hpp"

namespace kx {

class CMessage;

/// What every screen uses to show a message in the message window: open it with texts or with numbers of the
/// facility's message set, fill the tags, run message boxes, read the answer once a frame, darken the rest of the
/// screen, and close it. It has one message object of its own, bound to the window's control, which it steps itself;
/// a message object that owns the open window (an event's, the battle's) is addressed instead while it does.
///
/// Every operation needs the MessageWindowManager; its state is made at the first use after that exists.
namespace MessageWindowUtility {

using Style = MessageWindow::Style;
using Position = MessageWindow::Position;

/// The answer of the window. It stays the same on every poll until the window shows its next page or closes.
enum class InputResult { None, Window, Yes, No, LeftOfSelect3, CenterOfSelect3, RightOfSelect3 };

/// Null without a manager.
engine::Link<MessageWindowControl> Control();
/// The message object that owns the open window, or else the utility's own.
CMessage& GetCMessage();
/// Once a frame, after the scene's work: the timed lock, and the utility's own message while it has the window.
void Update();

// Opening. Every number is looked up in the facility's message set (TalkMsgManager).

void Open(Style style, Position position, bool is_page_cursor = false, bool is_auto_close = false);
void Open(MaybeTextView text, Style style, Position position, bool is_page_cursor = false, bool is_auto_close = false);
void Open(std::span<const std::u16string> texts, Style style, Position position, bool is_page_cursor = false,
          bool is_auto_close = false);
void Open(int msgNo, Style style, Position position, bool is_page_cursor = false, bool is_auto_close = false);
void Open(std::span<const int> msgNos, Style style, Position position, bool is_page_cursor = false,
          bool is_auto_close = false);
/// Pages behind those on show. `is_reset` first resets the control, which the next open then leaves alone.
void AddMessage(MaybeTextView text, bool is_reset = false);
void AddMessage(std::span<const std::u16string> texts, bool is_reset = false);
void AddMessage(int msgNo, bool is_reset = false);
void AddMessage(std::span<const int> msgNos, bool is_reset = false);
/// AddMessage calls since the last reset.
int GetAddCount();
void SetPosition(Position position);

// Tags of the owning message: "<str_1>" is tag string 0, and so on.

void SetTagString(int no, MaybeTextView text);
void SetTagValue(int no, int value);
void SetTagItem(int no, int itemNameNo);
void SetGameItemNo(int no, int itemNo);
/// Caption i of the style's buttons becomes common message `msgNos[i]`.
void SetButtonString(Style style, std::span<const int> msgNos);

// Closing and the rest.

void Close(bool is_play_close_se = true);
void SetPlayCloseSe(bool on);
/// The close sound plays exactly when the page-feed mark is not shown.
void CloseSECheck();
void SetOpenSelectorSe(int se);
void Restart();
/// Both change the style only when it differs.
void SetStyle(Style style);
void ChangeStyle(Style style);
bool IsDrawFinished();
bool IsWindowClosed();
InputResult GetInputResult();
void ResetInput();
void SetMessageString(std::u16string_view text);
void ClearMessage();
/// Gives the owning message back the table that the last open replaced with the facility's.
void ReloadMsgBuff();
void PlaySendPageSe();
void SetCloseDelegate(MessageWindowControl::CloseDelegate callback);
void ResetMessageTable();
void SetOutScreenPopupWindow();
/// Blocks UI input for that many frames. Nothing while it already does.
void StartLockInput(int frames);
bool HasNextMessage();
int GetRemainingMessage();
/// Readies the present-giving talk, which message 9502 opens, and takes its first text out of those to add.
void CheckQuessarTalk(std::span<const int> msgNos, std::vector<std::u16string>& texts);

// Message boxes. Call one once a frame with the same arguments until it returns true; the window stays open. A box
// ends at the touch that ends its last page, or, with an `end_style`, shows that style on its last page and ends at
// the touch that answers it; `end_style` Message ends it on reaching the last page.

bool MessageBox(MaybeTextView text, bool fade, Style style, Style end_style = Style::None,
                Position position = Position::Upper, bool is_page_cursor = false, bool is_auto_close = true,
                bool is_play_close_se = true);
bool MessageBox(std::span<const std::u16string> texts, bool fade, Style style, Style end_style = Style::None,
                Position position = Position::Upper, bool is_page_cursor = false, bool is_auto_close = true,
                bool is_play_close_se = true);
bool MessageBox(int msgNo, bool fade, Style style, Style end_style = Style::None, Position position = Position::Upper,
                bool is_page_cursor = false, bool is_auto_close = true, bool is_play_close_se = true);
bool MessageBox(std::span<const int> msgNos, bool fade, Style style, Style end_style = Style::None,
                Position position = Position::Upper, bool is_page_cursor = false, bool is_auto_close = true,
                bool is_play_close_se = true);
/// The answer that ended the last box.
InputResult GetMessageBoxResult();
/// The last box's last poll had an answer, and it was touch number `count`.
bool IsMessageClick(int count);

// Darkening. `fsw` false dims every widget but the message window's by the darkness rate; true gives back the colours
// dimmed. A null changer is the utility's own.

void FadeBg(bool fsw, ColorChanger* cc = nullptr);
/// Also spares `extra`.
void FadeBg(bool fsw, ColorChanger::Widgets extra, ColorChanger* cc = nullptr);
/// Brightening back reverts what the changer remembers.
void FadeBgWithRevert(bool fsw, ColorChanger* cc = nullptr);
/// Gives the message window's widgets their remembered colours.
void Revert(ColorChanger* cc = nullptr);

}  // namespace MessageWindowUtility
}  // namespace kx
