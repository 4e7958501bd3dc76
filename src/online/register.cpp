#include "online/register.hpp"

#include "online/communication_window.hpp"

namespace kx {

void RegisterOnlineClasses() { engine::RegisterClass<CommunicationWindow>("CommunicationWindow"); }

}  // namespace kx
