#pragma once

#include <optional>
#include <string_view>

#include "alchemy/field_alchemy_pot.hpp"
#include "ui/message/message_window.hpp"

namespace kx {

/// What the pot's free and recipe controllers do alike: the message box, the back and close buttons, the sort
/// question, the continue question and the input locks they give back.
namespace alchemy_ctrl {

/// The back and close buttons slide in (in) or out.
void SlideBackClose(bool in);
/// The members' tabs and the bag's tab slide in (in) or out.
void SlideTabs(bool in);
/// The bag's tab darkens while a question stands, and brightens again.
void EnableBagTab(bool on);
/// The back or close press of this frame, if any.
FieldAlchemyPot::PressCommonButton FlowButton();
void OpenMessage(int number, MessageWindow::Style style = MessageWindow::Style::MessageClick);
/// Gives back the UI input lock under that name: one, or every one that is held.
void ReleaseLock(std::string_view name, bool every = false);
/// Gives back one lock that `name` holds, and none when it holds none.
void ReleaseLockIfHeld(std::string_view name);

/// The sort question: two answers (the left sort and cancel) in Korean, else three, the sort by name in the centre.
void OpenSortQuestion(int message, int leftCaption);
enum class SortAnswer { None, Cancel, Left, Centre };
SortAnswer GetSortAnswer();

void OpenContinueQuestion();
/// The answer to "mix again?", none while the question stands. No also sends the screen back to the field.
std::optional<bool> GetContinueAnswer();

}  // namespace alchemy_ctrl
}  // namespace kx
