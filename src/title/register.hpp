#pragma once

namespace kx {

void RegisterTitleClasses();

}  // namespace kx
