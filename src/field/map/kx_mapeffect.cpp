/*
 * Sorts place ids into trees, grass and the rest, and turns an id into a model number and then a
 * file path. The path follows from the classification and the type number together, so the id
 * ranges decide which model is loaded. Two geometry helpers work apart from this, and none of the
 * functions keeps state.
 */
#include "field/map/kx_mapeffect.hpp"

#include "field/map/kx_scene_func.hpp"
#include "port/mg_calc.hpp"

namespace kx::kx_mapeffect {
namespace {

using enum KX_FP_PLACE_DATAID;

/// The cosine of the widest angle at which a tree is still ahead.
constexpr float kAhead = 0.42f;

constexpr int Id(KX_FP_PLACE_DATAID place) { return static_cast<int>(place); }
constexpr bool Within(KX_FP_PLACE_DATAID place, int first, int last) { return Id(place) >= first && Id(place) <= last; }

}  // namespace

PlaceType CheckPlaceType(KX_FP_PLACE_DATAID place) {
    if (place == KXMAP_FP_PLACE_GRASS || Within(place, KXMAP_FP_PLACE_GRASS_START, KXMAP_FP_PLACE_GRASS_LAST))
        return kGrass;
    const bool tree = place == KXMAP_FP_PLACE_TREE ||
                      Within(place, KXMAP_FP_PLACE_TREE_START, KXMAP_FP_PLACE_TREE_LAST) ||
                      Id(place) == KXMAP_FP_PLACE_TREE_GRASS_NON_START;
    return tree ? kTree : kOther;
}

bool CheckGrassNoneTree(KX_FP_PLACE_DATAID place) {
    return Within(place, KXMAP_FP_PLACE_TREE_GRASS_NON_START, KXMAP_FP_PLACE_TREE_GRASS_NON_LAST);
}

int CheckTreeType(KX_FP_PLACE_DATAID place) {
    if (Id(place) > KXMAP_FP_PLACE_TREE_GRASS_NON_LAST) return -1;
    if (place == KXMAP_FP_PLACE_TREE) return 0;
    // Meaningful only for trees: 105 gives 5 and 1100 gives 0, but the grass id 205 would give
    // 105, so ask CheckPlaceType first.
    return Id(place) - (CheckGrassNoneTree(place) ? KXMAP_FP_PLACE_TREE_GRASS_NON_START : KXMAP_FP_PLACE_TREE_START);
}

int CheckGrassType(KX_FP_PLACE_DATAID place) {
    if (Id(place) > KXMAP_FP_PLACE_GRASS_LAST) return -1;
    return place == KXMAP_FP_PLACE_GRASS ? 0 : Id(place) - KXMAP_FP_PLACE_GRASS_START;
}

std::string get_place_obj_path(KX_FP_PLACE_DATAID place, bool withFolder) {
    std::string name;
    // Id 1100 has type 0 and so shares number 100 with the plain tree. An id that is neither tree
    // nor grass leaves the name empty.
    if (CheckPlaceType(place) == kTree)
        name = "tree_" + kx_scene::GetNumber3(CheckTreeType(place) + KXMAP_FP_PLACE_TREE_START);
    if (CheckPlaceType(place) == kGrass) name = fmt::format("grass{}", CheckGrassType(place) + 1);
    return (withFolder ? "map/place/" : "") + name + ".chr";
}

float angle_round(float angle) {
    // For 4.0 the quotient is 1.27, one half turn, so the result is 6.28 - 4.0 = 2.28. A negative
    // angle never leaves a remainder of 1 and comes back unchanged.
    if (engine::ToInt(angle / mg_calc::PI) % 2 != 1) return angle;
    return mg_calc::PI2 - std::fmod(angle, mg_calc::PI2);
}

bool CheckTreePos(Vec3 viewDir, Vec3 cameraPos, Vec3 treePos) {
    // Height is dropped so that a slope does not matter. viewDir must have unit length for kAhead
    // to stand for about 65 degrees to either side.
    return glm::dot(engine::Normalized((treePos - cameraPos) * Vec3(1.0f, 0.0f, 1.0f)), viewDir) > kAhead;
}

}  // namespace kx::kx_mapeffect
