#pragma once

#include "ui/message/message_window_control.hpp"

namespace kx {

/// Holds the one message window and its control.
class MessageWindowManager : public engine::Component {
public:
    static engine::Link<MessageWindowManager> Instance();
    engine::Link<MessageWindowControl> Controller() const;
};

}  // namespace kx
