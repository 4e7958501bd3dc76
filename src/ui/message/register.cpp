#include "ui/message/register.hpp"

#include "ui/message/navigation_window.hpp"

namespace kx {

void RegisterMessageWindows() { engine::RegisterClass<NavigationWindow>("NavigationWindow"); }

}  // namespace kx
