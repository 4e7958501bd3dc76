#include "app/register_classes.hpp"

namespace kx {

void RegisterClasses() {}

}  // namespace kx
