#include "app/app_version.hpp"

namespace kx {

// The build hands the project's version to this file alone.
std::string_view AppVersionName() { return KX_VERSION; }

}  // namespace kx
