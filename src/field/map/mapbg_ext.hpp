#pragma once

namespace kx {

enum class MAPBG { NONE = -1, FIELD, SEA, BIRD };

/// What differs between the streamed worlds.
namespace mapbg_ext {
/// None for an unknown world.
std::optional<std::string> GetBGMapMemoryFileName(MAPBG world);

}  // namespace mapbg_ext

}  // namespace kx
