#include "ui/message/navigation_window.hpp"

namespace kx {

engine::Routine NavigationWindow::Start() {
    Load();
    while (!IsLoaded()) {
        if (IsLoadFailed()) co_return;
        co_yield engine::nextFrame;
    }
    CreateStart();
    // The panel stands hidden until a prompt opens it. Its owner takes it up only in a later frame, and the frame
    // drawn meanwhile, as the field comes up, would show an empty prompt with its buttons.
    if (windowInstance) windowInstance->set_active(false);
}

}  // namespace kx
