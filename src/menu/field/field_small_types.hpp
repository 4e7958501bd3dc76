#pragma once

#include "app/input/game_input_manager.hpp"
#include "ui/framework/gui_delay_window.hpp"

namespace engine {
class UISprite;
}

namespace kx {

/// The statuses of a field menu flow that only opens, waits and closes: the parts shown on every page (the character
/// tabs, the title bar and the corner panel), the full heal and the arena master's memo.
enum class FieldMenuPartStatus {
    None = 0,
    Idling = 1,
    Init = 2,
    Begin = 3,
    WaitCommand = 4,
    End = 5,
    Finish = 6,
    Exit = 7
};

/// The field's receiver of game input events.
class FieldInputEvent : public GameInputEvent {};

/// A window with a close button.
class FieldCloseButtonWindow : public GUIDelayWindow {
public:
    static constexpr int INVOKEINF_CLOSE = 0;
    enum ListIndex { MoveTween = 0 };
};

/// A window with a back and a close button.
class FieldBackCloseButtonWindow : public GUIDelayWindow {
public:
    static constexpr int INVOKEINF_BACK = 0;
    static constexpr int INVOKEINF_CLOSE = 1;
    enum ListIndex { MoveTween = 0 };
};

/// One facility icon of the Recall destination window.
struct RecallDrawIcon {
    Link<engine::UISprite> sprite;
    bool exist = false;
};

}  // namespace kx
