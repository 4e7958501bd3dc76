/*
 * Registers the Assert class with the engine under its name.
 */
#include "port/register.hpp"

#include "port/assert_core.hpp"

namespace kx {

void RegisterPortClasses() { engine::RegisterClass<Assert>("Assert"); }

}  // namespace kx
