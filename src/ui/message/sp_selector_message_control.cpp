/*
 * Puts a choice in charge of a message and hands the message's former control back on closing.
 * Each derived Open first runs the base one, which records the owner and the open instance, and
 * then asks the field GUI for the window in its own mode. Both kinds read the answer from one
 * static index in iSelect3overUI.
 */
#include "ui/message/sp_selector_message_control.hpp"

#include "menu/field/field_gui_manager.hpp"
#include "port/debug.hpp"
#include "text/message.hpp"
#include "ui/message/entry/i_select3over_ui.hpp"

namespace kx {
namespace {

void OpenWindow(iSelect3overWindow::eSelectMode mode, std::span<const std::u16string> texts) {
    if (const auto hub = FieldGUIManager::Get()) hub->OpenSelect3over(static_cast<int>(mode), texts);
}

}  // namespace

void SPSelectorMessageControl::Open(std::span<const std::u16string> /*texts*/, Link<CMessage> owner) {
    Debug::Assert(!_instance);
    set_Owner(std::move(owner));
    _instance = this;
}

void SPSelectorMessageControl::Close() {
    if (const auto owner = Owner()) {
        // SetControl can drop the owner's handle to this object, and the next call still works on
        // it.
        const MessageControlHandle self = owner->Control();  // lives to the end of the call
        owner->SetControl(_beforeCtrl);
        set_Owner(nullptr);
    }
    _instance = nullptr;
}

void Select3MessageControl::Open(std::span<const std::u16string> texts, Link<CMessage> owner) {
    SPSelectorMessageControl::Open(texts, std::move(owner));
    // Cleared before the window opens, so that an earlier answer is not read as the new one.
    iSelect3overUI::mnSelectIndex = -1;
    OpenWindow(iSelect3overWindow::eSelectMode::Select3, texts);
}

int Select3MessageControl::GetSelectIndex() const { return iSelect3overUI::mnSelectIndex; }

void QuessarMessageControl::Open(std::span<const std::u16string> texts, Link<CMessage> owner) {
    SPSelectorMessageControl::Open(texts, std::move(owner));
    OpenWindow(iSelect3overWindow::eSelectMode::QuessarPresent, texts);
}

int QuessarMessageControl::GetSelectIndex() const { return iSelect3overUI::mnSelectIndex; }

}  // namespace kx
