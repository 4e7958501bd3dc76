#pragma once

namespace kx {

void RegisterDebugClasses();

}  // namespace kx
