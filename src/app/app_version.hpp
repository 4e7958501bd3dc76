#pragma once

#include <string_view>

namespace kx {

/// The app's version name, "0.1.0" for a build of version 0.1.0. Backups carry it, so it only ever rises.
std::string_view AppVersionName();

}  // namespace kx
