/*
 * Holds the small interface steps of the alchemy screens: sliding the character tabs, letting go
 * of input locks and asking questions in the message window. One function opens a question and
 * another is polled for its answer, which is read from the message window, so no state is kept
 * here. The tab helpers do nothing when their screen does not exist.
 */
#include "alchemy/alchemy_ctrl_common.hpp"

#include "alchemy/alchemy_pot_ui.hpp"
#include "engine/ui/ui_camera.hpp"
#include "menu/field/character_tab_window.hpp"
#include "menu/field/field_character_tab.hpp"
#include "menu/field/tool/field_party_bag_window.hpp"
#include "text/lang/lang_func.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx::alchemy_ctrl {
namespace {

using MessageWindowUtility::InputResult;
using Style = MessageWindow::Style;

constexpr int kContinueMessage = 861;
constexpr int kByName = 60404, kCancel = 60402;

// In these two languages the sort question has no button for sorting by name.
bool TwoButtonSort() {
    const eKX_LANG_CODE code = lang_func::GetLanguageCode();
    return code == LANG_KAN || code == LANG_HAN;
}

}  // namespace

void SlideBackClose(bool in) {
    if (const auto tab = FieldCharacterTab::Get()) in ? tab->SetOutCloseInBackClose() : tab->SetOutCloseOutBackClose();
}

void SlideTabs(bool in) {
    const auto tabs = FieldCharacterTab::Get();
    if (!tabs) return;
    if (tabs->characterTab) tabs->characterTab->MoveWindow(in);
    if (tabs->partyBag) tabs->partyBag->MoveWindow(in);
}

void EnableBagTab(bool on) {
    const auto tabs = FieldCharacterTab::Get();
    const auto bag = tabs ? tabs->partyBag.As<FieldPartyBagWindow>() : nullptr;
    if (bag && bag->IsCreateWindow) bag->Enabled(on);
}

FieldAlchemyPot::PressCommonButton FlowButton() {
    const FieldAlchemyPot* flow = FieldAlchemyPot::Get();
    return flow ? flow->PressBtn() : FieldAlchemyPot::PressCommonButton::None;
}

void OpenMessage(int number, Style style) {
    MessageWindowUtility::ClearMessage();
    MessageWindowUtility::Open(number, style, MessageWindow::Position::Upper, false, true);
}

// Unlocks once, or with `every` until the lock count is zero. That count covers the locks of all
// holders, not only those of `name`, and at zero nothing is unlocked.
void ReleaseLock(std::string_view name, bool every) {
    do {
        if (engine::UICamera::GetLockCount() == 0) return;
        engine::UICamera::UnlockInput(name);
    } while (every);
}

// Unlike ReleaseLock, this looks for `name` among the holders first and unlocks once at most.
void ReleaseLockIfHeld(std::string_view name) {
    const auto& holders = engine::UICamera::LockHolders();
    if (std::ranges::find(holders, name, &engine::UICamera::LockHolder::keyword) != holders.end())
        engine::UICamera::UnlockInput(name);
}

void OpenSortQuestion(int message, int leftCaption) {
    // The captions go on after the window has taken its style, which clears them.
    if (TwoButtonSort()) {
        const int captions[] = {leftCaption, kCancel};
        OpenMessage(message, Style::MessageWithSelect2);
        MessageWindowUtility::SetButtonString(Style::MessageWithSelect2, captions);
    } else {
        const int captions[] = {kByName, leftCaption, kCancel};
        OpenMessage(message, Style::MessageWithSelect3);
        MessageWindowUtility::SetButtonString(Style::MessageWithSelect3, captions);
    }
}

// What Left means depends on the layout. With two buttons it is the caller's leftCaption; with
// three it is sorting by name, and leftCaption answers as Centre. A press on the window itself
// counts as Cancel, and None means no answer yet.
SortAnswer GetSortAnswer() {
    switch (MessageWindowUtility::GetInputResult()) {
        case InputResult::Window:
        case InputResult::No:
        case InputResult::RightOfSelect3: return SortAnswer::Cancel;
        case InputResult::Yes:
        case InputResult::LeftOfSelect3: return SortAnswer::Left;
        case InputResult::CenterOfSelect3: return SortAnswer::Centre;
        default: return SortAnswer::None;
    }
}

void OpenContinueQuestion() { OpenMessage(kContinueMessage, Style::MessageWithSelect2); }

// Empty until the player has answered. No also sets the pot's exit to Field, so reading that
// answer has an effect beyond its value.
std::optional<bool> GetContinueAnswer() {
    switch (MessageWindowUtility::GetInputResult()) {
        case InputResult::Yes: return true;
        case InputResult::No: AlchemyPotUI::SetAlchemyPotUIExit(AlchemyPotUI::AlchemyPotUIExit::Field); return false;
        default: return std::nullopt;
    }
}

}  // namespace kx::alchemy_ctrl
