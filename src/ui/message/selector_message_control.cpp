#include "ui/message/selector_message_control.hpp"

#include "app/input/virtual_pad_dir8.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "port/debug.hpp"
#include "text/message.hpp"
#include "ui/message/message_window_manager.hpp"

namespace kx {
namespace {

Link<MessageWindowControl> WindowControl() {
    const auto manager = MessageWindowManager::Instance();
    return manager ? manager->Controller() : nullptr;
}

}  // namespace

SelectorMessageControl::SelectorMessageControl(SelectorType type, MessageControlHandle before)
    : _beforeCtrl(std::move(before)) {
    Debug::Assert(_beforeCtrl);
    set_Type(type);
}

void SelectorMessageControl::set_Type(SelectorType type) {
    if (type == _type) return;
    if (_type != SelectorType::Invalid || type != SelectorType::Button2) {
        Debug::Assert(false);
        return;
    }
    _type = type;
    const auto window = GetMessageWindow();
    if (!window) return;
    window->set_WindowStyle(MessageWindow::Style::MessageWithSelect2);
    // The message engine cleared the count for the choice's own text, which is never shown: the question on show
    // stays whole while it is answered, so that the buttons come.
    window->set_DrawCount(MessageWindow::DRAW_COUNT_MAX);
    // A talk's question stands over the two who speak, whom its view films in the middle of the picture.
    window->KeepSelectorsOffMiddle();
}

Link<MessageWindow> SelectorMessageControl::GetMessageWindow() const {
    const auto control = WindowControl();
    Debug::Assert(control && control->WindowControl());
    return control ? control->WindowControl() : nullptr;
}

void SelectorMessageControl::set_Owner(Link<CMessage> owner) {
    if (owner == Owner()) return;
    BasicMessageControl::set_Owner(owner);
    if (const auto control = WindowControl()) control->Selector = owner;
}

bool SelectorMessageControl::IsOpened() const {
    const auto control = WindowControl();
    return control && control->IsOpened();
}

void SelectorMessageControl::Close() {
    const auto pad = FieldGUIManager::GUIPad();
    if (pad && pad->isTalkCancelBlock) pad->SetCenterEnableAtTalkCancelBlock(true, true);
    const auto owner = Owner();
    if (!owner) return;
    // The owner's handle keeps this control alive until the call ends, though the owner lets go of it.
    const MessageControlHandle self = owner->Control();
    owner->SetControl(_beforeCtrl);
    set_Owner(nullptr);
}

bool SelectorMessageControl::IsDispFrame() const {
    const auto control = WindowControl();
    return control && control->IsDispFrame();
}

float SelectorMessageControl::GetTextWidth(std::u16string_view text) const {
    const auto control = WindowControl();
    return control ? control->GetTextWidth(text) : 0.0f;
}

bool SelectorMessageControl::IsCenteringLabel() const {
    const auto control = WindowControl();
    return control && control->IsCenteringLabel();
}

}  // namespace kx
