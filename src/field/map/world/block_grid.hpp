#pragma once

#include "field/map/world/field_defs.hpp"

/// The grid of the streamed worlds. A block is named by a row letter and a column, "b_05", and its code is
/// (row + 1) * 100 + column, 205. Code 0 is no block.
namespace kx::kx_fieldmap {

/// The side of a block on the field, and in the other two worlds.
inline constexpr float FLD_AREA_BLOCK_SCALE = 4000.0f, FLD_AREA_BLOCK_SCALE_WLD = 16000.0f;
/// The centre of "a_00".
inline constexpr float FLDMAP_OFFSET_POS_X = -56000.0f, FLDMAP_OFFSET_POS_Z = -40000.0f;
inline constexpr int FIELD_BLOCKCNT_X = 28, FIELD_BLOCKCNT_Z = 22, FIELD_LIMIT_X = 38, FIELD_LIMIT_Z = 32;
inline constexpr int SHIP_BLOCKCNT_X = 7, SHIP_BLOCKCNT_Z = 6, SHIP_LIMIT_X = 9, SHIP_LIMIT_Z = 9;
inline constexpr int BIRD_BLOCKCNT_X = 7, BIRD_BLOCKCNT_Z = 6, BIRD_LIMIT_X = 9, BIRD_LIMIT_Z = 9;
inline constexpr float FIELD_BLOCKCNT_X_FLT = FIELD_BLOCKCNT_X, FIELD_BLOCKCNT_Z_FLT = FIELD_BLOCKCNT_Z;
/// What the next row adds to a code.
inline constexpr int kCodeRow = 100;

struct GridCell {
    int column = 0, row = 0;
    /// Towards the nearer neighbour on each axis: 1 or -1.
    int step_x = 1, step_z = 1;
};

void SwitchFieldPath(MAPBG mode);
/// The current world.
MAPBG IsMapBGMode();
/// The world that a map number stands for, or NONE.
MAPBG LoadBGMapType(int mapNo);
std::string GetFieldRootDir(MAPBG order = MAPBG::NONE);
inline std::string GetFieldDataPath(std::string_view name, MAPBG order = MAPBG::NONE) {
    return GetFieldRootDir(order) + std::string(name);
}
/// Leaves the name as it is; a path that is set becomes it too.
std::string GetFieldDataPath_2(std::string name, std::optional<std::string>& path);

std::string make_fld_block_name(int column, int rowCharacter);
constexpr int make_fld_block_cord(int column, int row) { return (row + 1) * kCodeRow + column; }
/// 0 for what is no block's name.
int GetFieldCord(std::string_view name);
int GetFieldCord(const Vec3& pos, MAPBG type);
std::string GetFieldCordName(int cord);
/// Names the block under a position, and returns its code. Half-way belongs to the lower block.
int GetFieldMapBlockName(const Vec3& pos, std::string& name, MAPBG type = MAPBG::FIELD);
/// The code of that block in the current world.
inline int GetFieldMapBlockCord(const Vec3& pos) { return GetFieldCord(pos, IsMapBGMode()); }
/// The cell under a position; here half-way belongs to the upper one.
GridCell GetFieldMapBlockGrid(const Vec3& pos, MAPBG type);

/// The centre of a block. False, and zero, for what is no block's name.
bool GetFieldMapBlockPosition(std::string_view name, Vec3& pos, MAPBG type);
/// The same, giving only the position.
Vec3 BlockCentre(std::string_view name, MAPBG type = IsMapBGMode());
inline Vec3 get_sea_block_position(std::string_view name) { return BlockCentre(name, MAPBG::SEA); }
bool GetFieldMapBlockPositionCord(int cord, Vec3& pos, MAPBG type);

/// Between the field's coordinates and those of the sea and the bird. The output keeps its height.
void convert_pos_field2world(Vec3 field, Vec3& world);
void convert_pos_world2field(Vec3& field, Vec3 world);

/// Returns 2 when a search area supplied the list, else 1.
int GetNearFieldAreaMapCord(const Vec3& pos, NearBlockList& list);
/// Moves the centre and its neighbours to the front of a list of more than nine.
void SortNearFieldAreaMapCord(int centre, NearBlockList& list);
/// Blocks that are loaded before the neighbours, until the next fixed load has ended.
void SetPrioBlock(std::span<const std::string> names);
inline void ResetPrioBlock() { SetPrioBlock({}); }
std::span<const int> GetPrioBlock();

}  // namespace kx::kx_fieldmap
