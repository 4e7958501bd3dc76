#pragma once

#include "engine/scene/component.hpp"
#include "text/basic_message_control.hpp"

namespace kx {

/// Drives the money window as a message.
class MoneyMessageControl : public engine::Component, public BasicMessageControl {
public:
    /// Null while the window does not exist.
    static engine::Link<MoneyMessageControl> Instance();

    void Open();
    /// Whether the window counts the amount up and down by itself.
    void SetAutoAnimation(bool on);
};

}  // namespace kx
