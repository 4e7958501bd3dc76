#pragma once

namespace kx {

void RegisterEffectClasses();

}  // namespace kx
