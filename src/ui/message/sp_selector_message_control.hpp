#pragma once

#include <span>

#include "text/basic_message_control.hpp"

namespace kx {

/// A choice in the many-choice window. Closing gives the owner its former control back.
class SPSelectorMessageControl : public BasicMessageControl {
public:
    explicit SPSelectorMessageControl(MessageControlHandle before) : _beforeCtrl(std::move(before)) {}
    virtual void Open(std::span<const std::u16string> texts, engine::Link<CMessage> owner);

private:
    MessageControlHandle _beforeCtrl;
};

class Select3MessageControl : public SPSelectorMessageControl {
public:
    using SPSelectorMessageControl::SPSelectorMessageControl;
};

/// The choice of a present.
class QuessarMessageControl : public SPSelectorMessageControl {
public:
    using SPSelectorMessageControl::SPSelectorMessageControl;
};

}  // namespace kx
