/*
 * Collects the actions a member can use and arranges them for a menu page. PickUp fills list_tbl
 * and remembers the member and action type; SortList then rebuilds list_tbl_sort from that
 * member's own action tables, keeping only actions that PickUp found. PickSel moves the cursor
 * over the sorted table and stores the action under it, so both earlier steps must have run for
 * its result to mean anything.
 */
#include "menu/legacy/magic_list_info.hpp"

#include "menu/legacy/kx_menu_sub.hpp"
#include "menu/legacy/menuutil.hpp"
#include "save/player_grow.hpp"
#include "save/user_param.hpp"

namespace kx {
namespace {

constexpr int kPageCells = 6;
// A page of two columns and three rows, filled down the first column and then down the second.
constexpr std::array<int, kPageCells> kCellOrder = {0, 2, 4, 1, 3, 5};
constexpr int kMostNormalActions = 10;
constexpr int kPickColumns = 8;

}  // namespace

void MAGIC_LIST_INFO::Init() {
    list_num = 0;
    action_type = ACTION_TYPE::NONE;
}

void MAGIC_LIST_INFO::PickUp(int unit_id, ACTION_RADIUS use_scene, ACTION_TYPE act_type, bool equip_check) {
    action_type = act_type;
    scene_id = unit_id;
    // The clamp keeps list_num within list_tbl whatever count comes back, as the later search
    // relies on it.
    list_num = std::clamp(
        user_param::GetUseableActMagicList(unit_id, use_scene, list_tbl, 0, kListSize, act_type, equip_check), 0,
        kListSize);
    sort_list_num = 0;
}

void MAGIC_LIST_INFO::SortList(ACTLIST_SORT type, bool /*sel_flag*/) {
    sort_list_num = 0;
    list_tbl_sort.fill(0);
    const P_ACTLIST_TABLE* const tables = player_grow::GetActListInfo(scene_id);
    if (!tables) return;
    // Zero stands for "not usable" throughout SortList, which is why callers test the result as a
    // condition.
    const auto found = [&](int action) {
        const int at = kx_menu_sub::search_list_sameid(action, list_tbl, list_num);
        return at < 0 ? 0 : list_tbl[at];
    };
    // Looks up the skill that replaces this one for the member, and accepts it only if it is
    // itself in the picked-up list.
    const auto replacement = [&](int action) {
        const LEARN_SKILL_REPLACE* const replace = player_grow::search_replace_skill_dst(action, scene_id);
        return replace ? found(replace->dst_skill_id) : 0;
    };
    const auto append = [&](int action) {
        if (sort_list_num < kListSize) list_tbl_sort[sort_list_num++] = static_cast<std::int16_t>(action);
    };
    // Stays -1 when nothing is placed; the total then becomes 1 rather than 0.
    int highest = -1;
    const auto place = [&](int cell, int action) {
        if (cell >= kListSize) return;
        list_tbl_sort[cell] = static_cast<std::int16_t>(action);
        highest = std::max(highest, cell);
    };

    switch (type) {
        case ACTLIST_SORT::BTLMAGIC:
            for (int i = 0; i < engine::Count(tables->btl_magic_act); ++i) {
                const int action = tables->btl_magic_act[i];
                if (action < 1) continue;
                // The cell follows the table's index, so a gap in the table shifts the cells after it.
                if (const int usable = found(action))
                    place(kPageCells * (sort_list_num / kPageCells) + kCellOrder[i % kPageCells], usable);
                // Counts unusable actions too, so they use up places on the page. This makes
                // sort_list_num the number of filled table entries, not of usable actions.
                ++sort_list_num;
            }
            sort_list_totalnum = static_cast<std::int16_t>(highest + 1 > 0 ? highest + 1 : 1);
            break;
        case ACTLIST_SORT::BTLTOKUGI:
            for (const std::int16_t action : tables->btl_tokugi_act) {
                if (action < 1) continue;
                int usable = found(action);
                if (!usable) usable = replacement(action);
                if (!usable) continue;
                // Only usable actions are counted here, so places are taken without holes: the
                // eighth one, with sort_list_num at 7, goes to 6 * 1 + kCellOrder[1], cell 8.
                place(kPageCells * (sort_list_num / kPageCells) + kCellOrder[sort_list_num % kPageCells], usable);
                ++sort_list_num;
            }
            // The count is the last used cell plus one, because the column order leaves holes. Two
            // skills sit in cells 0 and 2, giving 3, with cell 1 left at 0.
            sort_list_num = sort_list_totalnum = static_cast<std::int16_t>(highest + 1 > 0 ? highest + 1 : 1);
            break;
        case ACTLIST_SORT::NML:
            // The first entry below 1 ends this table, whereas the battle tables skip such entries
            // and read on.
            for (int i = 0; i < kMostNormalActions && tables->nml_act[i] >= 1; ++i) {
                if (const int usable = found(tables->nml_act[i])) append(usable);
            }
            break;
        case ACTLIST_SORT::BTLMAGIC_VIEWSTS:
            for (const std::int16_t action : tables->btl_magic_act) {
                if (action < 1) continue;
                if (const int usable = found(action)) append(usable);
            }
            sort_list_totalnum = static_cast<std::int16_t>(sort_list_num + 1);
            break;
        case ACTLIST_SORT::BTLTOKUGI_VIEWSTS:
            for (const std::int16_t action : tables->btl_tokugi_act) {
                if (action < 1) continue;
                if (const int usable = found(action)) {
                    append(usable);
                } else if (const int other = replacement(action)) {
                    append(other);
                }
            }
            sort_list_totalnum = static_cast<std::int16_t>(sort_list_num + 1);
            break;
    }
}

// Type 1 reads the sorted table and type 0 the unsorted one; another type or an index out of range
// gives 0.
int MAGIC_LIST_INFO::GetNowSelActID(int sel, int list_type) const {
    if (list_type == 1) return engine::HasIndex(list_tbl_sort, sel) ? list_tbl_sort[sel] : 0;
    if (list_type == 0) return engine::HasIndex(list_tbl, sel) ? list_tbl[sel] : 0;
    return 0;
}

int MAGIC_LIST_INFO::PickSel(int keys) {
    menuutil::MenuRectListKeyCheck(keys, select, nullptr, kListSize, kListSize, kPickColumns, kListSize / kPickColumns,
                                   false);
    // The id comes from the sorted table, so a cursor resting on an empty cell yields 0.
    id = GetNowSelActID(select, 1);
    return 0;
}

}  // namespace kx
