#include "field/map/map.hpp"

#include "field/map/map_parts.hpp"

namespace kx {

Ref<CMapParts> CMap::GetPlaceParts(std::string_view name) const {
    const auto found = std::ranges::find(PlaceParts, name, &CMapParts::name);
    return found != PlaceParts.end() ? *found : nullptr;
}

int CMap::GetPlaceParts(std::string_view partsName, std::span<Ref<CMapParts>> list, int start) const {
    int next = start;
    for (const Ref<CMapParts>& part : PlaceParts) {
        if (part->parts_name == partsName && engine::HasIndex(list, next)) list[next++] = part;
    }
    return next - start;
}

}  // namespace kx
