#pragma once

#include "text/basic_message_control.hpp"

namespace kx {

/// The control of a message engine that is not shown, or not bound to a window yet.
class NullMessageControl : public BasicMessageControl {
public:
    bool IsOpened() const override { return true; }
};

}  // namespace kx
