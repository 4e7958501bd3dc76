#pragma once

namespace kx {

void RegisterTextClasses();

}  // namespace kx
