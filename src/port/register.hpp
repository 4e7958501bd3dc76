#pragma once

namespace kx {

void RegisterPortClasses();

}  // namespace kx
