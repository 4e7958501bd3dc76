#pragma once

namespace kx {

void RegisterFieldObjects();

}  // namespace kx
