#pragma once

namespace kx {

void RegisterMessageWindows();

}  // namespace kx
