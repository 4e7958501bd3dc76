#pragma once

#include "field/object/gimmick/func_point.hpp"

/// The trees and grass of place points.
namespace kx::kx_mapeffect {

inline constexpr float SHAKE_TREE_LODDIST1 = 700.0f, SHAKE_TREE_LODDIST2 = 1200.0f, SHAKE_TREE_LODVANISH = 11000.0f;
inline constexpr float MAP_SCALE_ONEMETER = 20.0f;

// The ranges of place ids, both ends included.
inline constexpr int KXMAP_FP_PLACE_TREE_START = 100, KXMAP_FP_PLACE_TREE_LAST = 199;
inline constexpr int KXMAP_FP_PLACE_GRASS_START = 200, KXMAP_FP_PLACE_GRASS_LAST = 299;
inline constexpr int KXMAP_FP_PLACE_TREE_GRASS_NON_START = 1100, KXMAP_FP_PLACE_TREE_GRASS_NON_LAST = 1199;

// Trees sway and change their detail by themselves.
inline void InitTreeShakeInfo() {}
inline void ChangeTreeLoadDist(float /*near*/, float /*far*/, float /*vanish*/) {}
inline void PauseTreeAnime(int /*pause*/) {}

enum PlaceType { kOther, kTree, kGrass };
PlaceType CheckPlaceType(KX_FP_PLACE_DATAID place);
/// A tree without grass round it.
bool CheckGrassNoneTree(KX_FP_PLACE_DATAID place);
/// Which tree or grass it is, from 0; -1 above their ranges.
int CheckTreeType(KX_FP_PLACE_DATAID place);
int CheckGrassType(KX_FP_PLACE_DATAID place);
/// The file of its model.
std::string get_place_obj_path(KX_FP_PLACE_DATAID place, bool withFolder);

/// Mirrors a positive angle in its second half turn into the first.
float angle_round(float angle);
/// Whether the tree lies ahead of the camera.
bool CheckTreePos(Vec3 viewDir, Vec3 cameraPos, Vec3 treePos);

}  // namespace kx::kx_mapeffect
