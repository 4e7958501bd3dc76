#include "engine/core/pending.hpp"

#include "app/asset/pack_bundles.hpp"

namespace kx {

bool pack_bundles::Request(std::string_view, bool) {
    KX_PENDING();
    return false;
}
void pack_bundles::LoadSound(std::string_view) { KX_PENDING(); }
bool pack_bundles::IsLoading() {
    KX_PENDING();
    return false;
}

}  // namespace kx
