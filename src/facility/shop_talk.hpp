#pragma once

#include <functional>
#include <span>

#include "ui/message/message_window.hpp"
#include "ui/message/message_window_utility.hpp"

/// The message boxes of the shop's dialogues: the number of a line in the open shop's block or the prize exchange's,
/// and the box's look.
namespace kx::shop_talk {

/// A line's offset in a shop's block of messages and in the prize exchange's.
struct Line {
    int shop, casino;
};
inline constexpr int kCasinoBase = 13000;

/// The open shop's number of the line: its block in a shop, the exchange's own numbers there.
int Number(Line line);

struct Box {
    bool fade = true;  ///< darkens what lies behind
    MessageWindow::Style style = MessageWindow::Style::MessageClick;
    MessageWindow::Style end = MessageWindow::Style::None;
    bool pageCursor = false;
    bool autoClose = true;
    bool closeSe = true;
};
inline constexpr Box kAsk{.style = MessageWindow::Style::MessageWithSelect2};
inline constexpr Box kMore{.pageCursor = true, .closeSe = false};  ///< another box follows

/// One frame of the box; true once it has finished.
bool Run(int message, const Box& box);
/// One pass of a controller's message step, whose sub-step `step` and message number `msgNo` it keeps: the first pass
/// chooses the line's number and runs `first`, which sets the tags; every pass runs the box. True once it has finished.
template <class Step>
bool Say(Step& step, int& msgNo, Line line, const Box& box, const std::function<void()>& first) {
    if (step == Step::Init) {
        msgNo = Number(line);
        if (first) first();
        step = Step::Update;
    }
    return Run(msgNo, box);
}
bool Run(std::span<const int> messages, const Box& box);
/// The answer of the last box.
inline bool Yes() { return MessageWindowUtility::GetMessageBoxResult() == MessageWindowUtility::InputResult::Yes; }
/// Darkens the screen again, so that it stays dark into the next box.
inline void KeepDark() { MessageWindowUtility::FadeBg(false); }
/// Other languages than the first also name the item as a game item.
bool NamesGameItem();

}  // namespace kx::shop_talk
