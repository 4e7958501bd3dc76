#pragma once

#include "text/basic_message_control.hpp"

namespace kx {

/// A choice between the message window's two buttons. Closing gives the owner its former control back.
class SelectorMessageControl : public BasicMessageControl {
public:
    enum class SelectorType { Button2, Invalid };

    SelectorMessageControl(SelectorType type, MessageControlHandle before);
};

}  // namespace kx
