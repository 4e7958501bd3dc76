#pragma once

#include "field/map/world/field_defs.hpp"
#include "port/byte_ptr.hpp"

/// Two lists that bend the choice of blocks: those that failed to load, and the places that name their own.
namespace kx::field_sub {

inline constexpr int FLD_QUE_LISTNUM = 24;
inline constexpr int FLD_LOAD_CHECK_STR_NUM = 12;

/// A place from which the blocks to load are not simply the nearest.
struct FLD_LOAD_CHECK_STR {
    enum FLD_SEARCH { FLD_SEARCH_CIRCLE, FLD_SEARCH_RECT };
    /// The values of `y_dist_check` that limit a circle's height.
    static constexpr int kNotBelow = 1, kNotAbove = 2;

    FLD_SEARCH search_type = FLD_SEARCH_CIRCLE;
    float xz_dist = 0.0f;
    /// The centre, or the low and the high corner.
    Vec3 pos, pos_rect;
    int y_dist_check = 0;
    std::array<int, 16> order_table{};

    bool Contains(Vec3 point) const;
};

/// Makes an empty list of errors, or takes it away; without one, no block is loaded.
void InitializeQUE_LOAD_FILE_INFO(bool exists);
void ClearLoadErrorBlockList();
/// True for a block that is not to be tried.
bool CheckLoadErrorBlockList(int cord);
void AddLoadErrorBlockList(int cord);

void InitFldSearchInfo();
void LoadFldSearchInfo(const FileBytePtr& text, int size);
/// The first place that holds the position, or null.
const FLD_LOAD_CHECK_STR* SearchFieldSpConditionInfo(Vec3 pos);
/// Writes that place's blocks over the front of the list.
bool SearchFieldSpCondition(Vec3 pos, NearBlockList& list);

}  // namespace kx::field_sub
