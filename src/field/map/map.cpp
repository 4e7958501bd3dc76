#include "field/map/map.hpp"

#include "field/map/map_parts.hpp"

namespace kx {

Ref<CMapParts> CMap::GetPlaceParts(std::string_view name) const {
    const auto found = std::ranges::find(GetPlacePartsTable(), name, &CMapParts::name);
    return found != GetPlacePartsTable().end() ? *found : nullptr;
}

Ref<CMapParts> CMap::GetPlaceParts(int id) const {
    const PartsTable all = GetPlacePartsTable();
    return engine::HasIndex(all, id) ? all[id] : nullptr;
}

int CMap::GetPlaceParts(std::string_view partsName, std::span<Ref<CMapParts>> list, int start) const {
    int next = start;
    for (const Ref<CMapParts>& part : GetPlacePartsTable()) {
        if (part->parts_name == partsName && engine::HasIndex(list, next)) list[next++] = part;
    }
    return next - start;
}

}  // namespace kx
