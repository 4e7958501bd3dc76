#pragma once

namespace kx {

void RegisterUiFramework();

}  // namespace kx
