#pragma once

#include "text/basic_message_control.hpp"

namespace kx {

/// A second panel of text beside the message window.
class AnotherMessageControl : public BasicMessageControl {
public:
    /// The one that is open, or null.
    static engine::Link<AnotherMessageControl> OpeningInstance();

    bool IsDrawFinished() const;
    void Open(engine::Link<CMessage> owner);
    void set_Text(std::u16string_view text);
};

}  // namespace kx
