#pragma once

namespace kx {

void RegisterCharaClasses();

}  // namespace kx
