#pragma once

namespace kx {

void RegisterMapClasses();

}  // namespace kx
