#pragma once

namespace kx {

/// Shows a message object in the message window.
class MessageWindowControl {
public:
    /// Closes the open message without a sound or an answer.
    static void ForceExit();
};

}  // namespace kx
