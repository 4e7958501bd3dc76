#pragma once

#include <optional>
#include <string_view>

#include "alchemy/alchemy_pot_ui.hpp"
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

/// The sort question's answer: a sort opens its message (`sortedLeft` or `sortedByName`) and runs `sort(answer)`;
/// cancel, or the tap that closes that message, runs `done()` and ends the phase for `back`.
template <class St, class Sort, class Done>
void StepSortAnswer(St& status, St& next, St back, int sortedLeft, int sortedByName, Sort sort, Done done) {
    const SortAnswer answer = GetSortAnswer();
    switch (answer) {
        case SortAnswer::Cancel:
            done();
            status = St::TermSort;
            next = back;
            break;
        case SortAnswer::Left:
        case SortAnswer::Centre:
            OpenMessage(answer == SortAnswer::Left ? sortedLeft : sortedByName);
            sort(answer);
            break;
        default: break;
    }
}

void OpenContinueQuestion();
/// The answer to "mix again?", none while the question stands. No also sends the screen back to the field.
std::optional<bool> GetContinueAnswer();

/// The phases from the sort question to "mix again?", which both controllers step alike: runs the one that
/// `status` is in and says whether it was one of them.
template <class Ctrl, class St>
bool StepMixPhase(Ctrl& ctrl, St status) {
    switch (status) {
        case St::InitSort:
        case St::UpdateSort:
        case St::TermSort: ctrl.Sort(); return true;
        case St::InitCheckAlchemy:
        case St::UpdateCheckAlchemy:
        case St::TermCheckAlchemy: ctrl.CheckAlchemy(); return true;
        case St::InitAlchemyAnimation:
        case St::UpdateAlchemyAnimation:
        case St::TermAlchemyAnimation: ctrl.AlchemyAnimation(); return true;
        case St::InitAfterMessage:
        case St::UpdateAfterMessage:
        case St::TermAfterMessage: ctrl.AfterMessage(); return true;
        case St::InitAlchemyCameraReverse:
        case St::UpdateAlchemyCameraReverse:
        case St::TermAlchemyCameraReverse: ctrl.AlchemyCameraReverse(); return true;
        case St::InitCheckContinue:
        case St::UpdateCheckContinue:
        case St::TermCheckContinue: ctrl.CheckContinue(); return true;
        default: return false;
    }
}

/// The camera's way back from the pot: `reversed()` runs once it is back and gives the state after this phase,
/// `term()` runs as the phase ends.
template <class St, class Mix, class Reversed, class Term>
void StepCameraReverse(St& status, St& next, Mix& mix, Reversed reversed, Term term) {
    switch (status) {
        case St::InitAlchemyCameraReverse:
            mix.StartCameraReverse();
            status = St::UpdateAlchemyCameraReverse;
            break;
        case St::UpdateAlchemyCameraReverse:
            if (mix.IsCameraReversing()) break;
            next = reversed();
            status = St::TermAlchemyCameraReverse;
            break;
        case St::TermAlchemyCameraReverse:
            term();
            status = next;
            break;
        default: break;
    }
}

/// "Mix again?": yes goes on at `again`, no ends the screen.
template <class St>
void StepCheckContinue(St& status, St& next, eAlchemyPotUIStatus& termStatus, St again) {
    switch (status) {
        case St::InitCheckContinue:
            OpenContinueQuestion();
            status = St::UpdateCheckContinue;
            break;
        case St::UpdateCheckContinue:
            if (const std::optional<bool> answer = GetContinueAnswer()) {
                if (!*answer) termStatus = eAlchemyPotUIStatus::Close;
                status = St::TermCheckContinue;
                next = *answer ? again : St::Term;
            }
            break;
        case St::TermCheckContinue: status = next; break;
        default: break;
    }
}

}  // namespace alchemy_ctrl
}  // namespace kx
