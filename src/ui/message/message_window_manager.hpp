#pragma once

#include "ui/message/message_window_control.hpp"

namespace kx {

/// Holds the one message window and its control, which live as long as the game. Each UI scene has an object
/// "MessageWindowRoot" into which it moves the window while it is loaded.
class MessageWindowManager : public engine::Component {
public:
    static constexpr std::string_view ROOT_NAME = "MessageWindowRoot";

    static void Describe(engine::Class<MessageWindowManager>& c);

    /// Null before the boot objects exist.
    static engine::Link<MessageWindowManager> Instance() { return _instance; }
    /// The manager, its control, the window and the window's instance all exist.
    static bool IsMessageWindowUsable();
    /// Usable, and a message is open.
    static bool IsOpened();

    engine::Link<MessageWindowControl> Controller() const { return _controller; }
    engine::Link<MessageWindow> WindowControl() const;

    /// Hangs the window into the current scene's "MessageWindowRoot".
    void MoveWindowOnHierarchy();
    /// Takes it back, reset, hidden and off screen.
    void ResetWindowPosOnHierarchy();

    engine::Link<MessageWindowControl> _controller;
    engine::Link<MessageWindow> _window;

private:
    void OnCreate() override;
    void OnDestroy() override;

    engine::Link<engine::Object> _windowInitialPosOnHierarchy;
    static inline engine::Link<MessageWindowManager> _instance;
};

}  // namespace kx
