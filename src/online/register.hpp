#pragma once

namespace kx {

void RegisterOnlineClasses();

}  // namespace kx
