#include "ui/message/navigation_window.hpp"

namespace kx {

engine::Routine NavigationWindow::Start() {
    Load();
    while (!IsLoaded()) {
        if (IsLoadFailed()) co_return;
        co_yield engine::nextFrame;
    }
    CreateStart();
}

}  // namespace kx
