/*
 * Holds, in one shared state, the codes of blocks that failed to load and the search areas read
 * from a script, which name blocks of their own. The error list exists between
 * InitializeQUE_LOAD_FILE_INFO(true) and the same call with false; without it
 * CheckLoadErrorBlockList reports every code as failed. Search areas are tested in the order of
 * the text, so where two overlap the earlier one supplies the blocks.
 */
#include "field/map/world/block_lists.hpp"

#include "field/map/world/block_grid.hpp"
#include "port/debug.hpp"
#include "port/mg_calc.hpp"
#include "port/script_interpreter.hpp"

namespace kx::field_sub {
namespace {

using namespace strinput;

struct State {
    /// Block codes; 0 is a free entry.
    std::optional<std::array<int, FLD_QUE_LISTNUM>> err_file_info;
    std::vector<FLD_LOAD_CHECK_STR> field_load_check_info;
};
State& state() { return engine::Immortal<State>(); }

void AddSearchArea(FLD_LOAD_CHECK_STR area, SPI_STACK stack, int argc) {
    constexpr int kFirstName = 6;
    // Both commands put six values before the block names. With nine arguments, entries 0 to 2 are
    // filled and the other 13 stay 0.
    if (argc < kFirstName || engine::Count(state().field_load_check_info) >= FLD_LOAD_CHECK_STR_NUM) return;
    for (int i = 0; i < std::min(argc - kFirstName, engine::Count(area.order_table)); ++i) {
        area.order_table[i] = kx_fieldmap::GetFieldCord((stack + kFirstName + i).s());
    }
    state().field_load_check_info.push_back(area);
}

}  // namespace

void InitializeQUE_LOAD_FILE_INFO(bool exists) {
    state().err_file_info.reset();
    if (exists) state().err_file_info.emplace();
}

void ClearLoadErrorBlockList() { InitializeQUE_LOAD_FILE_INFO(state().err_file_info.has_value()); }

bool CheckLoadErrorBlockList(int cord) {
    const auto& list = state().err_file_info;
    // Zero and negative codes count as failed, so callers can walk a list with free entries
    // without a test of their own.
    return cord <= 0 || !list || std::ranges::find(*list, cord) != list->end();
}

// It fills from the back; once it is full, the front entry makes room.
void AddLoadErrorBlockList(int cord) {
    auto& list = state().err_file_info;
    Debug::AssertMsg(cord > 0 && list, "add error !!![", cord, "]");
    // This also returns when there is no list, before it would be dereferenced.
    if (CheckLoadErrorBlockList(cord)) return;
    auto entry = std::find(list->rbegin(), list->rend(), 0);
    if (entry == list->rend()) {
        std::shift_left(list->begin(), list->end(), 1);
        entry = list->rbegin();
    }
    *entry = cord;
}

bool FLD_LOAD_CHECK_STR::Contains(Vec3 point) const {
    if (search_type == FLD_SEARCH_RECT) {
        return glm::all(glm::lessThanEqual(pos, point)) && glm::all(glm::lessThanEqual(point, pos_rect));
    }
    // A point level with the centre passes both limits; another value of y_dist_check leaves the
    // height free.
    if ((y_dist_check == kNotAbove && pos.y < point.y) || (y_dist_check == kNotBelow && point.y < pos.y)) return false;
    return mg_calc::mgDistVectorXZ(pos, point) <= xz_dist;
}

void InitFldSearchInfo() { state().field_load_check_info.clear(); }

void LoadFldSearchInfo(const FileBytePtr& text, int size) {
    InitFldSearchInfo();
    const auto circle = [](SPI_STACK stack, int argc) {
        AddSearchArea({.xz_dist = spiGetStackFloat(stack + 4),
                       .pos = spiGetStackVector(stack + 1),
                       .y_dist_check = spiGetStackInt(stack + 5)},
                      stack, argc);
    };
    const auto box = [](SPI_STACK stack, int argc) {
        AddSearchArea({.search_type = FLD_LOAD_CHECK_STR::FLD_SEARCH_RECT,
                       .pos = spiGetStackVector(stack),
                       .pos_rect = spiGetStackVector(stack + 3)},
                      stack, argc);
    };
    if (text) CScriptInterpreter::Analysis(text, size, {{"INF", circle}, {"INF_R", box}});
}

// The pointer leads into the vector, so it must not be kept across InitFldSearchInfo or
// LoadFldSearchInfo.
const FLD_LOAD_CHECK_STR* SearchFieldSpConditionInfo(Vec3 pos) {
    for (const FLD_LOAD_CHECK_STR& area : state().field_load_check_info) {
        if (area.Contains(pos)) return &area;
    }
    return nullptr;
}

bool SearchFieldSpCondition(Vec3 pos, NearBlockList& list) {
    const FLD_LOAD_CHECK_STR* area = SearchFieldSpConditionInfo(pos);
    // Copies 16 entries, zeros included; the last 10 of the 26 keep what the caller put there.
    if (area) std::ranges::copy(area->order_table, list.begin());
    return area != nullptr;
}

}  // namespace kx::field_sub
