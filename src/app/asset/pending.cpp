/*
 * Defines LoadSound as a pending marker that ignores its path.
 */
#include "engine/core/pending.hpp"

#include "app/asset/pack_bundles.hpp"

namespace kx {

void pack_bundles::LoadSound(std::string_view) { KX_PENDING(); }

}  // namespace kx
