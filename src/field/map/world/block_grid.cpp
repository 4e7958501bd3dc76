/*
 * Converts between positions, grid cells, block names and block codes, and lists the blocks around
 * a position with the centre first. A name such as "c_05" holds the row letter and the column; a
 * code holds the column as the remainder by kCodeRow and the row plus one as the quotient, which
 * leaves 0 to mean no block. The map mode and the priority blocks are shared state that
 * GetNearFieldAreaMapCord reads, so SwitchFieldPath and SetPrioBlock have to come before it.
 */
#include "field/map/world/block_grid.hpp"

#include "field/map/kx_mapinfo.hpp"
#include "field/map/world/block_data.hpp"
#include "field/map/world/block_lists.hpp"
#include "field/map/world/fld_map_info.hpp"
#include "port/mg_calc.hpp"

namespace kx::kx_fieldmap {
namespace {

struct Grid {
    MAPBG map_bg_path_mode = MAPBG::FIELD;
    std::vector<int> prio_read_block;
};
Grid& grid() { return engine::Immortal<Grid>(); }

struct Step {
    int x, z;
};
// The order matters: centre, then sides, then corners. SortNearFieldAreaMapCord brings the list
// into this order.
constexpr Step kCentreAndNeighbours[] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
constexpr Step kFieldNeighbours[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
constexpr Step kFieldRing[] = {{-2, -2}, {-2, -1}, {-2, 0}, {-2, 1}, {-2, 2}, {-1, -2}, {-1, 2}, {0, -2},
                               {0, 2},   {1, -2},  {1, 2},  {2, -2}, {2, -1}, {2, 0},   {2, 1},  {2, 2}};
// The 5 by 5 square without its centre and its four corners, nearer cells first, because a small
// slot count cuts the list short.
constexpr Step kWorldNeighbours[] = {{0, 1},   {1, 0},  {0, -1}, {-1, 0}, {1, 1},   {1, -1}, {-1, 1},
                                     {-1, -1}, {0, 2},  {2, 0},  {0, -2}, {-2, 0},  {-1, 2}, {1, 2},
                                     {-1, -2}, {1, -2}, {2, -1}, {2, 1},  {-2, -1}, {-2, 1}};
constexpr int kInnerBlocks = std::size(kCentreAndNeighbours);
// Bounds the block numbers so that they stay within int when they are converted.
constexpr float kFarthestCell = 1.0e6f;
constexpr Vec3 kFieldToWorld{10000.0f, 0.0f, -6000.0f};

// 0 for what is no world.
float BlockSize(MAPBG type) {
    if (type == MAPBG::FIELD) return FLD_AREA_BLOCK_SCALE;
    return type == MAPBG::SEA || type == MAPBG::BIRD ? FLD_AREA_BLOCK_SCALE_WLD : 0.0f;
}

Vec2 InBlocks(const Vec3& pos, MAPBG type) {
    const float size = BlockSize(type);
    // A type without a world has no block size, and this avoids the division by zero.
    if (size == 0.0f) return Vec2(0.0f);
    const Vec2 blocks = Vec2(pos.x - FLDMAP_OFFSET_POS_X, pos.z - FLDMAP_OFFSET_POS_Z) / size;
    return glm::clamp(blocks, -kFarthestCell, kFarthestCell);
}

GridCell CellUnder(const Vec3& pos, MAPBG type) {
    const auto nearest = [](float blocks, int& cell, int& step) {
        cell = engine::ToInt(blocks);
        // If more than half a block is left over, the next cell's centre is nearer and the
        // position lies on its low side. With 3 whole blocks and 0.7 left, the cell is 4 and the
        // step -1.
        if (blocks - static_cast<float>(cell) > 0.5f) ++cell, step = -1;
    };
    const Vec2 blocks = InBlocks(pos, type);
    GridCell cell;
    nearest(blocks.x, cell.column, cell.step_x);
    nearest(blocks.y, cell.row, cell.step_z);
    return cell;
}

// Keeps the column within 0 to kCodeRow - 1, so that it cannot spill into the row part of a code.
int NamedColumn(int column) { return std::max(column, 0) % kCodeRow; }
int CodeOf(const GridCell& cell) { return make_fld_block_cord(NamedColumn(cell.column), cell.row); }

// Reads the digits at the third and fourth place, so "c_05" gives 5. Characters beyond them are
// ignored, and a name that is too short gives nothing.
std::optional<int> ColumnOf(std::string_view name) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (name.size() < 4 || !isDigit(name[2]) || !isDigit(name[3])) return std::nullopt;
    return (name[2] - '0') * 10 + (name[3] - '0');
}

// The outer ring takes the slots after the ninth, nearest first, whatever the priority blocks have pushed there.
void AddOuterRing(const Vec3& pos, NearBlockList& list) {
    std::vector<std::pair<float, int>> ring;
    for (const Step step : kFieldRing) {
        const int cord = list[0] + step.x + kCodeRow * step.z;
        ring.emplace_back(mg_calc::mgDistVectorXZ(pos, BlockCentre(GetFieldCordName(cord), MAPBG::FIELD)), cord);
    }
    // The sort is stable, so blocks at equal distance keep the order of the table.
    std::ranges::stable_sort(ring, {}, &std::pair<float, int>::first);
    // Nine slots are meant for the centre and its neighbours. With 12 slots the ring gets 3 and
    // with 25 it gets 16; below nine the count is negative and the loop does not run.
    const int count = std::min(field_sub::BuildFieldBlockNum() - kInnerBlocks, engine::Count(ring));
    for (int i = 0; i < count; ++i) list[kInnerBlocks + i] = ring[i].second;
}

int NearFieldBlocks(const Vec3& pos, NearBlockList& list) {
    const GridCell cell = CellUnder(pos, MAPBG::FIELD);
    // The centre has to be in the list first, since both the special condition and the outer ring
    // work from it.
    const int centre = list[0] = CodeOf(cell);
    if (field_sub::SearchFieldSpCondition(pos, list)) {
        SortNearFieldAreaMapCord(centre, list);
        return 2;
    }
    // Other load types need the centre block alone.
    if (FldMapInfo().loadtype != FLDMAP_LOADTYPE_NORMAL) return 1;

    int count = 1;
    const auto add = [&](int cord) {
        if (count < engine::Count(list)) list[count++] = cord;
    };
    const std::vector<int>& first = grid().prio_read_block;
    for (const int cord : first) {
        if (cord >= 0) add(cord);
    }
    for (const Step step : kFieldNeighbours) {
        // The steps mirror the table towards or away from the position's side of the cell. This
        // changes the order of the neighbours, not which ones are listed.
        const int cord = centre + step.x * cell.step_x + kCodeRow * step.z * cell.step_z;
        // A priority block is already in the list and must not take a second place.
        if (std::ranges::find(first, cord) == first.end()) add(cord);
    }
    AddOuterRing(pos, list);
    return 1;
}

// These worlds wrap round: the columns run from 1 to 9, and the rows from 0 to 8.
int NearWorldBlocks(const Vec3& pos, NearBlockList& list) {
    const GridCell cell = GetFieldMapBlockGrid(pos, IsMapBGMode());
    // The second remainder is for negative numbers. Column 0 becomes wrap(-1, 9) + 1 = 9, and
    // column 10 becomes wrap(9, 9) + 1 = 1.
    const auto wrap = [](int n, int limit) { return (n % limit + limit) % limit; };
    const auto cordAt = [&](Step step) {
        return make_fld_block_cord(wrap(cell.column + step.x * cell.step_x - 1, SHIP_LIMIT_X) + 1,
                                   wrap(cell.row + step.z * cell.step_z, SHIP_LIMIT_Z));
    };
    list[0] = cordAt({0, 0});
    if (field_sub::SearchFieldSpCondition(pos, list)) return 2;
    // One slot is set aside for the centre. At least one neighbour is listed even when there are
    // fewer than two slots.
    const int count = std::clamp(field_sub::BuildFieldBlockNum() - 1, 1, engine::Count(kWorldNeighbours));
    for (int i = 0; i < count; ++i) list[i + 1] = cordAt(kWorldNeighbours[i]);
    return 1;
}

}  // namespace

void SwitchFieldPath(MAPBG mode) { grid().map_bg_path_mode = mode; }
MAPBG IsMapBGMode() { return grid().map_bg_path_mode; }

MAPBG LoadBGMapType(int mapNo) {
    switch (mapNo) {
        case kx_mapinfo::FIELD_MAP_NO: return MAPBG::FIELD;
        case kx_mapinfo::SEA_MAP_NO: return MAPBG::SEA;
        case kx_mapinfo::BIRD_MAP_NO: return MAPBG::BIRD;
        default: return MAPBG::NONE;
    }
}

std::string GetFieldRootDir(MAPBG order) {
    constexpr std::array kFolders{"map/f01/", "map/wm3/", "map/wm4/"};
    // An order below FIELD asks for the folder of the current mode. A mode without a folder gives
    // an empty string.
    if (order < MAPBG::FIELD) order = IsMapBGMode();
    return engine::HasIndex(kFolders, order) ? engine::At(kFolders, order) : "";
}

std::string GetFieldDataPath_2(std::string name, std::optional<std::string>& path) {
    // The path is written only if it already holds a value; an empty optional stays empty.
    if (path) path = name;
    return name;
}

std::string make_fld_block_name(int column, int rowCharacter) {
    // The row character is kept within printable ASCII before the cast.
    return fmt::format("{}_{:02}", static_cast<char>(std::clamp<int>(rowCharacter, ' ', '~')), NamedColumn(column));
}

int GetFieldCord(std::string_view name) {
    const std::optional<int> column = ColumnOf(name);
    return column ? make_fld_block_cord(*column, name[0] - 'a') : 0;
}

int GetFieldCord(const Vec3& pos, MAPBG type) { return CodeOf(CellUnder(pos, type)); }

// Undoes the coding of a block. For code 0 the letter falls just before 'a', a name that
// GetFieldMapBlockPosition refuses, so its centre comes out as the origin.
std::string GetFieldCordName(int cord) {
    cord = std::max(cord, 0);
    return make_fld_block_name(cord % kCodeRow, 'a' + cord / kCodeRow - 1);
}

int GetFieldMapBlockName(const Vec3& pos, std::string& name, MAPBG type) {
    const GridCell cell = CellUnder(pos, type);
    name = make_fld_block_name(cell.column, 'a' + cell.row);
    return CodeOf(cell);
}

GridCell GetFieldMapBlockGrid(const Vec3& pos, MAPBG type) {
    // Rounding by floor also works below zero: -0.7 gives floor(-0.2) = -1. A position exactly on
    // a centre gets step -1.
    const Vec2 blocks = InBlocks(pos, type), cell = glm::floor(blocks + 0.5f);
    return {engine::ToInt(cell.x), engine::ToInt(cell.y), blocks.x <= cell.x ? -1 : 1, blocks.y <= cell.y ? -1 : 1};
}

// Clears the position first, so a refused name leaves the origin. For a type without a world a
// good name still returns true, also with the origin.
bool GetFieldMapBlockPosition(std::string_view name, Vec3& pos, MAPBG type) {
    pos = {};
    const std::optional<int> column = ColumnOf(name);
    if (!column || name[1] != '_' || name[0] < 'a' || name[0] >= 'a' + FIELD_BLOCKCNT_Z) return false;
    if (const float size = BlockSize(type); size > 0.0f) {
        // Reverses InBlocks. Cells are found by rounding to the nearest whole number, so the whole
        // number itself is the block's centre.
        pos = Vec3(*column, 0, name[0] - 'a') * size + Vec3(FLDMAP_OFFSET_POS_X, 0.0f, FLDMAP_OFFSET_POS_Z);
    }
    return true;
}

Vec3 BlockCentre(std::string_view name, MAPBG type) {
    Vec3 centre;
    GetFieldMapBlockPosition(name, centre, type);
    return centre;
}

bool GetFieldMapBlockPositionCord(int cord, Vec3& pos, MAPBG type) {
    pos = BlockCentre(GetFieldCordName(cord), type);
    return cord != 0;
}

// The height of the output is kept, so the caller must have set it beforehand. The field's origin
// lands at x = 10000 and z = -6000.
void convert_pos_field2world(Vec3 field, Vec3& world) { world = Vec3(field.x, world.y, field.z) + kFieldToWorld; }
void convert_pos_world2field(Vec3& field, Vec3 world) { field = Vec3(world.x, field.y, world.z) - kFieldToWorld; }

int GetNearFieldAreaMapCord(const Vec3& pos, NearBlockList& list) {
    // Entries that are not filled stay 0, which readers of the list take as no block.
    list.fill(0);
    return IsMapBGMode() == MAPBG::FIELD ? NearFieldBlocks(pos, list) : NearWorldBlocks(pos, list);
}

void SortNearFieldAreaMapCord(int centre, NearBlockList& list) {
    // Up to nine blocks need no sorting, as they all fit into the inner slots.
    if (engine::Count(list) - std::ranges::count(list, 0) <= kInnerBlocks) return;
    auto front = list.begin();
    for (const Step step : kCentreAndNeighbours) {
        const int column = centre % kCodeRow + step.x, row = centre / kCodeRow + step.z;
        // The quotient of a code is the row plus one, so a value below 1 lies off the grid.
        if (column < 0 || row < 1) continue;
        const auto found = std::find(front, list.end(), row * kCodeRow + column);
        // `front` moves on only when a block was found, so missing neighbours leave no gap. The
        // block swapped out goes to the place of the found one, and nothing is lost.
        if (found != list.end()) std::iter_swap(front++, found);
    }
}

void SetPrioBlock(std::span<const std::string> names) {
    grid().prio_read_block.clear();
    for (const std::string& name : names) {
        if (!name.empty()) grid().prio_read_block.push_back(GetFieldCord(name));
    }
}

// The span looks into the shared list, so it must not be used after the next SetPrioBlock.
std::span<const int> GetPrioBlock() { return grid().prio_read_block; }

}  // namespace kx::kx_fieldmap
